// Packages of hours through the real sale: sold untaxed and held, covering a member's table
// time from its first second before anything is priced (soonest expiry first, never past an
// expiry), the minimum charge on what is left alone, the history and the receipt naming the
// package, hours written off when they expire and given back by a refund, and the money of
// every package accounted for to the ten-thousandth.
#include <gtest/gtest.h>

#include <random>

#include <QSqlQuery>

#include "accounts/accountsreport.h"
#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "data/audit.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "journal/refunds.h"
#include "reports/dayreport.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "sale/tabletime.h"
#include "tabletime/chargehistory.h"
#include "tabletime/chargesteps.h"
#include "tabletime/rateperiodstore.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/money.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

namespace {

const QString kTill = QStringLiteral("1");
const QString kJane = QStringLiteral("ZM00001");
const AuditStamp kBoss{QDateTime(QDate(2027, 1, 1), QTime(9, 0)), QStringLiteral("boss")};

class PackageHours : public ::testing::Test
{
protected:
    PackageHours()
    {
        fixtureTill(db(), kTill);
        db().write(QStringLiteral("UPDATE tblSettings SET currentTill = '1'"));
        fixtureMember(db(), kJane, QStringLiteral("Doe"), QStringLiteral("Jane"));
        fixturePoolTable(db(), 1, {12});
        t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(12, 0)));
    }
    Database& db() { return t.database.db(); }

    void definePackages(const QList<HoursPackage>& list) { storePackages(db(), kBoss, list); }
    HoursPackage package(const QString& name)
    {
        return *packageNamed(readPackages(db()), name);
    }

    // A sale of the package to the member paid in cash, at a tax rate that would show.
    PostedSale sellPackage(const QString& member, const QString& name)
    {
        const HoursPackage p = package(name);
        const qint32 purchase = ++m_purchase;
        addPackageLine(db(), purchase, member, p.packageID, p.name, p.price, kTill);
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = kTill;
        s.taxRate = 10.0;
        s.saleTotal = p.price;
        s.paid[PaymentMethod::Cash] = p.price;
        return postSale(db(), t.clock, s);
    }

    void signIn(const QString& member)
    {
        ASSERT_EQ(signInTable(db(), t.clock, 1, {PlayerEntry{member, QStringLiteral("Jane")}},
                              PendingAlarm()),
                  SignInOutcome::Stored);
    }

    // The whole table's time handed over now and sold for cash, as the sale screen does.
    PostedSale sellTime(HandOff& handOff)
    {
        handOff = wholeTableHandOff(db(), t.clock.now(), 1);
        const qint32 purchase = ++m_purchase;
        bringInTableTime(db(), purchase, kTill, 1, 0, handOff.tableCost,
                         handOff.minimumCharge > Currency());
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = kTill;
        s.saleTotal = saleTotalFor(handOff.tableCost, 0.0);
        s.paid[PaymentMethod::Cash] = s.saleTotal;
        s.takeTableTime(handOff);
        return postSale(db(), t.clock, s);
    }

    QList<AccountEntry> entriesOf(const QString& kind)
    {
        QList<AccountEntry> found;
        for (const AccountEntry& e : accountEntries(db(), kJane, {}, {}).entries) {
            if (e.kind == kind)
                found << e;
        }
        return found;
    }

    TestServices t;
    qint32 m_purchase = 500;
};

} // namespace

