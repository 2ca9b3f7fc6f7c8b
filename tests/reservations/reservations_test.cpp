// The reservations, the waiting list and league nights as rules: what may be stored, what the
// floor is told of a coming party, and seating a party once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "floor/signin.h"
#include "reservations/leaguenights.h"
#include "reservations/reservations.h"
#include "reservations/seating.h"
#include "reservations/waitinglist.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testdb.h"
#include "ui/translation.h"

namespace {

// The weekday matters: the opening hours tests close weekday 6, Saturday, and reach it by moving a
// booking one day on from this date.
const QDate kDay(2027, 1, 8); // a Friday

// Gives a moment on the test day in local time. The format wants two digits for the hour, as in
// "09:30".
QDateTime at(const char* hhmm, int dayOffset = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime::fromString(QLatin1String(hhmm), "HH:mm"));
}

// Table 0 stands for a party that takes any table: it claims one of the hall's tables by count,
// not by number. The id keeps its default, since storing the reservation is what gives it one.
Reservation booking(const char* name, int table, const char* start, int minutes, int size = 2)
{
    Reservation r;
    r.partyName = QLatin1String(name);
    r.tableNo = table;
    r.start = at(start);
    r.minutes = minutes;
    r.partySize = size;
    r.takenBy = QStringLiteral("1001");
    return r;
}

// Reads the first column of the first row. A query without a row gives -1, so that it cannot pass
// for a count of zero.
qint64 count(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    return q.next() ? q.value(0).toLongLong() : -1;
}

// GoogleTest builds this fixture anew for each test, so each starts with an empty book and tables
// 1 to 3. The ids #1 and #2 expected in the audit and the "Every table is reserved" refusals rest
// on that.
class ReservationRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int t = 1; t <= 3; ++t)
            fixturePoolTable(t_.db(), t);
    }
    Database& db() { return t_.db(); }
    // Stores a reservation the test takes for granted. A refusal fails the test under the party's
    // name but does not stop it, so the checks that follow still run.
    qint64 add(const Reservation& r)
    {
        const ReservationStored stored = addReservation(db(), stamp(), r);
        EXPECT_EQ(stored.refusal, QString()) << r.partyName.toStdString();
        return stored.id;
    }
    // The same moment and operator for every change, whatever time a test's own clock shows. The
    // operator is the "1001" that ends the expected audit rows.
    AuditStamp stamp() const { return AuditStamp{at("12:00"), QStringLiteral("1001")}; }

    TestDatabase t_;
};

} // namespace

// Three tables; Smith holds table 3 from 20:00 to 22:00 and Jones any table 20:00-21:00.
TEST_F(ReservationRules, OverlapsOnOneTableAndOnAnyTableAreRefusedWithTheReason)
{
    add(booking("Smith", 3, "20:00", 120));
    // Jones names no table, yet takes one of the three out of the count from 20:00 to 21:00. With
    // Smith on table 3, one table is left for that hour.
    add(booking("Jones", 0, "20:00", 60));
    const struct
    {
        const char* what;
        Reservation r;
        const char* refusal; // empty: stored
    } cases[] = {
        {"same table, inside", booking("Lee", 3, "21:00", 30),
         "Table 3 is reserved for Smith from 20:00 to 22:00."},
        {"same table, ending as it starts", booking("Lee", 3, "19:00", 60), ""},
        {"same table, starting as it ends", booking("Lee", 3, "22:00", 60), ""},
        {"same table, over it whole", booking("Lee", 3, "19:30", 180),
         "Table 3 is reserved for Smith from 20:00 to 22:00."},
        {"another table", booking("Lee", 1, "20:00", 60), ""},
        {"any table while one is left", booking("Lee", 0, "20:30", 60), ""},
        {"no name", booking(" ", 1, "20:00", 60), "The reservation needs the party's name."},
        {"a table not on the floor", booking("Lee", 9, "20:00", 60), "Table 9 is not on the floor."},
        {"a party larger than a table", booking("Lee", 1, "20:00", 60, 10),
         "A party is 1 to 9 players."},
    };
    // Times are half-open: 19:00 to 20:00 and 22:00 to 23:00 both touch Smith's 20:00 to 22:00
    // without overlapping it, while 19:30 to 22:30 covers it and is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReservationStored stored = addReservation(db(), stamp(), c.r);
        EXPECT_EQ(stored.refusal, QLatin1String(c.refusal));
        // An id other than 0 comes exactly with an empty refusal, so a caller can go by either of
        // them.
        EXPECT_EQ(stored.id != 0, *c.refusal == '\0');
        if (stored.id != 0) // each stored case taken back, so the next sees the first two only
            db().write(QStringLiteral("DELETE FROM tblReservation WHERE reservationID = ?"),
                       {stored.id});
    }
    // Two more for any table at 20:30 would leave the third without one.
    add(booking("Lee", 0, "20:30", 60));
    // Kim would play from 20:45 to 21:15. Until Jones leaves at 21:00, Smith, Jones and Lee hold
    // all three tables, so those fifteen minutes are enough to refuse her, and the message names
    // the moment the tables run out. The second try names table 1, which nobody has reserved by
    // number, and is refused all the same because Jones and Lee each need a table.
    EXPECT_EQ(addReservation(db(), stamp(), booking("Kim", 0, "20:45", 30)).refusal,
              QStringLiteral("Every table is reserved at 20:45."));
    // A named table when every table is spoken for by name or by count is refused too.
    EXPECT_EQ(addReservation(db(), stamp(), booking("Kim", 1, "20:40", 10)).refusal,
              QStringLiteral("Every table is reserved at 20:40."));
}

