#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "data/dberror.h"
#include "data/recordset.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/testservices.h"
#include "timekeeping/pricing.h"

namespace {

// What happens at the table, in order, from the moment it is signed in.
struct Step
{
    enum Kind { Advance, Accrue, Pause, Resume } kind;
    int value = 0; // seconds for Advance, the player for Pause and Resume
};

struct PricingCase
{
    const char* name;
    std::vector<double> rates; // for 1, 2, ... players
    int players;
    std::vector<Step> steps;
    std::vector<qint64> expectedCosts; // ten-thousandths, per player
};

Step advance(int seconds) { return {Step::Advance, seconds}; }
Step accrue() { return {Step::Accrue, 0}; }
Step pause(int player) { return {Step::Pause, player}; }
Step resume(int player) { return {Step::Resume, player}; }

void PrintTo(const PricingCase& c, std::ostream* os) { *os << c.name; }

class Pricing : public testing::TestWithParam<PricingCase>
{
};

} // namespace

TEST_P(Pricing, AccruesEveryActivePlayersShare)
{
    const PricingCase& c = GetParam();
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1);
    fixtureRates(db, 1, c.rates);
    fixtureSignIn(db, t.clock, 1, c.players);
    for (const Step& s : c.steps) {
        switch (s.kind) {
        case Step::Advance: t.clock.advanceSeconds(s.value); break;
        case Step::Accrue: accrueTableTime(db, t.clock); break;
        case Step::Pause: fixturePause(db, t.clock, 1, s.value); break;
        case Step::Resume: fixtureResume(db, t.clock, 1, s.value); break;
        }
    }
    Currency sum;
    for (int p = 1; p <= c.players; ++p) {
        EXPECT_EQ(storedPlayerCost(db, 1, p).units(), c.expectedCosts[p - 1]) << "player " << p;
        sum += storedPlayerCost(db, 1, p);
    }
    EXPECT_EQ(tableTotal(db, 1), sum);
}

INSTANTIATE_TEST_SUITE_P(
    , Pricing,
    testing::Values(
        // The worked figures: rate for n players, n, seconds -> price per player.
        PricingCase{"Rate8Players2Sec60", {12.0, 8.0}, 2, {advance(60), accrue()}, {667, 667}},
        PricingCase{"Rate8Players2Sec90", {12.0, 8.0}, 2, {advance(90), accrue()}, {1000, 1000}},
        PricingCase{"Rate10Players3Sec60", {12.0, 8.0, 10.0}, 3, {advance(60), accrue()},
                    {556, 556, 556}},
        PricingCase{"Rate10Players3Sec3600", {12.0, 8.0, 10.0}, 3, {advance(3600), accrue()},
                    {33333, 33333, 33333}},
        PricingCase{"Rate12Players1Sec60", {12.0}, 1, {advance(60), accrue()}, {2000}},
        PricingCase{"Rate9Players4Sec45", {12.0, 8.0, 10.0, 9.0}, 4, {advance(45), accrue()},
                    {281, 281, 281, 281}},
        // Each step is rounded on its own.
        PricingCase{"StepsRoundedSeparately",
                    {12.0, 8.0},
                    2,
                    {advance(60), accrue(), advance(60), accrue(), advance(60), accrue()},
                    {2001, 2001}},
        // Player 2 pauses after 90 s: his 30 s since the last accrual at the two-player share;
        // the rebuild right after prices player 1's 30 s alone at the one-player rate. The ten
        // minutes of pause cost player 2 nothing; after resuming both pay the two-player share.
        PricingCase{"PauseAndResume",
                    {12.0, 8.0},
                    2,
                    {advance(60), accrue(), advance(30), pause(2), accrue(), advance(600),
                     accrue(), resume(2), advance(60), accrue()},
                    {22334, 1667}},
        // One of three pauses: his interval at 10.00 / 3, the other two's at 8.00 / 2.
        PricingCase{"TierChangeThreeToTwo",
                    {12.0, 8.0, 10.0},
                    3,
                    {advance(60), accrue(), advance(60), pause(3), accrue()},
                    {1223, 1223, 1112}},
        PricingCase{"OnlyPausedPlayersAccrueNothing",
                    {12.0, 8.0},
                    2,
                    {pause(1), pause(2), advance(3600), accrue(), advance(60), accrue()},
                    {0, 0}},
        // The clock set back an hour bills nothing, and billing goes on from the new time.
        PricingCase{"ClockSetBack",
                    {12.0, 8.0},
                    2,
                    {advance(-3600), accrue(), advance(60), accrue()},
                    {667, 667}}),
    [](const testing::TestParamInfo<PricingCase>& info) { return info.param.name; });

