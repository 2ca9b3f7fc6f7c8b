/*
 * Checks the indexed widget collection, the parsing of its "name(index)" object names, and the
 * conversion between stored colour numbers and QColor.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "tests/support/qtprinters.h"
#include "ui/colors.h"
#include "ui/controlarray.h"

namespace {

TEST(ControlArray, MembersAreNamedAndFoundByIndex)
{
    QWidget screen;
    ControlArray<QPushButton> tables(QStringLiteral("cmdTable"));
    // The buttons are children of screen, which deletes them. Indexes start at 1, not 0.
    for (int i = 1; i <= 99; ++i)
        tables.add(i, new QPushButton(&screen));

    EXPECT_EQ(tables.size(), 99);
    // Found through Qt's own object name lookup, which works only because add() names the widget.
    auto* seven = screen.findChild<QPushButton*>(QStringLiteral("cmdTable(7)"));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(tables.at(7), seven);
    EXPECT_EQ(tables.indexOf(seven), 7);
    EXPECT_EQ(tables.at(100), nullptr);
    EXPECT_EQ(tables.indexOf(&screen), std::nullopt);

    EXPECT_EQ(indexFromName(QStringLiteral("cmdTable(42)"), QStringLiteral("cmdTable")), 42);
    // Both a non-numeric index and a different base name give nullopt.
    EXPECT_EQ(indexFromName(QStringLiteral("cmdTable(x)"), QStringLiteral("cmdTable")),
              std::nullopt);
    EXPECT_EQ(indexFromName(QStringLiteral("txtTable(4)"), QStringLiteral("cmdTable")),
              std::nullopt);
}

TEST(StoredColor, RedIsTheLowByte)
{
    EXPECT_EQ(colorFromStored(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromStored(0xC0FFC0), QColor(192, 255, 192));
    // Three different bytes prove the order: 0x56 is red, 0x34 green and 0x12 blue. 0xC0FFC0 reads
    // the same either way round.
    EXPECT_EQ(colorFromStored(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(storedFromColor(QColor(0x56, 0x34, 0x12)), 0x123456);
}

} // namespace
