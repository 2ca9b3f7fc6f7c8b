/*
 * Checks record sets and transactions against a small test database that each test makes for
 * itself. Rows get in through fixtures, plain SQL or the set itself, and the tests compare what a
 * set then reports with what was stored, expecting DbError for a refusal. A change through a set
 * runs in one order: addNew or edit, then setValue, then update to store it or cancelUpdate to
 * drop it. The Transaction tests instead compare a dump of the tables taken before and after the
 * writes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "tests/support/testdb.h"

TEST(RecordSet, FieldsByNameInAnyCaseAndByOrdinal)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1, {7.5, 8.0});
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblPoolTableSettings"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(QStringLiteral("TABLENO")).toInt(), 1);
    // Currency counts in ten-thousandths, so 7.5 is 75000 units.
    EXPECT_EQ(rs.field(1).toCurrency(), Currency::fromUnits(75000));
    EXPECT_EQ(rs.field(2).toCurrency(), Currency::fromWhole(8));
    // Ordinals start at 0 with tableNo, and the nine rates take 1 to 9, which puts this column at
    // 10. The fixture was given no charge for it, so it reads as zero.
    EXPECT_EQ(rs.columnName(10), QStringLiteral("minChargePerPlayer"));
    EXPECT_EQ(rs.field(10).toCurrency(), Currency());
    EXPECT_THROW(rs.field(QStringLiteral("noSuchColumn")), DbError);
}

TEST(RecordSet, WalkFindAndNoMatch)
{
    TestDatabase t;
    for (int n = 1; n <= 3; ++n)
        fixturePoolTable(t.db(), n);
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblPoolTable"));
    int seen = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ++seen;
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(rs.findFirst(Criteria::eq(QStringLiteral("tableNo"), 2)));
    EXPECT_EQ(rs.field(QStringLiteral("tableNo")).toInt(), 2);
    EXPECT_FALSE(rs.findFirst(Criteria::eq(QStringLiteral("tableNo"), 9)));
    EXPECT_TRUE(rs.noMatch());
    // A typed value the column cannot hold matches nothing instead of failing.
    EXPECT_FALSE(rs.findFirst(Criteria::eq(QStringLiteral("tableNo"), QStringLiteral("x"))));
    // Stepping past the last row leaves no current row, so reading a field must throw instead of
    // still giving row 3.
    rs.moveLast();
    EXPECT_EQ(rs.field(0).toInt(), 3);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field(0), DbError);

    // A set without rows stands at both ends at once, so a loop that tests eof first never touches
    // a field.
    auto empty = RecordSet::onTable(t.db(), QStringLiteral("tblPlayer"));
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST(RecordSet, TextLookupsIgnoreCaseAndTrim)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("A1"));
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblTill"));
    EXPECT_TRUE(rs.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral("a1"))));
    // A plain eq folds letter case but keeps blanks, so " a1" does not match the stored "A1".
    EXPECT_FALSE(rs.findFirst(Criteria::eq(QStringLiteral("empid"), QStringLiteral(" a1"))));
    // This write goes past the open set, which has to reread its rows before the search can meet
    // the padded value.
    t.db().write(QStringLiteral("UPDATE tblTill SET empid = ' A1 '"));
    rs.refresh();
    EXPECT_TRUE(rs.findFirst(Criteria().andWhere(QStringLiteral("empid"), Criteria::Op::Eq,
                                                 QStringLiteral("a1"), true)));
    // The file's own key ignores letter case too.
    EXPECT_THROW(fixtureTill(t.db(), QStringLiteral(" a1 ")), DbError);
}

TEST(RecordSet, AddNewEditDeleteAndDefaults)
{
    TestDatabase t;
    auto orders = RecordSet::onTable(t.db(), QStringLiteral("tblOpenOrders"));
    orders.addNew();
    orders.setValue(QStringLiteral("lineItemID"), 42);
    // A null QString is stored as empty text, not as NULL; the isNull check below depends on that.
    orders.setValue(QStringLiteral("itemID"), QString());
    orders.setValue(QStringLiteral("linePrice"), QVariant::fromValue(Currency::fromCents(250)));
    orders.update();
    // After update the new row is the current one and already carries its auto-number. Columns
    // never set, such as table and player, read back as their default 0.
    EXPECT_GT(orders.lastAddedId(), 0);
    EXPECT_EQ(orders.field(QStringLiteral("recordNumber")).toInt(), orders.lastAddedId());
    EXPECT_EQ(orders.field(QStringLiteral("table")).toInt(), 0);
    EXPECT_EQ(orders.field(QStringLiteral("player")).toInt(), 0);
    EXPECT_EQ(orders.field(QStringLiteral("itemID")).toText(), QString());
    EXPECT_FALSE(orders.field(QStringLiteral("itemID")).isNull());

    // No move is needed, since the added row is still current. The text "3" is converted for the
    // numeric column, and a second set reads it back to show that it reached the table.
    orders.edit();
    orders.setValue(QStringLiteral("quantity"), QStringLiteral("3"));
    orders.update();
    auto again = RecordSet::onTable(t.db(), QStringLiteral("tblOpenOrders"));
    EXPECT_DOUBLE_EQ(again.field(QStringLiteral("quantity")).toDouble(), 3.0);

    again.remove();
    again.moveNext();
    EXPECT_TRUE(again.eof());
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblOpenOrders")).recordCount(), 0);
}

TEST(RecordSet, ConversionsThatFailChangeNothing)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblPoolTable"));
    rs.edit();
    struct Case
    {
        const char* column;
        QVariant value;
    };
    // Text must convert as a whole: "12abc" is not cut to 12, nor "1e3" read as 1000. 40000 is
    // past 32767, the top of a 16-bit number; empty text does not become 0; 30 February does not
    // exist.
    const Case cases[] = {
        {"playersActive", QStringLiteral("12abc")},
        {"playersActive", QStringLiteral("1e3")},
        {"playersActive", 40000},
        {"costAlarm", QStringLiteral("")},
        {"timeIn", QStringLiteral("02/30/76")},
        {"alarmset", QStringLiteral("maybe")},
    };
    for (const Case& c : cases)
        EXPECT_THROW(rs.setValue(QString::fromUtf8(c.column), c.value), DbError) << c.column;
    // The cases share one edit, so after dropping it the row must still show the fixture's values,
    // with nothing left from a refused one.
    rs.cancelUpdate();
    EXPECT_EQ(rs.field(QStringLiteral("playersActive")).toInt(), 0);
    EXPECT_TRUE(rs.field(QStringLiteral("timeIn")).isNull());

    // The file itself refuses what the layer would refuse.
    EXPECT_THROW(t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 'x'")),
                 DbError);
    EXPECT_THROW(t.db().write(QStringLiteral("UPDATE tblPoolTable SET timeIn = 'soon'")),
                 DbError);
}

TEST(RecordSet, DateTimesRoundTrip)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblPoolTable"));
    const QDateTime moment(QDate(2026, 12, 22), QTime(21, 7, 3));
    rs.edit();
    rs.setValue(QStringLiteral("timeIn"), moment);
    rs.update();
    EXPECT_EQ(rs.field(QStringLiteral("timeIn")).toDateTime(), moment);
    // The stored text pads each part to two digits, 7 minutes as 07, so that comparing it as text
    // also compares it by time.
    EXPECT_EQ(rs.field(QStringLiteral("timeIn")).raw().toString(),
              QStringLiteral("2026-12-22 21:07:03"));
}

TEST(RecordSet, QueriesFilterSortAndSum)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    // Player 2 goes in before player 1, so reading 1 first below proves the sort and not the order
    // of insertion.
    for (int p : {2, 1}) {
        t.db().write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, playerTableCost) "
                                    "VALUES (1, ?, ?)"),
                     {p, p * 10000});
    }
    auto players = RecordSet::onQuery(t.db(), QStringLiteral("tblPlayer"),
                                      Criteria::eq(QStringLiteral("tableNo"), 1),
                                      {QStringLiteral("playerNo")});
    EXPECT_EQ(players.field(QStringLiteral("playerNo")).toInt(), 1);
    auto sum = RecordSet::onSql(
        t.db(), QStringLiteral("SELECT SUM(playerTableCost) AS totTableTime FROM tblPlayer "
                               "WHERE tableNo = ?"),
        {1});
    // 10000 and 20000 units add up to 30000, which is 3 whole.
    EXPECT_EQ(sum.field(QStringLiteral("totTableTime")).toCurrency(), Currency::fromWhole(3));
    // A set made from free SQL can be read but not edited.
    EXPECT_THROW(sum.edit(), DbError);
}

TEST(Transaction, FailingGroupedWriteLeavesRowsAsTheyWere)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    const QString before = dumpAllTables(t.db());
    try {
        // Declared inside the try, so the exception from the repeated player destroys it
        // uncommitted, which rolls back the first two writes before the dump is compared.
        Transaction tx(t.db());
        t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 2"));
        t.db().write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo) VALUES (1, 1)"));
        t.db().write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo) VALUES (1, 1)"));
        tx.commit();
        FAIL() << "the duplicate player must be refused";
    } catch (const DbError&) {
    }
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

TEST(Transaction, InjectedFailureAndNesting)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    const QString before = dumpAllTables(t.db());
    // Counting starts here, so the fixture's writes do not count: the first update passes and the
    // second throws.
    t.db().failNthWrite(2);
    {
        Transaction outer(t.db());
        t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 1"));
        // The exception is caught right here, so it is the plain end of the block without a commit
        // that undoes the first update.
        EXPECT_THROW(t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 2")),
                     DbError);
    }
    EXPECT_EQ(dumpAllTables(t.db()), before);
    EXPECT_FALSE(t.db().inTransaction());

    {
        Transaction outer(t.db());
        t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 1"));
        {
            Transaction inner(t.db());
            t.db().write(QStringLiteral("UPDATE tblPoolTable SET playersInactive = 5"));
        } // inner rolled back alone
        outer.commit();
    }
    // Reopening makes the check read what was really committed: 1 from the outer transaction, and
    // 0 where the inner one had written 5.
    t.reopen();
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblPoolTable"));
    EXPECT_EQ(rs.field(QStringLiteral("playersActive")).toInt(), 1);
    EXPECT_EQ(rs.field(QStringLiteral("playersInactive")).toInt(), 0);
}
