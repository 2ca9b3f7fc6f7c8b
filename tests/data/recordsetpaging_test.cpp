// A record set on a table larger than the rows it keeps: walks, searches, removals and
// additions must see every row exactly as a set holding all of them would.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "tests/support/testdb.h"

namespace {

constexpr int kRows = 3000; // well past a page and past the rows a set keeps

// kRows closed tills: record numbers 1..kRows; till numbers cycle through letter cases and
// the closing dates repeat, with every seventh one empty, so an order has ties and NULLs.
void fillClosedTills(Database& db)
{
    // Row by row with bound values, so both engines take the same statement; the auto-number
    // gives 1..kRows in a new table.
    const QString tills = QStringLiteral("aAbB");
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0));
    Transaction t(db);
    for (int i = 1; i <= kRows; ++i) {
        const QVariant closed = i % 7 == 0 ? QVariant()
                                           : QVariant(storedDateTime(first.addDays(i * 37 % 50)));
        db.write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed) "
                                "VALUES (?, ?)"),
                 {QString(tills[i % 4]), closed});
    }
    t.commit();
}

QList<qint64> idsBySql(Database& db, const QString& sql)
{
    QList<qint64> ids;
    QSqlQuery q = db.read(sql);
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

QList<qint64> walkForward(RecordSet& rs)
{
    QList<qint64> ids;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        ids << rs.field(QStringLiteral("recordNumber")).toInt();
    return ids;
}

QList<qint64> walkBackward(RecordSet& rs)
{
    QList<qint64> ids;
    for (rs.moveLast(); !rs.bof(); rs.movePrevious())
        ids.prepend(rs.field(QStringLiteral("recordNumber")).toInt());
    return ids;
}

qint64 current(const RecordSet& rs)
{
    return rs.field(QStringLiteral("recordNumber")).toInt();
}

} // namespace

TEST(RecordSetPaging, WalksAndMovesSeeEveryRowOnceInOrder)
{
    TestDatabase t;
    fillClosedTills(t.db());
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblClosedTill"));
    const QList<qint64> all = idsBySql(t.db(), QStringLiteral("SELECT recordNumber FROM "
                                                              "tblClosedTill ORDER BY rowid"));
    ASSERT_EQ(all.size(), kRows);
    EXPECT_EQ(walkForward(rs), all);
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(walkBackward(rs), all);
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), -1);

    EXPECT_EQ(rs.recordCount(), kRows);
    rs.moveLast();
    EXPECT_EQ(rs.absolutePosition(), kRows - 1); // counted, the start was never read
    EXPECT_EQ(rs.recordCount(), kRows);

    rs.moveFirst();
    rs.move(1500);
    EXPECT_EQ(current(rs), 1501);
    rs.move(-1499);
    EXPECT_EQ(current(rs), 2);
    rs.move(-5);
    EXPECT_TRUE(rs.bof());
    rs.move(kRows + 10);
    EXPECT_TRUE(rs.eof());
    rs.movePrevious();
    EXPECT_EQ(current(rs), kRows);
}

TEST(RecordSetPaging, OrderedSetsKeepTiesAndNullsInTheDatabaseOrder)
{
    TestDatabase t;
    fillClosedTills(t.db());
    struct Case
    {
        QStringList order;
        const char* sql;
    };
    const Case cases[] = {
        {{QStringLiteral("dateClosed")},
         "SELECT recordNumber FROM tblClosedTill ORDER BY dateClosed, rowid"},
        // Letter case aside: "a" and "A" are one value, in the order the rows were added.
        {{QStringLiteral("tillNumber"), QStringLiteral("dateClosed")},
         "SELECT recordNumber FROM tblClosedTill ORDER BY tillNumber, dateClosed, rowid"},
    };
    for (const Case& c : cases) {
        auto rs = RecordSet::onQuery(t.db(), QStringLiteral("tblClosedTill"), Criteria(),
                                     c.order);
        const QList<qint64> expected = idsBySql(t.db(), QString::fromLatin1(c.sql));
        EXPECT_EQ(walkForward(rs), expected) << c.sql;
        EXPECT_EQ(walkBackward(rs), expected) << c.sql;
        ASSERT_TRUE(rs.findFirst(Criteria::eq(QStringLiteral("recordNumber"), 2000)));
        rs.moveNext();
        EXPECT_EQ(current(rs), expected[expected.indexOf(2000) + 1]) << c.sql;
        rs.move(-2);
        EXPECT_EQ(current(rs), expected[expected.indexOf(2000) - 1]) << c.sql;
    }
    // A filtered set pages within its filter.
    auto till = RecordSet::onQuery(t.db(), QStringLiteral("tblClosedTill"),
                                   Criteria::eq(QStringLiteral("tillNumber"), QStringLiteral("A")),
                                   {QStringLiteral("dateClosed")});
    const QList<qint64> expected = idsBySql(
        t.db(), QStringLiteral("SELECT recordNumber FROM tblClosedTill WHERE tillNumber = 'a' "
                               "ORDER BY dateClosed, rowid"));
    EXPECT_EQ(expected.size(), kRows / 2);
    EXPECT_EQ(walkForward(till), expected);
    EXPECT_EQ(till.recordCount(), kRows / 2);
}

