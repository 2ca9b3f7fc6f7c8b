/*
 * The Reset Tables and Table Configuration menu actions are triggered on a main screen with a test
 * database, and the stored rows, the floor and the open panels are checked afterwards. A trigger
 * runs through its boxes before it returns, so the answer to a question or the login has to be
 * prepared beforehand. Where nothing may change, a dump of the database taken before the trigger
 * is compared with one taken after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "floor/floorplan.h"
#include "floor/resettables.h"
#include "floor/statuspanel.h"
#include "floor/summarypanel.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"

namespace {

// Three busy tables: 2 players at table 1 (one with a tab), 1 at table 3, 2 at table 4.
void busyHall(MainScreenFixture& f)
{
    fixtureTableInUse(f.db(), 1, 2, 0, false);
    fixturePlayer(f.db(), 1, 1, true, money(1.25));
    // The 12.40 goes into the player's row and into the order line below; the reset question must
    // count it once.
    fixturePlayer(f.db(), 1, 2, true, money(1.25), money(12.40));
    fixtureOpenOrder(f.db(), 21, QStringLiteral("COKE"), 1, money(12.40), 1, 2);
    fixtureTableInUse(f.db(), 3, 1, 0);
    fixtureCostAlarm(f.db(), 3, money(25.00));
    fixturePlayer(f.db(), 3, 1, true, money(2.00));
    fixtureTableInUse(f.db(), 4, 1, 1, false);
    fixturePlayer(f.db(), 4, 1, true, money(0.83));
    fixturePlayer(f.db(), 4, 2, false, money(0.83));
    // A sale being rung up at this moment: its line is no tab and stays.
    fixtureOpenOrder(f.db(), 22, QStringLiteral("CHIPS"), 1, money(1.00));
    // The fixtures write straight to the database, so the floor has to be told to draw these
    // tables as occupied.
    f.main().redrawTables();
}

TEST(ResetTablesMenu, AsksFirstNamingWhatWillBeLostAndYesEmptiesEveryTable)
{
    MainScreenFixture f(4);
    busyHall(f);
    f.main().showTableStatus(1);
    bool statusOpenWhileAsked = false;
    // Looks at the panel while the question is up, since after trigger() it has already closed.
    // Asking alone must not close it, as the answer may be No.
    f.t.dialogs.setOnShow(
        [&](const ShownBox&) { statusOpenWhileAsked = f.main().status().isShown(); });
    f.t.dialogs.answerMessage(DialogButton::Yes);

    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();

    ASSERT_EQ(f.t.dialogs.count(), 1);
    EXPECT_EQ(f.t.dialogs.last().kind, MessageKind::QuestionDefaultNo);
    EXPECT_EQ(f.t.dialogs.last().title, QStringLiteral("Reset Tables"));
    // The table time is 1.25 + 1.25 + 2.00 + 0.83 + 0.83 = 6.16 over tables 1, 3 and 4. The 1.00
    // of the sale being rung up is not in the open orders named here.
    EXPECT_EQ(f.t.dialogs.last().text,
              QStringLiteral("Reset 3 tables with 5 players? $6.16 of table time and $12.40 of "
                             "open orders will be lost."));
    EXPECT_TRUE(statusOpenWhileAsked);
    EXPECT_FALSE(f.main().status().isShown()); // its players are gone
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 0);
    // The one line left is that sale's CHIPS.
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblOpenOrders")), 1);
    EXPECT_FALSE(storedTable(f.db(), 3).alarmSet);
    // The tables are emptied, not removed: the player indicator goes and the button stays.
    // isHidden() asks for the widget's own state, whether or not its window is on screen.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(f.main().floor().redPlayer(k)->isHidden()) << k;
        EXPECT_FALSE(f.main().floor().tableButton(k)->isHidden()) << k;
    }
}

// From the floor with no panel open, the summary tells the reset at once, as the floor does,
// not at its next minute.
TEST(ResetTablesMenu, TheSummaryShowsTheTablesIdleAtOnce)
{
    MainScreenFixture f(4);
    busyHall(f);
    f.main().buildSummary();
    // Guards the check below, which would prove nothing if the summary showed the tables idle from
    // the start. buildSummary() is not called again, so the reset itself has to refresh it.
    ASSERT_FALSE(f.main().summary().lines().first().endsWith(QStringLiteral("Idle")));
    f.t.dialogs.answerMessage(DialogButton::Yes);
    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
    const QStringList summary = f.main().summary().lines();
    ASSERT_EQ(summary.size(), 4);
    for (const QString& line : summary)
        EXPECT_TRUE(line.endsWith(QStringLiteral("Idle"))) << line.toStdString();
}

// No, and the box closed with Enter (which the box answers No, as no default answers Yes)
// or by other means: nothing changes.
TEST(ResetTablesMenu, NoOrEnterChangesNothing)
{
    MainScreenFixture f(4);
    busyHall(f);
    const QString before = dumpAllTables(f.db());
    // The second pass queues no answer, so the box returns what it gives when it is closed without
    // a choice.
    const DialogButton answers[] = {DialogButton::No, DialogButton::Ok /* nothing queued */};
    for (const DialogButton answer : answers) {
        if (answer == DialogButton::No)
            f.t.dialogs.answerMessage(answer);
        f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
        EXPECT_EQ(dumpAllTables(f.db()), before);
        EXPECT_FALSE(f.main().floor().redPlayer(1)->isHidden());
    }
    EXPECT_EQ(f.t.dialogs.count(), 2);
}

