/*
 * Checks the helpers that recognise Enter and digits directly from Qt key values, and the fixed
 * pitch font.
 */
#include <QFontInfo>

#include <gtest/gtest.h>

#include "ui/fixedfont.h"
#include "ui/keys.h"

namespace {

TEST(Keys, EnterAndDigitsOfTheMainKeysAndTheKeypad)
{
    EXPECT_TRUE(isEnterKey(Qt::Key_Return));
    EXPECT_TRUE(isEnterKey(Qt::Key_Enter));
    EXPECT_FALSE(isEnterKey(Qt::Key_Escape));
    EXPECT_FALSE(isEnterKey(Qt::Key_Space));

    // The keypad digits carry the same key values as the main ones.
    EXPECT_EQ(digitOfKey(Qt::Key_0), 0);
    EXPECT_EQ(digitOfKey(Qt::Key_7), 7);
    EXPECT_EQ(digitOfKey(Qt::Key_9), 9);
    // Non-digits give -1, since 0 is a valid digit.
    EXPECT_EQ(digitOfKey(Qt::Key_A), -1);
    EXPECT_EQ(digitOfKey(Qt::Key_Exclam), -1);
    // The colon's key value comes right after that of 9, so this guards the upper end of the
    // range.
    EXPECT_EQ(digitOfKey(Qt::Key_Colon), -1);
}

TEST(FixedPitchFont, IsFixedPitchAtTheSizeAsked)
{
    const QFont font = fixedPitchFont(11);
    // Asks about the font actually matched, not the one requested.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pointSize(), 11);
}

} // namespace
