/*
 * Drives the layout mode through the real main screen, with key presses, mouse events, drops and
 * buttons found by object name. SetUp logs in and enters the mode, so a test body starts with the
 * layout look already on. The checks keep two states apart: shown() gives the place on the floor
 * and stored() the row in the database, both in the same text form. Giving a table button the
 * focus is what selects it, so the window has to be active before a test begins.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "floor/floorplan.h"
#include "layout/layoutmode.h"
#include "floor/signinpanel.h"
#include "ui/controlarray.h"
#include "ui/twips.h"

namespace {

// Differs from the (0, 192, 0) that a table without players has in normal mode, so a color check
// can tell the two looks apart.
const QColor kLayoutGreen(0, 255, 0);

// Three tables at their fixture places (200 + 1000 (k - 1), 200), 800 by 400; table 2 has
// players. The layout mode is entered by an employee holding tableManagement.
class LayoutFloorTest : public testing::Test
{
public:
    // The order matters: the employee must exist before the login, and the answerer must be in
    // place before the action is triggered, because the login box opens from that trigger.
    void SetUp() override
    {
        fixtureLoginEmployee(f.db(), "boss", "pw", {Right::tableManagement});
        f.db().write("UPDATE tblPoolTable SET playersActive = 2 WHERE tableNo = 2");
        // Draws table 2 as occupied before the mode is entered, so the tests for hidden marks
        // start from a floor that had some to hide.
        f.main().redrawTables();
        BoxAnswerer login([](QWidget* box) { logInOn(box, "boss", "pw"); });
        f.main().findChild<QAction*>("mnuTableConfig")->trigger();
        ASSERT_TRUE(login.answered());
        ASSERT_TRUE(f.main().layoutMode());
        QApplication::setActiveWindow(f.screen.get());
        // Qt gives keyboard focus only within the active window; without this wait setFocus()
        // might not take effect and no table would be selected.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.screen.get()));
    }

    FloorPlan& floor() { return f.main().floor(); }
    QPushButton* table(int k) { return floor().tableButton(k); }
    // A failed ASSERT returns from this helper only, not from the test that called it.
    // QPushButton::click() also does nothing on a disabled button, so the effect has to be checked
    // by the caller.
    void click(const char* button)
    {
        auto* b = f.main().findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // Events are processed before returning, so that work queued by the focus change is done when
    // the caller reads the selection.
    void focusTable(int k)
    {
        table(k)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Formats the row like shown(), for example "200,200 800x400", or gives "none" when the table
    // has no row. Left and Top are quoted because LEFT is also an SQL keyword.
    QString stored(int tableNo)
    {
        QSqlQuery q = f.db().read("SELECT \"Left\", \"Top\", Width, Height FROM "
                                  "tblPoolTableSettings WHERE tableNo = ?",
                                  {tableNo});
        if (!q.next())
            return "none";
        return QStringLiteral("%1,%2 %3x%4")
            .arg(q.value(0).toDouble())
            .arg(q.value(1).toDouble())
            .arg(q.value(2).toDouble())
            .arg(q.value(3).toDouble());
    }
    QString shown(int k)
    {
        const QRectF r = floor().slotTwips(k);
        return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(
            r.height());
    }
    // Plays a whole drag onto the floor: the slot number travels as decimal text in the mime data,
    // and the point is in pixels of the floor widget. sendEvent() handles each event before it
    // returns, so the local mime data lives long enough.
    void dropAt(int slot, QPoint at)
    {
        QMimeData mime;
        mime.setData("application/x-tavoro-table-slot", QByteArray::number(slot));
        // The drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&floor(), &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&floor(), &drop);
    }

    MainScreenFixture f{3};
};

TEST_F(LayoutFloorTest, TablesAreGreenWithoutOccupancyMarks)
{
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(floor().buttonColor(k), kLayoutGreen) << k;
        EXPECT_TRUE(floor().redTableNo(k)->isHidden()) << k;
        EXPECT_TRUE(floor().redPlayer(k)->isHidden()) << k;
    }
}

TEST_F(LayoutFloorTest, KeysOnTheFocusedTableMoveRotateAndResizeIt)
{
    focusTable(1);
    EXPECT_EQ(f.main().layout().selectedTable(), 1);
    // Ctrl selects the 100 step, so the top goes from 200 to 100.
    QTest::keyClick(table(1), Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(shown(1), "200,100 800x400");
    // The keypad 8 takes the plain step of 25, from 100 to 75. Ctrl+W would then reach -25 and is
    // held at the top edge, 0.
    QTest::keyClick(table(1), Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(table(1), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(shown(1), "200,0 800x400");
    // Moves the left edge from 200 to 225; Space then swaps 800 by 400 into 400 by 800.
    QTest::keyClick(table(1), Qt::Key_6);
    QTest::keyClick(table(1), Qt::Key_Space);
    EXPECT_EQ(shown(1), "225,0 400x800");
    // The table now stands upright, so the height gains 50 and the width 25, which keeps the sides
    // at two to one.
    QTest::keyClick(table(1), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(shown(1), "225,0 425x850");
    // The outline follows the button.
    EXPECT_EQ(floor().tableBorder(1)->geometry(), table(1)->geometry());
    // Nothing was stored, and other keys do nothing.
    QTest::keyClick(table(1), Qt::Key_Q);
    EXPECT_EQ(shown(1), "225,0 425x850");
    EXPECT_EQ(stored(1), "200,200 800x400");
}

TEST_F(LayoutFloorTest, ARightClickSelectsATable)
{
    // Only the press is sent before the checks, so the selection must not depend on the release.
    QTest::mousePress(table(3), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(table(3)->hasFocus());
    EXPECT_EQ(f.main().layout().selectedTable(), 3);
    QTest::mouseRelease(table(3), Qt::RightButton);
    // The selection stays when the focus moves on to a layout button.
    f.main().findChild<QPushButton*>("cmdApplyChanges")->setFocus();
    EXPECT_EQ(f.main().layout().selectedTable(), 3);
}

TEST_F(LayoutFloorTest, LeavingWithoutApplyPutsTablesBackAndRedrawsTheirColours)
{
    focusTable(1);
    // Puts the table at top 300 without storing it; the 200 expected below can come only from
    // undoing the move.
    QTest::keyClick(table(1), Qt::Key_2, Qt::ControlModifier);
    f.main().findChild<QAction*>("mnuExit")->trigger();
    EXPECT_FALSE(f.main().layoutMode());
    EXPECT_EQ(shown(1), "200,200 800x400");
    EXPECT_EQ(floor().buttonColor(1), QColor(0, 192, 0));
    // Red marks the table with players, so the normal colors are worked out anew on leaving and
    // not just reset to one green.
    EXPECT_EQ(floor().buttonColor(2), QColor(255, 0, 0));
    EXPECT_FALSE(floor().redPlayer(2)->isHidden());
}

TEST_F(LayoutFloorTest, ApplyChangesStoresWhatTheFloorShows)
{
    focusTable(3);
    QTest::keyClick(table(3), Qt::Key_R);
    click("cmdApplyChanges");
    EXPECT_EQ(stored(3), "2200,200 400x800");
    // Apply Changes must leave an unedited table at the place it already had.
    EXPECT_EQ(stored(1), "200,200 800x400");
}

TEST_F(LayoutFloorTest, ADroppedTableIsCentredOnTheDropPointUnlessItLandsOnAnotherTable)
{
    // Clear of the fixture tables, which lie in one row ending at 600 twips from the top.
    const QPoint free(twipsToPixels(3000), twipsToPixels(3000));
    dropAt(1, free);
    EXPECT_TRUE(table(1)->hasFocus());
    EXPECT_EQ(f.main().layout().selectedTable(), 1);
    const QRectF place = floor().slotTwips(1);
    // The drop point is in whole pixels, so converting to twips and back can shift the centre
    // slightly; the tolerance absorbs that.
    EXPECT_NEAR(place.center().x(), 3000, 15);
    EXPECT_NEAR(place.center().y(), 3000, 15);
    EXPECT_EQ(floor().tableBorder(1)->pos(), table(1)->pos());

    const QString before = shown(1);
    // The centre of table 2 is certain to overlap it, so the drop is refused and table 1 keeps its
    // place exactly.
    dropAt(1, table(2)->geometry().center());
    EXPECT_EQ(shown(1), before);
}

TEST_F(LayoutFloorTest, AddTableAppendsAGreenTableAndClearsTheSelection)
{
    focusTable(2);
    click("cmdAddTable");
    EXPECT_FALSE(table(4)->isHidden());
    EXPECT_EQ(table(4)->text(), "4");
    EXPECT_EQ(floor().buttonColor(4), kLayoutGreen);
    // Table 2 still has players, so drawing the floor with the new table must not bring its
    // occupancy mark back.
    EXPECT_TRUE(floor().redPlayer(2)->isHidden());
    EXPECT_EQ(f.main().layout().selectedTable(), 0);
}

TEST_F(LayoutFloorTest, RemoveTableRenumbersAndRedrawsInTheLayoutLook)
{
    focusTable(1);
    f.t.dialogs.answerMessage(DialogButton::Yes);
    click("cmdRemoveTable");
    EXPECT_EQ(f.t.dialogs.last().text, "Are you sure you want to remove table 1?");
    // The button of the last slot is hidden, not deleted, so table(3) is still a valid pointer
    // here.
    EXPECT_TRUE(table(3)->isHidden());
    EXPECT_EQ(table(1)->text(), "1");
    EXPECT_EQ(floor().buttonColor(1), kLayoutGreen);
    // Tables keep their places and change only their numbers: old table 3 at 200 + 2 * 1000 = 2200
    // is now table 2.
    EXPECT_EQ(stored(2), "2200,200 800x400");
    EXPECT_EQ(f.main().layout().selectedTable(), 0);
}

TEST_F(LayoutFloorTest, EditTableSettingsOpensTheRateDialogForTheSelectedTable)
{
    focusTable(2);
    QString heading;
    // Reads the heading while the dialog is open, then rejects it so that the click below can
    // return. If the label is not found, heading stays empty and the last check fails.
    BoxAnswerer rates([&](QWidget* box) {
        if (auto* label = box->findChild<QLabel*>("lblTableX"))
            heading = label->text();
        static_cast<QDialog*>(box)->reject();
    });
    click("cmdEditTableSettings");
    EXPECT_TRUE(rates.answered());
    EXPECT_EQ(heading, "Table 2");
}

TEST_F(LayoutFloorTest, ChangeBackgroundColorPaintsTheFloor)
{
    f.t.dialogs.answerColor({true, QColor(10, 20, 30)});
    click("cmdChangeBackgroundColor");
    EXPECT_EQ(floor().palette().color(QPalette::Window), QColor(10, 20, 30));
    // A cancelled dialog must leave the color just chosen, even though the answer carries an
    // invalid QColor.
    f.t.dialogs.answerColor({false, QColor()});
    click("cmdChangeBackgroundColor");
    EXPECT_EQ(floor().palette().color(QPalette::Window), QColor(10, 20, 30));
}

TEST_F(LayoutFloorTest, ARedrawFromElsewhereKeepsTheLayoutLook)
{
    // The same redraw paints occupied tables red in normal mode; here it has to respect the mode,
    // and table 2 with its players would show a slip.
    f.main().redrawTables();
    EXPECT_EQ(floor().buttonColor(2), kLayoutGreen);
    EXPECT_TRUE(floor().redPlayer(2)->isHidden());
}

TEST_F(LayoutFloorTest, ClickingATableDoesNothingInTheMode)
{
    QTest::mouseClick(table(1), Qt::LeftButton);
    EXPECT_TRUE(f.main().layoutMode());
    EXPECT_FALSE(f.main().signIn().entryVisible());
}

} // namespace
