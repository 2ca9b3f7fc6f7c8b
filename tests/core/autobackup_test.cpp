#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "core/autobackup.h"
#include "data/backup.h"
#include "sale/posting.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

namespace {

// Holds the thread that copies at its first look at the disk until the test lets it go.
class Gate
{
public:
    std::optional<qint64> pass()
    {
        std::unique_lock lock(m_mutex);
        m_reached = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        return std::nullopt; // the disk cannot be told: only the rule by age applies
    }
    bool waitUntilReached()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_reached; });
    }
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
    bool m_open = false;
};

class AutomaticBackup : public ::testing::Test
{
protected:
    QString folder() const
    {
        return QDir(t.database.folder()).filePath(QStringLiteral("backups"));
    }

    TestServices t;
};

// The copy runs on its own thread: while it is held, the desk posts a sale; the copy then
// lands, holding the sale, and nothing is said.
TEST_F(AutomaticBackup, TheDeskGoesOnWhileTheCopyRuns)
{
    Gate gate;
    t.backups.setFreeSpaceProbe([&gate](const QString&) { return gate.pass(); });
    fixtureTill(t.database.db(), QStringLiteral("7"), money(100));
    ASSERT_TRUE(takeAutomaticBackup(t.services, nullptr));
    ASSERT_TRUE(gate.waitUntilReached());
    EXPECT_FALSE(t.backups.idle());

    fixtureOpenOrder(t.database.db(), 31, QStringLiteral("COKE"), 1, money(2.50));
    SaleToPost sale;
    sale.purchaseID = 31;
    sale.till = QStringLiteral("7");
    sale.saleTotal = money(2.50);
    sale.paid[PaymentMethod::Cash] = money(5.00);
    postSale(t.database.db(), t.clock, sale);

    gate.open();
    t.backups.waitUntilIdle();
    const QStringList copies = backupsIn(folder());
    ASSERT_EQ(copies.size(), 1);
    auto copy = Database::open(copies.first());
    ASSERT_NE(copy.db, nullptr) << copy.problem.toStdString();
    EXPECT_EQ(tillCash(*copy.db, QStringLiteral("7")), money(2.50));
    EXPECT_EQ(t.dialogs.count(), 0);
}

// Quit waits for the copy under way and the one it asks for itself, behind a progress bar
// that says what is being done.
TEST_F(AutomaticBackup, QuitWaitsBehindAProgressBar)
{
    Gate gate;
    t.backups.setFreeSpaceProbe([&gate](const QString&) { return gate.pass(); });
    ASSERT_TRUE(takeAutomaticBackup(t.services, nullptr));
    ASSERT_TRUE(gate.waitUntilReached());
    t.clock.advanceSeconds(60);
    ASSERT_TRUE(takeAutomaticBackup(t.services, nullptr)); // the quit's own, waiting
    // Let go once the bar is up (the timer fires only inside its wait).
    QTimer::singleShot(20, [&gate] { gate.open(); });
    waitForBackups(t.services, nullptr);

    EXPECT_TRUE(t.backups.idle());
    EXPECT_EQ(backupsIn(folder()).size(), 2);
    ASSERT_EQ(t.dialogs.count(), 1);
    const ShownBox& bar = t.dialogs.last();
    EXPECT_EQ(bar.type, ShownBox::Type::Progress);
    EXPECT_EQ(bar.title, QStringLiteral("Backup"));
    EXPECT_EQ(bar.progressTexts.constFirst(), QStringLiteral("Making room for the backup copy..."));

    // Nothing under way: no bar.
    waitForBackups(t.services, nullptr);
    EXPECT_EQ(t.dialogs.count(), 1);
}

TEST_F(AutomaticBackup, SwitchedOffWritesNothing)
{
    t.globals.backupsEnabled = false;
    EXPECT_FALSE(takeAutomaticBackup(t.services, nullptr));
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_EQ(t.dialogs.count(), 0);
}

// A failure is told once, as a warning that asks nothing; the next failures of the run are
// not told again, and a later good copy still lands.
TEST_F(AutomaticBackup, AFailureIsShownOnceAndBlocksNothing)
{
    {
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Backup Failed"));
    EXPECT_TRUE(t.dialogs.last().text.startsWith(QStringLiteral("The automatic backup failed: ")));

    ASSERT_TRUE(QFile::remove(folder()));
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    EXPECT_EQ(backupsIn(folder()).size(), 1);
}

// A disk too full for a copy: the copy is skipped, with a box that says so.
TEST_F(AutomaticBackup, ACopyThatWouldFillTheDiskIsSkippedWithABox)
{
    t.backups.setFreeSpaceProbe([](const QString&) -> std::optional<qint64> { return 4096; });
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    EXPECT_TRUE(backupsIn(folder()).isEmpty());
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Backup Skipped"));
    EXPECT_TRUE(t.dialogs.last().text.startsWith(
        QStringLiteral("No backup copy was written: there is not enough free space")))
        << t.dialogs.last().text.toStdString();
}

// Copies dated after now are removed, and the hall is told once in a run.
TEST_F(AutomaticBackup, CopiesDatedAheadAreToldOncePerRun)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    for (const char* name : {"tavoro-2030-01-01-100000.mdb", "tavoro-2030-01-02-100000.mdb"})
        ASSERT_TRUE(QFile::copy(t.database.path(), QDir(folder()).filePath(QString::fromLatin1(name))));
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);
    EXPECT_TRUE(t.dialogs.last().text.startsWith(
        QStringLiteral("2 backup copies were dated after the computer's clock")));
    EXPECT_EQ(backupsIn(folder()).size(), 1);

    ASSERT_TRUE(QFile::copy(t.database.path(),
                            QDir(folder()).filePath(QStringLiteral("tavoro-2031-01-01-100000.mdb"))));
    t.clock.advanceSeconds(60);
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    t.backups.waitUntilIdle();
    EXPECT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(backupsIn(folder()).size(), 2);
}

} // namespace
