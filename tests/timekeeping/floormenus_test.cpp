/*
 * Triggers two menu actions of the main screen and checks both the database and what the floor
 * shows. Each test writes its players straight to the database, so redrawTables() has to run
 * before the floor can show them. Resetting the tables must empty them and close the status panel,
 * or change nothing at all when a write fails. Opening the table configuration asks for a login
 * first and then replaces the status panel with the layout commands.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "timekeeping/floorplan.h"
#include "timekeeping/statuspanel.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"

namespace {

TEST(ResetTablesMenu, EmptiesEveryTableAndDrawsTheFloorFree)
{
    MainScreenFixture f(4);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    fixtureCostAlarm(f.db(), 3, money(25.00));
    fixtureOpenOrder(f.db(), 21, QStringLiteral("COKE"), 1, money(1.50), 1, 2);
    f.main().redrawTables();
    // Makes sure the marker was showing before the reset; otherwise finding it hidden afterwards
    // would prove nothing.
    ASSERT_FALSE(f.main().floor().redPlayer(1)->isHidden());
    f.main().showTableStatus(1);

    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();

    EXPECT_FALSE(f.main().status().isShown()); // its players are gone
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 0);
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblOpenOrders")), 0);
    EXPECT_FALSE(storedTable(f.db(), 3).alarmSet);
    // Covers the tables nobody used as well: each must show its plain button and no player.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(f.main().floor().redPlayer(k)->isHidden()) << k;
        EXPECT_FALSE(f.main().floor().tableButton(k)->isHidden()) << k;
    }
    EXPECT_EQ(f.t.dialogs.count(), 0);
}

TEST(ResetTablesMenu, AFailedResetSaysSoAndChangesNothing)
{
    MainScreenFixture f(2);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    f.main().redrawTables();
    const QString before = dumpAllTables(f.db());

    // The first write of the reset goes through and the second fails, so the tables can match the
    // earlier dump only if the first is undone too.
    f.db().failNthWrite(2);
    f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
    f.db().failNthWrite(0);

    EXPECT_EQ(dumpAllTables(f.db()), before);
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    // The floor must go on showing the players who are still stored.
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

    // Set up before the trigger because the login box opens while the action is running.
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.find<QAction>(QStringLiteral("mnuTableConfig"))->trigger();
    // Without an answered login the checks below would say nothing about the menu.
    ASSERT_TRUE(login.answered());

    EXPECT_TRUE(f.main().layoutMode());
    EXPECT_FALSE(f.main().status().isShown());
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("picTableStatus"))->isHidden());
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("fraLayoutCommands"))->isHidden());
}

} // namespace
