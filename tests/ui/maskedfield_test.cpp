/*
 * Checks a digit entry field with a fixed number of positions by sending it key strokes. maskText
 * shows unfilled positions as underscores, while digitsOnly leaves them out.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "ui/maskedfield.h"

namespace {

TEST(MaskedField, TextKeepsPromptsOfUnfilledPositions)
{
    MaskedField field(4);
    EXPECT_EQ(field.maskText(), QStringLiteral("____"));
    EXPECT_EQ(field.digitsOnly(), QString());

    QTest::keyClicks(&field, QStringLiteral("12"));
    EXPECT_EQ(field.maskText(), QStringLiteral("12__"));
    EXPECT_EQ(field.digitsOnly(), QStringLiteral("12"));

    field.setCursorPosition(0);
    // Delete empties the position without pulling later digits to the left, so the 2 stays second.
    // digitsOnly no longer tells where it stood.
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.maskText(), QStringLiteral("_2__"));
    EXPECT_EQ(field.digitsOnly(), QStringLiteral("2"));
}

TEST(MaskedField, OnlyDigitsFitAndNoMoreThanThePositions)
{
    MaskedField field(4);
    // The letters, dash and space are skipped without using up a position; 7, 8, 9 and 1 fill the
    // field, and 2 and 3 find no room.
    QTest::keyClicks(&field, QStringLiteral("a7x-8 9123"));
    EXPECT_EQ(field.maskText(), QStringLiteral("7891"));
}

TEST(MaskedField, SetTextAndTypingOverWholeSelection)
{
    MaskedField field(4);
    field.setText(QStringLiteral("0000"));
    EXPECT_EQ(field.maskText(), QStringLiteral("0000"));
    // Typing over the selection must clear all four positions; otherwise the old zeros would
    // remain behind 35.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("35"));
    EXPECT_EQ(field.maskText(), QStringLiteral("35__"));
}

TEST(MaskedField, DigitCountCanChange)
{
    MaskedField field(4);
    field.setDigitCount(10);
    EXPECT_EQ(field.digitCount(), 10);
    // The prompts follow the new count at once, before anything is typed.
    EXPECT_EQ(field.maskText(), QString(10, QLatin1Char('_')));
    QTest::keyClicks(&field, QStringLiteral("42"));
    EXPECT_EQ(field.maskText(), QStringLiteral("42________"));
}

} // namespace
