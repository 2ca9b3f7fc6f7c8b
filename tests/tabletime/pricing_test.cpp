#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <QSqlQuery>

#include "data/dberror.h"
#include "data/recordset.h"
#include "sale/posting.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testservices.h"
#include "floor/playeractions.h"
#include "tabletime/accrual.h"
#include "tabletime/pricing.h"
#include "floor/signout.h"
#include "ui/moneytext.h"

namespace {

// What happens at the table, in order, from the moment it is signed in.
struct Step
{
    enum Kind {
        Play,      // so many minutes, the summary accruing at every one
        Wait,      // so many seconds without an accrual
        Pause,     // the player
        Resume,    // the player
        Add,       // a new player comes to the table
        SellAlone  // the player's time is handed to a sale and posted
    } kind;
    int value = 0;
};

Step play(int minutes) { return {Step::Play, minutes}; }
Step wait(int seconds) { return {Step::Wait, seconds}; }
Step pause(int player) { return {Step::Pause, player}; }
Step resume(int player) { return {Step::Resume, player}; }
Step add() { return {Step::Add, 0}; }
Step sellAlone(int player) { return {Step::SellAlone, player}; }

struct Evening
{
    const char* name;
    std::vector<double> rates; // the table's rate for 1, 2, ... players
    int players;
    std::vector<Step> steps;
    const char* tableTotal; // the money text of the table's time at the end; "" to skip
    QDateTime start = QDateTime(QDate(2026, 12, 22), QTime(19, 0));
    const char* zone = nullptr; // a time zone with clock changes, or the machine's
};

void PrintTo(const Evening& e, std::ostream* os) { *os << e.name; }

// The same evening worked out apart from the program: every stretch between two changes of
// the head-count bills each active player rate(n) / n per hour, in double precision.
class Model
{
public:
    explicit Model(std::vector<double> rates) : m_rates(std::move(rates)) {}

    void join(int player)
    {
        m_active[player] = true;
        m_cost[player];
        m_intervals[player] = 1;
    }
    void elapse(qint64 seconds)
    {
        const int n = headCount();
        if (n == 0)
            return;
        const double rate = m_rates[std::min<size_t>(n, m_rates.size()) - 1];
        for (auto& [player, active] : m_active) {
            if (active)
                m_cost[player] += rate / n * static_cast<double>(seconds) / 3600.0;
        }
    }
    // Every player still active starts a new interval: the head-count changed.
    void headCountChanges()
    {
        for (auto& [player, active] : m_active) {
            if (active)
                ++m_intervals[player];
        }
    }
    void setActive(int player, bool active) { m_active[player] = active; }
    void leave(int player)
    {
        m_active.erase(player);
        m_cost.erase(player);
    }
    int headCount() const
    {
        int n = 0;
        for (const auto& [player, active] : m_active)
            n += active ? 1 : 0;
        return n;
    }
    double cost(int player) const { return m_cost.at(player); }
    int intervals(int player) const { return m_intervals.at(player); }
    double total() const
    {
        double sum = 0;
        for (const auto& [player, cost] : m_cost)
            sum += cost;
        return sum;
    }
    const std::map<int, double>& costs() const { return m_cost; }

private:
    std::vector<double> m_rates;
    std::map<int, bool> m_active;
    std::map<int, double> m_cost;
    std::map<int, int> m_intervals;
};

class LongEvening : public testing::TestWithParam<Evening>
{
};

} // namespace

