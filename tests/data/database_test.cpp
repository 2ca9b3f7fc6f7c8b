/*
 * Follows a database file from creation through reopening, a second open and a close, with a
 * TestDatabase of its own for each test.
 */
#include <gtest/gtest.h>

#include <QFile>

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
    // The first connection is still open here, so the refusal must come as a status with no
    // database.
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
    t.close();
    // In WAL mode SQLite folds the log into the file and removes both side files when the last
    // connection closes. Reading the till after reopening shows that its row got there.
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-shm")));
    t.reopen();
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblTill")).recordCount(), 1);
}
