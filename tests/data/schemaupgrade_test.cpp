#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "data/columns.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/upgrades.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

TEST(SchemaUpgrade, StepsAreNumberedOneAfterAnotherUpToTheSchemaVersion)
{
    int expected = 2;
    for (const SchemaUpgrade& step : schemaUpgrades())
        EXPECT_EQ(step.toVersion, expected++) << step.note;
    EXPECT_EQ(expected - 1, kSchemaVersion);
}

// Every older version, upgraded, has exactly the catalog of a file made new.
TEST(SchemaUpgrade, EveryOlderVersionUpgradesToTheCatalogOfANewFile)
{
    TestDatabase fresh;
    fresh.close(); // the program's lock keeps other connections out while it runs
    const QStringList expected = catalogOf(fresh.path());
    ASSERT_FALSE(expected.isEmpty());
    for (int version = 1; version < kSchemaVersion; ++version) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        createFileAtVersion(path, version,
                            {QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')")});
        auto opened = Database::open(path);
        ASSERT_NE(opened.db, nullptr) << version << ": " << opened.problem.toStdString();
        opened.db.reset();
        EXPECT_EQ(catalogOf(path), expected) << "from version " << version;
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(version))));
    }
}

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// An upgrade keeps every row of every table, is told to the operator, and leaves the file as
// it was in a copy beside it; a copy of an earlier upgrade there is never overwritten.
TEST(SchemaUpgrade, KeepsEveryRowAndACopyAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    const QString copy = dir.filePath(QStringLiteral("tavoro-v1.mdb"));
    const QString secondCopy = dir.filePath(QStringLiteral("tavoro-v1-2.mdb"));
    createFileAtVersion(path, 1, rowsInEveryVersion1Table());
    QFile::copy(path, copy); // left by an earlier upgrade
    const QByteArray earlierCopy = fileHash(copy);
    const QStringList rowsBefore = rowsOf(path, path);
    for (const QString& entry : catalogOf(path)) {
        const QString table = entry.section(u' ', 1, 1);
        if (entry.startsWith(QLatin1String("table ")) && table != QLatin1String("sqlite_sequence")) {
            EXPECT_TRUE(rowsBefore.join(u'\n').contains(table + QStringLiteral(": ")))
                << "no row in " << table.toStdString();
        }
    }

    // Every real step, and one more of the test's own after them.
    QList<SchemaUpgrade> all = schemaUpgrades();
    all.append({kSchemaVersion + 1, "members get a note",
                {QStringLiteral("ALTER TABLE tblMember ADD COLUMN note TEXT NOT NULL DEFAULT '' "
                                "COLLATE NOCASE")}});
    ScopedUpgradeSteps steps(all);
    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_TRUE(opened.notice.contains(
        QStringLiteral("upgraded from version 1 to version %1").arg(kSchemaVersion + 1)))
        << opened.notice.toStdString();
    EXPECT_TRUE(opened.notice.contains(QLatin1String("members get a note")));
    EXPECT_TRUE(opened.notice.contains(secondCopy)) << opened.notice.toStdString();
    opened.db.reset();

    EXPECT_EQ(fileHash(copy), earlierCopy);
    EXPECT_EQ(rowsOf(path, secondCopy), rowsBefore);
    EXPECT_EQ(rowsOf(secondCopy, secondCopy), rowsBefore);
}

// A step that fails on the rows it meets (two members with one last name, under a new unique
// index) rolls back everything before it: the file stays byte for byte as it was, and the
// message says so and where the copy is.
TEST(SchemaUpgrade, AFailedUpgradeLeavesTheFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(path, kSchemaVersion, rowsInEveryVersion1Table());
    const QByteArray before = fileHash(path);

    ScopedUpgradeSteps steps(
        {{kSchemaVersion + 1, "a note per member",
          {QStringLiteral("ALTER TABLE tblMember ADD COLUMN note TEXT NOT NULL DEFAULT ''"),
           QStringLiteral("UPDATE tblMember SET note = 'kept'")}},
         {kSchemaVersion + 2, "one member per last name",
          {QStringLiteral("CREATE UNIQUE INDEX idxOneDoe ON tblMember (lastName)")}}});
    const auto opened = Database::open(path);
    EXPECT_EQ(opened.db, nullptr);
    EXPECT_EQ(opened.status, Database::OpenStatus::UpgradeFailed);
    EXPECT_TRUE(opened.problem.contains(QLatin1String("could not be upgraded")));
    EXPECT_TRUE(opened.problem.contains(QLatin1String("left as it was")));
    EXPECT_TRUE(opened.problem.contains(
        dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(kSchemaVersion))));
    EXPECT_EQ(fileHash(path), before);
    for (const char* log : {"-wal", "-shm", "-journal", ".lock"})
        EXPECT_FALSE(QFile::exists(path + QLatin1String(log))) << log;
}
