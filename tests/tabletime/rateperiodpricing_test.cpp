// Evenings priced through the real actions with rate periods on file: each evening's total
// against rate x time worked out here piece by piece, the history adding up to the cost,
// and the history going with the sale.
#include <gtest/gtest.h>

#include <cmath>

#include <QSqlQuery>

#include "data/audit.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testservices.h"
#include "tabletime/chargehistory.h"
#include "floor/playeractions.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "tabletime/rateperiodstore.h"
#include "floor/signout.h"
#include "floor/signin.h"

namespace {

const AuditStamp kBoss{QDateTime(QDate(2026, 12, 1), QTime(9, 0)), QStringLiteral("boss")};

RatePeriod rule(const char* name, int days, QTime start, QTime end)
{
    RatePeriod p;
    p.name = QString::fromLatin1(name);
    p.weekdays = days;
    p.start = start;
    p.end = end;
    return p;
}

RatePeriod percentRule(const char* name, int days, QTime start, QTime end, int percent)
{
    RatePeriod p = rule(name, days, start, end);
    p.usePercent = true;
    p.percent = percent;
    return p;
}

RatePeriod ownRatesRule(const char* name, int days, QTime start, QTime end, double twoPlayers)
{
    RatePeriod p = rule(name, days, start, end);
    for (int n = 1; n <= 9; ++n)
        p.rates[static_cast<std::size_t>(n)] = money(twoPlayers);
    return p;
}

// A stretch of the evening at one hourly share, as worked out by hand.
struct Stretch
{
    double sharePerHour;
    int minutes;
};

// What the stretches come to, each interval rounded on its own to four decimals.
qint64 expectedUnits(const std::vector<Stretch>& stretches)
{
    qint64 units = 0;
    for (const Stretch& s : stretches)
        units += std::llround(s.sharePerHour * s.minutes / 60.0 * 10000.0);
    return units;
}

void accrueEveryMinuteFor(TestServices& t, int minutes)
{
    for (int i = 0; i < minutes; ++i) {
        t.clock.advanceSeconds(60);
        accrueTableTime(t.database.db(), t.clock);
    }
}

// Everything a step shows, to compare a history read with the same history written.
QString stepText(const ChargeStep& s)
{
    return QStringLiteral("%1 %2-%3 %4 [%5] %6 %7/h %8s %9")
        .arg(s.stepNo)
        .arg(s.from.toString(Qt::ISODate), s.to.toString(Qt::ISODate), s.reason, s.periodName)
        .arg(s.headCount)
        .arg(s.hourlyShare.units())
        .arg(s.seconds)
        .arg(s.amount.units());
}

QStringList stepTexts(const QList<ChargeStep>& steps)
{
    QStringList texts;
    for (const ChargeStep& s : steps)
        texts << stepText(s);
    return texts;
}

constexpr int kEveryDay = 127;
constexpr int kFri = 16;

} // namespace

