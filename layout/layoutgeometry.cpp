/*
 * Works out table places in twips from key presses and drop points, without widgets or stored
 * state. A key becomes a LayoutEdit, applyLayoutEdit changes a copy of the rectangle, and
 * clampToFloor pulls the result back onto the floor; a drop goes through centredOn instead.
 */
#include "layout/layoutgeometry.h"

#include <cmath>

std::optional<LayoutEdit> layoutEditForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_8:
    case Qt::Key_W:
        return LayoutEdit::MoveUp;
    case Qt::Key_2:
    case Qt::Key_Z:
        return LayoutEdit::MoveDown;
    case Qt::Key_4:
    case Qt::Key_A:
        return LayoutEdit::MoveLeft;
    case Qt::Key_6:
    case Qt::Key_S:
        return LayoutEdit::MoveRight;
    case Qt::Key_Space:
    case Qt::Key_R:
        return LayoutEdit::Rotate;
    case Qt::Key_Plus:
        // The main keys report the same key codes for plus and minus, so only the keypad modifier
        // tells them apart.
        return keypad ? std::optional(LayoutEdit::Grow) : std::nullopt;
    case Qt::Key_Minus:
        return keypad ? std::optional(LayoutEdit::Shrink) : std::nullopt;
    default:
        return std::nullopt;
    }
}

double layoutStep(Qt::KeyboardModifiers modifiers)
{
    const bool fast = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return fast ? 100.0 : 25.0;
}

namespace {

TableRect rotated(TableRect t)
{
    const double w = t.width;
    const double h = t.height;
    // The longer side is kept and the other becomes half of it: 1200 x 600 turns into 600 x 1200,
    // and a square of 800 into 800 x 400.
    if (w <= h) {
        t.width = h;
        t.height = h / 2;
    } else {
        t.height = w;
        t.width = w / 2;
    }
    return t;
}

TableRect resized(TableRect t, double by)
{
    if (t.width > t.height) {
        t.width += by;
        t.height = t.width / 2;
    } else {
        t.height += by;
        t.width = t.height / 2;
    }
    return t;
}

} // namespace

TableRect applyLayoutEdit(const TableRect& table, LayoutEdit edit, double step,
                          const FloorSize& floor)
{
    TableRect t = table;
    switch (edit) {
    case LayoutEdit::MoveUp:
        t.top -= step;
        break;
    case LayoutEdit::MoveDown:
        t.top += step;
        break;
    case LayoutEdit::MoveLeft:
        t.left -= step;
        break;
    case LayoutEdit::MoveRight:
        t.left += step;
        break;
    case LayoutEdit::Rotate:
        t = rotated(t);
        break;
    case LayoutEdit::Grow:
        t = resized(t, 50);
        break;
    case LayoutEdit::Shrink:
        // 1250 x 625 still shrinks to 1200 x 600, but there the height is no longer above 600 and
        // the size stays.
        if (t.width > 600 && t.height > 600)
            t = resized(t, -50);
        break;
    }
    // Growing can push a table over the edge: with left 8800 and a new width of 1250 on a floor
    // 10000 wide, left becomes 8750.
    return clampToFloor(t, floor);
}

TableRect clampToFloor(const TableRect& table, const FloorSize& floor)
{
    TableRect t = table;
    if (t.top < 0)
        t.top = 0;
    // Runs after the check for 0 and overrides it: a table 6000 high on a floor of 5000 gets top
    // -1000.
    if (t.top > floor.height - t.height)
        t.top = floor.height - t.height;
    if (t.left < 0)
        t.left = 0;
    if (t.left > floor.width - t.width)
        t.left = floor.width - t.width;
    return t;
}

TableRect centredOn(const TableRect& table, double x, double y)
{
    TableRect t = table;
    t.left = std::round(x - t.width / 2);
    t.top = std::round(y - t.height / 2);
    return t;
}

TableRect centredOnFloor(double width, double height, const FloorSize& floor)
{
    return {floor.width / 2 - width / 2, floor.height / 2 - height / 2, width, height};
}
