// Days in the reports and the sales journal are business days: after a 16:00-02:00 evening
// the sales up to 02:00 are that evening's, and the next day begins there.
#include <gtest/gtest.h>

#include "core/businessday.h"
#include "journal/salesjournal.h"
#include "reports/dayreport.h"
#include "reports/tableuse.h"
#include "tests/reports/historyfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// 2026-12-25 is a Friday.
class BusinessDay : public ::testing::Test
{
protected:
    // The update has no WHERE, so all weekdays get the same hours and none stays closed. A test
    // can then work out any day's limits from these two times.
    void setHours(const char* opens, const char* closes)
    {
        db().write(QStringLiteral("UPDATE tblOpeningHours SET opens = ?, closes = ?, closed = 0"),
                   {QString::fromLatin1(opens), QString::fromLatin1(closes)});
    }
    // One line paid exactly in cash and without tax, so the sale's total is the amount given.
    void sale(const char* at, double amount)
    {
        FixtureSale s;
        s.at = QString::fromLatin1(at);
        s.lines << FixtureLine{QStringLiteral("C1"), 1, money(amount)};
        s.cash = money(amount);
        writeFixtureSale(db(), s);
    }
    Database& db() { return t.db(); }
    static ReportPeriod day(int month, int d)
    {
        return ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, month, d));
    }
    // The test framework builds a new fixture object for each test, so sales and hours written by
    // one test are not seen by another.
    TestDatabase t;
};

} // namespace

TEST_F(BusinessDay, ASaleAfterMidnightIsInTheEveningsDayItsWeekAndItsJournal)
{
    setHours("16:00", "02:00");
    sale("2026-12-25 20:00:00", 5.00);  // Friday evening
    sale("2026-12-26 01:00:00", 2.00);  // still Friday's
    sale("2026-12-26 02:00:00", 3.00);  // Saturday's first moment
    sale("2026-12-21 01:30:00", 7.00);  // Monday 01:30: Sunday 12-20's, the week before
    sale("2026-12-28 01:59:59", 11.00); // Monday 01:59: Sunday 12-27's, in the week

    // The count and the total together tell which sales were taken: 7.00 from two sales is 5.00
    // and 2.00, while 7.00 from one is the early Monday sale. The week adds 5.00, 2.00, 3.00 and
    // 11.00 to 21.00 and leaves that Monday sale to 12/20.
    const struct
    {
        ReportPeriod period;
        int sales;
        double total;
        const char* heading;
    } cases[] = {
        {day(12, 25), 2, 7.00, "Friday 12/25/2026, 02:00 to 02:00"},
        {day(12, 26), 1, 3.00, "Saturday 12/26/2026, 02:00 to 02:00"},
        {ReportPeriod::around(ReportPeriod::Kind::Week, QDate(2026, 12, 25)), 4, 21.00,
         "12/21/2026 - 12/27/2026, 02:00 to 02:00"},
        {ReportPeriod::range(QDate(2026, 12, 20), QDate(2026, 12, 20)), 1, 7.00,
         "Sunday 12/20/2026, 02:00 to 02:00"},
    };
    for (const auto& c : cases) {
        const DayReport r = dayReport(db(), c.period, QDate(2027, 1, 1));
        EXPECT_EQ(r.sales, c.sales) << c.heading;
        EXPECT_EQ(r.total, money(c.total)) << c.heading;
        // The periods in the table are built from dates alone, without the database, so the hours
        // in the heading must have been added by the report.
        EXPECT_EQ(r.period.text(), QString::fromLatin1(c.heading));
    }

    // The journal has to draw the same line as the reports: 01:00 on the 26th is listed under the
    // 25th, ahead of the sale at 20:00, and the 26th keeps just the sale at 02:00.
    QList<qint64> friday;
    for (const JournalEntry& e : journalForDay(db(), QDate(2026, 12, 25)))
        friday << e.total.cents();
    EXPECT_EQ(friday, (QList<qint64>{200, 500})); // newest first
    EXPECT_EQ(journalForDay(db(), QDate(2026, 12, 26)).size(), 1);
}

