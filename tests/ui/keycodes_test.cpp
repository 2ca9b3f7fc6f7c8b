/*
 * Checks the translation of Qt key events into the numeric codes the screens work with, the
 * reading of a digit back from such a code, and the fixed pitch font.
 */
#include <QFontInfo>

#include <gtest/gtest.h>

#include "ui/fixedfont.h"
#include "ui/keycodes.h"

namespace {

TEST(KeyCode, HostNumberingOfTheKeysTheScreensRoute)
{
    struct Case
    {
        int key;
        // Qt uses one key value for both sets of digits, so the keypad modifier decides: 7 gives
        // 48 + 7 = 55 on the main keys and 96 + 7 = 103 on the keypad. Shift leaves the code
        // unchanged.
        Qt::KeyboardModifiers modifiers;
        // 0 stands for a key that has no code here, such as F1 or Space.
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Return, Qt::ShiftModifier, 13}, {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Up, Qt::NoModifier, 38},      {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},   {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_A, Qt::NoModifier, 65},       {Qt::Key_Y, Qt::ShiftModifier, 89},
        {Qt::Key_Z, Qt::NoModifier, 90},       {Qt::Key_F1, Qt::NoModifier, 0},
        {Qt::Key_Space, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(keyCode(event), c.code) << "Qt key " << c.key;
    }
    EXPECT_EQ(digitOfKeyCode(55), 7);
    EXPECT_EQ(digitOfKeyCode(103), 7);
    EXPECT_EQ(digitOfKeyCode(65), -1);
}

TEST(FixedPitchFont, IsFixedPitchAtTheSizeAsked)
{
    const QFont font = fixedPitchFont(11);
    // QFontInfo describes the font the system really chose, which may differ from the one
    // requested; the family is printed to show which it was.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pointSize(), 11);
}

} // namespace
