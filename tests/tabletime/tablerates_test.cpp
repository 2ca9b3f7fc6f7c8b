/*
 * Checks which typed characters an amount refuses, and that a pool table's ten rates and colour
 * survive storing and loading. The rate tests set up pool tables in a test database, then load,
 * change, store and load again, or try a table that has no row.
 */
#include <gtest/gtest.h>

#include "data/typedtext.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/testdb.h"
#include "tabletime/tablerates.h"
#include "ui/moneytext.h"

namespace {

TEST(AmountCharacterCheck, FindsTheFirstCharacterNotAllowed)
{
    // The result is a zero-based position: in "1.2.3" the first point passes and the second, at 3,
    // is refused.
    const struct
    {
        const char* text;
        std::optional<int> at;
    } cases[] = {
        {"", std::nullopt},   {"7.50", std::nullopt}, {".5", std::nullopt},
        {"12a", 2},           {"1.2.3", 3},           {" 7", 0},
        {"-5", 0},            {"7.5 ", 3},            {"1,000", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstDisallowedAmountCharacter(c.text), c.at) << c.text;
}

TEST(TableRates, RoundTripTheTenAmountsByOrdinalAndTheColour)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    fixturePoolTable(t.db(), 2, {6, 7, 8});

    TableRates rates = *loadTableRates(t.db(), 2);
    EXPECT_EQ(rates.amounts[0], Currency::fromWhole(6));
    EXPECT_EQ(rates.amounts[2], Currency::fromWhole(8));
    // The fixture was given three amounts for this table; the last slot reads as zero.
    EXPECT_EQ(rates.amounts[9], Currency());
    EXPECT_EQ(rates.color, 0x00C000);

    for (int i = 0; i < TableRates::kAmounts; ++i)
        rates.amounts[i] = leadingAmount(QString::number(i) + QStringLiteral(".50"));
    rates.color = 0x123456;
    ASSERT_TRUE(storeTableRates(t.db(), anyStamp(), 2, rates));

    const TableRates again = *loadTableRates(t.db(), 2);
    EXPECT_EQ(again.amounts, rates.amounts);
    EXPECT_EQ(again.color, 0x123456);
    EXPECT_EQ(plainNumberText(again.amounts[7]), "7.5");
    // Storing table 2 must leave table 1 at the fixture's own rate.
    EXPECT_EQ(loadTableRates(t.db(), 1)->amounts[0], Currency::fromWhole(8));
}

TEST(TableRates, AMissingRowIsNeitherReadNorWritten)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    const QString before = dumpAllTables(t.db());
    EXPECT_FALSE(loadTableRates(t.db(), 2).has_value());
    EXPECT_FALSE(storeTableRates(t.db(), anyStamp(), 2, TableRates{}));
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

} // namespace
