/*
 * Makes the database writes behind the main screen's actions fail one at a time, and checks what
 * the user sees and what stays on screen after each. A test hands the fault helper an action and a
 * check to run per failure, then asserts on the number of write points and on the state once the
 * action has gone through. The check has to empty the scripted dialogs, because the next attempt
 * counts its boxes from zero. The layout tests share a fixture that logs in and enters layout mode
 * before they start.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/faultinjection.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "floor/floorplan.h"
#include "layout/layoutmode.h"
#include "floor/signinpanel.h"
#include "floor/summarypanel.h"

// The main screen's writing actions, each failed at every write in turn through its keys,
// menu and buttons: a box says so, the file is as before, the screen still takes the next
// key, and the same action again lands.
namespace {

int playersAt(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM tblPlayer WHERE tableNo = ?"),
                          {tableNo});
    // -1 marks a query without a row, so a failed read cannot pass for a table with nobody at it.
    return q.next() ? q.value(0).toInt() : -1;
}

// Fits only actions that ask nothing first. A question adds a second box, so ResetTables and the
// table removal do their own counting.
void expectDatabaseBox(ScriptedDialogs& dialogs, int n)
{
    EXPECT_EQ(dialogs.messageTexts().size(), 1) << "write " << n;
    EXPECT_EQ(dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << "write " << n;
    dialogs.clear();
}

} // namespace

TEST(MainScreenWrites, SigningATableIn)
{
    MainScreenFixture f(8);
    fixtureSignIn(f.db(), f.t.clock, 2, 1); // someone else playing, for the accrual after
    f.t.clock.advanceSeconds(600);
    f.type(QStringLiteral("7\n2"));
    f.type(QStringLiteral("M 101\n 102\nCAnn\nBob\n"));
    ASSERT_TRUE(f.main().signIn().playerPanelVisible());

    const int points = exerciseWriteFailuresUntil(
        f.db(), [&] { f.type(QStringLiteral("Y")); },
        [&] { return playersAt(f.db(), 7) > 0; },
        [&](int n) {
            expectDatabaseBox(f.t.dialogs, n);
            // The panel has to stay up with its entries, because a bare Y is the whole of the next
            // attempt.
            EXPECT_TRUE(f.main().signIn().playerPanelVisible()) << n;
            EXPECT_TRUE(f.main().floor().redPlayer(7)->isHidden()) << n;
        });
    EXPECT_GE(points, 3);
    EXPECT_EQ(playersAt(f.db(), 7), 2);
    EXPECT_TRUE(f.main().isIdle());
    EXPECT_EQ(f.main().floor().redPlayer(7)->text(), QStringLiteral("Plyr=2"));
}

TEST(MainScreenWrites, TheAccrualOfASummaryRebuild)
{
    MainScreenFixture f(4);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    f.t.clock.advanceSeconds(1800);

    const int points = exerciseWriteFailures(
        f.db(), [&] { f.main().buildSummary(); },
        [&](int n) { expectDatabaseBox(f.t.dialogs, n); });
    EXPECT_GE(points, 1);
    // The half hour advanced above comes to $4.00 for this player however many attempts failed
    // first, and the summary line must show the same figure as the stored row.
    EXPECT_EQ(storedPlayerCost(f.db(), 3, 1), money(4));
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 3   1      $4.00")));
}

TEST(MainScreenWrites, ResetTables)
{
    MainScreenFixture f(4);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    fixtureOpenOrder(f.db(), 21, QStringLiteral("COKE"), 1, money(1.50), 1, 2);
    f.main().redrawTables();

    const int points = exerciseWriteFailures(
        f.db(),
        [&] {
            // The Yes is supplied inside the action because each attempt asks the question afresh.
            f.t.dialogs.answerMessage(DialogButton::Yes);
            f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
        },
        [&](int n) {
            EXPECT_EQ(f.t.dialogs.count(), 2) << n; // the question, then the failure
            EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << n;
            f.t.dialogs.clear();
            EXPECT_FALSE(f.main().floor().redPlayer(1)->isHidden()) << n;
            EXPECT_TRUE(f.main().isIdle()) << n;
        });
    EXPECT_GE(points, 3);
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 0);
    EXPECT_TRUE(f.main().floor().redPlayer(1)->isHidden());
}

namespace {

// Four tables; table 4 has a player, so removing table 2 renumbers a table in use.
class LayoutWrites : public testing::Test
{
public:
    void SetUp() override
    {
        fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                             {Right::tableManagement});
        fixtureSignIn(f.db(), f.t.clock, 4, 1);
        f.main().redrawTables();
        // The login box is answered while trigger() is still running, so the answerer must exist
        // before the action fires.
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"),
                                                      QStringLiteral("pw")); });
        f.main().findChild<QAction*>(QStringLiteral("mnuTableConfig"))->trigger();
        ASSERT_TRUE(login.answered());
        ASSERT_TRUE(f.main().layoutMode());
        // Selecting a table goes through keyboard focus, which Qt delivers only in the active
        // window, so the tests cannot start before it is active.
        QApplication::setActiveWindow(f.screen.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.screen.get()));
    }

    // Selection follows focus, so the events are processed before it is checked. A failed ASSERT
    // ends only this helper, not the test that called it.
    void selectTable(int k)
    {
        f.main().floor().tableButton(k)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(f.main().layout().selectedTable(), k);
    }
    void moveTable(int k)
    {
        selectTable(k);
        QTest::keyClick(f.main().floor().tableButton(k), Qt::Key_2, Qt::ControlModifier);
    }
    void click(const char* name)
    {
        auto* b = f.main().findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    int tables() { return rowCount(f.db(), QStringLiteral("tblPoolTableSettings")); }

    MainScreenFixture f{4};
};

} // namespace

TEST_F(LayoutWrites, ApplyChanges)
{
    // Two tables are moved so that the apply has more than one to write and a failure can fall
    // between them.
    moveTable(1);
    moveTable(3);
    const int points = exerciseWriteFailures(
        f.db(), [&] { click("cmdApplyChanges"); },
        [&](int n) {
            expectDatabaseBox(f.t.dialogs, n);
            EXPECT_TRUE(f.main().layoutMode()) << n;
        });
    EXPECT_GE(points, 4);
}

TEST_F(LayoutWrites, AddTable)
{
    moveTable(2);
    const int points = exerciseWriteFailures(
        f.db(), [&] { click("cmdAddTable"); },
        [&](int n) {
            expectDatabaseBox(f.t.dialogs, n);
            EXPECT_TRUE(f.main().floor().tableButton(5)->isHidden()) << n;
            EXPECT_TRUE(f.main().layoutMode()) << n;
        });
    EXPECT_GE(points, 6);
    EXPECT_EQ(tables(), 5);
    EXPECT_FALSE(f.main().floor().tableButton(5)->isHidden());
}

TEST_F(LayoutWrites, RemoveATableBeforeOneInUse)
{
    const int points = exerciseWriteFailures(
        f.db(),
        [&] {
            // The move and the selection are made again in each attempt, so the action does not
            // depend on what a failed removal leaves selected.
            moveTable(1);
            selectTable(2);
            f.t.dialogs.answerMessage(DialogButton::Yes);
            click("cmdRemoveTable");
        },
        [&](int n) {
            EXPECT_EQ(f.t.dialogs.count(), 2) << "the question and the error, write " << n;
            EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << n;
            f.t.dialogs.clear();
            EXPECT_FALSE(f.main().floor().tableButton(4)->isHidden()) << n;
        });
    EXPECT_GE(points, 6);
    EXPECT_EQ(tables(), 3);
    // Without table 2, table 3 becomes 2 and table 4 becomes 3, so the player signed in at 4 is
    // now found at 3.
    EXPECT_EQ(playersAt(f.db(), 3), 1);
    EXPECT_TRUE(f.main().floor().tableButton(4)->isHidden());
}
