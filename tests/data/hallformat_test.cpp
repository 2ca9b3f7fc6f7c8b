// The hall's way of writing and reading money, numbers, dates and times, whatever the
// desktop account's locale.
#include <gtest/gtest.h>

#include "data/hallformat.h"
#include "data/typedtext.h"
#include "settings/hallformatinput.h"
#include "ui/moneytext.h"

namespace {

// Checks how a hall's format is proposed from a locale, how it writes money, dates and times, and
// how text typed at a desk is read back under it. The tests run tables of cases, each giving a
// format, a text and the expected result. Functions that take no format use the hall format in
// force, so those tests hold a ScopedHallFormat while they call them; others are handed the format
// directly. Amounts are counted in ten-thousandths, so 72500 stands for 7.25. The last test covers
// the check of a format entered in the settings.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

// Takes the whole proposal of a locale, dates and clock included, where moneyOfLocale takes the
// money alone.
HallFormat hallOf(const QLocale& locale)
{
    return HallFormat::fromLocale(locale);
}

TEST(HallFormat, TakenFromALocaleItWritesMoneyAsThatLocaleDid)
{
    // An older file takes its desk's money customs, so none of its receipts changes.
    const QLocale locales[] = {kUs, kGerman, kFrench, QLocale(QLocale::English,
                               QLocale::UnitedKingdom), QLocale(QLocale::German,
                               QLocale::Switzerland), QLocale(QLocale::French,
                               QLocale::Switzerland)};
    // In ten-thousandths: 50 is half a cent, tried on both sides of zero, and 99950 is 9.995,
    // where rounding can carry into another digit. 12345000 is 1,234.50 and needs one group mark;
    // the last is over twelve million and needs two.
    const qint64 amounts[] = {0, 50, -50, 12345000, -12345000, 99950, 123456789012LL};
    for (const QLocale& locale : locales) {
        const HallFormat hall = HallFormat::moneyOfLocale(locale);
        // The left side writes from the hall's own fields and the right side from the locale, so a
        // field taken over wrongly shows up as a difference between the two texts.
        for (const qint64 units : amounts)
            EXPECT_EQ(hallMoneyText(Currency::fromUnits(units), hall),
                      moneyText(Currency::fromUnits(units), locale))
                << locale.name().toStdString() << " " << units;
    }
}

TEST(HallFormat, ProposedFromTheDesktopsLocale)
{
    // A default HallFormat is the US format, which is why the other tests use HallFormat() for a
    // US hall. The C locale must lead to the same one.
    EXPECT_EQ(hallOf(kUs), HallFormat());
    EXPECT_EQ(hallOf(QLocale::c()), HallFormat());

    const HallFormat german = hallOf(kGerman);
    EXPECT_EQ(german.currencyCode, QStringLiteral("EUR"));
    EXPECT_EQ(german.currencySymbol, QStringLiteral("€"));
    EXPECT_TRUE(german.symbolAfter);
    EXPECT_FALSE(german.negativeInParentheses);
    EXPECT_EQ(german.decimalSeparator, u',');
    EXPECT_EQ(german.groupSeparator, QStringLiteral("."));
    EXPECT_EQ(german.dateFormat, DateFormat::DayMonthYearDots);
    EXPECT_TRUE(german.clock24);
    // The list separator follows from the decimal mark: with a decimal comma it is a semicolon, as
    // a comma between values could not be told from the one inside 7,25. The default format, with
    // its decimal point, keeps the comma.
    EXPECT_EQ(german.listSeparator(), u';');

    const HallFormat french = hallOf(kFrench);
    EXPECT_EQ(french.dateFormat, DateFormat::DayMonthYear);
    EXPECT_TRUE(french.clock24);
    EXPECT_EQ(hallOf(QLocale(QLocale::English, QLocale::UnitedKingdom)).currencyCode,
              QStringLiteral("GBP"));

    // The money of a locale alone keeps a US hall's dates and clock.
    const HallFormat moneyOnly = HallFormat::moneyOfLocale(kGerman);
    EXPECT_EQ(moneyOnly.dateFormat, DateFormat::MonthDayYear);
    EXPECT_FALSE(moneyOnly.clock24);
    EXPECT_EQ(HallFormat().listSeparator(), u',');
}

TEST(HallFormat, DatesAndTimesInEachFormat)
{
    struct Case
    {
        DateFormat format;
        bool clock24;
        const char* date;
        const char* general;
    };
    const Case cases[] = {
        {DateFormat::MonthDayYear, false, "09/01/1976", "09/01/1976 2:05:09 PM"},
        {DateFormat::DayMonthYear, true, "01/09/1976", "01/09/1976 14:05:09"},
        {DateFormat::DayMonthYearDots, true, "01.09.1976", "01.09.1976 14:05:09"},
        {DateFormat::YearMonthDay, false, "1976-09-01", "1976-09-01 2:05:09 PM"},
    };
    // The first of September reads as a valid day in either order, so only the exact text shows a
    // swap of day and month. Five past two in the afternoon tells the two clocks apart, and the
    // nine seconds must be written for the moment to read back equal.
    const QDateTime moment(QDate(1976, 9, 1), QTime(14, 5, 9));
    for (const Case& c : cases) {
        HallFormat hall;
        hall.dateFormat = c.format;
        hall.clock24 = c.clock24;
        const ScopedHallFormat in(hall);
        EXPECT_EQ(dateText(moment.date()), QString::fromLatin1(c.date));
        EXPECT_EQ(generalDateText(moment), QString::fromLatin1(c.general));
        // The word for a date format must lead back to the same format, or a choice kept as a word
        // would come back as another one.
        EXPECT_EQ(dateFormatFromWord(dateFormatWord(c.format)), c.format);
        // What a date box shows reads back as the same day.
        EXPECT_EQ(readTypedDate(dateText(moment.date())), moment.date()) << c.date;
        EXPECT_EQ(readTypedDateTime(generalDateText(moment)), moment) << c.general;
    }
    // The format is passed in here, so nothing needs to be put in force. The 24-hour clock pads
    // the hour to 09:05, while the 12-hour clock writes 9:05 PM without a zero.
    HallFormat clock24;
    clock24.clock24 = true;
    EXPECT_EQ(hallTimeText(QTime(9, 5), false, clock24), QStringLiteral("09:05"));
    EXPECT_EQ(hallTimeText(QTime(21, 5), false, HallFormat()), QStringLiteral("9:05 PM"));
}

TEST(HallFormat, DatesTypedInTheHallsOrder)
{
    struct Case
    {
        DateFormat format;
        const char* typed;
        QDate read; // invalid: refused
    };
    // Parts are never swapped to rescue a date: 24/12/2026 in a month-first hall would need a
    // month 24 and is refused. The year-first form is also taken in the month-first hall.
    // Two-digit years land in either century, 26 as 2026 and 76 as 1976. A hall that writes dots
    // takes slashes too, but not both in one date, and 31.02.2026 is refused rather than moved
    // into March.
    const Case cases[] = {
        {DateFormat::MonthDayYear, "12/24/26", QDate(2026, 12, 24)},
        {DateFormat::MonthDayYear, "24/12/2026", QDate()},
        {DateFormat::MonthDayYear, "2026-12-24", QDate(2026, 12, 24)},
        {DateFormat::DayMonthYear, "24/12/26", QDate(2026, 12, 24)},
        {DateFormat::DayMonthYear, "12/24/2026", QDate()},
        {DateFormat::DayMonthYear, "1-9-76", QDate(1976, 9, 1)},
        {DateFormat::DayMonthYearDots, "24.12.2026", QDate(2026, 12, 24)},
        {DateFormat::DayMonthYearDots, "24/12/29", QDate(2029, 12, 24)},
        {DateFormat::DayMonthYearDots, "24.12/2026", QDate()},
        {DateFormat::DayMonthYearDots, "31.02.2026", QDate()},
        {DateFormat::YearMonthDay, "2026-12-24", QDate(2026, 12, 24)},
        {DateFormat::YearMonthDay, "12/24/2026", QDate()},
    };
    for (const Case& c : cases) {
        HallFormat hall;
        hall.dateFormat = c.format;
        const ScopedHallFormat in(hall);
        const std::optional<QDate> read = readTypedDate(QString::fromLatin1(c.typed));
        if (c.read.isValid())
            EXPECT_EQ(read, c.read) << c.typed;
        else
            EXPECT_FALSE(read) << c.typed;
    }
}

// What one typed text gives in a hall: the amount the leading reading takes (the payment,
// the count-down, the alarm), whether an amount box keeps it (the rest is cleared or
// refused), and the strict reading of prices, starting cash and rates (nothing: refused).
struct TypedCase
{
    const char* typed;
    // In ten-thousandths; 0 also stands for a text whose start gives no amount, such as "€12".
    qint64 leading;
    bool boxKeepsIt;
    std::optional<qint64> strict;
};

// Puts the hall in force, then runs the three readings on the same text, so a case shows where
// they part. "12 €" in a euro hall gives 12 to the leading reading, is not kept by an amount box
// and is taken by the strict one.
void expectReadings(const HallFormat& hall, const std::initializer_list<TypedCase>& cases)
{
    const ScopedHallFormat in(hall);
    for (const TypedCase& c : cases) {
        // The euro sign takes several bytes in UTF-8, so a Latin-1 conversion would turn it into
        // other characters.
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(leadingAmount(typed).units(), c.leading) << c.typed;
        EXPECT_EQ(!firstDisallowedAmountCharacter(typed).has_value(), c.boxKeepsIt) << c.typed;
        // Unwrapped to plain units so that a refusal compares as nullopt, distinct from an amount
        // of 0.
        const std::optional<Currency> strict = readTypedAmount(typed);
        EXPECT_EQ(strict ? std::optional<qint64>(strict->units()) : std::nullopt, c.strict)
            << c.typed;
    }
}

TEST(TypedAmounts, InAHallThatWritesACommaEitherMarkIsThePoint)
{
    // Both halls use the euro and a decimal comma, so one table serves them although their
    // grouping marks differ. A second mark brings the leading reading to 0, as in "7,2,5", while a
    // foreign character merely ends it: "7;25" gives 7.
    for (const QLocale& locale : {kGerman, kFrench}) {
        SCOPED_TRACE(locale.name().toStdString());
        expectReadings(hallOf(locale), {
            {"7,25", 72500, true, 72500},
            {"7.25", 72500, true, 72500},
            {"12000,50", 120005000, true, 120005000},
            {"1.234,50", 0, false, std::nullopt}, // no grouping: refused, never 1.234
            {"1,234.50", 0, false, std::nullopt},
            {"7,2,5", 0, false, std::nullopt},
            {"-8", -80000, false, -80000},        // a sign is no amount box's character
            {"0,005", 50, true, 50},
            {",5", 5000, true, 5000},
            {"12 €", 120000, false, 120000},
            {"€12", 0, false, std::nullopt},
            {"$12", 0, false, std::nullopt},
            {"7;25", 70000, false, std::nullopt},
        });
    }
}

TEST(TypedAmounts, AUsHallReadsAsItAlwaysDid)
{
    // Here the comma only groups. The leading reading stops at it, so "1,234.50" gives 1, while
    // the strict reading gives 1234.50. The strict reading still refuses "7,25", where the comma
    // does not set off three digits, and "12 €", whose symbol is not this hall's.
    expectReadings(HallFormat(), {
        {"7,25", 70000, false, std::nullopt},
        {"7.25", 72500, true, 72500},
        {"12000.50", 120005000, true, 120005000},
        {"1,234.50", 10000, false, 12345000},
        {"$1,234.50", 0, false, 12345000},
        {"1.234.50", 12340, false, std::nullopt},
        {"-8", -80000, false, -80000},
        {"0.005", 50, true, 50},
        {"12 €", 120000, false, std::nullopt},
    });
}

TEST(TypedAmounts, NumbersAndShownPlainNumbersFollowTheHall)
{
    // Numbers that are not money follow the same decimal comma. The whole-number reading drops the
    // fraction of "12,5", the leading one stops before the percent sign, and the plain text of
    // 75000 units is "7,5", without symbol or padding zeros. The money text has a no-break space
    // before the euro sign, so an ordinary space there would not match.
    const ScopedHallFormat in(hallOf(kGerman));
    EXPECT_EQ(readTypedNumber(QStringLiteral("7,25")), 7.25);
    EXPECT_EQ(readTypedInteger(QStringLiteral("12,5"), 0, 100), 12);
    EXPECT_EQ(leadingNumber(QStringLiteral("19,5 %")), 19.5);
    EXPECT_EQ(plainNumberText(Currency::fromUnits(75000)), QStringLiteral("7,5"));
    EXPECT_EQ(hallNumberText(19.25, hallFormat()), QStringLiteral("19,25"));
    EXPECT_EQ(moneyText(Currency::fromUnits(-12345000)), QStringLiteral("-1.234,50\u00A0€"));
}

TEST(HallFormatCheck, RefusesWhatAReceiptCannotShow)
{
    struct Case
    {
        const char* code;
        const char* symbol;
        QChar point;
        const char* group;
        const char* field; // empty: taken
    };
    // A code is three letters in either case, so "eur" passes while "EURO" and "E1R" do not. "Fr."
    // is refused where the decimal mark is a point, yet "CHF" is accepted as a symbol. The last
    // case uses a comma both for decimals and for groups, and the group box is the one named.
    const Case cases[] = {
        {"eur", "€", u',', ".", ""},
        {"EURO", "€", u',', ".", "txtCurrencyCode"},
        {"E1R", "€", u',', ".", "txtCurrencyCode"},
        {"CHF", "Fr.", u'.', "'", "txtCurrencySymbol"},
        {"CHF", "CHF", u'.', "'", ""},
        {"USD", "", u'.', ",", "txtCurrencySymbol"},
        {"USD", "US$12", u'.', ",", "txtCurrencySymbol"},
        {"EUR", "€", u',', ",", "cboGroupSeparator"},
    };
    for (const Case& c : cases) {
        // Code and symbol go in as typed text, apart from the chosen format; only the two
        // separators of that format vary, and the rest stays at its defaults.
        HallFormatInput in{QString::fromUtf8(c.code), QString::fromUtf8(c.symbol), HallFormat()};
        in.chosen.decimalSeparator = c.point;
        in.chosen.groupSeparator = QString::fromUtf8(c.group);
        const HallFormatCheck check = checkHallFormat(in);
        EXPECT_EQ(check.field, QString::fromLatin1(c.field)) << c.code << " " << c.symbol;
        // A format comes back just when no field is named, so a caller never gets both a complaint
        // and a format to use.
        EXPECT_EQ(check.format.has_value(), *c.field == '\0');
        // The code is raised to capitals on the way: "eur" comes back as "EUR".
        if (check.format)
            EXPECT_EQ(check.format->currencyCode, QString::fromUtf8(c.code).toUpper());
    }
}

} // namespace
