#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/tablechanges.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/recordingshell.h"
#include "tests/support/testservices.h"
#include "floor/floorplan.h"
#include "floor/signinpanel.h"
#include "floor/statuspanel.h"
#include "ui/twips.h"

namespace {

struct FloorFixture
{
    FloorFixture()
    {
        shell.floorPlan = &floor;
        floor.resize(1200, 800);
    }
    Database& db() { return t.database.db(); }

    TestServices t;
    RecordingShell shell;
    FloorPlan floor{t.services, shell, nullptr};
};

} // namespace

TEST(FloorPlan, EmptyFloorShowsNothing)
{
    FloorFixture f;
    fixturePoolTable(f.db(), 1);
    f.floor.redrawTables();
    ASSERT_FALSE(f.floor.tableButton(1)->isHidden());
    f.db().write(QStringLiteral("DELETE FROM tblPoolTable"));
    f.db().write(QStringLiteral("DELETE FROM tblPoolTableSettings"));
    f.floor.redrawTables();
    for (int k = 1; k <= FloorPlan::kSlots; ++k) {
        EXPECT_TRUE(f.floor.tableButton(k)->isHidden()) << k;
        EXPECT_TRUE(f.floor.tableBorder(k)->isHidden()) << k;
        EXPECT_TRUE(f.floor.redTableNo(k)->isHidden()) << k;
        EXPECT_TRUE(f.floor.redPlayer(k)->isHidden()) << k;
    }
    EXPECT_EQ(f.floor.tableButton(0), nullptr);
    EXPECT_EQ(f.floor.tableButton(100), nullptr);
}

