// A money box typed the hall's way: one decimal point, "." or the hall's own; anything else
// typed empties the box, so no half-read amount is ever taken.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "data/hallformat.h"
#include "ui/amounttyping.h"

TEST(AmountTyping, AnythingButDigitsAndOnePointEmptiesTheBox)
{
    HallFormat german;
    german.decimalSeparator = u',';
    german.groupSeparator = QStringLiteral(".");
    const HallFormat us;
    const struct
    {
        const HallFormat* hall;
        const char* typed;
        const char* left;
    } cases[] = {
        {&german, "7,25", "7,25"},
        {&german, "7.25", "7.25"},      // "." is a point everywhere
        {&german, "12000,50", "12000,50"},
        {&german, "1.234,50", "50"},    // a group separator is a second point: emptied at ","
        {&german, "0,005", "0,005"},
        {&german, "-8", "8"},           // the sign empties, the 8 is typed afresh
        {&german, "7,2x", ""},
        {&us, "12.50", "12.50"},
        {&us, "12,50", "50"},           // a US hall's "," is no point
        {&us, "1.2.3", "3"},
    };
    for (const auto& c : cases) {
        const ScopedHallFormat in(*c.hall);
        QLineEdit box;
        clearOnBadAmountCharacter(&box);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.left)) << c.typed;
    }
    // Text the program writes there itself is not the operator's typing.
    QLineEdit box;
    clearOnBadAmountCharacter(&box);
    box.setText(QStringLiteral("$150.00"));
    EXPECT_EQ(box.text(), QStringLiteral("$150.00"));
}