TEST_F(ReservationRules, AChangeIsCheckedAgainstTheOthersAndEveryChangeIsAudited)
{
    const qint64 smith = add(booking("Smith", 3, "20:00", 120));
    const qint64 lee = add(booking("Lee", 2, "20:00", 60));
    // This copy is used twice: first while Lee is booked, then again after the cancellation, when
    // the same change must fail for another reason.
    Reservation moved = *reservationByID(db(), lee);
    moved.tableNo = 3;
    EXPECT_EQ(changeReservation(db(), stamp(), moved).refusal,
              QStringLiteral("Table 3 is reserved for Smith from 20:00 to 22:00."));
    // Smith now runs from 20:00 to 22:30. Were the stored reservation not left out of the
    // comparison, every change that keeps part of its old time would clash with itself.
    Reservation longer = *reservationByID(db(), smith);
    longer.minutes = 150; // against itself: no overlap
    EXPECT_EQ(changeReservation(db(), stamp(), longer).refusal, QString());
    EXPECT_TRUE(cancelReservation(db(), stamp(), lee));
    EXPECT_FALSE(cancelReservation(db(), stamp(), lee)) << "cancelled twice";
    // The change still asks for table 3 in Smith's time, but the answer is that the booking is
    // gone: its status is reported ahead of any overlap.
    EXPECT_EQ(changeReservation(db(), stamp(), moved).refusal,
              QStringLiteral("The reservation is no longer booked."));

    // Read in the order written. Exactly four rows are expected, so the refused move, the second
    // cancellation and the change to a cancelled booking must leave no trace in the audit.
    QSqlQuery q = db().read(QStringLiteral("SELECT action, detail, empid FROM tblAudit "
                                           "ORDER BY auditID"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + " | " + q.value(1).toString() + " | " + q.value(2).toString();
    EXPECT_EQ(rows, (QStringList{
                        "Reservation Taken | #1 Smith, table 3 at 2027-01-08 20:00:00 for 120 min, "
                        "party of 2 | 1001",
                        "Reservation Taken | #2 Lee, table 2 at 2027-01-08 20:00:00 for 60 min, "
                        "party of 2 | 1001",
                        "Reservation Changed | #1: minutes \"120\" -> \"150\" | 1001",
                        "Reservation Cancelled | #2 Lee, table 2 at 2027-01-08 20:00:00 for 60 "
                        "min, party of 2 | 1001"}));
}

TEST_F(ReservationRules, OutsideTheOpeningHoursIsAWarningOnly)
{
    // Friday 16:00 to 02:00; Saturday closed.
    db().write(QStringLiteral("UPDATE tblOpeningHours SET opens = '16:00', closes = '02:00'"));
    // Weekdays count from Monday as 1, so 6 is the Saturday after the test day. The hours set just
    // before apply to all the days alike.
    db().write(QStringLiteral("UPDATE tblOpeningHours SET closed = 1 WHERE weekday = 6"));
    EXPECT_EQ(outsideOpeningHours(db(), booking("A", 1, "20:00", 120)), std::nullopt);
    EXPECT_EQ(outsideOpeningHours(db(), booking("A", 1, "23:30", 150)), std::nullopt)
        << "runs to 02:00 on Saturday, the end of Friday's business day";
    EXPECT_EQ(outsideOpeningHours(db(), booking("A", 1, "15:00", 60)),
              QStringLiteral("The reservation lies outside the opening hours (16:00 to 02:00)."));
    // 01:30 on Friday morning belongs to the night that began on Thursday. That night closes at
    // 02:00 and the booking runs to 02:30, so it is outside; by Friday's own hours it would come
    // long before the opening at 16:00.
    EXPECT_EQ(outsideOpeningHours(db(), booking("A", 1, "01:30", 60)),
              QStringLiteral("The reservation lies outside the opening hours (16:00 to 02:00)."));
    // The booking helper only makes times on the Friday, so the start is moved on a day. 18:00
    // lies within the hours on file, which leaves the closed day as the only reason to warn.
    Reservation saturday = booking("A", 1, "18:00", 60);
    saturday.start = saturday.start.addDays(1);
    EXPECT_EQ(outsideOpeningHours(db(), saturday), QStringLiteral("The hall is closed on Saturday."));
    // Stored all the same once the operator accepts.
    EXPECT_EQ(addReservation(db(), stamp(), booking("A", 1, "15:00", 60)).refusal, QString());
}

TEST_F(ReservationRules, AClosedDayIsNamedInTheLanguageSpoken)
{
    db().write(QStringLiteral("UPDATE tblOpeningHours SET closed = 1 WHERE weekday = 6"));
    Reservation saturday = booking("A", 1, "18:00", 60);
    saturday.start = saturday.start.addDays(1);
    ASSERT_TRUE(speakLanguage(QStringLiteral("de")));
    // The text is fetched while German is spoken, and English is set again before anything is
    // compared. The language is not tied to this test's database, and other tests compare English
    // texts.
    const std::optional<QString> german = outsideOpeningHours(db(), saturday);
    speakLanguage(QStringLiteral("en"));
    EXPECT_EQ(german, QStringLiteral("Der Billardsalon ist am Samstag geschlossen."));
}

// The tile goes by the lead time alone, while the sign-in also asks when the players' time limit
// would run up to the reservation. A limit of 0 means none was set.
TEST_F(ReservationRules, TheFloorIsToldOfAPartyWithinTheLeadTimeAndTheSignInIsAsked)
{
    add(booking("Smith", 3, "20:00", 120));
    const struct
    {
        const char* now;
        int timeLimit;
        bool tile;    // the tile shows it (30 minutes ahead)
        bool inTheWay; // a sign-in asks
    } cases[] = {
        {"19:29", 0, false, false}, {"19:30", 0, true, true},   {"19:45", 0, true, true},
        {"18:00", 150, false, true}, {"18:00", 120, false, true}, {"18:00", 119, false, false},
        {"20:05", 0, true, true},   {"22:00", 0, false, false},
    };
    // At 19:29 Smith is 31 minutes away and nothing shows; at 19:30 he is 30 away and both do.
    // From 18:00, a limit of 120 minutes ends at 20:00 exactly and still asks, while 119 ends at
    // 19:59 and does not. At 20:05 the reservation is running and counts; at 22:00 it has ended.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " limit " + std::to_string(c.timeLimit));
        EXPECT_EQ(comingReservation(db(), 3, at(c.now), 30).has_value(), c.tile);
        const auto inTheWay = reservationInTheWay(db(), 3, at(c.now), 30, c.timeLimit);
        EXPECT_EQ(inTheWay.has_value(), c.inTheWay);
        // Table 2 has no reservation, so no moment or limit may raise the question there.
        EXPECT_EQ(reservationInTheWay(db(), 2, at(c.now), 30, c.timeLimit), std::nullopt);
        if (inTheWay)
            EXPECT_EQ(reservedQuestion(*inTheWay),
                      QStringLiteral("Table 3 is reserved for Smith at 20:00. Sign in anyway? (Y/N)"));
    }
}

TEST_F(ReservationRules, ANoShowIsMarkedAfterTheGraceAndFreesTheTable)
{
    const qint64 smith = add(booking("Smith", 3, "20:00", 120));
    // Exactly ten minutes late is still within the grace; the eleventh minute is over it. The
    // result is the number of parties marked by this call.
    EXPECT_EQ(markNoShows(db(), at("20:10"), 10), 0) << "the grace is 10 minutes";
    EXPECT_EQ(markNoShows(db(), at("20:11"), 10), 1);
    EXPECT_EQ(reservationByID(db(), smith)->status, ReservationStatus::NoShow);
    // Smith's time would run until 22:00, so it is his status, not the hour, that takes him off
    // the floor here and lets Lee have the table at 20:30.
    EXPECT_EQ(comingReservation(db(), 3, at("20:11"), 30), std::nullopt);
    EXPECT_EQ(addReservation(db(), stamp(), booking("Lee", 3, "20:30", 60)).refusal, QString());
}

TEST_F(ReservationRules, APartySeatedComesOnTheFloorWithItsSizeAndNameOnce)
{
    ManualClock clock(at("19:55"));
    // Four players, so that the count on the table shows the party's own size and not the helper's
    // default of two.
    const qint64 smith = add(booking("Smith", 3, "20:00", 120, 4));
    EXPECT_EQ(seatReservation(db(), clock, smith, 3, QStringLiteral("DESK")), SeatOutcome::Seated);
    EXPECT_EQ(count(db(), QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = 3")), 4);
    EXPECT_EQ(count(db(), QStringLiteral("SELECT count(*) FROM tblPlayer WHERE tableNo = 3 AND "
                                         "playerNo = 1 AND Name = 'Smith'")),
              1);
    EXPECT_EQ(reservationByID(db(), smith)->status, ReservationStatus::Seated);
    // Table 3 is now in play as well, yet the answer is Gone and not TableOccupied: whether the
    // party is still booked is decided first.
    EXPECT_EQ(seatReservation(db(), clock, smith, 3, QStringLiteral("DESK")), SeatOutcome::Gone);

    // A party for any table seated at a table in play stores nothing.
    const qint64 jones = add(booking("Jones", 0, "20:00", 60));
    EXPECT_EQ(seatReservation(db(), clock, jones, 3, QStringLiteral("DESK")),
              SeatOutcome::TableOccupied);
    // A failed seating must leave the reservation booked, or the desk could not seat the party at
    // another table, as happens below.
    EXPECT_EQ(reservationByID(db(), jones)->status, ReservationStatus::Booked);
    // Jones is due in five minutes but names no table, so he takes neither table 1 nor table 2 off
    // this list.
    EXPECT_EQ(freeTablesNow(db(), clock.now(), 30), (QList<int>{1, 2}));
    EXPECT_EQ(seatReservation(db(), clock, jones, 1, QStringLiteral("DESK")), SeatOutcome::Seated);
}

TEST_F(ReservationRules, TheWaitingListKeepsItsOrderAndEstimatesFromTheAlarms)
{
    ManualClock clock(at("20:00"));
    // Tables 1 and 2 in play, 1 with a 45-minute limit from 19:30, 2 without; 3 reserved
    // from 20:15 to 21:30.
    signInTable(db(), clock, 1, {{QString(), QStringLiteral("A")}}, PendingAlarm{true, 45, {}});
    // The sign-in above happened at 20:00 by the clock, so the start is moved back by hand. From
    // 19:30, a limit of 45 minutes ends at 20:15.
    db().write(QStringLiteral("UPDATE tblPoolTable SET timeIn = '2027-01-08 19:30:00' WHERE tableNo = 1"));
    signInTable(db(), clock, 2, {{QString(), QStringLiteral("B")}}, PendingAlarm{});
    add(booking("Smith", 3, "20:15", 75));

    WaitingParty first{0, QStringLiteral("First"), 2};
    WaitingParty second{0, QStringLiteral("Second"), 3};
    WaitingParty third{0, QStringLiteral("Third"), 1};
    // The parties arrive at 20:00, 20:01 and 20:02, and the clock then stands at 20:07, which
    // gives the waits of 7 and 5 minutes checked below.
    const qint64 idFirst = addWaitingParty(db(), clock, first);
    clock.advanceSeconds(60);
    addWaitingParty(db(), clock, second);
    clock.advanceSeconds(60);
    addWaitingParty(db(), clock, third);
    clock.advanceSeconds(5 * 60);

    // This is a copy of the list as it stood. The id of the second party is taken from it even
    // after that party has left.
    const QList<WaitingParty> list = waitingParties(db());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].partyName, QStringLiteral("First"));
    EXPECT_EQ(minutesWaited(list[0], clock.now()), 7);
    EXPECT_EQ(minutesWaited(list[2], clock.now()), 5);
    // Table 1 at 20:15, table 3 once Smith's time ends at 21:30, then nothing known.
    EXPECT_EQ(expectedTables(db(), clock.now(), 30),
              (QList<QDateTime>{at("20:15"), at("21:30"), QDateTime()}));

    EXPECT_EQ(partyForFreedTable(db(), 3, clock.now(), 30), std::nullopt)
        << "table 3 is claimed by Smith within the lead time";
    // Table 2 is in play. The refusal leaves the first party waiting, which the count of two after
    // the second party's departure confirms.
    EXPECT_EQ(seatWaitingParty(db(), clock, idFirst, 2, QStringLiteral("DESK")),
              SeatWaitingOutcome::TableOccupied);
    EXPECT_TRUE(partyLeft(db(), clock, list[1].id));
    EXPECT_EQ(waitingParties(db()).size(), 2);
    EXPECT_EQ(seatWaitingParty(db(), clock, list[1].id, 3, QStringLiteral("DESK")),
              SeatWaitingOutcome::Gone);
}

TEST(LeagueNights, ANightAcrossMidnightAndTheClockChangesBlocksItsTablesItsRealLength)
{
    // The zone must be set before any date and time is made, since the lengths of the nights below
    // depend on Berlin's clock changes.
    ScopedTimeZone zone("Europe/Berlin");
    TestDatabase t;
    for (int table = 1; table <= 4; ++table)
        fixturePoolTable(t.db(), table);
    League league;
    league.name = QStringLiteral("Saturday Eight-Ball");
    league.tables = {2, 3};
    // One bit for each weekday, starting with Monday as 1, so Saturday, the sixth, is 32.
    league.weekdays = 32; // Saturday
    league.startTime = QStringLiteral("22:00");
    // An end earlier than the start falls on the next day.
    league.endTime = QStringLiteral("03:00");
    league.firstDate = QDate(2027, 3, 20);
    league.lastDate = QDate(2027, 11, 1);
    ASSERT_EQ(leagueProblem(t.db(), league), std::nullopt);
    const qint64 id = storeLeague(t.db(), AuditStamp{QDateTime(QDate(2027, 3, 1), QTime(12, 0)), {}},
                                  league);

    // From 22:00 to 03:00 is five hours by the wall clock. In March the hour from 02:00 to 03:00
    // is skipped, leaving four; in October it runs twice, making six.
    const struct
    {
        QDate night;
        qint64 seconds; // how long the night lasts
    } nights[] = {
        {QDate(2027, 3, 20), 5 * 3600},
        {QDate(2027, 3, 27), 4 * 3600}, // the clocks go forward at 02:00 on Sunday
        {QDate(2027, 10, 30), 6 * 3600}, // and back at 03:00
    };
    for (const auto& n : nights) {
        SCOPED_TRACE(n.night.toString(Qt::ISODate).toStdString());
        // The window runs from noon to noon, so that one night lies in it whole on both sides of
        // midnight.
        const QDateTime from(n.night, QTime(12, 0));
        const QList<Reservation> found = reservationsBetween(t.db(), from, from.addDays(1));
        // A league night comes back as one reservation for each of its tables, in order of table
        // number.
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(found[0].tableNo, 2);
        EXPECT_EQ(found[1].tableNo, 3);
        EXPECT_EQ(found[0].start, QDateTime(n.night, QTime(22, 0)));
        // Seconds between two moments are real elapsed time, so this fails if the end is reckoned
        // by adding five hours to the start.
        EXPECT_EQ(found[0].start.secsTo(found[0].end()), n.seconds);
        // After midnight the night still holds its tables.
        const QDateTime late(n.night.addDays(1), QTime(1, 30));
        EXPECT_TRUE(reservationInTheWay(t.db(), 2, late, 30, 0).has_value());
        // Table 1 is not among the league's tables and stays open while the league plays beside
        // it.
        EXPECT_FALSE(reservationInTheWay(t.db(), 1, late, 30, 0).has_value());
        // A reservation of its own on a league table that night is refused.
        Reservation r;
        r.partyName = QStringLiteral("Lee");
        r.tableNo = 3;
        r.start = QDateTime(n.night, QTime(23, 0));
        r.minutes = 60;
        // This only asks whether the booking could be stored and writes nothing, so the nights do
        // not affect one another. The message gives the hours on the wall clock, the same for all
        // three nights.
        EXPECT_EQ(reservationProblem(t.db(), r),
                  QStringLiteral("Table 3 is reserved for Saturday Eight-Ball from 22:00 to 03:00."));
    }
    // One night cancelled alone frees its tables that night only.
    cancelLeagueNight(t.db(), AuditStamp{QDateTime(QDate(2027, 3, 1), QTime(12, 0)), {}}, id,
                      QDate(2027, 3, 27));
    EXPECT_TRUE(reservationsBetween(t.db(), QDateTime(QDate(2027, 3, 27), QTime(12, 0)),
                                    QDateTime(QDate(2027, 3, 28), QTime(12, 0)))
                    .isEmpty());
    // The Saturday after the cancelled one has both tables again.
    EXPECT_EQ(reservationsBetween(t.db(), QDateTime(QDate(2027, 4, 3), QTime(12, 0)),
                                  QDateTime(QDate(2027, 4, 4), QTime(12, 0)))
                  .size(),
              2);
    // Outside its dates, and on other weekdays, nothing.
    EXPECT_TRUE(reservationsBetween(t.db(), QDateTime(QDate(2027, 3, 13), QTime(12, 0)),
                                    QDateTime(QDate(2027, 3, 14), QTime(12, 0)))
                    .isEmpty());
    // 22 March is a Monday within the league's dates, so only the weekday keeps it empty; 13 March
    // above is a Saturday, but a week before the first date.
    EXPECT_TRUE(reservationsBetween(t.db(), QDateTime(QDate(2027, 3, 22), QTime(12, 0)),
                                    QDateTime(QDate(2027, 3, 23), QTime(12, 0)))
                    .isEmpty());
}

// Each case spoils one thing in a copy of a league that is otherwise accepted, so the reason given
// can only come from that change.
TEST(LeagueNights, ALeagueIsRefusedWithTheReason)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    League good;
    good.name = QStringLiteral("Monday League");
    good.tables = {1};
    good.weekdays = 1;
    good.firstDate = QDate(2027, 1, 4);
    const struct
    {
        const char* what;
        std::function<void(League&)> change;
        const char* problem;
    } cases[] = {
        {"no name", [](League& l) { l.name = QStringLiteral(" "); }, "The league needs a name."},
        {"no table", [](League& l) { l.tables.clear(); }, "The league needs at least one table."},
        {"no weekday", [](League& l) { l.weekdays = 0; }, "The league needs at least one weekday."},
        {"a table not on the floor", [](League& l) { l.tables = {1, 7}; },
         "Table 7 is not on the floor."},
        {"ends as it starts", [](League& l) { l.endTime = l.startTime; },
         "The league night needs an end other than its start."},
        {"dates backwards", [](League& l) { l.lastDate = QDate(2027, 1, 1); },
         "The last date comes before the first."},
        {"no rate period of that id", [](League& l) { l.periodID = 42; },
         "The rate period named is not on file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, or the faults would add up and a later case could be refused
        // for an earlier reason.
        League l = good;
        c.change(l);
        EXPECT_EQ(leagueProblem(t.db(), l), QLatin1String(c.problem));
    }
    // The league all cases start from must pass as it is, here without a last date or a rate
    // period being set.
    EXPECT_EQ(leagueProblem(t.db(), good), std::nullopt);
}