// A long evening of play bills each player his share of rate x time, rounded once per
// interval, however many times the summary accrued in between.
TEST_P(LongEvening, BillsRateTimesTimeWithinHalfACentPerInterval)
{
    const Evening& e = GetParam();
    std::optional<ScopedTimeZone> zone;
    if (e.zone)
        zone.emplace(e.zone);
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1);
    fixtureRates(db, 1, e.rates);
    fixtureTill(db, QStringLiteral("1"));
    // Made in the zone of the test, so the start's offset is that zone's.
    const QDateTime start(e.start.date(), e.start.time());
    t.clock.set(start);
    fixtureSignIn(db, t.clock, 1, e.players);
    Model model(e.rates);
    for (int p = 1; p <= e.players; ++p)
        model.join(p);

    // A clock change during the evening closes every running interval once.
    bool clockChanged = false;
    const int offsetAtStart = start.offsetFromUtc();
    qint32 purchase = 100;
    for (const Step& s : e.steps) {
        switch (s.kind) {
        case Step::Play:
            for (int m = 0; m < s.value; ++m) {
                t.clock.advanceSeconds(60);
                model.elapse(60);
                accrueTableTime(db, t.clock);
                if (!clockChanged && t.clock.now().offsetFromUtc() != offsetAtStart) {
                    clockChanged = true;
                    model.headCountChanges();
                }
            }
            break;
        case Step::Wait:
            t.clock.advanceSeconds(s.value);
            model.elapse(s.value);
            break;
        case Step::Pause:
        case Step::Resume:
            ASSERT_TRUE(togglePlayer(db, t.clock, 1, s.value).found);
            model.headCountChanges();
            model.setActive(s.value, s.kind == Step::Resume);
            break;
        case Step::Add: {
            const AddPlayerOutcome added = addPlayer(db, t.clock, 1, QString(), QString());
            ASSERT_TRUE(added.added);
            model.headCountChanges();
            model.join(added.playerNo);
            break;
        }
        case Step::SellAlone: {
            const std::optional<HandOff> handOff = playerHandOff(db, t.clock.now(), 1, s.value);
            ASSERT_TRUE(handOff);
            EXPECT_NEAR(handOff->tableCost.toDouble(), model.cost(s.value),
                        0.00005 * model.intervals(s.value))
                << "player " << s.value << " sold";
            fixtureOpenOrder(db, ++purchase, QStringLiteral("Table 1 Player Table Time"), 1,
                             handOff->tableCost, 0, 0, true);
            SaleToPost sale;
            sale.purchaseID = purchase;
            sale.till = QStringLiteral("1");
            sale.saleTotal = handOff->tableCost.roundedToCents();
            sale.paid[PaymentMethod::Cash] = sale.saleTotal;
            sale.tableTimeIncluded = true;
            sale.saleTable = 1;
            sale.salePlayer = static_cast<qint16>(s.value);
            ASSERT_EQ(postSale(db, t.clock, sale).outcome, PostedSale::Outcome::Posted);
            model.headCountChanges();
            model.leave(s.value);
            break;
        }
        }
    }
    accrueTableTime(db, t.clock);

    Currency total;
    for (const auto& [player, exact] : model.costs()) {
        const Currency stored = storedPlayerCost(db, 1, player);
        total += stored;
        // Each interval is rounded once, to four decimals: far inside half a cent.
        EXPECT_NEAR(stored.toDouble(), exact, 0.00005 * model.intervals(player))
            << "player " << player << " over " << model.intervals(player) << " intervals";
    }
    EXPECT_NEAR(total.toDouble(), model.total(), 0.005);
    if (*e.tableTotal) {
        EXPECT_EQ(moneyText(total).toStdString(), e.tableTotal);
    }
    if (e.zone) {
        EXPECT_TRUE(clockChanged) << "the evening was meant to cross a clock change";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LongEvening,
    testing::Values(
        // The evenings that drifted when every minute was rounded on its own.
        Evening{"Rate28NinePlayersFiveHours", {28}, 9, {play(300)}, "$140.00"},
        Evening{"Rate26NinePlayersFiveHours", {26}, 9, {play(300)}, "$130.00"},
        Evening{"SevenAt20OnePausedForTheMiddle150Minutes",
                {20},
                7,
                {play(75), pause(4), play(150), resume(4), play(75)},
                "$100.00"},
        Evening{"OneAt30FiveHours", {30}, 1, {play(300)}, "$150.00"},
        Evening{"RatesFrom5To30PlayersComingAndGoing",
                {5, 8, 10, 12, 15, 18, 20, 25, 30},
                2,
                {play(40), add(), play(33), add(), add(), wait(17), play(97), pause(1),
                 play(50), resume(1), wait(41), add(), play(79)},
                ""},
        Evening{"OnePlayerSoldEarlyTheOthersPlayOn",
                {10, 12, 16, 20},
                4,
                {play(125), wait(29), sellAlone(2), play(175)},
                ""},
        Evening{"PausesBetweenMinutes",
                {9, 12, 15},
                3,
                {wait(37), pause(2), wait(23), play(61), resume(2), wait(5), pause(3),
                 play(118), wait(59), resume(3), play(120)},
                ""},
        Evening{"NineDownToOneAndBack",
                {5, 7, 9, 11, 13, 15, 17, 19, 21},
                9,
                {play(30), pause(9), pause(8), pause(7), play(30), pause(6), pause(5),
                 pause(4), pause(3), pause(2), play(60), resume(2), resume(9), play(90),
                 sellAlone(5), play(90)},
                ""},
        // Five real hours across each clock change, pauses on both sides of it.
        Evening{"ClocksGoBack",
                {12, 15, 18, 20, 24},
                5,
                {play(100), pause(2), play(45), resume(2), play(155)},
                "",
                QDateTime(QDate(2027, 11, 6), QTime(23, 30)),
                "America/New_York"},
        Evening{"ClocksGoForward",
                {12, 15, 18, 20, 24},
                5,
                {play(70), pause(2), play(45), resume(2), play(185)},
                "",
                QDateTime(QDate(2027, 3, 13), QTime(23, 30)),
                "America/New_York"}),
    [](const testing::TestParamInfo<Evening>& info) { return info.param.name; });