// Table 1 at 12.00 for one player and 16.00 for two (8.00 an hour each); two players,
// accrued every minute as the summary does. 2026-12-25 is a Friday.
TEST(RatePeriodPricing, EachEveningBillsEveryPieceAtItsOwnRate)
{
    ScopedTimeZone zone("UTC");
    const struct Case
    {
        const char* what;
        std::vector<RatePeriod> rules;
        QDateTime signIn;
        int minutes;
        std::vector<Stretch> expected; // per player
        const char* firstCut;           // the reason of the second step
    } cases[] = {
        {"a rule starts mid-session",
         {percentRule("Happy Hour", kEveryDay, QTime(16, 0), QTime(18, 0), 50)},
         QDateTime(QDate(2026, 12, 25), QTime(15, 30)), 90, {{8, 30}, {4, 60}},
         "Rate period started: Happy Hour"},
        {"a rule ends mid-session",
         {percentRule("Happy Hour", kEveryDay, QTime(16, 0), QTime(18, 0), 50)},
         QDateTime(QDate(2026, 12, 25), QTime(17, 30)), 60, {{4, 30}, {8, 30}},
         "Rate period ended: Happy Hour"},
        {"across midnight",
         {ownRatesRule("Late", kFri, QTime(22, 0), QTime(2, 0), 30)},
         QDateTime(QDate(2026, 12, 25), QTime(21, 0)), 360, {{8, 60}, {15, 240}, {8, 60}},
         "Rate period started: Late"},
        {"overlapping rules, the first listed wins",
         {ownRatesRule("Peak", kEveryDay, QTime(18, 0), QTime(20, 0), 40),
          percentRule("Evening", kEveryDay, QTime(17, 0), QTime(22, 0), 50)},
         QDateTime(QDate(2026, 12, 25), QTime(16, 0)), 420,
         {{8, 60}, {4, 60}, {20, 120}, {4, 120}, {8, 60}}, "Rate period started: Evening"},
        {"a date range",
         {[] {
             RatePeriod p = percentRule("Holiday", kEveryDay, QTime(10, 0), QTime(12, 0), 0);
             p.firstDate = QDate(2026, 12, 25);
             p.lastDate = QDate(2026, 12, 26);
             return p;
         }()},
         QDateTime(QDate(2026, 12, 25), QTime(9, 0)), 240, {{8, 60}, {0, 120}, {8, 60}},
         "Rate period started: Holiday"},
        {"outside the date range nothing changes",
         {[] {
             RatePeriod p = percentRule("Holiday", kEveryDay, QTime(10, 0), QTime(12, 0), 0);
             p.firstDate = QDate(2026, 12, 26);
             return p;
         }()},
         QDateTime(QDate(2026, 12, 25), QTime(9, 0)), 240, {{8, 240}}, nullptr},
    };
    for (const Case& c : cases) {
        TestServices t;
        Database& db = t.database.db();
        fixturePoolTable(db, 1, {12, 16});
        for (const RatePeriod& p : c.rules)
            storeRatePeriod(db, kBoss, p);
        t.clock.set(c.signIn);
        fixtureSignIn(db, t.clock, 1, 2);
        accrueEveryMinuteFor(t, c.minutes);
        const qint64 expected = expectedUnits(c.expected);
        for (int player = 1; player <= 2; ++player) {
            const qint64 cost = storedPlayerCost(db, 1, player).units();
            EXPECT_LE(std::llabs(cost - expected), static_cast<qint64>(c.expected.size()))
                << c.what << ": " << cost << " against " << expected;
            const QList<ChargeStep> steps = chargeHistory(db, 1, player, t.clock.now());
            EXPECT_EQ(sumOfSteps(steps).units(), cost) << c.what;
            ASSERT_EQ(steps.size(), static_cast<qsizetype>(c.expected.size())) << c.what;
            EXPECT_EQ(steps.first().reason, StepReason::signedIn) << c.what;
            if (c.firstCut) {
                EXPECT_EQ(steps.at(1).reason, QLatin1String(c.firstCut)) << c.what;
            }
            qint64 seconds = 0;
            for (const ChargeStep& s : steps) {
                EXPECT_EQ(s.headCount, 2) << c.what;
                seconds += s.seconds;
            }
            EXPECT_EQ(seconds, c.minutes * 60) << c.what;
        }
        // Closed now (the rates changed), each history is written as it was read: the same
        // steps, and a new one from now.
        const QList<ChargeStep> read = chargeHistory(db, 1, 1, t.clock.now());
        closeRunningIntervals(db, 1, t.clock.now());
        const QList<ChargeStep> written = chargeHistory(db, 1, 1, t.clock.now());
        ASSERT_EQ(written.size(), read.size() + 1) << c.what;
        EXPECT_EQ(stepTexts(written.mid(0, read.size())), stepTexts(read)) << c.what;
        EXPECT_EQ(written.last().reason, StepReason::ratesChanged) << c.what;
    }
}