TEST(PackageList, TypedPackagesAreReadOrRefusedWithTheReason)
{
    struct Case
    {
        const char* name;
        const char* hours;
        const char* price;
        const char* days;
        qint64 seconds; // 0: refused
        const char* refusedWith;
    };
    const Case cases[] = {
        {"Ten Hours", "10", "80", "90", 36000, ""},
        {"Half", "2.5", "19.50", "", 9000, ""},
        {"Clock", "1:30", "12", "0", 5400, ""},
        {"Tenth", "0.1", "1", "1", 360, ""},
        {"", "10", "80", "90", 0, "needs a name"},
        {"Odd", "0.01", "1", "1", 0, "whole minutes"},
        {"Zero", "0", "1", "1", 0, "above 0"},
        {"Huge", "1001", "1", "1", 0, "at most 1000"},
        {"Word", "ten", "1", "1", 0, "whole minutes"},
        {"Free", "1", "0", "1", 0, "price"},
        {"Cents", "1", "1.005", "1", 0, "whole cents"},
        {"Long", "1", "1", "3651", 0, "3650"},
        {"Part day", "1", "1", "1.5", 0, "whole number"},
    };
    for (const Case& c : cases) {
        const TypedPackage typed =
            readTypedPackage(QString::fromUtf8(c.name), QString::fromUtf8(c.hours),
                             QString::fromUtf8(c.price), QString::fromUtf8(c.days));
        if (c.seconds == 0) {
            EXPECT_TRUE(typed.problem.contains(QString::fromUtf8(c.refusedWith)))
                << c.name << ": " << typed.problem.toStdString();
        } else {
            EXPECT_TRUE(typed.problem.isEmpty()) << c.name << ": " << typed.problem.toStdString();
            EXPECT_EQ(typed.package.seconds, c.seconds) << c.name;
        }
    }
}

TEST_F(PackageHours, TheListIsStoredWithOneAuditRowAndAnUnchangedListWritesNothing)
{
    definePackages({{0, QStringLiteral("Ten Hours"), 36000, money(80), 90},
                    {0, QStringLiteral("Evening"), 7200, money(15), 1}});
    QList<HoursPackage> list = readPackages(db());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("Evening")); // by name
    const qint64 tenHours = list[1].packageID;
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblAudit")), 1);

    storePackages(db(), kBoss, list);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblAudit")), 1);

    // A package changed keeps its number; two of one name are refused with nothing stored.
    list[1].price = money(75);
    storePackages(db(), kBoss, list);
    EXPECT_EQ(package(QStringLiteral("ten hours")).packageID, tenHours);
    EXPECT_EQ(package(QStringLiteral("Ten Hours")).price, money(75));
    list << HoursPackage{0, QStringLiteral("TEN HOURS"), 3600, money(1), 0};
    EXPECT_THROW(storePackages(db(), kBoss, list), std::invalid_argument);
    EXPECT_EQ(readPackages(db()).size(), 2);
}

// A covered stretch takes its share of its step from the step's start, so the parts of a step
// covered by two packages add up to the step exactly.
TEST(PackageCover, ThePartsOfAStepAddUpToItAndTheRestIsPricedInOrder)
{
    const QDateTime from(QDate(2027, 1, 4), QTime(19, 0));
    ChargeStep step;
    step.from = from;
    step.to = from.addSecs(3);
    step.seconds = 3;
    step.amount = Currency::fromUnits(10000);
    ChargeStep later = step;
    later.from = step.to;
    later.to = later.from.addSecs(3600);
    later.seconds = 3600;
    later.amount = money(6);

    HeldPackage one;
    one.entryID = 1;
    one.secondsLeft = 1;
    HeldPackage two;
    two.entryID = 2;
    two.secondsLeft = 1802;
    QList<HeldPackage> pool{one, two};
    const TimeCover cover = coverTime({step, later}, pool);
    ASSERT_EQ(cover.parts.size(), 3);
    EXPECT_EQ(cover.parts[0].value + cover.parts[1].value, step.amount);
    EXPECT_EQ(cover.parts[0].value, Currency::fromUnits(3333));
    EXPECT_EQ(cover.parts[2].seconds, 1800);
    EXPECT_EQ(cover.parts[2].value, money(3));
    EXPECT_EQ(cover.coveredSeconds, 1803);
    EXPECT_EQ(cover.pricedSeconds, 1800);
    EXPECT_EQ(pool[0].secondsLeft, 0);
    EXPECT_EQ(pool[1].secondsLeft, 0);
}

