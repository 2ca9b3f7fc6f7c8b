// Two desks punching the same employee at the same moment on one shared server: the second
// punch waits for the first and then sees it, so the employee is never clocked in twice and
// every desk reads the one list.
#include <gtest/gtest.h>

#include "data/clock.h"
#include "data/database.h"
#include "staff/timeclock.h"
#include "tests/support/loginfixture.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

const ManualClock kClock(QDateTime(QDate(2026, 12, 24), QTime(17, 0)));

QString punching(Database& db)
{
    switch (punchClock(db, kClock, QStringLiteral("E1"), QStringLiteral("chalk")).outcome) {
    case Punch::Outcome::ClockedIn:
        return QStringLiteral("in");
    case Punch::Outcome::ClockedOut:
        return QStringLiteral("out");
    default:
        return QStringLiteral("refused");
    }
}

} // namespace

TEST(TimeClockRace, TheSecondDeskSeesTheFirstDesksPunch)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        fixtureLoginEmployee(db, QStringLiteral("E1"), QStringLiteral("chalk"), {});
    }).reset();
    auto deskA = Database::openServer(hall.config());
    auto watcher = Database::openServer(hall.config());
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr);

    const HeldRace race = runHeldRace(hall.config(), *deskA.db, *watcher.db, punching, punching);
    EXPECT_TRUE(race.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(race.errorB, QString());
    EXPECT_EQ(race.outcomeA, QStringLiteral("in"));
    EXPECT_EQ(race.outcomeB, QStringLiteral("out"));
    const QList<Shift> shifts = shiftsOf(*deskA.db, QStringLiteral("E1"), kClock.now().addDays(-1));
    ASSERT_EQ(shifts.size(), 1);
    EXPECT_FALSE(shifts.first().isOpen());
    EXPECT_TRUE(clockedIn(*watcher.db).isEmpty());
}
