// Two desks on one hall's server deciding on the same reservations at the same moment: desk A
// holds its action open, desk B runs into it, A commits; B decides on what A stored.
#include <gtest/gtest.h>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "reservations/reservations.h"
#include "reservations/seating.h"
#include "reservations/waitinglist.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

// Five minutes before the 20:00 start that smith() derives from it. The refusal texts in kRaces
// quote the resulting times, so moving this moment breaks them.
const QDateTime kNow(QDate(2027, 1, 8), QTime(19, 55));

void seedHall(Database& db)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    for (int t = 1; t <= 2; ++t)
        fixturePoolTable(db, t);
}

// Passing 0 asks for any table, as the second race does; 1 and 2 are the tables seedHall() makes.
Reservation smith(int table)
{
    Reservation r;
    r.partyName = QStringLiteral("Smith");
    r.tableNo = table;
    // 19:55 plus 300 seconds is 20:00, and the 60 minutes below end it at 21:00, the two times in
    // the first race's refusal.
    r.start = kNow.addSecs(5 * 60);
    r.minutes = 60;
    r.partySize = 2;
    return r;
}

// An empty refusal means success; otherwise the refusal itself is returned, so a race can compare
// its full wording.
QString stored(const ReservationStored& s)
{
    return s.refusal.isEmpty() ? QStringLiteral("stored") : s.refusal;
}

QString seated(SeatOutcome o)
{
    switch (o) {
    case SeatOutcome::Seated: return QStringLiteral("seated");
    case SeatOutcome::Gone: return QStringLiteral("gone");
    case SeatOutcome::TableMissing: return QStringLiteral("missing");
    case SeatOutcome::TableOccupied: return QStringLiteral("occupied");
    }
    return {};
}

// Both actions return text, so storing and seating reservations can go through the same runner and
// the same comparisons.
struct Race
{
    const char* name;
    std::function<QString(Database&)> atA;
    std::function<QString(Database&)> atB;
    QString outcomeA;
    QString outcomeB;
};

const AuditStamp kStamp{kNow, QString()};

const Race kRaces[] = {
    {"TwoDesksReserveTheSameTable",
     [](Database& db) { return stored(addReservation(db, kStamp, smith(1))); },
     [](Database& db) { return stored(addReservation(db, kStamp, smith(1))); },
     QStringLiteral("stored"), QStringLiteral("Table 1 is reserved for Smith from 20:00 to 21:00.")},
    {"TwoDesksTakeTheLastTablesForAnyTable",
     [](Database& db) { return stored(addReservation(db, kStamp, smith(0))); },
     [](Database& db) { return stored(addReservation(db, kStamp, smith(0))); },
     // Table 2 is reserved by name before the race, so one table is left for "any".
     QStringLiteral("stored"), QStringLiteral("Every table is reserved at 20:00.")},
    {"TwoDesksSeatTheSameParty",
     [](Database& db) {
         // Reservation 2 is the one the test body stores just for this race; reservation 1 holds
         // the other table.
         ManualClock clock(kNow);
         return seated(seatReservation(db, clock, 2, 1, QStringLiteral("A")));
     },
     [](Database& db) {
         ManualClock clock(kNow);
         return seated(seatReservation(db, clock, 2, 1, QStringLiteral("B")));
     },
     QStringLiteral("seated"), QStringLiteral("gone")},
};

class ReservationRace : public ::testing::TestWithParam<Race>
{
};

} // namespace

TEST_P(ReservationRace, TheSecondDeskDecidesOnWhatTheFirstStored)
{
    REQUIRE_TEST_SERVER();
    const Race& race = GetParam();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    auto deskA = Database::openServer(hall.config());
    auto watcher = Database::openServer(hall.config());
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr) << watcher.problem.toStdString();
    Database& a = *deskA.db;
    ASSERT_EQ(addReservation(a, kStamp, smith(2)).refusal, QString()); // reservation 1
    // Stored second so that it gets number 2, which both seating actions name. The other races
    // must start without it: with table 1 already reserved, desk A would be refused too.
    if (QByteArray(race.name) == "TwoDesksSeatTheSameParty")
        ASSERT_EQ(addReservation(a, kStamp, smith(1)).refusal, QString()); // reservation 2

    const HeldRace run = runHeldRace(hall.config(), a, *watcher.db, race.atA, race.atB);
    EXPECT_EQ(run.errorB, QString());
    // The expected outcomes would also come out if B simply ran after A had finished, so only the
    // wait shows that the two overlapped.
    EXPECT_TRUE(run.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(run.outcomeA, race.outcomeA);
    EXPECT_EQ(run.outcomeB, race.outcomeB);
    EXPECT_EQ(hallProblems(a), QString());
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Races, ReservationRace, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });
