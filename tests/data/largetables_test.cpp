// Adding a member, an item and a closed till to tables of many rows: the same refusals and
// the same new numbers as on a small file.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "sale/inventory.h"
#include "staff/memberrecords.h"
#include "till/closedtillrecord.h"
#include "till/tillclosing.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/testdb.h"

namespace {

// The expected counts and report numbers below derive from this, but the keys spelled out in the
// tests, such as Zm05000 and ZM05001, assume 5000 and must change with it.
constexpr int kRows = 5000;

// A table name cannot be bound as a value, so it is put into the SQL text: pass only fixed names.
// The -1 for a failed read can match no expected count.
qint64 rowsIn(Database& db, const char* table)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// GoogleTest builds the fixture anew for each test, so rows added by one are not there for the
// other.
class LargeTables : public ::testing::Test
{
protected:
    LargeTables()
    {
        Database& db = t.db();
        fixtureTill(db, QStringLiteral("1"));
        Transaction tx(db);
        // Yields i from 1 to kRows: the row 4999 still passes the condition and makes 5000, which
        // makes no more.
        const QString numbers = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                    .arg(kRows);
        // The substr keeps the last five characters, padding the number with zeros: 42 gives
        // '000042', cut from position 2 to '00042', so the key is ZM00042.
        db.write(numbers + QStringLiteral(
                     "INSERT INTO tblMember (memberID, firstName, lastName, address1, city, "
                     "state, zipCode, dateOfBirth, gender) SELECT 'ZM' || substr('0000' || i, length('0000' || i) - 4), 'Jo', "
                     "'Roe', '1 Main', 'Dayton', 'OH', '45402', '1980-01-01 00:00:00', 'F' "
                     "FROM n"));
        db.write(numbers + QStringLiteral("INSERT INTO tblItem (itemID, itemDescription) "
                                          "SELECT 'IT' || i, 'Item ' || i FROM n"));
        // No record number is given, so the file numbers these rows itself; the closing test
        // expects the next to be kRows + 1.
        db.write(numbers + QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed) "
                                          "SELECT '1', '2026-01-01 10:00:00' FROM n"));
        tx.commit();
    }

    TestDatabase t;
};

// Only the number varies. The same entry is accepted with a free number, so a refusal comes from
// the number and not from another field.
MemberEntry member(const QString& number)
{
    return {QStringLiteral("Ann"), QString(), QStringLiteral("Carter"), QString(),
            QStringLiteral("12 Elm St"), QString(), QStringLiteral("Dayton"),
            QStringLiteral("OH"), QStringLiteral("45402"), QStringLiteral("07/04/85"),
            QStringLiteral("F"), number};
}

ItemEntry item(const QString& code)
{
    return {code, QStringLiteral("Cola can"), QStringLiteral("D"), QStringLiteral("0.45"),
            QStringLiteral("24"), QStringLiteral("1.5"), QStringLiteral("-1")};
}

} // namespace

TEST_F(LargeTables, DuplicatesAreRefusedAndNewRowsStored)
{
    // A dump of all tables, compared after the refused adds, shows that they left no partial row
    // behind.
    const QString before = dumpAllTables(t.db());
    // The keys ignore letter case, at the first row, in the middle and at the last.
    for (const char* taken : {"ZM00001", "zm02500", "Zm05000"})
        EXPECT_THROW(addMember(t.db(), member(QString::fromLatin1(taken)), QStringLiteral("1"), QDate(2026, 12, 22)),
                     DbError)
            << taken;
    for (const char* taken : {"IT1", "it4999"})
        EXPECT_THROW(addItem(t.db(), anyStamp(), item(QString::fromLatin1(taken))), DbError) << taken;
    EXPECT_EQ(dumpAllTables(t.db()), before);

    addMember(t.db(), member(QStringLiteral("ZM05001")), QStringLiteral("1"), QDate(2026, 12, 22));
    addItem(t.db(), anyStamp(), item(QStringLiteral("NEW")));
    EXPECT_EQ(rowsIn(t.db(), "tblMember"), kRows + 1);
    EXPECT_EQ(rowsIn(t.db(), "tblItem"), kRows + 1);
    ASSERT_TRUE(findMember(t.db(), QStringLiteral("zm05001")));
    // The constant counts fields from one and the index from zero.
    EXPECT_EQ((*findMember(t.db(), QStringLiteral("zm05001")))[kLastName - 1],
              QStringLiteral("Carter"));
    ASSERT_TRUE(findItem(t.db(), QStringLiteral("new")));
}

TEST_F(LargeTables, ClosingATillReturnsTheNextReportNumber)
{
    // A clock that stands still lets the stored closing time be compared exactly.
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(23, 0)));
    TillCount count;
    count.tillNumber = QStringLiteral("1");
    count.counted[PaymentMethod::Cash] = Currency::fromWhole(10);
    const qint32 number = closeTill(t.db(), clock, count).recordNumber;
    EXPECT_EQ(number, kRows + 1);
    const auto stored = loadClosedTill(t.db(), number);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->counted[PaymentMethod::Cash], Currency::fromWhole(10));
    EXPECT_EQ(stored->dateClosed, clock.now());
    // Closing the same till again at the same time with the same count is a new record, numbered
    // 5002.
    EXPECT_EQ(closeTill(t.db(), clock, count).recordNumber, kRows + 2);
}