TEST(PricingInterval, ShareIsRoundedBeforeThePrice)
{
    // 10.00 / 3 is held as 3.3333 before it is spread over the hour.
    EXPECT_EQ(intervalPrice(Currency::fromWhole(10), 3, 3600).units(), 33333);
    EXPECT_EQ(intervalPrice(Currency::fromWhole(8), 0, 60), Currency());
    EXPECT_EQ(intervalPrice(Currency::fromWhole(8), 10, 60), Currency());
    EXPECT_EQ(intervalPrice(Currency::fromWhole(8), 2, -60), Currency());
}

TEST(PricingInterval, RunningIntervalOfOnePlayerUsesTheTablesCurrentCount)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12.0, 8.0, 10.0});
    fixtureSignIn(db, t.clock, 1, 3);
    t.clock.advanceSeconds(60);
    EXPECT_EQ(priceRunningInterval(db, 1, 2, t.clock.now()).units(), 556);
    fixturePause(db, t.clock, 1, 3);
    EXPECT_EQ(priceRunningInterval(db, 1, 3, t.clock.now()), Currency()); // paused
    EXPECT_EQ(priceRunningInterval(db, 1, 2, t.clock.now()).units(), 667);
    EXPECT_EQ(priceRunningInterval(db, 1, 9, t.clock.now()), Currency()); // no such player
    EXPECT_EQ(storedPlayerCost(db, 1, 2), Currency()); // pricing alone writes nothing
}

TEST(PricingAccrual, RestartsIntervalsAndLeavesOtherTablesAndPausedPlayers)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12.0, 8.0});
    fixturePoolTable(db, 2, {6.0});
    fixturePoolTable(db, 3, {6.0});
    fixtureSignIn(db, t.clock, 1, 2);
    fixtureSignIn(db, t.clock, 2, 1);
    const QDateTime signedIn = t.clock.now();
    fixturePause(db, t.clock, 1, 2);
    t.clock.advanceSeconds(120);
    accrueTableTime(db, t.clock);
    EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 4000);
    EXPECT_EQ(storedPlayerCost(db, 2, 1).units(), 2000);
    EXPECT_EQ(storedPlayerCost(db, 1, 2), Currency());
    EXPECT_EQ(storedTimeActive(db, 1, 1), t.clock.now());
    EXPECT_EQ(storedTimeActive(db, 1, 2), signedIn);
    db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = 25000 WHERE tableNo = 1"));
    EXPECT_EQ(tableTotal(db, 1).units(), 4000 + 2 * 25000);
    EXPECT_EQ(tableTotal(db, 3), Currency());
}

TEST(PricingAccrual, AFailedAccrualStoresNothing)
{
    TestServices t;
    Database& db = t.database.db();
    for (int table = 1; table <= 3; ++table) {
        fixturePoolTable(db, table, {8.0});
        fixtureSignIn(db, t.clock, table, 3);
    }
    t.clock.advanceSeconds(60);
    const QString before = dumpAllTables(db);
    db.failNthWrite(1);
    EXPECT_THROW(accrueTableTime(db, t.clock), DbError);
    EXPECT_EQ(dumpAllTables(db), before);
    accrueTableTime(db, t.clock);
    EXPECT_NE(dumpAllTables(db), before);
}

namespace {

// Runs the test in a time zone with daylight saving time and puts the old one back.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(PricingAccrual, BillsRealSecondsAcrossAClockChange)
{
    ScopedTimeZone zone("America/New_York");
    struct Case
    {
        QDateTime signIn;
        const char* wallClockAfter; // shows that the clock did change in between
    };
    // Two players at 8.00, accrued every minute for three real hours across the change:
    // 180 steps of 0.0667 each, whatever the wall clock did.
    const Case cases[] = {
        {QDateTime(QDate(2027, 3, 14), QTime(0, 30, 0)), "04:30"},
        {QDateTime(QDate(2027, 11, 7), QTime(0, 30, 0)), "02:30"},
    };
    for (const Case& c : cases) {
        TestServices t;
        Database& db = t.database.db();
        fixturePoolTable(db, 1, {12.0, 8.0});
        t.clock.set(c.signIn);
        fixtureSignIn(db, t.clock, 1, 2);
        for (int minute = 0; minute < 180; ++minute) {
            t.clock.advanceSeconds(60);
            accrueTableTime(db, t.clock);
        }
        EXPECT_EQ(t.clock.now().toString(QStringLiteral("HH:mm")).toStdString(),
                  c.wallClockAfter);
        EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 180 * 667)
            << c.signIn.toString().toStdString();
    }
}
