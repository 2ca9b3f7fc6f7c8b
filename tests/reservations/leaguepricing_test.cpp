// A league night that names a rate period prices its players by it on its tables for its
// hours, across midnight, ahead of the hall's other rules, and not on a night cancelled alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data/audit.h"
#include "reservations/leaguenights.h"
#include "tabletime/chargehistory.h"
#include "tabletime/accrual.h"
#include "tabletime/rateperiodstore.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/money.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testservices.h"

namespace {

const AuditStamp kBoss{QDateTime(QDate(2026, 12, 1), QTime(9, 0)), QStringLiteral("boss")};
constexpr int kFri = 16;
const QDate kFriday(2026, 12, 25);

struct Stretch
{
    double sharePerHour;
    int minutes;
};

qint64 expectedUnits(const std::vector<Stretch>& stretches)
{
    qint64 units = 0;
    for (const Stretch& s : stretches)
        units += std::llround(s.sharePerHour * s.minutes / 60.0 * 10000.0);
    return units;
}

// Tables 1 and 2 at 16.00 an hour for two players (8.00 each). "League Rate" asks 30.00 for
// two (15.00 each) on Monday mornings only, so on a Friday it prices nothing by itself; the
// Friday League plays on table 1 from 22:00 to 01:00 and names it.
struct LeagueHall
{
    explicit LeagueHall(bool lateRuleToo = false)
    {
        Database& db = t.database.db();
        fixturePoolTable(db, 1, {12, 16});
        fixturePoolTable(db, 2, {12, 16});
        RatePeriod leagueRate;
        leagueRate.name = QStringLiteral("League Rate");
        leagueRate.weekdays = 1;
        leagueRate.start = QTime(10, 0);
        leagueRate.end = QTime(11, 0);
        for (int n = 1; n <= 9; ++n)
            leagueRate.rates[static_cast<std::size_t>(n)] = money(30);
        if (lateRuleToo) {
            RatePeriod late;
            late.name = QStringLiteral("Late");
            late.weekdays = kFri;
            late.start = QTime(22, 0);
            late.end = QTime(2, 0);
            late.usePercent = true;
            late.percent = 50;
            storeRatePeriod(db, kBoss, late);
        }
        League league;
        league.name = QStringLiteral("Friday League");
        league.tables = {1};
        league.weekdays = kFri;
        league.startTime = QStringLiteral("22:00");
        league.endTime = QStringLiteral("01:00");
        league.firstDate = QDate(2026, 12, 18);
        league.periodID = storeRatePeriod(db, kBoss, leagueRate);
        leagueID = storeLeague(db, kBoss, league);
    }

    // Two players at each of tables 1 and 2 from `from` for `minutes`, accrued every minute
    // as the summary does: what a player of each table was billed, and the reasons of his
    // history's steps.
    struct Billed
    {
        qint64 units = 0;
        QStringList reasons;
    };
    std::array<Billed, 3> evening(const QDateTime& from, int minutes)
    {
        Database& db = t.database.db();
        t.clock.set(from);
        fixtureSignIn(db, t.clock, 1, 2);
        fixtureSignIn(db, t.clock, 2, 2);
        for (int i = 0; i < minutes; ++i) {
            t.clock.advanceSeconds(60);
            accrueTableTime(db, t.clock);
        }
        std::array<Billed, 3> billed;
        for (int table = 1; table <= 2; ++table) {
            billed[table].units = storedPlayerCost(db, table, 1).units();
            for (const ChargeStep& s : chargeHistory(db, table, 1, t.clock.now()))
                billed[table].reasons << s.reason;
        }
        return billed;
    }

    TestServices t;
    qint64 leagueID = 0;
};

void expectBilled(const LeagueHall::Billed& billed, const std::vector<Stretch>& stretches)
{
    const qint64 expected = expectedUnits(stretches);
    EXPECT_LE(std::llabs(billed.units - expected), static_cast<qint64>(stretches.size()))
        << billed.units << " against " << expected << ": "
        << billed.reasons.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(billed.reasons.size(), static_cast<qsizetype>(stretches.size()))
        << billed.reasons.join(QStringLiteral("; ")).toStdString();
}

} // namespace

TEST(LeaguePricing, TheLeaguesTablesArePricedByItsRatePeriodAcrossMidnight)
{
    ScopedTimeZone zone("UTC");
    LeagueHall hall;
    const auto billed = hall.evening(QDateTime(kFriday, QTime(21, 30)), 240);
    expectBilled(billed[1], {{8, 30}, {15, 180}, {8, 30}});
    ASSERT_EQ(billed[1].reasons.size(), 3);
    EXPECT_EQ(billed[1].reasons.at(1),
              QStringLiteral("Rate period started: Friday League (League Rate)"));
    EXPECT_EQ(billed[1].reasons.at(2),
              QStringLiteral("Rate period ended: Friday League (League Rate)"));
    // The table beside it plays on at its own rates.
    expectBilled(billed[2], {{8, 240}});
    // The rate periods screen lists the hall's own rules only.
    EXPECT_EQ(loadRateBook(hall.t.database.db()).periods().size(), 1);
}

TEST(LeaguePricing, ANightCancelledAloneIsPricedAsAnyOtherEvening)
{
    ScopedTimeZone zone("UTC");
    for (const int week : {0, 1}) {
        SCOPED_TRACE(week);
        LeagueHall hall;
        cancelLeagueNight(hall.t.database.db(), kBoss, hall.leagueID, kFriday);
        const QDateTime from(kFriday.addDays(7 * week), QTime(21, 30));
        const auto billed = hall.evening(from, 240);
        if (week == 0)
            expectBilled(billed[1], {{8, 240}});
        else // a week later the league plays again
            expectBilled(billed[1], {{8, 30}, {15, 180}, {8, 30}});
    }
}

// The hall's own "Late" rule (half price from 22:00 to 02:00 on Fridays) gives way to the
// league on its table while the league plays, and takes over when it ends.
TEST(LeaguePricing, TheLeagueComesAheadOfTheHallsOtherRules)
{
    ScopedTimeZone zone("UTC");
    LeagueHall hall(true);
    const auto billed = hall.evening(QDateTime(kFriday, QTime(21, 30)), 240);
    expectBilled(billed[1], {{8, 30}, {15, 180}, {4, 30}});
    expectBilled(billed[2], {{8, 30}, {4, 210}});
}