// Two hours bought for $20 at a 10 % tax; 19:00-20:00 is Happy Hour at $6; the minimum is $5.
// Jane plays 18:30-20:45: her package covers 18:30-20:30 ($6 + $6 + $6 of time), the 15
// minutes after it come to $3.00 and are raised to the minimum, $5.00.
TEST_F(PackageHours, APackageCoversTimeAcrossARatePeriodAndTheMinimumIsOnTheRestAlone)
{
    definePackages({{0, QStringLiteral("Two Hours"), 7200, money(20), 30}});
    RatePeriod happy;
    happy.name = QStringLiteral("Happy Hour");
    happy.weekdays = 127;
    happy.start = QTime(19, 0);
    happy.end = QTime(20, 0);
    for (int n = 1; n <= 9; ++n)
        happy.rates[static_cast<std::size_t>(n)] = money(6);
    storeRatePeriod(db(), kBoss, happy);
    db().write(QStringLiteral("UPDATE tblPoolTableSettings SET minChargePerPlayer = 50000"));
    db().write(QStringLiteral("UPDATE tblSettings SET applyMinimumCharge = 1"));

    const PostedSale bought = sellPackage(kJane, QStringLiteral("Two Hours"));
    ASSERT_EQ(bought.outcome, PostedSale::Outcome::Posted);
    QSqlQuery sale = db().read(QStringLiteral("SELECT totalCost, heldTotal FROM tblTransaction "
                                              "WHERE transactionID = ?"),
                               {bought.transactionID});
    ASSERT_TRUE(sale.next());
    EXPECT_EQ(sale.value(0).toLongLong(), money(20).units()); // no tax on hours held
    EXPECT_EQ(sale.value(1).toLongLong(), money(20).units());
    sale.finish();
    EXPECT_EQ(accountBalance(db(), kJane), Currency()); // the hours are not money to spend

    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(18, 30)));
    signIn(kJane);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(20, 45)));
    HandOff handOff;
    const PostedSale posted = sellTime(handOff);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted) << posted.refusal.toStdString();
    EXPECT_EQ(handOff.playerCosts.value(1), money(21)); // 18 covered + 3 priced
    EXPECT_EQ(handOff.playerCovered.value(1), money(18));
    EXPECT_EQ(handOff.playerCoveredSeconds.value(1), 7200);
    EXPECT_EQ(handOff.minimumCharge, money(2));
    EXPECT_EQ(handOff.tableCost, money(5));

    // The history under the line: the time as played, the package's stretches naming it and
    // taking their price off, then what the minimum added; it adds up to the line.
    const QList<ChargeStep> history = postedHistory(db(), posted.transactionID, 1);
    EXPECT_EQ(sumOfSteps(history), money(5));
    QStringList covered;
    Currency coveredValue;
    for (const ChargeStep& s : history) {
        if (s.reason == kPackageHoursReason) {
            covered << QStringLiteral("%1-%2 %3").arg(s.from.toString(u"HH:mm"),
                                                     s.to.toString(u"HH:mm"), s.periodName);
            coveredValue += s.amount;
        }
    }
    EXPECT_EQ(covered, (QStringList{QStringLiteral("18:30-19:00 Two Hours"),
                                    QStringLiteral("19:00-20:00 Two Hours"),
                                    QStringLiteral("20:00-20:30 Two Hours")}));
    EXPECT_EQ(coveredValue, -money(18));
    EXPECT_EQ(history.last().reason, StepReason::minimumCharge);
    EXPECT_TRUE(chargeStepLine(history[history.size() - 2]).contains(QStringLiteral("Two Hours")));

    // The package gave its two hours and became revenue whole: nothing is held any more.
    const QList<AccountEntry> used = entriesOf(AccountEntryKind::packageUse);
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used[0].seconds, -7200);
    EXPECT_EQ(used[0].held, -money(20));
    EXPECT_EQ(used[0].transactionID, posted.transactionID);
    EXPECT_TRUE(heldPackages(db(), kJane).isEmpty());

    // The receipt says what was used and what is left.
    const std::optional<PostedSaleRecord> record = loadPostedSale(db(), posted.transactionID);
    ASSERT_TRUE(record);
    QStringList printed;
    for (const PrintLine& l : receiptLines(QStringLiteral("Hall"), *record, false, {}))
        printed << l.text.simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("Package Two Hours:"))) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("hours used 2:00 h")));
    EXPECT_TRUE(printed.contains(QStringLiteral("hours left 0:00 h")));
    EXPECT_TRUE(printed.contains(QStringLiteral("valid until 02/02/2027")));

    // The day: the package's price held when sold, revenue when used; the tax only on the
    // priced table time (none here, at 0 %).
    const DayReport day = dayReport(db(), ReportPeriod::range(QDate(2027, 1, 4), QDate(2027, 1, 4)),
                                    QDate(2027, 1, 4));
    EXPECT_EQ(day.packagesSold, money(20));
    EXPECT_EQ(day.packageHoursUsed, money(20));
    EXPECT_EQ(day.packageSecondsUsed, 7200);
    EXPECT_EQ(day.tax(), Currency());
}

