/*
 * Calls takeAutomaticBackup under different settings and checks the copies in the backups folder
 * beside the database, together with what the user is told. Success and a switched-off backup stay
 * silent; only a failure brings up a message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/autobackup.h"
#include "data/backup.h"
#include "tests/support/testservices.h"

namespace {

class AutomaticBackup : public ::testing::Test
{
protected:
    QString folder() const
    {
        return QDir(t.database.folder()).filePath(QStringLiteral("backups"));
    }

    TestServices t;
};

TEST_F(AutomaticBackup, KeepsTheSettingsNumberOfCopiesWithoutAWord)
{
    t.globals.backupsToKeep = 2;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
        // Moves the clock on a minute so that the copies are taken at different times.
        t.clock.advanceSeconds(60);
    }
    EXPECT_EQ(backupsIn(folder()).size(), 2);
    EXPECT_EQ(t.dialogs.count(), 0);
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
        // A plain file in the folder's place makes the backup fail. The block closes it, so it can
        // be removed further down.
        QFile blocker(folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(takeAutomaticBackup(t.services, nullptr));
    EXPECT_FALSE(takeAutomaticBackup(t.services, nullptr));
    // Both attempts returned false, yet only the first one showed a message.
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Backup Failed"));
    EXPECT_TRUE(t.dialogs.last().text.startsWith(QStringLiteral("The automatic backup failed: ")));

    ASSERT_TRUE(QFile::remove(folder()));
    EXPECT_TRUE(takeAutomaticBackup(t.services, nullptr));
    EXPECT_EQ(backupsIn(folder()).size(), 1);
}

} // namespace