// Occupancy sets the table time of the business day against that day's opening hours.
TEST_F(BusinessDay, OccupancyDividesByTheSameDaysOpeningHours)
{
    setHours("16:00", "02:00");
    fixturePoolTable(db(), 1);
    FixtureSale s;
    // Posted at 01:30 on the 26th, before the 02:00 close, so both the sale and its step from
    // 21:30 belong to Friday the 25th.
    s.at = QStringLiteral("2026-12-26 01:30:00");
    s.table = 1;
    s.lines << FixtureLine{QStringLiteral("Table 1 Table Time"), 1, money(40.00), true};
    s.steps << FixtureStep{1, QStringLiteral("2026-12-25 21:30:00"),
                           QStringLiteral("2026-12-26 01:30:00"), 4 * 3600, money(40.00)};
    s.cash = money(40.00);
    writeFixtureSale(db(), s);
    const TableUse use = tableUse(db(), day(12, 25));
    // 16:00 to 02:00 is 10 hours, and the 4 hours played give 4 / 10 = 0.4. Counted by calendar
    // day, the play would be split at midnight into 2.5 and 1.5 hours.
    EXPECT_EQ(use.openSeconds, 10 * 3600);
    ASSERT_EQ(use.rows.size(), 1);
    EXPECT_EQ(use.rows.first().tableSeconds, 4 * 3600);
    ASSERT_TRUE(use.rows.first().occupancy.has_value());
    EXPECT_DOUBLE_EQ(*use.rows.first().occupancy, 0.4);
    // The table still has a row on the unused day, with no seconds, and none of Friday's play
    // after midnight leaks into it.
    EXPECT_TRUE(tableUse(db(), day(12, 26)).rows.first().tableSeconds == 0);
}

// A day that closes before midnight, or is open round the clock, is a calendar day; a closed
// day does not run past midnight whatever its hours say.
TEST_F(BusinessDay, OtherDaysRunFromMidnightToMidnight)
{
    // Index i holds weekday i + 1 with Monday as 1, the way QDate numbers them, so Thursday is at
    // index 3.
    const std::array<OpeningHours, 7> late = [] {
        std::array<OpeningHours, 7> h;
        for (int i = 0; i < 7; ++i)
            h[static_cast<size_t>(i)] = {i + 1, QStringLiteral("16:00"), QStringLiteral("02:00"),
                                         false};
        return h;
    }();
    // The day before sets where Friday begins. With Thursday closed there is no late evening to
    // finish, so Friday starts at 00:00, but it still ends at its own 02:00 close.
    std::array<OpeningHours, 7> thursdayClosed = late;
    thursdayClosed[3].closed = true;
    std::array<OpeningHours, 7> evenings = late;
    for (OpeningHours& h : evenings)
        h.closes = QStringLiteral("23:00");
    // Left at the default hours, which the last case takes as open round the clock.
    const std::array<OpeningHours, 7> roundTheClock{};
    const QDate friday(2026, 12, 25);
    const struct
    {
        const char* what;
        // A reference, so the arrays above must live as long as this table of cases.
        const std::array<OpeningHours, 7>& hours;
        const char* from;
        const char* to;
    } cases[] = {
        {"past midnight", late, "2026-12-25 02:00:00", "2026-12-26 02:00:00"},
        {"the day before closed", thursdayClosed, "2026-12-25 00:00:00", "2026-12-26 02:00:00"},
        {"closing before midnight", evenings, "2026-12-25 00:00:00", "2026-12-26 00:00:00"},
        {"round the clock", roundTheClock, "2026-12-25 00:00:00", "2026-12-26 00:00:00"},
    };
    for (const auto& c : cases) {
        // First and last day are the same, so the result is the span of one business day.
        const BusinessDays days = businessDays(friday, friday, c.hours);
        EXPECT_EQ(days.from, QString::fromLatin1(c.from)) << c.what;
        EXPECT_EQ(days.to, QString::fromLatin1(c.to)) << c.what;
    }
    // The start of a day belongs to it and the end does not: 01:59:59 is still Friday's, 02:00:00
    // is Saturday's.
    EXPECT_EQ(businessDateOf(QDate(2026, 12, 26), QTime(1, 59, 59), late), friday);
    EXPECT_EQ(businessDateOf(QDate(2026, 12, 26), QTime(2, 0), late), QDate(2026, 12, 26));
    // When the business day is the calendar day, the period's text carries no hours, unlike the
    // headings in the first test.
    EXPECT_EQ(inBusinessDays(ReportPeriod::around(ReportPeriod::Kind::Day, friday), evenings)
                  .text(),
              QStringLiteral("12/25/2026"));
}
