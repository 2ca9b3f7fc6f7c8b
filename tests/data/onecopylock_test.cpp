// The one-copy lock of the file: only a running copy keeps another out, whatever a copy that
// ended left in its lock file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include "data/onecopylock.h"
#include "tests/support/testdb.h"

namespace {

void writeLockFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What a kill or a power cut can leave behind, and what another program's lock format writes:
// none of it is a running copy, so the file opens.
TEST(OneCopyLock, ALockFileLeftBehindNeverKeepsTheFileClosed)
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct
    {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"empty, as a kill at the moment it was made leaves it", QByteArray()},
        {"garbage", QByteArray("\x00\xff\x13garbage\n\n\x7f", 13)},
        {"a live unrelated process on this computer",
         QByteArray::number(qint64(::getppid())) + "\ntavoro\n" + host + "\n"},
        {"this very process", QByteArray::number(qint64(::getpid())) + "\n" + host + "\n"},
        {"a huge number", QByteArray("99999999999999999999999\n")},
    };
    TestDatabase t;
    t.close();
    const QString lock = t.path() + QStringLiteral(".lock");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLockFile(lock, c.text);
        auto opened = Database::open(t.path());
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        // Held now: a second open is refused while the first lives, and the lock file names
        // this process for its message.
        const auto second = Database::open(t.path());
        EXPECT_EQ(second.status, Database::OpenStatus::InUse);
        EXPECT_TRUE(second.problem.contains(
            QStringLiteral("process %1 on ").arg(qint64(::getpid()))))
            << second.problem.toStdString();
        opened.db.reset();
        EXPECT_FALSE(QFile::exists(lock)) << "a clean close removes its lock file";
    }
}

// A real second copy is refused for as long as it runs, and its kill frees the file at once:
// the system lets go of the lock, nothing is judged by age or by the text in the file.
TEST(OneCopyLock, ARunningCopyKeepsTheFileUntilItIsKilled)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("1"));
    fixturePoolTable(t.db(), 1);
    fixtureItem(t.db(), QStringLiteral("COKE"), QStringLiteral("Coke"), Currency::fromCents(150));
    fixtureItem(t.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"),
                Currency::fromCents(100), 10000);
    t.close();

    QProcess copy;
    copy.start(QStringLiteral(TAVORO_KILLDRIVER), {t.path()});
    ASSERT_TRUE(copy.waitForStarted(10000));
    const QString lock = t.path() + QStringLiteral(".lock");
    // Its word that it holds the file; an open of ours before that could take the lock from
    // under its start.
    ASSERT_TRUE(copy.waitForReadyRead(60000)) << copy.readAllStandardError().toStdString();
    ASSERT_EQ(copy.readLine().trimmed(), QByteArray("open"));
    const Database::OpenResult refused = Database::open(t.path());
    ASSERT_EQ(refused.status, Database::OpenStatus::InUse) << refused.problem.toStdString();
    EXPECT_TRUE(refused.problem.contains(QStringLiteral("in use by another copy of the program")));
    EXPECT_TRUE(refused.problem.contains(QStringLiteral("process %1").arg(copy.processId())))
        << refused.problem.toStdString();
    // Emptying or replacing its lock file's text does not free it either.
    writeLockFile(lock, QByteArray());
    EXPECT_EQ(Database::open(t.path()).status, Database::OpenStatus::InUse);

    copy.kill();
    ASSERT_TRUE(copy.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(lock)) << "a killed copy cannot remove its lock file";
    const auto opened = Database::open(t.path());
    EXPECT_NE(opened.db, nullptr) << opened.problem.toStdString();
}

// Taking the lock never waits, and a lock file that cannot be made says why.
TEST(OneCopyLock, ALockFileThatCannotBeMadeSaysWhy)
{
    const OneCopyLock::Result none =
        OneCopyLock::take(QStringLiteral("/nonexistent-folder/tavoro.mdb.lock"));
    EXPECT_EQ(none.outcome, OneCopyLock::Outcome::Failed);
    EXPECT_EQ(none.lock, nullptr);
    EXPECT_TRUE(none.error.contains(QStringLiteral("no such file"))) << none.error.toStdString();
}

} // namespace