TEST(RecordSetPaging, SearchesFindRowsNotReadYet)
{
    TestDatabase t;
    fillClosedTills(t.db());
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblClosedTill"));
    ASSERT_TRUE(rs.findFirst(Criteria::eq(QStringLiteral("recordNumber"), 2900)));
    EXPECT_EQ(current(rs), 2900);
    rs.moveNext();
    EXPECT_EQ(current(rs), 2901);
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(current(rs), 2899);

    // A failed search leaves the current row where it was.
    EXPECT_FALSE(rs.findFirst(Criteria::eq(QStringLiteral("recordNumber"), kRows + 1)));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(current(rs), 2899);
    EXPECT_FALSE(rs.findFirst(Criteria::eq(QStringLiteral("recordNumber"), QStringLiteral("x"))));
    EXPECT_EQ(current(rs), 2899);

    // Text matches ignore letter case; findNext goes on from the current row.
    const Criteria tillB = Criteria::eq(QStringLiteral("tillNumber"), QStringLiteral("b"));
    ASSERT_TRUE(rs.findFirst(tillB));
    EXPECT_EQ(current(rs), 2);
    ASSERT_TRUE(rs.findNext(tillB));
    EXPECT_EQ(current(rs), 3);
    ASSERT_TRUE(rs.findNext(tillB));
    EXPECT_EQ(current(rs), 6);
    rs.moveLast();
    EXPECT_FALSE(rs.findNext(tillB));
    EXPECT_EQ(current(rs), kRows);
}

TEST(RecordSetPaging, RemovingWhileWalkingSkipsAndRepeatsNothing)
{
    TestDatabase t;
    fillClosedTills(t.db());
    Transaction tx(t.db()); // one commit, not one per removed row
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblClosedTill"));
    int visited = 0;
    while (!rs.eof()) {
        ++visited;
        if (current(rs) % 3 == 0)
            rs.remove();
        rs.moveNext();
    }
    EXPECT_EQ(visited, kRows);
    const QList<qint64> left = idsBySql(t.db(), QStringLiteral("SELECT recordNumber FROM "
                                                               "tblClosedTill ORDER BY rowid"));
    EXPECT_EQ(left.size(), kRows - kRows / 3);
    EXPECT_EQ(walkForward(rs), left);

    // findNext right after a removal starts at the row that followed the removed one.
    ASSERT_TRUE(rs.findFirst(Criteria::eq(QStringLiteral("recordNumber"), 1000)));
    rs.remove();
    ASSERT_TRUE(rs.findNext(Criteria().andWhere(QStringLiteral("recordNumber"),
                                                Criteria::Op::Gt, 0)));
    EXPECT_EQ(current(rs), 1001);

    // Removing every row of a filtered set, as deleting an employee does.
    auto tillA = RecordSet::onQuery(t.db(), QStringLiteral("tblClosedTill"),
                                    Criteria::eq(QStringLiteral("tillNumber"), QStringLiteral("a")));
    while (!tillA.eof()) {
        tillA.remove();
        tillA.moveNext();
    }
    tillA.refresh();
    EXPECT_TRUE(tillA.eof());
    EXPECT_TRUE(tillA.bof());
    EXPECT_EQ(tillA.recordCount(), 0);
}

TEST(RecordSetPaging, AddedRowIsCurrentWithItsNumberAndTheSetGoesOnFromIt)
{
    TestDatabase t;
    fillClosedTills(t.db());
    auto rs = RecordSet::onTable(t.db(), QStringLiteral("tblClosedTill"));
    rs.addNew();
    rs.setValue(QStringLiteral("tillNumber"), QStringLiteral("7"));
    rs.update();
    EXPECT_EQ(rs.lastAddedId(), kRows + 1);
    EXPECT_EQ(current(rs), kRows + 1);
    EXPECT_EQ(rs.field(QStringLiteral("variance")).toCurrency(), Currency());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(current(rs), kRows);
    rs.moveFirst();
    EXPECT_EQ(current(rs), 1);
    EXPECT_EQ(rs.recordCount(), kRows + 1);

    // A refused row stores nothing and leaves the set usable.
    auto items = RecordSet::onTable(t.db(), QStringLiteral("tblItem"));
    for (const char* code : {"COLA", "cola"}) {
        items.addNew();
        items.setValue(0, QString::fromLatin1(code));
        if (QByteArray(code) == "COLA")
            items.update();
        else
            EXPECT_THROW(items.update(), DbError);
    }
    items.cancelUpdate();
    EXPECT_EQ(items.recordCount(), 1);
}
