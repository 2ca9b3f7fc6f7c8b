#pragma once

#include <Qt>

// Small readings of Qt key values that the screens share.

// Enter on the main keys (Return) or on the keypad.
constexpr bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The digit 0-9 of a digit key, main row or keypad alike (the keypad only adds a
// modifier); -1 for any other key.
constexpr int digitOfKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

// A key typed as itself: neither Ctrl, Alt nor Meta held (Shift and the keypad belong to
// typing). A chord with any of the three is a shortcut, never a letter, a digit or a
// screen's own key.
constexpr bool isPlainKey(Qt::KeyboardModifiers modifiers)
{
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Enter or the down arrow: the keys that move on to the next field.
constexpr bool isEnterOrDownKey(int key)
{
    return isEnterKey(key) || key == Qt::Key_Down;
}