TEST(ResetTablesMenu, WithNothingSignedInSaysSoAndDoesNothing)
{
    MainScreenFixture f(2);
    // An order line without a table is no sign-in, so there is nothing to reset: a notice appears
    // in place of the question, and the line stays.
    fixtureOpenOrder(f.db(), 22, QStringLiteral("CHIPS"), 1, money(1.00));
    const QString before = dumpAllTables(f.db());

    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();

    ASSERT_EQ(f.t.dialogs.count(), 1);
    EXPECT_EQ(f.t.dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("No table is signed in."));
    EXPECT_EQ(dumpAllTables(f.db()), before);
}

TEST(ResetTablesMenu, OneTableAndOnePlayerAreNamedInTheSingular)
{
    // The open orders are left unset and must still be named, as $0.00.
    ResetLoss loss;
    loss.tables = 1;
    loss.players = 1;
    loss.tableTime = money(0.5);
    EXPECT_EQ(resetTablesQuestion(loss),
              QStringLiteral("Reset 1 table with 1 player? $0.50 of table time and $0.00 of "
                             "open orders will be lost."));
}

TEST(ResetTablesMenu, AFailedResetSaysSoAndChangesNothing)
{
    MainScreenFixture f(2);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    f.main().redrawTables();
    const QString before = dumpAllTables(f.db());

    f.t.dialogs.answerMessage(DialogButton::Yes);
    // The second write fails after the first has gone through, so an unchanged database shows that
    // the first was undone as well.
    f.db().failNthWrite(2);
    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
    f.db().failNthWrite(0);

    EXPECT_EQ(dumpAllTables(f.db()), before);
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    // The floor must keep showing table 1 as occupied, since its players are still stored.
    EXPECT_FALSE(f.main().floor().redPlayer(1)->isHidden());
}

} // namespace

namespace {

TEST(TableConfigurationMenu, ClosesAnOpenStatusPanel)
{
    MainScreenFixture f(2);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                         {Right::tableManagement});
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    f.main().redrawTables();
    f.main().showTableStatus(1);

    // Has to exist before the trigger: the login box holds up trigger() until it is answered. The
    // employee has the table management right, so the login leads on to the layout mode.
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.find<QAction>(QStringLiteral("mnuTableConfig"))->trigger();
    ASSERT_TRUE(login.answered());

    EXPECT_TRUE(f.main().layoutMode());
    // Both the panel's own answer and its frame are checked, so the two cannot disagree.
    EXPECT_FALSE(f.main().status().isShown());
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("picTableStatus"))->isHidden());
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("fraLayoutCommands"))->isHidden());
}

} // namespace