namespace {

// The worked figures of one interval: rate for n players, n, seconds -> price per player.
struct Figure
{
    double rate;
    int players;
    qint64 seconds;
    qint64 price; // ten-thousandths
};

} // namespace

TEST(PricingInterval, OneRuleRoundsRateTimesTimeOnce)
{
    const Figure figures[] = {
        {8, 2, 60, 667},        {8, 2, 90, 1000},        {10, 3, 60, 556},
        {10, 3, 3600, 33333},   {12, 1, 60, 2000},       {9, 4, 45, 281}, // 0.028125 to even
        {8, 2, 180, 2000},      {28, 9, 18000, 155556},  {20, 7, 3659, 29040},
        {0.0001, 1, 1800, 0},   {0.0001, 1, 5400, 2},    // 0.00005 and 0.00015: ties to even
        {8, 0, 60, 0},          {8, 10, 60, 0},          {8, 2, -60, 0},
    };
    for (const Figure& f : figures)
        EXPECT_EQ(intervalPrice(money(f.rate), f.players, f.seconds).units(), f.price)
            << f.rate << " for " << f.players << " over " << f.seconds << " s";

    HourlyRates rates;
    rates.forHeadCount[3] = money(10);
    const QDateTime from(QDate(2026, 12, 22), QTime(19, 0));
    EXPECT_EQ(priceInterval(rates, 3, from, from.addSecs(3600)).units(), 33333);
    EXPECT_EQ(priceInterval(rates, 2, from, from.addSecs(3600)), Currency()); // no rate set
    EXPECT_EQ(priceInterval(rates, 3, from, from.addSecs(-60)), Currency());
}