// Jane holds "Ten Hours" (never expires), bought first, "Month" (30 days) and "Tonight" (one
// day: it expires at midnight). She plays 23:30-01:00: "Tonight" covers up to midnight and
// not a second more, "Month" the hour after it, "Ten Hours" is not touched; the half hour left
// of "Tonight" is written off with the money it still held. Nothing is priced, and no
// minimum is charged on a time the packages covered whole.
TEST_F(PackageHours, TheSoonestExpiryIsDrawnFirstAndNeverPastItsExpiry)
{
    definePackages({{0, QStringLiteral("Ten Hours"), 36000, money(80), 0},
                    {0, QStringLiteral("Month"), 7200, money(18), 30},
                    {0, QStringLiteral("Tonight"), 3600, money(10), 1}});
    db().write(QStringLiteral("UPDATE tblPoolTableSettings SET minChargePerPlayer = 50000"));
    db().write(QStringLiteral("UPDATE tblSettings SET applyMinimumCharge = 1"));
    for (const char* name : {"Ten Hours", "Month", "Tonight"})
        ASSERT_EQ(sellPackage(kJane, QString::fromLatin1(name)).outcome,
                  PostedSale::Outcome::Posted);
    QStringList order;
    for (const HeldPackage& p : heldPackages(db(), kJane))
        order << p.name;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Tonight"), QStringLiteral("Month"),
                                  QStringLiteral("Ten Hours")}));

    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(23, 30)));
    signIn(kJane);
    t.clock.set(QDateTime(QDate(2027, 1, 5), QTime(1, 0)));
    HandOff handOff;
    const PostedSale posted = sellTime(handOff);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted) << posted.refusal.toStdString();
    EXPECT_EQ(handOff.tableCost, Currency());
    EXPECT_EQ(handOff.minimumCharge, Currency());
    EXPECT_EQ(handOff.playerCoveredSeconds.value(1), 5400);

    QMap<QString, qint64> used;
    for (const AccountEntry& e : entriesOf(AccountEntryKind::packageUse))
        used[e.reason] -= e.seconds;
    EXPECT_EQ(used, (QMap<QString, qint64>{{QStringLiteral("Tonight"), 1800},
                                           {QStringLiteral("Month"), 3600}}));
    const QList<AccountEntry> expired = entriesOf(AccountEntryKind::expiry);
    ASSERT_EQ(expired.size(), 1);
    EXPECT_EQ(expired[0].reason, QStringLiteral("Tonight"));
    EXPECT_EQ(expired[0].seconds, -1800);
    EXPECT_EQ(expired[0].held, -money(5));
    QMap<QString, qint64> left;
    for (const HeldPackage& p : heldPackages(db(), kJane))
        left[p.name] = p.secondsLeft;
    EXPECT_EQ(left, (QMap<QString, qint64>{{QStringLiteral("Month"), 3600},
                                           {QStringLiteral("Ten Hours"), 36000}}));

    // What the hall holds for her: the unused hours' money, $9 of "Month" and $80.
    const AccountsReport report = accountsReport(db(), QStringLiteral("2027-01-06 00:00:00"));
    ASSERT_EQ(report.lines.size(), 1);
    EXPECT_EQ(report.lines[0].unusedSeconds, 39600);
    EXPECT_EQ(report.lines[0].heldInPackages, money(89));
    EXPECT_EQ(report.held(), money(89));
}

