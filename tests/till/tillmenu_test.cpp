/*
 * Follows a sign-out from the main window and back. The menu action opens the till management
 * screen that the main window already owns, the operator signs out without naming a new till, and
 * the return to the main screen then asks for one. Dialog answers must be queued before the click
 * or activation that opens the box, since the box is answered within that call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "app/frmtimekeeping.h"
#include "till/frmtillmanagement.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"

TEST(TillMenu, ShowsTheOneTillManagementScreenAndASignOutAsksForATillAgain)
{
    TestServices t;
    fixtureTill(t.database.db(), QStringLiteral("1"));
    fixtureSettings(t.database.db(), QStringLiteral("1"));
    frmTimeKeeping main(t.services);
    ASSERT_TRUE(main.load());
    main.show();
    t.screens.activate(&main);

    QAction* menu = main.findChild<QAction*>(QStringLiteral("mnuTillManagement"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    const auto screens = main.findChildren<frmTillManagement*>();
    ASSERT_EQ(screens.size(), 1);
    frmTillManagement* tillManagement = screens.first();
    EXPECT_FALSE(tillManagement->isVisible());

    menu->trigger();
    EXPECT_TRUE(tillManagement->isVisible());
    t.screens.activate(tillManagement);
    EXPECT_EQ(tillManagement->findChild<QLabel*>(QStringLiteral("lblCurrentTill"))->text(),
              QStringLiteral("1"));
    // Choosing the menu again while the screen is open must not create a second one.
    menu->trigger();
    EXPECT_EQ(main.findChildren<frmTillManagement*>().size(), 1);

    // Signed out without a new till: back on the main screen the till prompt comes up.
    t.dialogs.answerInputCancel();
    tillManagement->findChild<QPushButton*>(QStringLiteral("cmdSignOut"))->click();
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("-1"));
    // Drops the boxes recorded during the sign-out, so the count below covers only what the return
    // to the main screen brings up.
    t.dialogs.clear();
    t.dialogs.answerInput(QStringLiteral("1"));
    t.screens.activate(&main);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Assign Till"));
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
}
