// The step that brings the time clock: a file of the version before keeps every row, and its
// employees clock in at once.
#include <gtest/gtest.h>

#include "data/clock.h"
#include "data/database.h"
#include "staff/timeclock.h"
#include "tests/support/loginfixture.h"
#include "tests/support/oldfiles.h"

namespace {

// The version before the step.
constexpr int kBefore = 22;

} // namespace

TEST(TimeClockUpgrade, KeepsEveryRowAndClocksAnEmployeeInAtOnce)
{
    const OlderFileAndCopy files(kBefore, rowsInEveryTable(kBefore));
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    fixtureLoginEmployee(db, QStringLiteral("E2"), QStringLiteral("chalk"), {});
    const ManualClock clock(QDateTime(QDate(2027, 1, 2), QTime(18, 0)));
    EXPECT_EQ(punchClock(db, clock, QStringLiteral("E2"), QStringLiteral("chalk")).outcome,
              Punch::Outcome::ClockedIn);
    EXPECT_EQ(clockedIn(db).size(), 1);
    opened.db.reset();

    const OlderFileAndCopy untouched(kBefore, rowsInEveryTable(kBefore));
    auto again = Database::open(untouched.path);
    ASSERT_NE(again.db, nullptr);
    again.db.reset();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
