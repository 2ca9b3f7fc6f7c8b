/*
 * These tests run item and stock operations against a database and read the outcome back through
 * lookups, a record set or a dump of the tables. Apart from the amount-parsing test, each builds
 * its own TestDatabase, so no rows carry over between tests. Refused item changes are checked by
 * dumping the tables before and after and comparing the two texts, which also catches a partial
 * write.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "data/dberror.h"
#include "data/recordset.h"
#include "sale/inventory.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// Texts stand in column order, so the index used to change one field of an entry is also its
// column position in tblItem.
ItemEntry cola()
{
    return {QStringLiteral("COLA"), QStringLiteral("Cola can"), QStringLiteral("D"),
            QStringLiteral("$0.45"), QStringLiteral("24"), QStringLiteral("1.5"),
            QStringLiteral("-1")};
}

TEST(InventoryItems, FieldsMapOntoTheColumnsByPosition)
{
    TestDatabase t;
    addItem(t.db(), anyStamp(), cola());
    RecordSet rs = RecordSet::onTable(t.db(), QStringLiteral("tblItem"));
    // Asserted rather than expected, because the field reads below need a current row.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field(0).toText(), QStringLiteral("COLA"));
    EXPECT_EQ(rs.field(1).toText(), QStringLiteral("Cola can"));
    EXPECT_EQ(rs.field(2).toText(), QStringLiteral("D"));
    EXPECT_EQ(rs.field(3).toCurrency(), Currency::fromCents(45));
    EXPECT_EQ(rs.field(4).toInt(), 24);
    EXPECT_EQ(rs.field(5).toCurrency(), Currency::fromCents(150));
    EXPECT_EQ(rs.field(6).toInt(), -1);

    // Lower case finds the row stored as COLA, so the lookup ignores case.
    const auto found = findItem(t.db(), QStringLiteral("cola"));
    ASSERT_TRUE(found.has_value());
    // Amounts come back in one normal form, whatever was entered: "$0.45" reads as "0.45" and
    // "1.5" as "1.50".
    EXPECT_EQ(*found, (ItemEntry{"COLA", "Cola can", "D", "0.45", "24", "1.50", "-1"}));
    // The code is matched as given: no trimming here.
    EXPECT_FALSE(findItem(t.db(), QStringLiteral("COLA ")).has_value());
}

struct ItemRefusal
{
    const char* name;
    // Index into ItemEntry of the single text that is replaced.
    int field;
    const char* text;
};

// The case's name where GoogleTest shows the parameter.
void PrintTo(const ItemRefusal& c, std::ostream* out)
{
    *out << c.name;
}

class InventoryItemRefused : public ::testing::TestWithParam<ItemRefusal>
{
};

// Each case spoils one field of an entry that is otherwise accepted, so the refusal can be traced
// to that field. The CHIPS row must exist first, since the "chips" case is refused only by
// colliding with it.
TEST_P(InventoryItemRefused, StoresNothing)
{
    TestDatabase t;
    fixtureItem(t.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"), money(1));
    const QString before = dumpAllTables(t.db());
    ItemEntry entry = cola();
    entry[GetParam().field] = QString::fromUtf8(GetParam().text);
    EXPECT_THROW(addItem(t.db(), anyStamp(), entry), DbError);
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

// GoogleTest builds test names from the lambda's result, so every case name must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryItemRefused,
    ::testing::Values(ItemRefusal{"CodeOnFileInOtherCase", 0, "chips"},
                      ItemRefusal{"CostNotAnAmount", 3, "cheap"},
                      ItemRefusal{"CostEmpty", 3, ""},
                      ItemRefusal{"ItemsPerUnitFraction", 4, "2.5x"},
                      ItemRefusal{"PriceWithTrailingText", 5, "1.50 each"},
                      ItemRefusal{"StockPastSixteenBits", 6, "40000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InventoryItems, ApplyAndRemoveFindTheCodeAsLoaded)
{
    TestDatabase t;
    addItem(t.db(), anyStamp(), cola());
    ItemEntry changed = cola();
    // The row is chosen by the separate code argument; the lookups by COLA below still succeed, so
    // this text does not rename the item.
    changed[0] = QStringLiteral("IGNORED");
    changed[1] = QStringLiteral("Cola bottle");
    changed[5] = QStringLiteral("2");
    ASSERT_TRUE(applyItemChanges(t.db(), anyStamp(), QStringLiteral("COLA"), changed));
    EXPECT_EQ(findItem(t.db(), QStringLiteral("COLA"))->at(1), QStringLiteral("Cola bottle"));
    EXPECT_EQ(findItem(t.db(), QStringLiteral("COLA"))->at(5), QStringLiteral("2.00"));

    const QString before = dumpAllTables(t.db());
    changed[4] = QStringLiteral("many");
    EXPECT_THROW(applyItemChanges(t.db(), anyStamp(), QStringLiteral("COLA"), changed), DbError);
    EXPECT_EQ(dumpAllTables(t.db()), before);
    // The entry still holds the bad "many", yet the result is false and not an exception: an
    // unknown code is reported ahead of invalid fields.
    EXPECT_FALSE(applyItemChanges(t.db(), anyStamp(), QStringLiteral("PEPSI"), changed));

    EXPECT_FALSE(removeItem(t.db(), anyStamp(), QStringLiteral("COLA ")));
    EXPECT_TRUE(removeItem(t.db(), anyStamp(), QStringLiteral("COLA")));
    EXPECT_FALSE(findItem(t.db(), QStringLiteral("COLA")).has_value());
}

// An accepted amount is a whole number from -32768 to 32767, with an optional sign and surrounding
// spaces. Anything else yields nullopt, including empty input and a number followed by text.
TEST(InventoryStock, AmountTypedIntoTheInputBox)
{
    const struct
    {
        const char* typed;
        std::optional<qint16> amount;
    } cases[] = {{"5", 5},       {" -3 ", -3},        {"+7", 7},       {"32767", 32767},
                 {"-32768", -32768}, {"32768", std::nullopt}, {"", std::nullopt},
                 {"abc", std::nullopt}, {"5.5", std::nullopt}, {"5 apples", std::nullopt}};
    // Streaming the typed text identifies the failing case, as the loop carries on after a
    // mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(readStockAmount(QString::fromUtf8(c.typed)), c.amount) << c.typed;
}

TEST(InventoryStock, AddThenSubtractPastZeroLeavesItUntracked)
{
    TestDatabase t;
    fixtureItem(t.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"), money(1), 10);
    EXPECT_EQ(adjustStock(t.db(), anyStamp(), QStringLiteral("chips"), 5), qint16(15));
    // The result is the new stock, not the change: 10 + 5 gives 15, then 15 - 20 gives -5, which
    // is stored without clamping at zero.
    EXPECT_EQ(adjustStock(t.db(), anyStamp(), QStringLiteral("CHIPS"), -20), qint16(-5));
    EXPECT_EQ(stockOf(t.db(), QStringLiteral("CHIPS")), -5);
    EXPECT_EQ(adjustStock(t.db(), anyStamp(), QStringLiteral("NONE"), 1), std::nullopt);
    // A stock that would leave the column's range changes nothing.
    EXPECT_THROW(adjustStock(t.db(), anyStamp(), QStringLiteral("CHIPS"), -32768), DbError);
    // The change itself fits sixteen bits, but -5 - 32768 is -32773, below the minimum, so the sum
    // is what gets refused.
    EXPECT_EQ(stockOf(t.db(), QStringLiteral("CHIPS")), -5);
}

TEST(InventorySearch, DescriptionsInOrderOrTheEmptyLine)
{
    TestDatabase t;
    // An empty table gives one placeholder line, not an empty list.
    EXPECT_EQ(inventorySearchLines(t.db()), QStringList{QStringLiteral("No items in table")});
    // Codes and insertion order both differ from the alphabetical order of descriptions; sorting
    // by code would give Beer, water, Chips.
    fixtureItem(t.db(), QStringLiteral("2"), QStringLiteral("water"), money(1));
    fixtureItem(t.db(), QStringLiteral("1"), QStringLiteral("Beer"), money(3));
    fixtureItem(t.db(), QStringLiteral("3"), QStringLiteral("Chips"), money(1));
    EXPECT_EQ(inventorySearchLines(t.db()), (QStringList{"Beer", "Chips", "water"}));
}

} // namespace