TEST(FloorPlan, DrawsFreeBusyAndAllPausedTables)
{
    FloorFixture f;
    for (int table = 1; table <= 3; ++table)
        fixturePoolTable(f.db(), table);
    f.db().write(QStringLiteral("UPDATE tblPoolTableSettings SET tableColor = ?, \"Left\" = 1500, "
                                "\"Top\" = 750, Width = 1200, Height = 600 WHERE tableNo = 1"),
                 {0x804020});
    fixtureSignIn(f.db(), f.t.clock, 2, 3);
    fixtureSignIn(f.db(), f.t.clock, 3, 2);
    fixturePause(f.db(), f.t.clock, 3, 1);
    fixturePause(f.db(), f.t.clock, 3, 2);
    f.floor.redrawTables();

    QPushButton* free = f.floor.tableButton(1);
    EXPECT_EQ(free->objectName(), QStringLiteral("cmdTable(1)"));
    EXPECT_EQ(free->text(), QStringLiteral("1"));
    EXPECT_EQ(f.floor.buttonColor(1), QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(free->geometry(), QRect(twipsToPixels(1500), twipsToPixels(750),
                                      twipsToPixels(1200), twipsToPixels(600)));
    EXPECT_EQ(f.floor.tableBorder(1)->geometry(), free->geometry());
    EXPECT_TRUE(f.floor.redTableNo(1)->isHidden());
    EXPECT_TRUE(f.floor.redPlayer(1)->isHidden());

    struct Busy
    {
        int slot;
        const char* players;
    };
    for (const Busy& b : {Busy{2, "Plyr=3"}, Busy{3, "Plyr=0"}}) {
        EXPECT_EQ(f.floor.buttonColor(b.slot), QColor(255, 0, 0)) << b.slot;
        QLineEdit* tbl = f.floor.redTableNo(b.slot);
        QLineEdit* plyr = f.floor.redPlayer(b.slot);
        EXPECT_FALSE(tbl->isHidden());
        EXPECT_FALSE(plyr->isHidden());
        EXPECT_EQ(tbl->text(), QStringLiteral("Tbl %1").arg(b.slot));
        EXPECT_EQ(plyr->text(), QString::fromUtf8(b.players));
        // "Tbl" just above the button's middle, "Plyr=" just below it.
        const QRect button = f.floor.tableButton(b.slot)->geometry();
        const int middle = button.top() + button.height() / 2;
        EXPECT_EQ(tbl->geometry().bottom() + 1, middle);
        EXPECT_EQ(plyr->geometry().top(), middle);
        EXPECT_EQ(tbl->focusPolicy(), Qt::NoFocus);
    }

    // A second drawing starts from the stored state, not from the first drawing.
    f.db().write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 2"));
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0 WHERE tableNo = 2"));
    f.floor.redrawTables();
    EXPECT_EQ(f.floor.buttonColor(2), QColor(0, 192, 0));
    EXPECT_TRUE(f.floor.redPlayer(2)->isHidden());
}

TEST(FloorPlan, ClickOnTableOrIndicatorByState)
{
    FloorFixture f;
    for (int table = 1; table <= 57; ++table)
        fixturePoolTable(f.db(), table);
    fixtureSignIn(f.db(), f.t.clock, 2, 1);
    f.floor.redrawTables();
    f.floor.show();

    QTest::mouseClick(f.floor.tableButton(57), Qt::LeftButton);
    QTest::mouseClick(f.floor.tableButton(2), Qt::LeftButton);
    QTest::mouseClick(f.floor.redTableNo(2), Qt::LeftButton);
    QTest::mouseClick(f.floor.redPlayer(2), Qt::LeftButton);
    EXPECT_EQ(f.shell.calls,
              QStringList({QStringLiteral("beginTableEntryForTable 57"),
                           QStringLiteral("showTableStatus 2"), QStringLiteral("showTableStatus 2"),
                           QStringLiteral("showTableStatus 2")}));

    // A button whose table has gone cancels the sign-in; while the buttons are disabled
    // neither the button nor its indicators answer; in layout mode clicks do nothing here.
    f.shell.calls.clear();
    f.db().write(QStringLiteral("DELETE FROM tblPoolTable WHERE tableNo = 57"));
    QTest::mouseClick(f.floor.tableButton(57), Qt::LeftButton);
    f.floor.enableTableButtons(false);
    QTest::mouseClick(f.floor.tableButton(2), Qt::LeftButton);
    QTest::mouseClick(f.floor.redPlayer(2), Qt::LeftButton);
    f.floor.enableTableButtons(true);
    f.shell.layout = true;
    QTest::mouseClick(f.floor.tableButton(1), Qt::LeftButton);
    QTest::mouseClick(f.floor.redTableNo(2), Qt::LeftButton);
    EXPECT_EQ(f.shell.calls, QStringList({QStringLiteral("cancelSignIn")}));
}

TEST(FloorPlan, FocusOutlineFollowsTab)
{
    FloorFixture f;
    for (int table = 1; table <= 3; ++table)
        fixturePoolTable(f.db(), table);
    f.floor.redrawTables();
    f.floor.show();
    QApplication::setActiveWindow(&f.floor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.floor));
    f.floor.tableButton(1)->setFocus();
    EXPECT_FALSE(f.floor.tableBorder(1)->isHidden());
    QTest::keyClick(f.floor.tableButton(1), Qt::Key_Tab);
    EXPECT_TRUE(f.floor.tableBorder(1)->isHidden());
    EXPECT_FALSE(f.floor.tableBorder(2)->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.floor.tableButton(2));
    QTest::keyClick(f.floor.tableButton(2), Qt::Key_Tab);
    EXPECT_FALSE(f.floor.tableBorder(3)->isHidden());
    EXPECT_TRUE(f.floor.tableBorder(2)->isHidden());
}

// The status panel covers the floor, but the tables under it still take the focus (Tab) and
// can be pressed with Space in some of its states: a free table must not start a sign-in
// over the open panel, nor another table's status replace it.
TEST(FloorPlan, TablesUnderTheStatusPanelDoNotAnswer)
{
    MainScreenFixture f(3);
    fixtureSignIn(f.db(), f.t.clock, 2, 1);
    f.main().redrawTables();
    QTest::mouseClick(f.main().floor().tableButton(2), Qt::LeftButton);
    ASSERT_TRUE(f.main().status().isShown());
    QPushButton* free = f.main().floor().tableButton(1);
    free->setFocus(Qt::TabFocusReason);
    free->click();
    EXPECT_FALSE(f.main().signIn().entryVisible());
    EXPECT_TRUE(f.main().status().isShown());
}