// The night the clocks go back, a rule of 01:00-01:30 is in force in both readings of
// that half hour: three real hours bill two at the table's rate and one free.
TEST(RatePeriodPricing, TheClockChangeInsideARule)
{
    ScopedTimeZone zone("America/New_York");
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12, 16});
    storeRatePeriod(db, kBoss, percentRule("Night", 64, QTime(1, 0), QTime(1, 30), 0));
    t.clock.set(QDateTime(QDate(2027, 11, 7), QTime(4, 30), Qt::UTC).toLocalTime());
    fixtureSignIn(db, t.clock, 1, 2);
    accrueEveryMinuteFor(t, 180);
    EXPECT_EQ(t.clock.now().toString(QStringLiteral("HH:mm")), QStringLiteral("02:30"));
    for (int player = 1; player <= 2; ++player) {
        const Currency cost = storedPlayerCost(db, 1, player);
        EXPECT_EQ(cost, money(16.00)) << player;
        EXPECT_EQ(sumOfSteps(chargeHistory(db, 1, player, t.clock.now())), cost);
    }
}

// A members-only rule at a mixed table: the member on file pays its rate, the guest and
// a member whose membership ran out pay the general one for the same head-count.
TEST(RatePeriodPricing, AMembersOnlyRuleAtAMixedTable)
{
    ScopedTimeZone zone("UTC");
    TestServices t;
    Database& db = t.database.db();
    fixturePoolTable(db, 1, {12, 16, 18});
    fixtureMember(db, QStringLiteral("0000001"));
    fixtureMember(db, QStringLiteral("0000002"), QStringLiteral("Roe"));
    db.write(QStringLiteral("UPDATE tblMember SET expiration = '2026-01-31 00:00:00' "
                            "WHERE memberID = '0000002'"));
    RatePeriod members = percentRule("Members", kEveryDay, QTime(0, 0), QTime(23, 59), 50);
    members.membersOnly = true;
    storeRatePeriod(db, kBoss, members);
    t.clock.set(QDateTime(QDate(2026, 12, 25), QTime(19, 0)));
    signInTable(db, t.clock, 1,
                {{QStringLiteral("0000001"), QString()}, {QString(), QStringLiteral("Guest")},
                 {QStringLiteral("0000002"), QString()}},
                PendingAlarm());
    accrueEveryMinuteFor(t, 60);
    EXPECT_EQ(storedPlayerCost(db, 1, 1), money(3.00)); // half of 18.00 / 3
    EXPECT_EQ(storedPlayerCost(db, 1, 2), money(6.00));
    EXPECT_EQ(storedPlayerCost(db, 1, 3), money(6.00));
    EXPECT_EQ(chargeHistory(db, 1, 1, t.clock.now()).first().periodName, QStringLiteral("Members"));
    EXPECT_TRUE(chargeHistory(db, 1, 2, t.clock.now()).first().periodName.isEmpty());
}

