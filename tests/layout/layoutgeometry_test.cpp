/*
 * Pins down the arithmetic of the layout mode with plain function calls, without a database or
 * widgets. A rectangle, an edit and a step go in and the new rectangle comes out; a parameterized
 * suite runs such cases against one fixed floor. The remaining tests cover the clamp alone, the
 * mapping from keys to edits, the step size and the centring of a drop. Edits are kept on the
 * floor, while centring a drop is not.
 */
#include <gtest/gtest.h>

#include "layout/layoutgeometry.h"

namespace {

const FloorSize kFloor{10000, 6000};

// One row of the suite. Rows are filled by position, so the order of the fields matters.
struct EditCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    TableRect before;
    LayoutEdit edit;
    double step;
    TableRect after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase; without it a failure would print the raw bytes of the row.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class LayoutEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(LayoutEditTest, GivesTheTableItsNewPlace)
{
    const EditCase& c = GetParam();
    const TableRect got = applyLayoutEdit(c.before, c.edit, c.step, kFloor);
    // Compares the four sides one by one so that a failure names the side that is off.
    EXPECT_DOUBLE_EQ(got.left, c.after.left);
    EXPECT_DOUBLE_EQ(got.top, c.after.top);
    EXPECT_DOUBLE_EQ(got.width, c.after.width);
    EXPECT_DOUBLE_EQ(got.height, c.after.height);
}

// Growing adds 50 to the long side and 25 to the short one, and shrinking takes the same away:
// 1300 by 650 becomes 1250 by 625, then 1200 by 600, where it stops. A square has no long side to
// swap, so its rotation halves the height. At the edges the size is settled first and the place
// then pulled back: a table at top 5500 turned to height 800 ends at 6000 - 800 = 5200, and one at
// left 9200 grown to width 850 ends at 10000 - 850 = 9150.
INSTANTIATE_TEST_SUITE_P(
    Keys, LayoutEditTest,
    testing::Values(
        EditCase{"rotate_landscape", {1000, 1000, 800, 400}, LayoutEdit::Rotate, 25,
                 {1000, 1000, 400, 800}},
        EditCase{"rotate_back", {1000, 1000, 400, 800}, LayoutEdit::Rotate, 25,
                 {1000, 1000, 800, 400}},
        EditCase{"rotate_square_halves_height", {1000, 1000, 500, 500}, LayoutEdit::Rotate, 25,
                 {1000, 1000, 500, 250}},
        EditCase{"grow_landscape", {1000, 1000, 800, 400}, LayoutEdit::Grow, 25,
                 {1000, 1000, 850, 425}},
        EditCase{"grow_portrait", {1000, 1000, 400, 800}, LayoutEdit::Grow, 25,
                 {1000, 1000, 425, 850}},
        EditCase{"shrink_refused_at_height_400", {1000, 1000, 800, 400}, LayoutEdit::Shrink, 25,
                 {1000, 1000, 800, 400}},
        EditCase{"shrink_1300", {1000, 1000, 1300, 650}, LayoutEdit::Shrink, 25,
                 {1000, 1000, 1250, 625}},
        EditCase{"shrink_1250", {1000, 1000, 1250, 625}, LayoutEdit::Shrink, 25,
                 {1000, 1000, 1200, 600}},
        EditCase{"shrink_stops_at_600", {1000, 1000, 1200, 600}, LayoutEdit::Shrink, 25,
                 {1000, 1000, 1200, 600}},
        EditCase{"up", {1000, 1000, 800, 400}, LayoutEdit::MoveUp, 25, {1000, 975, 800, 400}},
        EditCase{"down_fast", {1000, 1000, 800, 400}, LayoutEdit::MoveDown, 100,
                 {1000, 1100, 800, 400}},
        EditCase{"left", {1000, 1000, 800, 400}, LayoutEdit::MoveLeft, 25, {975, 1000, 800, 400}},
        EditCase{"right_fast", {1000, 1000, 800, 400}, LayoutEdit::MoveRight, 100,
                 {1100, 1000, 800, 400}},
        EditCase{"up_at_top_edge_stays", {1000, 0, 800, 400}, LayoutEdit::MoveUp, 100,
                 {1000, 0, 800, 400}},
        EditCase{"up_near_top_edge_stops_at_0", {1000, 10, 800, 400}, LayoutEdit::MoveUp, 25,
                 {1000, 0, 800, 400}},
        EditCase{"down_at_bottom_edge", {1000, 5590, 800, 400}, LayoutEdit::MoveDown, 25,
                 {1000, 5600, 800, 400}},
        EditCase{"left_at_left_edge", {10, 1000, 800, 400}, LayoutEdit::MoveLeft, 100,
                 {0, 1000, 800, 400}},
        EditCase{"right_at_right_edge", {9190, 1000, 800, 400}, LayoutEdit::MoveRight, 25,
                 {9200, 1000, 800, 400}},
        EditCase{"rotation_pushed_back_from_bottom", {1000, 5500, 800, 400}, LayoutEdit::Rotate,
                 25, {1000, 5200, 400, 800}},
        EditCase{"growth_pushed_back_from_right", {9200, 1000, 800, 400}, LayoutEdit::Grow, 25,
                 {9150, 1000, 850, 425}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(LayoutClamp, TableLargerThanTheFloorEndsAtTheBottomRightCorner)
{
    // Top is clamped to 0 first, then pulled up to floor height - height: the later bound
    // wins, as with every edge pair.
    const TableRect got = clampToFloor({50, 50, 12000, 7000}, kFloor);
    // 6000 - 7000 = -1000, and for the left edge 10000 - 12000 = -2000; the starting place of 50
    // has no influence.
    EXPECT_DOUBLE_EQ(got.top, -1000);
    EXPECT_DOUBLE_EQ(got.left, -2000);
}

TEST(LayoutKeys, MapToEdits)
{
    struct KeyCase
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Empty for a key that the layout mode does not use.
        std::optional<LayoutEdit> edit;
    };
    const Qt::KeyboardModifiers none;
    // Digits count with or without the keypad modifier, but Plus only with it. Ctrl does not
    // change which edit a key means; it matters only for the step.
    const KeyCase cases[] = {
        {Qt::Key_8, none, LayoutEdit::MoveUp},
        {Qt::Key_8, Qt::KeypadModifier, LayoutEdit::MoveUp},
        {Qt::Key_W, none, LayoutEdit::MoveUp},
        {Qt::Key_2, Qt::KeypadModifier, LayoutEdit::MoveDown},
        {Qt::Key_Z, Qt::ControlModifier, LayoutEdit::MoveDown},
        {Qt::Key_4, none, LayoutEdit::MoveLeft},
        {Qt::Key_A, none, LayoutEdit::MoveLeft},
        {Qt::Key_6, Qt::KeypadModifier, LayoutEdit::MoveRight},
        {Qt::Key_S, none, LayoutEdit::MoveRight},
        {Qt::Key_Space, none, LayoutEdit::Rotate},
        {Qt::Key_R, none, LayoutEdit::Rotate},
        {Qt::Key_Plus, Qt::KeypadModifier, LayoutEdit::Grow},
        {Qt::Key_Minus, Qt::KeypadModifier, LayoutEdit::Shrink},
        {Qt::Key_Plus, none, std::nullopt},
        {Qt::Key_5, none, std::nullopt},
        {Qt::Key_Return, none, std::nullopt},
        {Qt::Key_Q, none, std::nullopt},
    };
    // The rows share one EXPECT line, so the key is added to the message to tell which row failed.
    for (const KeyCase& c : cases)
        EXPECT_EQ(layoutEditForKey(c.key, c.modifiers), c.edit) << "key " << c.key;
}

TEST(LayoutKeys, ShiftCtrlOrAltMoveFaster)
{
    EXPECT_EQ(layoutStep({}), 25);
    EXPECT_EQ(layoutStep(Qt::KeypadModifier), 25);
    EXPECT_EQ(layoutStep(Qt::ShiftModifier), 100);
    EXPECT_EQ(layoutStep(Qt::ControlModifier), 100);
    // The keypad modifier neither speeds up a move nor stops Alt from doing so; an exact
    // comparison with a single modifier would fail here.
    EXPECT_EQ(layoutStep(Qt::AltModifier | Qt::KeypadModifier), 100);
}

TEST(LayoutDrop, CentresOnTheDropPointWithoutClamping)
{
    // Half the size is taken off the point: 3000 - 400 = 2600 and 2000 - 200 = 1800. The old
    // place, (0, 0), plays no part.
    EXPECT_EQ(centredOn({0, 0, 800, 400}, 3000, 2000), (TableRect{2600, 1800, 800, 400}));
    // 100.2 - 212.5 = -112.3 becomes the whole number -112, and 50 - 425 = -375 stays negative
    // because nothing is clamped here.
    EXPECT_EQ(centredOn({0, 0, 425, 850}, 100.2, 50), (TableRect{-112, -375, 425, 850}));
}

} // namespace
