// Which rule is in force, and where a running interval is cut, as a table of evenings.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "tests/support/scopedtimezone.h"
#include "tabletime/rateperiods.h"

namespace {

// One bit per weekday from Monday up, so days combine with | and 127 is the whole week.
constexpr int kMon = 1, kTue = 2, kWed = 4, kThu = 8, kFri = 16, kSat = 32, kSun = 64;

// Fills only the name, days and hours. Dates, tables, members-only and prices keep their defaults,
// and the tests below rely on those meaning no date limit and all tables.
RatePeriod rule(const char* name, int days, QTime start, QTime end)
{
    RatePeriod p;
    p.name = QString::fromLatin1(name);
    p.weekdays = days;
    p.start = start;
    p.end = end;
    return p;
}

// A local moment of the test's zone. 2026-12-25 is a Friday.
QDateTime at(int month, int day, int hour, int minute = 0, int year = 2026)
{
    // Built in the process's local time, so a ScopedTimeZone has to be in place before this is
    // called.
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Pieces as "HH:mm-HH:mm name" in the wall-clock time of their start and end.
QStringList described(const RateBook& book, const QList<PricedPiece>& pieces)
{
    QStringList out;
    for (const PricedPiece& p : pieces) {
        // Only the clock time is printed, so a date or an offset change is lost: a piece of 24
        // hours reads "00:00-00:00". That is why the tests check lengths in seconds as well.
        const auto local = [](qint64 s) {
            return QDateTime::fromSecsSinceEpoch(s, Qt::LocalTime).toString(QStringLiteral("HH:mm"));
        };
        // A period is an index into the book's list and 0 is its first rule, so only a negative
        // one stands for the table's own rates.
        out << local(p.from) + u'-' + local(p.to) + u' '
                   + (p.period < 0 ? QStringLiteral("own") : book.periods().at(p.period).name);
    }
    return out;
}

qint64 totalSeconds(const QList<PricedPiece>& pieces)
{
    // Adds real seconds, so a missing or doubled stretch that the printed times hide still shows
    // in the total.
    qint64 s = 0;
    for (const PricedPiece& p : pieces)
        s += p.to - p.from;
    return s;
}

} // namespace

TEST(RatePeriods, AnEveningIsCutWhereTheRuleInForceChanges)
{
    ScopedTimeZone zone("UTC");
    RatePeriod happy = rule("Happy", kMon | kTue | kWed | kThu | kFri, QTime(16, 0), QTime(18, 0));
    // The end is earlier than the start, so the rule runs over midnight. The weekday is that of
    // its start: Friday 22:00 to Saturday 02:00.
    RatePeriod late = rule("Late", kFri, QTime(22, 0), QTime(2, 0));
    // Lies wholly inside Evening, so the order of the list decides: listed first it splits Evening
    // in two, listed second it never shows.
    RatePeriod peak = rule("Peak", kFri | kSat, QTime(18, 0), QTime(20, 0));
    RatePeriod evening = rule("Evening", kFri | kSat, QTime(17, 0), QTime(22, 0));
    RatePeriod xmas = rule("Xmas", 127, QTime(10, 0), QTime(12, 0));
    // The last date is itself covered: 12-26 still gets 10:00-12:00, while 12-24 and 12-27 get
    // nothing.
    xmas.firstDate = QDate(2026, 12, 25);
    xmas.lastDate = QDate(2026, 12, 26);
    // Equal start and end, as the opening hours read them: a whole day from the start.
    RatePeriod fridays = rule("Fridays", kFri, QTime(0, 0), QTime(0, 0));
    // Runs from Friday 18:00 to Saturday 18:00, though only Friday is among its days.
    RatePeriod fridayNight = rule("Night", kFri, QTime(18, 0), QTime(18, 0));
    RatePeriod table5 = rule("Five", 127, QTime(9, 0), QTime(23, 0));
    // The table list counts once this is false: table 5 gets the rule and table 4 does not.
    table5.allTables = false;
    table5.tables = {5};

    const struct Case
    {
        const char* what;
        // In order of precedence, as the book takes them.
        QList<RatePeriod> rules;
        QDateTime from, to;
        int tableNo;
        QStringList pieces;
    } cases[] = {
        {"no rule: one piece at the table's own rates", {}, at(12, 25, 15, 30), at(12, 25, 16, 30),
         1, {"15:30-16:30 own"}},
        {"a rule starts mid-session", {happy}, at(12, 25, 15, 30), at(12, 25, 16, 30), 1,
         {"15:30-16:00 own", "16:00-16:30 Happy"}},
        {"a rule ends mid-session", {happy}, at(12, 25, 17, 30), at(12, 25, 18, 30), 1,
         {"17:30-18:00 Happy", "18:00-18:30 own"}},
        {"across midnight: the small hours belong to Friday's rule", {late}, at(12, 25, 21, 0),
         at(12, 26, 3, 0), 1, {"21:00-22:00 own", "22:00-02:00 Late", "02:00-03:00 own"}},
        {"Thursday night's small hours are not Friday's", {late}, at(12, 24, 23, 0),
         at(12, 25, 1, 0), 1, {"23:00-01:00 own"}},
        {"the rule listed first wins where two overlap", {peak, evening}, at(12, 25, 16, 0),
         at(12, 25, 23, 0), 1,
         {"16:00-17:00 own", "17:00-18:00 Evening", "18:00-20:00 Peak", "20:00-22:00 Evening",
          "22:00-23:00 own"}},
        {"listed the other way round, the longer rule covers all", {evening, peak},
         at(12, 25, 16, 0), at(12, 25, 23, 0), 1,
         {"16:00-17:00 own", "17:00-22:00 Evening", "22:00-23:00 own"}},
        {"before its first date", {xmas}, at(12, 24, 9, 0), at(12, 24, 13, 0), 1,
         {"09:00-13:00 own"}},
        {"within its dates", {xmas}, at(12, 26, 9, 0), at(12, 26, 13, 0), 1,
         {"09:00-10:00 own", "10:00-12:00 Xmas", "12:00-13:00 own"}},
        {"after its last date", {xmas}, at(12, 27, 9, 0), at(12, 27, 13, 0), 1,
         {"09:00-13:00 own"}},
        {"a table the rule does not cover", {table5}, at(12, 25, 8, 0), at(12, 25, 10, 0), 4,
         {"08:00-10:00 own"}},
        {"a table the rule covers", {table5}, at(12, 25, 8, 0), at(12, 25, 10, 0), 5,
         {"08:00-09:00 own", "09:00-10:00 Five"}},
        {"equal times at midnight: the whole of its day", {fridays}, at(12, 24, 23, 0),
         at(12, 26, 1, 0), 1, {"23:00-00:00 own", "00:00-00:00 Fridays", "00:00-01:00 own"}},
        {"equal times at 18:00: a day from the start", {fridayNight}, at(12, 25, 17, 0),
         at(12, 26, 19, 0), 1, {"17:00-18:00 own", "18:00-18:00 Night", "18:00-19:00 own"}},
        {"a whole day and night", {happy, late}, at(12, 25, 12, 0), at(12, 26, 12, 0), 1,
         {"12:00-16:00 own", "16:00-18:00 Happy", "18:00-22:00 own", "22:00-02:00 Late",
          "02:00-12:00 own"}},
    };
    for (const Case& c : cases) {
        const RateBook book(c.rules);
        const QList<PricedPiece> pieces = book.pieces(c.tableNo, false, c.from, c.to);
        EXPECT_EQ(described(book, pieces), c.pieces) << c.what;
        // For the 18:00 to 18:00 rule this is 3600 + 86400 + 3600 = 93600 seconds, the 26 hours
        // from Friday 17:00 to Saturday 19:00.
        EXPECT_EQ(totalSeconds(pieces), c.from.secsTo(c.to)) << c.what;
    }
}

TEST(RatePeriods, AMembersOnlyRuleAppliesToMembersAlone)
{
    ScopedTimeZone zone("UTC");
    RatePeriod members = rule("Members", 127, QTime(0, 0), QTime(23, 59));
    members.membersOnly = true;
    const RateBook book({members});
    EXPECT_TRUE(book.membersMatter(1));
    // The answer is the rule's place in the list, 0 here, or -1 when none applies, as for the
    // non-member at the same moment.
    EXPECT_EQ(book.inForce(1, true, at(12, 25, 20, 0)), 0);
    EXPECT_EQ(book.inForce(1, false, at(12, 25, 20, 0)), -1);
    EXPECT_FALSE(RateBook({rule("All", 127, QTime(1, 0), QTime(2, 0))}).membersMatter(1));
}

TEST(RatePeriods, APercentageRuleTakesItsShareOfEachOwnRateToTheUnit)
{
    // The hours play no part here: rateFor is given a head-count and the table's own rate, not a
    // moment.
    RatePeriod p = rule("Quiet", 127, QTime(1, 0), QTime(2, 0));
    p.usePercent = true;
    const struct
    {
        int percent;
        // Units are ten-thousandths: 120000 is 12.00, and 75% of it is 90000, or 9.00. Exact
        // halves go to the even unit: 50% of 3 is 1.5 and gives 2, 50% of 1 is 0.5 and gives 0.
        qint64 own, expected; // units
    } cases[] = {
        {75, 120000, 90000}, {100, 123457, 123457}, {0, 90000, 0},   {1000, 80000, 800000},
        {50, 3, 2},          {50, 1, 0},            {150, 33333, 50000}, // 49999.5 -> even
    };
    for (const auto& c : cases) {
        p.percent = c.percent;
        EXPECT_EQ(p.rateFor(2, Currency::fromUnits(c.own)).units(), c.expected)
            << c.percent << "% of " << c.own;
    }
    RatePeriod own = rule("Own", 127, QTime(1, 0), QTime(2, 0));
    // Without usePercent the rates are indexed by head-count, so the table's own 99 is ignored for
    // three players.
    own.rates[3] = Currency::fromWhole(15);
    EXPECT_EQ(own.rateFor(3, Currency::fromWhole(99)), Currency::fromWhole(15));
    // Head-counts outside 1 to 9 have no rate of their own and come to zero, not to the 99 passed
    // in.
    EXPECT_EQ(own.rateFor(0, Currency::fromWhole(99)), Currency());
    EXPECT_EQ(own.rateFor(10, Currency::fromWhole(99)), Currency());
}

// The wall clock decides: a rule whose end the spring change skips ends at the change; one
// inside the hour the autumn change repeats is in force in both readings of that hour.
TEST(RatePeriods, TheClockChangeInsideARule)
{
    ScopedTimeZone zone("America/New_York");
    // Moments are given in UTC because a local time can name two moments, or none, on the days the
    // clocks change.
    const auto utc = [](int month, int day, int hour, int minute = 0) {
        return QDateTime(QDate(2027, month, day), QTime(hour, minute), Qt::UTC);
    };
    {
        // 2027-03-14: 02:00 EST becomes 03:00 EDT (07:00 UTC).
        const RateBook book({rule("Night", kSun, QTime(1, 0), QTime(2, 30))});
        const QList<PricedPiece> pieces = book.pieces(1, false, utc(3, 14, 5, 30),  // 00:30 EST
                                                      utc(3, 14, 8, 0));           // 04:00 EDT
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ(described(book, pieces),
                  (QStringList{"00:30-01:00 own", "01:00-03:00 Night", "03:00-04:00 own"}));
        // Stops the test here if the count is wrong, since pieces[1] is read next.
        ASSERT_EQ(pieces.size(), 3);
        EXPECT_EQ(pieces[1].to - pieces[1].from, 3600); // one real hour of the rule
        EXPECT_EQ(totalSeconds(pieces), 9000);
    }
    {
        // 2027-11-07: 02:00 EDT becomes 01:00 EST (06:00 UTC); 01:00-01:30 comes twice.
        const RateBook book({rule("Night", kSun, QTime(1, 0), QTime(1, 30))});
        const QList<PricedPiece> pieces = book.pieces(1, false, utc(11, 7, 4, 30), // 00:30 EDT
                                                      utc(11, 7, 7, 30));          // 02:30 EST
        // The third piece seems to run backwards: it goes from 01:30 EDT (05:30 UTC) to 01:00 EST
        // (06:00 UTC), half an hour of real time.
        EXPECT_EQ(described(book, pieces),
                  (QStringList{"00:30-01:00 own", "01:00-01:30 Night", "01:30-01:00 own",
                               "01:00-01:30 Night", "01:30-02:30 own"}));
        EXPECT_EQ(totalSeconds(pieces), 3 * 3600);
    }
    {
        // Across midnight and the autumn change: Saturday night's rule runs to 03:00 on the
        // Sunday wall clock, an hour more of real time than it reads.
        const RateBook book({rule("Sat", kSat, QTime(22, 0), QTime(3, 0))});
        const QList<PricedPiece> pieces = book.pieces(1, false, utc(11, 7, 1, 0), // 21:00 EDT Sat
                                                      utc(11, 7, 9, 0));          // 04:00 EST
        ASSERT_EQ(pieces.size(), 3);
        // From 22:00 EDT (02:00 UTC) to 03:00 EST (08:00 UTC) is six hours, where the wall clock
        // suggests five.
        EXPECT_EQ(pieces[1].to - pieces[1].from, 6 * 3600);
    }
}

TEST(RatePeriods, TimesOfDayAreReadAsTheFileHoldsThem)
{
    EXPECT_EQ(timeOfDayFromText(QStringLiteral("07:05")), QTime(7, 5));
    EXPECT_EQ(timeOfDayText(QTime(23, 59)), QStringLiteral("23:59"));
    // Hours and minutes need two digits each. The last entry has the right length and a colon in
    // place, so checking those alone would let it through.
    for (const char* bad : {"7:05", "24:00", "12:60", "1205", "", "ab:cd", "12:5 "})
        EXPECT_FALSE(timeOfDayFromText(QLatin1String(bad)).isValid()) << bad;
}