TEST_F(PackageHours, ARefundOfTheTimeGivesTheHoursBackAndHoursExpiredSinceGoAgain)
{
    definePackages({{0, QStringLiteral("Two Hours"), 7200, money(20), 1}});
    ASSERT_EQ(sellPackage(kJane, QStringLiteral("Two Hours")).outcome,
              PostedSale::Outcome::Posted);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(19, 0)));
    signIn(kJane);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(20, 30))); // 90 minutes, all covered
    HandOff handOff;
    const PostedSale posted = sellTime(handOff);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    ASSERT_EQ(heldPackages(db(), kJane).value(0).secondsLeft, 1800);

    RefundRequest request;
    request.transactionID = posted.transactionID;
    request.lines = {{1, 1.0, false}};
    request.reason = QStringLiteral("Table was wobbly");
    request.allowedBy = QStringLiteral("boss");
    request.till = kTill;
    const PostedRefund refund = postRefund(db(), t.clock, request);
    ASSERT_EQ(refund.outcome, PostedRefund::Outcome::Posted) ;
    const QList<HeldPackage> back = heldPackages(db(), kJane);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].secondsLeft, 7200);
    EXPECT_EQ(back[0].heldLeft, money(20));
    const DayReport day = dayReport(db(), ReportPeriod::range(QDate(2027, 1, 4), QDate(2027, 1, 4)),
                                    QDate(2027, 1, 4));
    EXPECT_EQ(day.packageHoursUsed, Currency());

    // A second refund of the same time gives nothing back twice.
    EXPECT_NE(postRefund(db(), t.clock, request).outcome, PostedRefund::Outcome::Posted);
    EXPECT_EQ(heldPackages(db(), kJane).value(0).secondsLeft, 7200);

    // Hours given back after the package expired are written off at once.
    definePackages({{0, QStringLiteral("Evening"), 3600, money(10), 1}});
    ASSERT_EQ(sellPackage(kJane, QStringLiteral("Evening")).outcome, PostedSale::Outcome::Posted);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(21, 0)));
    signIn(kJane);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(21, 30)));
    const PostedSale evening = sellTime(handOff);
    ASSERT_EQ(evening.outcome, PostedSale::Outcome::Posted);
    t.clock.set(QDateTime(QDate(2027, 1, 6), QTime(10, 0)));
    request.transactionID = evening.transactionID;
    ASSERT_EQ(postRefund(db(), t.clock, request).outcome, PostedRefund::Outcome::Posted);
    EXPECT_TRUE(heldPackages(db(), kJane).isEmpty());
    // "Two Hours" was drawn on first (the same expiry, bought earlier): its half hour came
    // back, and both went whole.
    QMap<QString, qint64> writtenOff;
    for (const AccountEntry& e : entriesOf(AccountEntryKind::expiry))
        writtenOff[e.reason] -= e.seconds;
    EXPECT_EQ(writtenOff, (QMap<QString, qint64>{{QStringLiteral("Two Hours"), 7200},
                                                 {QStringLiteral("Evening"), 3600}}));
}

// The time was handed over before she bought her package at another desk: the posting covers
// it again, finds it covered otherwise than the sale was priced, and stores nothing.
TEST_F(PackageHours, ASaleIsRefusedWhenThePackagesChangedAfterTheHandOff)
{
    definePackages({{0, QStringLiteral("Two Hours"), 7200, money(20), 0}});
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(19, 0)));
    signIn(kJane);
    t.clock.set(QDateTime(QDate(2027, 1, 4), QTime(20, 0)));
    const HandOff handOff = wholeTableHandOff(db(), t.clock.now(), 1);
    EXPECT_EQ(handOff.tableCost, money(12));
    bringInTableTime(db(), 900, kTill, 1, 0, handOff.tableCost);
    ASSERT_EQ(sellPackage(kJane, QStringLiteral("Two Hours")).outcome,
              PostedSale::Outcome::Posted);
    const QString before = dumpAllTables(db());

    SaleToPost s;
    s.purchaseID = 900;
    s.till = kTill;
    s.saleTotal = money(12);
    s.paid[PaymentMethod::Cash] = money(12);
    s.takeTableTime(handOff);
    const PostedSale posted = postSale(db(), t.clock, s);
    EXPECT_EQ(posted.outcome, PostedSale::Outcome::AccountRefused);
    EXPECT_TRUE(posted.refusal.contains(QStringLiteral("packages of hours")));
    EXPECT_EQ(dumpAllTables(db()), before);
}