TEST(FloorPlan, LayoutFromALargerDisplayShrinksToFitTheFloor)
{
    FloorFixture f; // 1200 x 800 pixels: 18000 x 12000 twips
    fixturePoolTable(f.db(), 1);
    fixturePoolTable(f.db(), 2);
    const auto place = [&](int table, int left, int top) {
        f.db().write(QStringLiteral("UPDATE tblPoolTableSettings SET \"Left\" = ?, \"Top\" = ?, "
                                    "Width = 3000, Height = 1500 WHERE tableNo = ?"),
                     {left, top, table});
    };
    place(1, 0, 0);
    place(2, 33000, 3000); // right edge 36000: twice the floor's width
    f.floor.redrawTables();
    EXPECT_DOUBLE_EQ(f.floor.drawScale(), 0.5);
    EXPECT_EQ(f.floor.tableButton(2)->geometry(),
              QRect(twipsToPixels(16500), twipsToPixels(1500), twipsToPixels(1500),
                    twipsToPixels(750)));
    EXPECT_TRUE(f.floor.contentsRect().contains(f.floor.tableButton(2)->geometry()));
    EXPECT_DOUBLE_EQ(f.floor.pixelsToFloorTwips(100), 2 * pixelsToTwips(100));

    place(2, 3000, 3000); // the whole layout fits again: drawn at its stored size
    f.floor.redrawTables();
    EXPECT_DOUBLE_EQ(f.floor.drawScale(), 1.0);
    EXPECT_EQ(f.floor.tableButton(2)->geometry(),
              QRect(twipsToPixels(3000), twipsToPixels(3000), twipsToPixels(3000),
                    twipsToPixels(1500)));
}

// An announced table is drawn again as stored (after a sale, the tables it signed out); the
// others stay as drawn.
TEST(FloorPlan, RedrawingChangedTablesLeavesTheOthersAlone)
{
    FloorFixture f;
    for (int table = 1; table <= 3; ++table)
        fixturePoolTable(f.db(), table);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    fixtureSignIn(f.db(), f.t.clock, 3, 4);
    f.floor.redrawTables();
    ASSERT_EQ(f.floor.buttonColor(3), f.floor.buttonColor(1)); // both occupied
    const QColor free = f.floor.buttonColor(2);

    // Table 3 is sold and signed out; table 1 gains a player the floor was not told of.
    f.db().write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 3"));
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0 WHERE tableNo = 3"));
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 3 WHERE tableNo = 1"));
    announceTablesChanged(f.t.services, {3}, Repricing::None);
    EXPECT_EQ(f.floor.buttonColor(3), free);
    EXPECT_TRUE(f.floor.redTableNo(3)->isHidden());
    EXPECT_TRUE(f.floor.redPlayer(3)->isHidden());
    EXPECT_FALSE(f.floor.tableButton(3)->isHidden());
    EXPECT_EQ(f.floor.redPlayer(1)->text(), QStringLiteral("Plyr=2"));

    // A table coming back into play is drawn occupied with its count.
    fixtureSignIn(f.db(), f.t.clock, 3, 5);
    announceTablesChanged(f.t.services, {3}, Repricing::None);
    EXPECT_EQ(f.floor.buttonColor(3), f.floor.buttonColor(1));
    EXPECT_FALSE(f.floor.redPlayer(3)->isHidden());
    EXPECT_EQ(f.floor.redPlayer(3)->text(), QStringLiteral("Plyr=5"));

    // A table the floor does not show yet draws the whole floor.
    fixturePoolTable(f.db(), 4);
    announceTablesChanged(f.t.services, {4}, Repricing::None);
    EXPECT_FALSE(f.floor.tableButton(4)->isHidden());
    EXPECT_EQ(f.floor.redPlayer(1)->text(), QStringLiteral("Plyr=3"));
}