// A members-only night rule, 20:00-04:00 at half price, and a member playing alone from
// 22:00 on 12-25 to 02:00 at 12.00 an hour: his membership counts to the end of its
// expiration day, so past that midnight he pays the general rate, and his history says so.
TEST(RatePeriodPricing, AMembershipThatRunsOutMidSessionStopsTheMemberRate)
{
    ScopedTimeZone zone("America/New_York");
    const struct
    {
        const char* expiration; // empty: none on file
        double cost;
        QStringList reasons;
        QStringList periods;
    } cases[] = {
        {"2026-12-25 00:00:00", 36.00, {"Signed in", "Membership expired"}, {"Members", ""}},
        {"2026-12-26 00:00:00", 24.00, {"Signed in"}, {"Members"}},
        {"", 24.00, {"Signed in"}, {"Members"}},
    };
    for (const auto& c : cases) {
        TestServices t;
        Database& db = t.database.db();
        fixturePoolTable(db, 1, {12, 16});
        fixtureMember(db, QStringLiteral("0000001"));
        db.write(QStringLiteral("UPDATE tblMember SET expiration = ?"),
                 {*c.expiration ? QVariant(QString::fromLatin1(c.expiration))
                                : QVariant(QMetaType(QMetaType::QString))});
        RatePeriod night = percentRule("Members", kEveryDay, QTime(20, 0), QTime(4, 0), 50);
        night.membersOnly = true;
        storeRatePeriod(db, kBoss, night);
        t.clock.set(QDateTime(QDate(2026, 12, 25), QTime(22, 0)));
        signInTable(db, t.clock, 1, {{QStringLiteral("0000001"), QString()}}, PendingAlarm());
        accrueEveryMinuteFor(t, 240);

        const Currency cost = storedPlayerCost(db, 1, 1);
        EXPECT_EQ(cost, money(c.cost)) << c.expiration;
        const QList<ChargeStep> steps = chargeHistory(db, 1, 1, t.clock.now());
        QStringList reasons, periods;
        for (const ChargeStep& s : steps) {
            reasons << s.reason;
            periods << s.periodName;
        }
        EXPECT_EQ(reasons, c.reasons) << c.expiration;
        EXPECT_EQ(periods, c.periods) << c.expiration;
        EXPECT_EQ(sumOfSteps(steps), cost) << c.expiration;
        if (steps.size() == 2) {
            EXPECT_EQ(steps.at(1).from, QDateTime(QDate(2026, 12, 26), QTime(0, 0)));
            EXPECT_EQ(steps.at(0).hourlyShare, money(6.00));
            EXPECT_EQ(steps.at(1).hourlyShare, money(12.00));
            EXPECT_EQ(steps.at(1).seconds, 7200);
        }
    }
}

// Two players sign in at 19:00; a third joins at 19:30; player 1 pauses at 20:00 and
// resumes at 20:30; the evening ends at 21:00. Each player's steps are one per stretch at
// one head-count, they add up to his cost, and the whole table's sale takes them along.
TEST(RatePeriodPricing, AnEveningsHistoryAddsUpAndGoesWithTheSale)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    db.write(QStringLiteral("UPDATE tblSettings SET currentTill = '1'"));
    fixturePoolTable(db, 1, {12, 16, 18});
    t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(19, 0)));
    fixtureSignIn(db, t.clock, 1, 2);
    accrueEveryMinuteFor(t, 30);
    ASSERT_TRUE(addPlayer(db, t.clock, 1, QString(), QStringLiteral("Willie")).added);
    accrueEveryMinuteFor(t, 30);
    fixturePause(db, t.clock, 1, 1);
    accrueEveryMinuteFor(t, 30);
    fixtureResume(db, t.clock, 1, 1);
    accrueEveryMinuteFor(t, 30);

    const struct
    {
        int player;
        QStringList reasons;
        std::vector<Stretch> stretches;
    } expected[] = {
        {1, {"Signed in", "A player joined", "Resumed"}, {{8, 30}, {6, 30}, {6, 30}}},
        {2,
         {"Signed in", "A player joined", "A player paused", "A player resumed"},
         {{8, 30}, {6, 30}, {8, 30}, {6, 30}}},
        {3, {"Signed in", "A player paused", "A player resumed"}, {{6, 30}, {8, 30}, {6, 30}}},
    };
    Currency table;
    for (const auto& e : expected) {
        const QList<ChargeStep> steps = chargeHistory(db, 1, e.player, t.clock.now());
        QStringList reasons;
        for (const ChargeStep& s : steps)
            reasons << s.reason;
        EXPECT_EQ(reasons, e.reasons) << e.player;
        const Currency cost = storedPlayerCost(db, 1, e.player);
        EXPECT_EQ(cost.units(), expectedUnits(e.stretches)) << e.player;
        EXPECT_EQ(sumOfSteps(steps), cost) << e.player;
        table += cost;
    }

    // The whole table sold: its steps are copied under the sale's table-time line (the
    // second line) and leave with the players.
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
    fixtureOpenOrder(db, 77, QStringLiteral("CK"), 1, money(2.00));
    fixtureOpenOrder(db, 77, QStringLiteral("Table 1 Table Time"), 1, table, 0, 0, true);
    SaleToPost sale;
    sale.purchaseID = 77;
    sale.till = QStringLiteral("1");
    sale.saleTotal = table + money(2.00);
    sale.paid[PaymentMethod::Cash] = sale.saleTotal;
    sale.tableTimeIncluded = true;
    sale.saleTable = 1;
    const PostedSale posted = postSale(db, t.clock, sale);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    Currency copied;
    for (const auto& e : expected) {
        const QList<ChargeStep> steps = postedHistory(db, posted.transactionID, e.player);
        EXPECT_EQ(steps.size(), e.reasons.size()) << e.player;
        copied += sumOfSteps(steps);
    }
    EXPECT_EQ(copied, table);
    QSqlQuery lines = db.read(QStringLiteral("SELECT DISTINCT lineNo FROM tblPostedStep"));
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toInt(), 2);
    EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayerStep")), 0);
}