// A month of trade on two members' accounts, drawn from a fixed seed: packages of three kinds
// sold, sessions played and sold, some refunded, days passing past expiries. After every step
// each balance is the sum of its entries, no package holds less than nothing or more than it
// was sold with, expired hours hold nothing once written off, and every package's price is
// exactly what is still held plus what its use made revenue plus what its expiry wrote off.
TEST_F(PackageHours, AMonthOfTradeAccountsForEveryHourAndEveryCentOfThePackages)
{
    fixtureMember(db(), QStringLiteral("ZM00002"), QStringLiteral("Roe"), QStringLiteral("Rick"));
    fixturePoolTable(db(), 2, {10, 14});
    definePackages({{0, QStringLiteral("Ten Hours"), 36000, money(80), 0},
                    {0, QStringLiteral("Week"), 10800, money(25), 7},
                    {0, QStringLiteral("Odd"), 4980, money(13.33), 2}});
    const QStringList members{kJane, QStringLiteral("ZM00002")};
    const QStringList kinds{QStringLiteral("Ten Hours"), QStringLiteral("Week"),
                            QStringLiteral("Odd")};
    std::mt19937 random(20270104);
    QList<qint64> sold;

    const auto check = [&](int day, int step) {
        for (const QString& m : members) {
            Currency sum;
            QSqlQuery q = db().read(QStringLiteral("SELECT amount FROM tblAccountEntry WHERE "
                                                   "memberID = ?"),
                                    {m});
            while (q.next())
                sum += Currency::fromUnits(q.value(0).toLongLong());
            ASSERT_EQ(accountBalance(db(), m), sum) << day << "/" << step;
        }
        QSqlQuery p = db().read(QStringLiteral(
            "SELECT p.entryID, p.seconds, p.held, p.expires, "
            "(SELECT COALESCE(SUM(seconds), 0) FROM tblAccountEntry x WHERE x.packageEntry = "
            "p.entryID), (SELECT COALESCE(SUM(held), 0) FROM tblAccountEntry x WHERE "
            "x.packageEntry = p.entryID AND x.kind IN ('package use', 'refund')), (SELECT "
            "COALESCE(SUM(held), 0) FROM tblAccountEntry x WHERE x.packageEntry = p.entryID AND "
            "x.kind = 'expiry') FROM tblAccountEntry p WHERE p.kind = 'package'"));
        while (p.next()) {
            const qint64 bought = p.value(1).toLongLong();
            const qint64 price = p.value(2).toLongLong();
            const qint64 secondsLeft = bought + p.value(4).toLongLong();
            const qint64 revenue = -p.value(5).toLongLong();
            const qint64 writtenOff = -p.value(6).toLongLong();
            const qint64 heldLeft = price - revenue - writtenOff;
            ASSERT_GE(secondsLeft, 0) << day << "/" << step;
            ASSERT_LE(secondsLeft, bought) << day << "/" << step;
            ASSERT_GE(heldLeft, 0) << day << "/" << step;
            ASSERT_LE(heldLeft, price) << day << "/" << step;
            ASSERT_EQ(secondsLeft == 0, heldLeft == 0) << day << "/" << step;
            if (writtenOff != 0)
                ASSERT_EQ(secondsLeft, 0) << day << "/" << step;
        }
    };

    for (int day = 0; day < 30; ++day) {
        const QDate date = QDate(2027, 1, 4).addDays(day);
        t.clock.set(QDateTime(date, QTime(12, 0)));
        writeOffExpiredPackages(db(), t.clock.now());
        check(day, 0);
        for (int step = 1; step <= 4; ++step) {
            const QString member = members.at(static_cast<int>(random() % 2));
            switch (random() % 4) {
            case 0:
                ASSERT_EQ(sellPackage(member, kinds.at(static_cast<int>(random() % 3))).outcome,
                          PostedSale::Outcome::Posted);
                break;
            case 1:
            case 2: {
                const int table = 1 + static_cast<int>(random() % 2);
                const int players = 1 + static_cast<int>(random() % 2);
                QList<PlayerEntry> entries{PlayerEntry{member, QStringLiteral("A")}};
                if (players == 2)
                    entries << PlayerEntry{members.at(static_cast<int>(random() % 2)),
                                           QStringLiteral("B")};
                ASSERT_EQ(signInTable(db(), t.clock, table, entries, PendingAlarm()),
                          SignInOutcome::Stored);
                t.clock.advanceSeconds(600 + static_cast<qint64>(random() % 7200));
                const HandOff h = wholeTableHandOff(db(), t.clock.now(), table);
                const qint32 purchase = ++m_purchase;
                bringInTableTime(db(), purchase, kTill, static_cast<qint16>(table), 0,
                                 h.tableCost);
                SaleToPost s;
                s.purchaseID = purchase;
                s.till = kTill;
                s.saleTotal = saleTotalFor(h.tableCost, 0.0);
                s.paid[PaymentMethod::Cash] = s.saleTotal;
                s.takeTableTime(h);
                const PostedSale posted = postSale(db(), t.clock, s);
                ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted)
                    << posted.refusal.toStdString();
                sold << posted.transactionID;
                break;
            }
            default:
                if (!sold.isEmpty()) {
                    RefundRequest r;
                    r.transactionID = sold.takeAt(static_cast<qsizetype>(random() % sold.size()));
                    r.lines = {{1, 1.0, false}};
                    r.reason = QStringLiteral("Comped");
                    r.allowedBy = QStringLiteral("boss");
                    r.till = kTill;
                    ASSERT_EQ(postRefund(db(), t.clock, r).outcome,
                              PostedRefund::Outcome::Posted);
                }
            }
            t.clock.advanceSeconds(1800);
            check(day, step);
        }
    }
    const DayReport month = dayReport(db(), ReportPeriod::range(QDate(2027, 1, 4),
                                                                QDate(2027, 2, 5)),
                                      QDate(2027, 2, 5));
    Currency stillHeld;
    for (const QString& m : members) {
        for (const HeldPackage& p : heldPackages(db(), m))
            stillHeld += p.heldLeft;
    }
    EXPECT_EQ(month.packagesSold, month.packageHoursUsed + month.packageHoursExpired + stillHeld);
    EXPECT_GT(month.packageHoursUsed, Currency());
    EXPECT_GT(month.packageHoursExpired, Currency());
}

