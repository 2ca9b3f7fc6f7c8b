/*
 * Translates Qt key events into the screens' numeric key codes.
 */
#include "ui/keycodes.h"

int keyCode(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::kEnter;
    case Qt::Key_Escape:
        return KeyCode::kEscape;
    case Qt::Key_Up:
        return KeyCode::kUp;
    case Qt::Key_Down:
        return KeyCode::kDown;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt gives both sets of digits the same key and marks the keypad by a modifier: 7 becomes
        // 55 on the main row and 103 on the keypad.
        const int digit = key - Qt::Key_0;
        return (event.modifiers() & Qt::KeypadModifier) ? KeyCode::kKeypad0 + digit
                                                         : KeyCode::kDigit0 + digit;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyCode::kLetterA + (key - Qt::Key_A);
    return 0;
}
