/*
 * Checks how amounts held as whole ten-thousandths become text, either as money rounded to cents
 * or as a plain number with all its decimals. Most money cases pass a locale explicitly. One
 * leaves it out, so the result depends on the hall format, which is shared state that the test
 * must put back.
 */
#include <gtest/gtest.h>

#include "tests/support/qtprinters.h"

#include "ui/moneytext.h"

namespace {

struct MoneyCase
{
    qint64 units;
    const char* text;
};

const QLocale kUs(QLocale::English, QLocale::UnitedStates);

TEST(MoneyText, UsFormatRoundsHalfAwayFromZeroToCents)
{
    // A cent is 100 units: 26675 is 266 cents and 75 units, so it rounds up to 2.67, while the 49
    // left over in 26649 are dropped.
    const MoneyCase cases[] = {
        {0, "$0.00"},
        {12345000, "$1,234.50"},
        {50, "$0.01"},        // half a cent goes up
        {49, "$0.00"},
        {-50, "($0.01)"},     // and down, below zero, in US negative style
        {-49, "$0.00"},       // no minus zero
        {1250, "$0.13"},      // 0.125: away from zero, not to even
        {1150, "$0.12"},      // 0.115
        {-1250, "($0.13)"},
        {26675, "$2.67"},     // four decimals: 2.6675
        {26649, "$2.66"},
        {99950, "$10.00"},    // carry into the dollars
        {-123456789, "($12,345.68)"},
        {Currency::fromWhole(1234567890123LL).units(), "$1,234,567,890,123.00"},
        {Currency::fromWhole(123456789012345LL).units() + 9999,
         "$123,456,789,012,346.00"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(moneyText(Currency::fromUnits(c.units), kUs), QString::fromUtf8(c.text))
            << "units " << c.units;
    }
}

TEST(MoneyText, ExtremeValuesDoNotOverflow)
{
    // The lowest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow. The ends differ by one unit (.5808 and .5807), and both round to .58.
    const Currency lowest = Currency::fromUnits(std::numeric_limits<std::int64_t>::min());
    const Currency highest = Currency::fromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(moneyText(lowest, kUs), QStringLiteral("($922,337,203,685,477.58)"));
    EXPECT_EQ(moneyText(highest, kUs), QStringLiteral("$922,337,203,685,477.58"));
}

TEST(MoneyText, FollowsTheLocalesOwnPattern)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Qt supplies the expected text, so the test holds whatever pattern its locale data gives.
    const QString expected = german.toCurrencyString(-1234.5, QString(), 2);
    EXPECT_EQ(moneyText(Currency::fromUnits(-12345000), german), expected);
}

TEST(MoneyText, FollowsTheHallWhateverTheDesktopsLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Each half sets the desktop to the opposite locale, so a text that followed the desktop would
    // fail.
    overrideWorkstationLocale(german);
    const QString usHall = moneyText(Currency::fromUnits(12345000));
    setHallFormat(HallFormat::moneyOfLocale(german));
    overrideWorkstationLocale(kUs);
    const QString germanHall = moneyText(Currency::fromUnits(12345000));
    // Both texts are already taken; the default format returns for later tests.
    setHallFormat(HallFormat());
    EXPECT_EQ(usHall, QStringLiteral("$1,234.50"));
    EXPECT_EQ(germanHall, moneyText(Currency::fromUnits(12345000), german));
}

TEST(PlainNumberText, DropsTrailingZerosAndGrouping)
{
    // Nothing is rounded here: the lowest value keeps all nineteen digits, more than a double can
    // hold.
    const MoneyCase cases[] = {
        {75000, "7.5"},   {80000, "8"},          {667, "0.0667"}, {0, "0"},
        {-22500, "-2.25"}, {-5, "-0.0005"},      {123456780000, "12345678"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
        {7500000, "750"},  {1250, "0.125"},      {123450000, "12345"}, {-75000, "-7.5"},
    };
    for (const MoneyCase& c : cases)
        EXPECT_EQ(plainNumberText(Currency::fromUnits(c.units)), QString::fromUtf8(c.text));
}

} // namespace
