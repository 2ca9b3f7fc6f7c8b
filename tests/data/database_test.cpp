/*
 * Takes a database file through creation, reopening, a second open and a close, then checks how
 * money is stored in it. Each test works on its own TestDatabase. Rows written by a fixture or a
 * plain statement are read back through a query or a RecordSet, so the ways in and out must agree.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "data/recordset.h"
#include "data/schema.h"
#include "tests/support/testdb.h"

// Files the program refuses at open are the table of tests/data/filecases_test.cpp.

TEST(Database, CreatedFileOpensAndHoldsTheSchemaVersion)
{
    TestDatabase t;
    t.reopen();
    auto q = t.db().read(QStringLiteral("PRAGMA user_version"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kSchemaVersion);
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral(".new")));
}

TEST(Database, ASecondOpenOfTheSameFileIsRefused)
{
    TestDatabase t;
    // t still holds the file open here, so even an open from the same process must be turned away.
    const auto second = Database::open(t.path());
    EXPECT_EQ(second.db, nullptr);
    EXPECT_EQ(second.status, Database::OpenStatus::InUse);
    // The first keeps working.
    fixtureTill(t.db(), QStringLiteral("1"));
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblTill")).recordCount(), 1);
}

TEST(Database, CleanCloseLeavesOnlyTheFile)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("1"));
    // Must come before the checks: in WAL mode SQLite keeps both side files while a connection is
    // open.
    t.close();
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-shm")));
    t.reopen();
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblTill")).recordCount(), 1);
}

// A Currency handed to a plain statement is stored as the record sets store it, its count of
// ten-thousandths, and matches as a bound value in a condition too.
TEST(CurrencyBinding, AmountsGoInAndMatchAsTheirStoredUnits)
{
    TestDatabase t;
    // The units are -12345 (-1.2345), 1 (0.0001) and 922337203685470000, which a double cannot
    // hold exactly, so a detour through floating point would show.
    const Currency amounts[] = {Currency::fromUnits(-12345), Currency::fromUnits(1),
                                Currency::fromWhole(92233720368547LL)};
    int till = 0;
    for (const Currency amount : amounts) {
        const QString empid = QString::number(++till);
        t.db().write(QStringLiteral("INSERT INTO tblTill (empid, currentCash) VALUES (?, ?)"),
                     {empid, QVariant::fromValue(amount)});
        QSqlQuery q = t.db().read(
            QStringLiteral("SELECT currentCash FROM tblTill WHERE empid = ? AND currentCash = ?"),
            {empid, QVariant::fromValue(amount)});
        ASSERT_TRUE(q.next()) << amount.units();
        EXPECT_EQ(q.value(0).toLongLong(), amount.units());
        // Ends the SELECT while q is still in scope, so it is not left active during the record
        // set's query.
        q.finish();
        RecordSet row = RecordSet::onQuery(t.db(), QStringLiteral("tblTill"),
                                           Criteria::eq(QStringLiteral("empid"), empid));
        EXPECT_EQ(row.field(QStringLiteral("currentCash")).toCurrency(), amount);
    }
}
