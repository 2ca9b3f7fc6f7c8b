/*
 * Checks the fixed-point money type, which counts whole ten-thousandths in a 64-bit integer, and
 * the functions that turn text into amounts, numbers and dates. Two kinds of reader are
 * contrasted: the leading ones take the number a text starts with and ignore the rest, while the
 * typed ones refuse a text that is not wholly valid. Most tests walk a table of inputs and
 * expected results, with the input in the failure message. The last two cover multiplying and
 * dividing an amount with one rounding, first its modes and steps, then its limits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "data/currency.h"
#include "data/typedtext.h"

// The value is scaled by 10,000 and rounded once, a tie going to the even neighbour. For example
// (2.25 / 3600) * 45 is 0.028125, or 281.25 units, which gives 281.
TEST(Currency, RoundsFromDoubleHalfToEven)
{
    struct Case
    {
        double value;
        std::int64_t units;
    };
    const Case cases[] = {
        {0.00125, 12},     // 12.5 ten-thousandths: tie goes to the even 12
        {0.00135, 14},     // 13.5 -> 14
        {-0.00125, -12},
        {8.0 / 2, 40000},
        {10.0 / 3, 33333},
        {(4.0 / 3600) * 60, 667},
        {(3.3333 / 3600) * 3600, 33333},
        {(2.25 / 3600) * 45, 281},
        {1234.5, 12345000},
        {0.0, 0},
        {-7.00005, -70000}, // the double just below -7.00005 rounds to -7.0000
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::roundFromDouble(c.value).units(), c.units) << c.value;
}

TEST(Currency, SumsAreExactAndHugeValuesAreRefused)
{
    // The sum relies on a default-constructed amount being zero. Ten additions of 1000 units make
    // exactly 10000; adding the double 0.1 ten times would miss 1.
    Currency total;
    for (int i = 0; i < 10; ++i)
        total += Currency::fromUnits(1000); // ten times 0.1
    EXPECT_EQ(total, Currency::fromWhole(1));
    // Neither value has a 64-bit count of units, so both must throw instead of yielding an
    // arbitrary integer.
    EXPECT_THROW(Currency::roundFromDouble(1e300), std::range_error);
    EXPECT_THROW(Currency::roundFromDouble(std::nan("")), std::range_error);
}

// Spaces are skipped even inside the number, so "1 2" reads as 12 and "- 3" as -3. A letter, a
// currency sign or a second decimal point ends it, so "1e3" is 1, not 1000, and a text with no
// digits before that end gives 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 0},      {"12abc", 12},   {"  7.5", 7.5},
        {"5.", 5},        {".25", 0.25},   {"-3", -3},      {"- 3", -3},
        {"1e3", 1},       {"1.2.3", 1.2},  {"$5", 0},       {"0007", 7},
        {"1 2", 12},      {"+4", 4},       {"-.5x", -0.5},  {"-", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LeadingNumber, AmountKeepsFourDecimalsExactly)
{
    // 12.34565 is 123456.5 units and 12.34575 is 123457.5, so ties to even move one down and the
    // other up. The third text lies just past the tie and must go up to 123457.
    EXPECT_EQ(leadingAmount(QStringLiteral("12.34565")).units(), 123456); // tie to even
    EXPECT_EQ(leadingAmount(QStringLiteral("12.34575")).units(), 123458);
    EXPECT_EQ(leadingAmount(QStringLiteral("12.345651")).units(), 123457);
    EXPECT_EQ(leadingAmount(QStringLiteral("0.1")).units(), 1000);
    EXPECT_EQ(leadingAmount(QStringLiteral("x")).units(), 0);
    // An amount too large for the type stops at the maximum here, whereas
    // Currency::roundFromDouble throws.
    EXPECT_EQ(leadingAmount(QStringLiteral("99999999999999999999")).units(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(leadingInt32(QStringLiteral("12x")), 12);
    // One past the largest 32-bit value gives no result instead of wrapping or stopping at the
    // limit. Empty text gives none either, unlike leadingAmount, which turns "x" into 0.
    EXPECT_EQ(leadingInt32(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(leadingInt32(QStringLiteral("")), std::nullopt);
}

// The whole text must be an amount: "12abc" and "1e3" are refused here though leadingNumber reads
// 12 and 1 from them. Commas must separate groups of three digits, so "1,23" is refused, and the
// minus may stand on either side of the dollar sign.
TEST(TypedText, AmountsAsTheScreenShowsThem)
{
    struct Case
    {
        const char* text;
        std::optional<std::int64_t> units;
    };
    const Case cases[] = {
        {"$1,234.50", 12345000}, {"5.", 50000},   {" 7.5 ", 75000},  {"-$2.00", -20000},
        {"$-2", -20000},         {"0", 0},        {".5", 5000},      {"1e3", std::nullopt},
        {"12abc", std::nullopt}, {"", std::nullopt}, {"1,23", std::nullopt},
        {"$", std::nullopt},     {"--1", std::nullopt}, {"1,234,567", 12345670000},
    };
    for (const Case& c : cases) {
        const auto v = readTypedAmount(QString::fromUtf8(c.text));
        // The fallback of -1 unit is expected by no case, so an amount wrongly refused shows up as
        // a mismatch, even where 0 is expected.
        if (c.units)
            EXPECT_EQ(v.value_or(Currency::fromUnits(-1)).units(), *c.units) << c.text;
        else
            EXPECT_FALSE(v.has_value()) << c.text;
    }
    // The bounds are inclusive: 32767 is accepted and the next integer is refused.
    EXPECT_EQ(readTypedInteger(QStringLiteral("32767"), -32768, 32767), 32767);
    EXPECT_EQ(readTypedInteger(QStringLiteral("32768"), -32768, 32767), std::nullopt);
}

// Slashed dates put the month first. Two-digit years from 00 to 29 fall in the 2000s and 30 starts
// the 1900s, so 12/31/29 is 2029 and 01/01/30 is 1930. Three-digit years are refused.
TEST(TypedText, DatesAreRealCalendarDates)
{
    struct Case
    {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"09/01/76", QDate(1976, 9, 1)},  {"9/1/1976", QDate(1976, 9, 1)},
        {"01/01/00", QDate(2000, 1, 1)},  {"12/31/29", QDate(2029, 12, 31)},
        {"01/01/30", QDate(1930, 1, 1)},  {"2024-02-29", QDate(2024, 2, 29)},
        {"02/29/2024", QDate(2024, 2, 29)}, {"02/30/76", QDate()},
        {"02/29/2023", QDate()},          {"13/01/76", QDate()},
        {"abc", QDate()},                 {"", QDate()},
        {"1/2/345", QDate()},             {"09-01-76", QDate(1976, 9, 1)},
    };
    for (const Case& c : cases) {
        const auto d = readTypedDate(QString::fromUtf8(c.text));
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
    }
    EXPECT_EQ(dateText(QDate(1976, 9, 1)), QStringLiteral("09/01/1976"));
    EXPECT_EQ(generalDateText(QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9))),
              QStringLiteral("12/22/2026 2:05:09 PM"));
}

TEST(TypedText, ElapsedSecondsAreNeverNegative)
{
    const QDateTime a(QDate(2026, 1, 1), QTime(10, 0, 0));
    EXPECT_EQ(elapsedSeconds(a, a.addSecs(90)), 90);
    // An end before its start, as when a clock is set back, counts as 0, and so does an invalid
    // start time.
    EXPECT_EQ(elapsedSeconds(a.addSecs(90), a), 0);
    EXPECT_EQ(elapsedSeconds(QDateTime(), a), 0);
}

TEST(CurrencyMulDiv, RoundsOnceInTheNamedModeToTheNamedStep)
{
    using R = Currency::Rounding;
    using S = Currency::Step;
    struct Case
    {
        std::int64_t a; // ten-thousandths
        std::int64_t b, c;
        R rounding;
        // A step is its size in ten-thousandths, so S{500} rounds to 0.05: 1250 is 2.5 steps and
        // goes to 1500, while 1249 goes to 1000. Rounding must happen once: 24999 to the whole
        // unit is 20000, but going through cents first would make it 25000 and then 30000.
        S step;
        std::int64_t units;
    };
    const Case cases[] = {
        // 0.125 exactly, to the cent, in every mode and both signs
        {1250, 1, 1, R::HalfAwayFromZero, S::Cent, 1300},
        {-1250, 1, 1, R::HalfAwayFromZero, S::Cent, -1300},
        {1250, 1, 1, R::HalfToEven, S::Cent, 1200},
        {1350, 1, 1, R::HalfToEven, S::Cent, 1400},
        {-1250, 1, 1, R::HalfToEven, S::Cent, -1200},
        {1299, 1, 1, R::TowardZero, S::Cent, 1200},
        {-1299, 1, 1, R::TowardZero, S::Cent, -1200},
        {1201, 1, 1, R::AwayFromZero, S::Cent, 1300},
        {-1201, 1, 1, R::AwayFromZero, S::Cent, -1300},
        {1200, 1, 1, R::AwayFromZero, S::Cent, 1200}, // no remainder, no step
        // the sign comes from the quotient, whichever operand carries it
        {1250, -1, 1, R::HalfAwayFromZero, S::Cent, -1300},
        {1250, 1, -1, R::HalfAwayFromZero, S::Cent, -1300},
        {-1250, -1, 1, R::HalfAwayFromZero, S::Cent, 1300},
        // an hourly share over seconds, to the ten-thousandth: 4.00/h for 60 s and 90 s
        {40000, 60, 3600, R::HalfToEven, S::TenThousandth, 667},
        {40000, 90, 3600, R::HalfToEven, S::TenThousandth, 1000},
        // 10.00 among 3, and a tie at the ten-thousandth: 0.0001 / 2
        {100000, 1, 3, R::HalfToEven, S::TenThousandth, 33333},
        {1, 1, 2, R::HalfToEven, S::TenThousandth, 0},
        {3, 1, 2, R::HalfToEven, S::TenThousandth, 2},
        {1, 1, 2, R::HalfAwayFromZero, S::TenThousandth, 1},
        // other steps: whole units and nickels
        {25000, 1, 1, R::HalfAwayFromZero, S::Whole, 30000},
        {24999, 1, 1, R::HalfAwayFromZero, S::Whole, 20000},
        {1249, 1, 1, R::HalfAwayFromZero, S{500}, 1000},
        {1250, 1, 1, R::HalfAwayFromZero, S{500}, 1500},
        {0, 7, 3, R::AwayFromZero, S::Cent, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::mulDiv(Currency::fromUnits(c.a), c.b, c.c, c.rounding, c.step).units(),
                  c.units)
            << c.a << " x " << c.b << " / " << c.c << " mode " << static_cast<int>(c.rounding)
            << " step " << static_cast<std::int64_t>(c.step);
}

TEST(CurrencyMulDiv, WideProductsAreExactAndWhatDoesNotFitIsRefused)
{
    using R = Currency::Rounding;
    using S = Currency::Step;
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The product overflows 64 bits but the quotient fits: nothing is lost on the way.
    EXPECT_EQ(Currency::mulDiv(Currency::fromUnits(max), 3, 3, R::HalfToEven, S::TenThousandth)
                  .units(),
              max);
    // Rounding toward zero would expose any loss in the wide product, since a quotient even
    // slightly too small would come out as max - 2.
    EXPECT_EQ(Currency::mulDiv(Currency::fromUnits(max - 1), max, max, R::TowardZero,
                               S::TenThousandth)
                  .units(),
              max - 1);
    // Here the result itself is too large, which is a range error. A zero divisor or a zero step
    // has no meaningful result at all and is a domain error.
    EXPECT_THROW(Currency::mulDiv(Currency::fromUnits(max), 2, 1, R::HalfToEven, S::Cent),
                 std::range_error);
    EXPECT_THROW(Currency::mulDiv(Currency::fromUnits(1), 1, 0, R::HalfToEven, S::Cent),
                 std::domain_error);
    EXPECT_THROW(Currency::mulDiv(Currency::fromUnits(1), 1, 1, R::HalfToEven, S{0}),
                 std::domain_error);
}
