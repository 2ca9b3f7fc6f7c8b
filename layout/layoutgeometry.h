#pragma once

#include <optional>

#include <Qt>

// A table's place on the floor in twips, origin at the floor's top-left corner.
struct TableRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TableRect&) const = default;
};

// The floor's inner size in twips.
struct FloorSize
{
    double width = 0;
    double height = 0;
};

// What a key does to the selected table in layout mode.
enum class LayoutEdit { MoveUp, MoveDown, MoveLeft, MoveRight, Rotate, Grow, Shrink };

// The edit of a key pressed on a table in layout mode, none for any other key. Digits of the
// main keys and of the keypad move (8 up, 2 down, 4 left, 6 right), as do W, Z, A and S;
// Space and R rotate; keypad + and - grow and shrink.
std::optional<LayoutEdit> layoutEditForKey(int key, Qt::KeyboardModifiers modifiers);

// Moves go 25 twips at a time, 100 with Shift, Ctrl or Alt held.
double layoutStep(Qt::KeyboardModifiers modifiers);

// One edit, then the clamping to the floor. Rotation and resizing keep the top-left corner
// and leave the table 2:1 or 1:2; shrinking stops once either side is 600 twips or less.
// Clamping goes top, bottom, left, right in that order, so a table larger than the floor
// ends up with its bottom-right corner on the floor's.
TableRect applyLayoutEdit(const TableRect& table, LayoutEdit edit, double step,
                          const FloorSize& floor);
TableRect clampToFloor(const TableRect& table, const FloorSize& floor);

// A dropped table centred on the drop point, rounded to whole twips; not clamped.
TableRect centredOn(const TableRect& table, double x, double y);

// Where a new table goes: centred on the floor.
TableRect centredOnFloor(double width, double height, const FloorSize& floor);
