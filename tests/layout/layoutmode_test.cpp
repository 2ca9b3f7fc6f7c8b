/*
 * Checks how the main screen enters and leaves the layout mode, and what has to give way when it
 * does. The Table Configuration action opens a login box, which the tests answer or cancel; only a
 * granted login switches the mode on. expectLook() then compares frames, menu actions and
 * selection with one of the two looks as a whole, so a half-finished switch shows up. Each test
 * starts in normal mode with three tables.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "floor/floorplan.h"
#include "layout/layoutmode.h"
#include "floor/signinpanel.h"
#include "floor/statuspanel.h"

namespace {

class LayoutModeTest : public testing::Test
{
public:
    // Both employees have a valid password and differ in their rights, so a refusal of "clerk"
    // comes from the missing right and not from a failed login.
    void SetUp() override
    {
        fixtureLoginEmployee(t.services.db, "boss", "pw", {Right::tableManagement});
        fixtureLoginEmployee(t.services.db, "clerk", "pw", {Right::changeInventory});
        for (int n = 1; n <= 3; ++n)
            fixturePoolTable(t.services.db, n);
    }

    // Checks only that the login box appeared and was answered, not that the mode was entered, so
    // it also serves the refused login. The answerer must exist before the trigger that opens the
    // box.
    void enterAs(const char* empid)
    {
        BoxAnswerer login([empid](QWidget* box) { logInOn(box, empid, "pw"); });
        action("mnuTableConfig")->trigger();
        ASSERT_TRUE(login.answered());
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing name is
    // recorded as a failure and null is returned.
    QAction* action(const char* name)
    {
        auto* a = screen.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QWidget* widget(const char* name)
    {
        auto* w = screen.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Whether the screen shows the layout look (true) or the normal look (false) throughout.
    void expectLook(bool layout)
    {
        EXPECT_EQ(screen.layoutMode(), layout);
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // every child while the window is not shown, as in most of these tests.
        EXPECT_EQ(widget("fraLayoutButtons")->isHidden(), !layout);
        EXPECT_EQ(widget("fraLayoutCommands")->isHidden(), !layout);
        EXPECT_EQ(widget("fraGeneral")->isHidden(), layout);
        EXPECT_EQ(widget("picSummary")->isHidden(), layout);
        // Exit and Quit trade places, so just one of them is offered in either look.
        EXPECT_EQ(action("mnuExit")->isVisible(), layout);
        EXPECT_EQ(action("mnuQuit")->isVisible(), !layout);
        EXPECT_EQ(action("mnuUtilities")->isEnabled(), !layout);
        EXPECT_EQ(action("mnuAddMember")->isEnabled(), !layout);
        EXPECT_EQ(action("mnuTableConfig")->isEnabled(), !layout);
        EXPECT_EQ(action("mnuResetTables")->isEnabled(), !layout);
        // Holds for both looks, since entering the mode selects no table; a test that selects one
        // cannot use this helper while it is selected.
        EXPECT_EQ(screen.layout().selectedTable(), 0);
    }

    TestServices t;
    frmTimeKeeping screen{t.services};
};

TEST_F(LayoutModeTest, AGrantedLoginEntersAndExitLeaves)
{
    expectLook(false);
    enterAs("boss");
    expectLook(true);
    EXPECT_EQ(screen.layout().editor().shown().size(), 3);

    action("mnuExit")->trigger();
    expectLook(false);
}

TEST_F(LayoutModeTest, ARefusedLoginLeavesTheScreenInNormalMode)
{
    // Queued for the Access Denied message, which appears during the login attempt in the next
    // line.
    t.dialogs.answerMessage(DialogButton::Ok);
    enterAs("clerk");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), "Access Denied");
    expectLook(false);
}

// Table Configuration over an open status panel: the panel gives way to the mode only once
// the login has granted it; a cancelled login leaves the panel as it was.
TEST_F(LayoutModeTest, AnOpenStatusPanelClosesOnlyWhenTheModeIsEntered)
{
    // Table 2 gets a session and a player first, so that there is a status to show for it.
    fixtureTableInUse(t.services.db, 2, 1, 0, false);
    fixturePlayer(t.services.db, 2, 1);
    screen.showTableStatus(2);
    ASSERT_TRUE(screen.status().isShown());
    {
        // The inner scope ends this answerer before enterAs() sets up its own, so the two never
        // wait for a box together.
        BoxAnswerer cancel([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        action("mnuTableConfig")->trigger();
        ASSERT_TRUE(cancel.answered());
    }
    EXPECT_FALSE(screen.layoutMode());
    // The panel must survive the cancelled login, which means it may not be closed before the
    // login's outcome is known.
    EXPECT_TRUE(screen.status().isShown());
    EXPECT_FALSE(widget("fraStatusCommands")->isHidden());

    enterAs("boss");
    EXPECT_FALSE(screen.status().isShown());
    expectLook(true);
}

// The menus still work while a table number is being typed; the mode then abandons that
// sign-in, so the tables it disabled are editable and the entry cannot act in the mode.
TEST_F(LayoutModeTest, EnteringAbandonsATableNumberBeingTyped)
{
    screen.redrawTables();
    screen.show();
    screen.signIn().beginTableEntry(2);
    ASSERT_TRUE(screen.signIn().entryVisible());
    // Makes sure that typing a number really disables the tables; otherwise the check for an
    // enabled table after entering would prove nothing.
    ASSERT_FALSE(screen.floor().tableButton(1)->isEnabled());
    enterAs("boss");
    EXPECT_FALSE(screen.signIn().entryVisible());
    EXPECT_TRUE(screen.floor().tableButton(1)->isEnabled());
    expectLook(true);
}

TEST_F(LayoutModeTest, TheMainScreensKeysRestInTheMode)
{
    enterAs("boss");
    // Handed straight to dispatchKey(), so the result does not depend on which widget has the
    // focus.
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    EXPECT_FALSE(screen.dispatchKey(&digit));
    // The screen must not count as idle in the mode, although no sign-in or panel is open.
    EXPECT_FALSE(screen.isIdle());
}

TEST_F(LayoutModeTest, TheHelpFrameListsTheLayoutKeys)
{
    QStringList lines;
    for (const QLabel* label : widget("fraLayoutCommands")->findChildren<QLabel*>())
        lines << label->text();
    // findChildren() also descends into nested widgets, so any label added inside this frame
    // changes the count.
    EXPECT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.contains(
        "2,4,6,8=Move selected table down,left,right,up (hold down \"Ctrl\" to move faster)"));
    EXPECT_TRUE(lines.contains("Ctrl+X = Exit table layout"));
}

} // namespace
