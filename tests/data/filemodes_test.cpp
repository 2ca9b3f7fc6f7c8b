// The hall's file and everything the program makes beside it is for the program's user only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/database.h"
#include "data/schema.h"
#include "tests/support/filemode.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

namespace {

TEST(FileModes, ANewFileItsLogsAndItsLockAreOwnerOnly)
{
    const ScopedUmask desktop;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    auto db = Database::create(path, [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    });
    fixtureTill(*db, QStringLiteral("1")); // the log files are there while it runs
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(modeOf(path + QLatin1String(suffix)), 0600);
    }
    // A log left by a crash beside a file copied in readable by all: both private at open.
    db.reset();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                    | QFile::ReadOther);
    QFile journal(path + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly)); // empty: nothing to roll back
    journal.close();
    QFile::setPermissions(journal.fileName(), QFile::ReadOwner | QFile::WriteOwner
                                                  | QFile::ReadOther | QFile::WriteOther);
    const auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_EQ(modeOf(path), 0600);
    if (QFile::exists(journal.fileName())) {
        EXPECT_EQ(modeOf(journal.fileName()), 0600);
    }
}

TEST(FileModes, AnUpgradedFileAndItsCopyAreOwnerOnly)
{
    const ScopedUmask desktop;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(path, kSchemaVersion - 1, rowsInEveryTable(kSchemaVersion - 1));
    ASSERT_EQ(modeOf(path), 0644);
    const auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    ASSERT_FALSE(opened.notice.isEmpty());
    EXPECT_EQ(modeOf(path), 0600);
    const QString copy = dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(kSchemaVersion - 1));
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(modeOf(copy), 0600);
}

} // namespace
