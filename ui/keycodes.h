#pragma once

#include <QKeyEvent>

// Key codes in the numbering the screens' key tables use (the host's virtual keys):
// 13 Enter, 27 Escape, 38 up arrow, 40 down arrow, 48-57 the digits, 96-105 the keypad
// digits, 65-90 the letters (either case). 0 for any other key.
namespace KeyCode {
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kDigit0 = 48;
constexpr int kKeypad0 = 96;
constexpr int kLetterA = 65;
} // namespace KeyCode

int keyCode(const QKeyEvent& event);

// The digit 0-9 of a main or keypad digit key code, -1 for other codes.
inline int digitOfKeyCode(int code)
{
    if (code >= KeyCode::kDigit0 && code <= KeyCode::kDigit0 + 9)
        return code - KeyCode::kDigit0;
    if (code >= KeyCode::kKeypad0 && code <= KeyCode::kKeypad0 + 9)
        return code - KeyCode::kKeypad0;
    return -1;
}
