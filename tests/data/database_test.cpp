#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "data/recordset.h"
#include "data/schema.h"
#include "tests/support/testdb.h"

namespace {
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

TEST(Database, BadFilesAreReportedAndLeftUntouched)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray content;
        Database::OpenStatus status;
    };
    const Case cases[] = {
        {"text.mdb", QByteArray("these are not the tables you are looking for\n").repeated(200),
         Database::OpenStatus::NotADatabase},
        {"empty.mdb", QByteArray(), Database::OpenStatus::WrongSchema},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QByteArray before = fileHash(path);
        const auto result = Database::open(path);
        EXPECT_EQ(result.db, nullptr) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_TRUE(result.problem.contains(path)) << result.problem.toStdString();
        EXPECT_EQ(fileHash(path), before) << c.name;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal"))) << c.name;
    }
    EXPECT_EQ(Database::open(dir.filePath(QStringLiteral("none.mdb"))).status,
              Database::OpenStatus::Missing);
}

TEST(Database, AnotherDatabaseWithoutOurTablesIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.mdb"));
    QProcess::execute(QStringLiteral("python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import sqlite3;c=sqlite3.connect('%1');"
                                      "c.execute('create table t(x)');c.commit()").arg(path)});
    if (!QFile::exists(path))
        GTEST_SKIP() << "python3 not available to build a foreign database";
    const QByteArray before = fileHash(path);
    const auto result = Database::open(path);
    EXPECT_EQ(result.status, Database::OpenStatus::WrongSchema);
    EXPECT_EQ(fileHash(path), before);
}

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
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(t.path() + QStringLiteral("-shm")));
    t.reopen();
    EXPECT_EQ(RecordSet::onTable(t.db(), QStringLiteral("tblTill")).recordCount(), 1);
}
