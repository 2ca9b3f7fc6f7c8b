// The step that keeps backups by age: a file of the version before gets the default rule
// (7 days, 4 weeks, 12 months, a quarter of the disk) and keeps every row it had.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "data/database.h"
#include "tests/support/oldfiles.h"

TEST(BackupSettingsUpgrade, AFileBeforeTheStepGetsTheDefaultRuleAndKeepsItsRows)
{
    const OlderFileAndCopy files(20, rowsInEveryTable(20));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_EQ(readHallSettings(*opened.db).backupsKept, (BackupRetention{7, 4, 12, 25}));
    opened.db->close();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(files.path, files.before));
}