// Hours no one comes back for are written off too: by the floor's first summary of the day.
TEST(PackageExpiry, TheFloorsFirstSummaryOfTheDayWritesOffWhatExpired)
{
    MainScreenFixture f(2);
    fixtureMember(f.db(), kJane, QStringLiteral("Doe"), QStringLiteral("Jane"));
    AccountEntry bought;
    bought.memberID = kJane;
    bought.at = f.t.clock.now().addDays(-3);
    bought.kind = AccountEntryKind::package;
    bought.reason = QStringLiteral("Evening");
    bought.seconds = 7200;
    bought.held = money(15);
    bought.expires = f.t.clock.now().addDays(1);
    appendAccountEntry(f.db(), bought);
    f.main().buildSummary();
    EXPECT_EQ(heldPackages(f.db(), kJane).size(), 1);

    f.t.clock.advanceSeconds(2 * 24 * 3600);
    f.main().buildSummary();
    f.main().buildSummary();
    const DayReport day = dayReport(f.db(), ReportPeriod::range(f.t.clock.now().date(),
                                                                f.t.clock.now().date()),
                                    f.t.clock.now().date());
    EXPECT_EQ(day.packageHoursExpired, money(15));
    EXPECT_TRUE(heldPackages(f.db(), kJane).isEmpty());
}
