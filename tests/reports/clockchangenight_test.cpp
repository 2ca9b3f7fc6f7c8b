// A night the clock changes, played and sold through the real pricing and posting: Table Use
// and Peak Hours count the real time the table was in use, the hour lived twice both times.
#include <gtest/gtest.h>

#include "reports/peakhours.h"
#include "reports/tableuse.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "floor/signout.h"
#include "tabletime/accrual.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/testservices.h"

namespace {

// Two players at table 1 (16.00 an hour for two) from the moment given, accrued every minute
// for 7,200 real seconds, then the whole table sold.
void playTwoHoursAndSell(TestServices& t, const QDateTime& signIn)
{
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    fixturePoolTable(db, 1, {12, 16});
    t.clock.set(signIn);
    fixtureSignIn(db, t.clock, 1, 2);
    for (int minute = 0; minute < 120; ++minute) {
        t.clock.advanceSeconds(60);
        accrueTableTime(db, t.clock);
    }
    const HandOff handOff = wholeTableHandOff(db, t.clock.now(), 1);
    ASSERT_EQ(handOff.tableCost, money(32.00));
    bringInTableTime(db, 77, QStringLiteral("1"), 1, 0, handOff.tableCost);
    SaleToPost sale;
    sale.purchaseID = 77;
    sale.till = QStringLiteral("1");
    sale.saleTotal = saleTotalFor(handOff.tableCost, 0.0);
    sale.paid[PaymentMethod::Cash] = sale.saleTotal;
    sale.takeTableTime(handOff);
    ASSERT_EQ(postSale(db, t.clock, sale).outcome, PostedSale::Outcome::Posted);
}

} // namespace

TEST(ClockChangeNight, TableUseAndPeakHoursCountTheRealTime)
{
    ScopedTimeZone zone("America/New_York");
    const struct
    {
        const char* night;
        QDateTime signIn; // wall clock
        QDate day;        // the day of the sale
        std::vector<std::pair<int, qint64>> secondsByHour;
    } cases[] = {
        // The clock goes back at 02:00 to 01:00: 00:30-01:00, then hour 1 twice, to 01:30.
        {"autumn", QDateTime(QDate(2026, 11, 1), QTime(0, 30)), QDate(2026, 11, 1),
         {{0, 1800}, {1, 5400}}},
        // The clock goes forward at 02:00 to 03:00: 01:30-02:00, then 03:00 to 04:30.
        {"spring", QDateTime(QDate(2027, 3, 14), QTime(1, 30)), QDate(2027, 3, 14),
         {{1, 1800}, {3, 3600}, {4, 1800}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.night);
        TestServices t;
        playTwoHoursAndSell(t, c.signIn);
        if (::testing::Test::HasFatalFailure())
            return;
        const ReportPeriod day = ReportPeriod::around(ReportPeriod::Kind::Day, c.day);

        const TableUse use = tableUse(t.database.db(), day);
        ASSERT_EQ(use.rows.size(), 1);
        const TableUseRow& row = use.rows.first();
        EXPECT_EQ(row.playerSeconds, 2 * 7200);
        EXPECT_EQ(row.tableSeconds, 7200);
        EXPECT_EQ(row.revenue, money(32.00));
        ASSERT_TRUE(row.revenuePerTableHour.has_value());
        EXPECT_EQ(*row.revenuePerTableHour, money(16.00));

        const PeakHours peaks = peakHours(t.database.db(), day);
        std::array<qint64, 24> expected{};
        for (const auto& [hour, seconds] : c.secondsByHour)
            expected[static_cast<size_t>(hour)] = seconds;
        EXPECT_EQ(peaks.tableSecondsByHour, expected);
        EXPECT_EQ(peaks.tableSecondsByWeekday[6], 7200); // both nights are Sundays
    }
}