// The last part of a minute is sold: the hand-off prices the table up to the key.
TEST(PricingHandOff, TheWholeTableAndOnePlayerAreBilledUpToTheKey)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {20});
    fixtureSignIn(db, t.clock, 1, 7);
    for (int m = 0; m < 60; ++m) {
        t.clock.advanceSeconds(60);
        accrueTableTime(db, t.clock);
    }
    t.clock.advanceSeconds(59);
    const HandOff table = wholeTableHandOff(db, t.clock.now(), 1);
    EXPECT_EQ(moneyText(table.tableCost), QStringLiteral("$20.33")); // 20 x 3659 / 3600
    const std::optional<HandOff> one = playerHandOff(db, t.clock.now(), 1, 3);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->tableCost.units(), 29040);
}

// Accruing, or closing the intervals, twice at one moment stores the same amounts.
TEST(PricingAccrual, RunningItAgainAtTheSameMomentChangesNothing)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12, 8, 10});
    fixturePoolTable(db, 2, {6});
    fixtureSignIn(db, t.clock, 1, 3);
    fixtureSignIn(db, t.clock, 2, 1);
    t.clock.advanceSeconds(95);
    fixturePause(db, t.clock, 1, 2);
    t.clock.advanceSeconds(1234);
    accrueTableTime(db, t.clock);
    const QString once = dumpAllTables(db);
    accrueTableTime(db, t.clock);
    EXPECT_EQ(dumpAllTables(db), once);
    closeRunningIntervals(db, 1, t.clock.now());
    const QString closed = dumpAllTables(db);
    closeRunningIntervals(db, 1, t.clock.now());
    accrueTableTime(db, t.clock);
    EXPECT_EQ(dumpAllTables(db), closed);
}

TEST(PricingAccrual, TimeActiveStaysTheIntervalStartAndPausedPlayersAreLeftAlone)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12.0, 8.0});
    fixturePoolTable(db, 2, {6.0});
    fixturePoolTable(db, 3, {6.0});
    fixtureSignIn(db, t.clock, 1, 2);
    fixtureSignIn(db, t.clock, 2, 1);
    fixturePause(db, t.clock, 1, 2);
    const QDateTime paused = t.clock.now();
    for (int m = 0; m < 2; ++m) {
        t.clock.advanceSeconds(60);
        accrueTableTime(db, t.clock);
    }
    EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 4000);
    EXPECT_EQ(storedPlayerCost(db, 2, 1).units(), 2000);
    EXPECT_EQ(storedPlayerCost(db, 1, 2), Currency());
    EXPECT_EQ(storedTimeActive(db, 1, 1), paused); // the minutes' accruals do not move it
    db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = 25000 WHERE tableNo = 1"));
    EXPECT_EQ(tableTotal(db, 1).units(), 4000 + 2 * 25000);
    EXPECT_EQ(tableTotal(db, 3), Currency());
}

// A clock set back bills nothing for the lost time and never takes back what was billed;
// billing goes on from the new time.
TEST(PricingAccrual, AClockSetBackKeepsWhatWasBilled)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12.0, 8.0});
    fixtureSignIn(db, t.clock, 1, 2);
    t.clock.advanceSeconds(1800);
    accrueTableTime(db, t.clock);
    EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 20000);
    for (const qint64 back : {-600, -3600}) {
        t.clock.advanceSeconds(back);
        accrueTableTime(db, t.clock);
        EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 20000) << back;
    }
    t.clock.advanceSeconds(60);
    accrueTableTime(db, t.clock);
    EXPECT_EQ(storedPlayerCost(db, 1, 1).units(), 20667);
}

// A rate changed in the rate dialog prices the table from then on; what was played before
// stays billed at the old rate.
TEST(PricingAccrual, ClosingTheIntervalsBeforeARateChangeKeepsTheOldRateForThePast)
{
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12.0, 8.0});
    fixtureSignIn(db, t.clock, 1, 2);
    t.clock.advanceSeconds(3600);
    closeRunningIntervals(db, 1, t.clock.now());
    fixtureRates(db, 1, {12.0, 16.0});
    t.clock.advanceSeconds(1800);
    accrueTableTime(db, t.clock);
    EXPECT_EQ(storedPlayerCost(db, 1, 1), money(4 + 4));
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
