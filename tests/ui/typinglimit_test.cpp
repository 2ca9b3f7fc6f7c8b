/*
 * Checks that setTypingLimit() restrains only the keyboard, while setFieldText() may put in a
 * longer text.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/typinglimit.h"

namespace {

TEST(TypingLimit, TypingStopsAtTheLimitButTheProgramsTextStaysWhole)
{
    QLineEdit field;
    setTypingLimit(&field, 8);
    QTest::keyClicks(&field, QStringLiteral("09/01/1976"));
    EXPECT_EQ(field.text(), QStringLiteral("09/01/19"));

    setFieldText(&field, QStringLiteral("09/01/1976"));
    EXPECT_EQ(field.text(), QStringLiteral("09/01/1976"));
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_5);
    EXPECT_EQ(field.text(), QStringLiteral("09/01/1976"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("09/01/197"));
    // From the nine characters left, two more deletions leave "09/01/1". That is seven, so of
    // "8xyz" only the 8 fits.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, QStringLiteral("8xyz"));
    EXPECT_EQ(field.text(), QStringLiteral("09/01/18"));

    field.clear();
    QTest::keyClicks(&field, QStringLiteral("123456789"));
    EXPECT_EQ(field.text(), QStringLiteral("12345678"));
}

} // namespace