// The sale takes the table's time at the hand-off (19:29:30); the minute's accrual bills on
// while the sale screen is open, across the start of Happy Hour at 19:30. The steps the sale
// keeps end at the hand-off and add up to what the line bills for each player, the minimum
// charge (5.00 a player, when the hall applies it) in a step of its own.
TEST(RatePeriodPricing, TheSaleKeepsTheHistoryAsHandedOverWhileTheMinuteBillsOn)
{
    ScopedTimeZone zone("UTC");
    for (const bool minimum : {false, true}) {
        TestServices t;
        Database& db = t.database.db();
        fixtureTill(db, QStringLiteral("1"));
        db.write(QStringLiteral("UPDATE tblSettings SET currentTill = '1', applyMinimumCharge = ?"),
                 {minimum ? 1 : 0});
        fixturePoolTable(db, 1, {12, 16});
        db.write(QStringLiteral("UPDATE tblPoolTableSettings SET minChargePerPlayer = 50000"));
        storeRatePeriod(db, kBoss,
                        percentRule("Happy Hour", kEveryDay, QTime(19, 30), QTime(21, 0), 50));
        t.clock.set(QDateTime(QDate(2026, 12, 25), QTime(19, 0)));
        fixtureSignIn(db, t.clock, 1, 2);
        accrueEveryMinuteFor(t, 29);
        t.clock.advanceSeconds(30);
        const QDateTime handedOver = t.clock.now();
        const HandOff handOff = wholeTableHandOff(db, handedOver, 1);
        accrueEveryMinuteFor(t, 2); // 19:30:30 and 19:31:30, while the sale is open
        ASSERT_GT(storedPlayerCost(db, 1, 1), handOff.playerCosts.value(1));

        bringInTableTime(db, 77, QStringLiteral("1"), 1, 0, handOff.tableCost,
                         handOff.minimumCharge > Currency());
        SaleToPost sale;
        sale.purchaseID = 77;
        sale.till = QStringLiteral("1");
        sale.saleTotal = saleTotalFor(handOff.tableCost, 0.0);
        sale.paid[PaymentMethod::Cash] = sale.saleTotal;
        sale.takeTableTime(handOff);
        const PostedSale posted = postSale(db, t.clock, sale);
        ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted) << minimum;

        Currency line;
        for (int player = 1; player <= 2; ++player) {
            QList<ChargeStep> steps = postedHistory(db, posted.transactionID, player);
            ASSERT_FALSE(steps.isEmpty());
            if (minimum) {
                // 29.5 minutes at 8.00 an hour is 3.9333: the minimum adds 1.0667.
                EXPECT_EQ(steps.last().reason, StepReason::minimumCharge);
                EXPECT_EQ(steps.last().amount, money(5.00) - handOff.playerCosts.value(player));
                line += steps.takeLast().amount;
            }
            ASSERT_EQ(steps.size(), 1) << minimum; // nothing from after the hand-off
            EXPECT_EQ(steps.last().to, handedOver);
            EXPECT_EQ(steps.last().seconds, 29 * 60 + 30);
            EXPECT_EQ(sumOfSteps(steps), handOff.playerCosts.value(player)) << minimum;
            line += sumOfSteps(steps);
        }
        EXPECT_EQ(line, handOff.tableCost) << minimum;
    }
}
