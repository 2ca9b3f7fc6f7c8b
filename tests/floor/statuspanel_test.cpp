/*
 * Drives the status panel of one table through the main screen, mostly by typed keys as at the
 * desk. A test signs players in through fixtures, opens the panel, types commands and then
 * compares three things: the controls, found by object name, the stored rows and the tags on the
 * floor plan. Time moves only when a test advances the fake clock, so billed amounts are exact.
 * Keys go to the innermost open box first, which is why many tests check both that a box has
 * closed and that the panel is still open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

#include "data/typedtext.h"
#include "data/audit.h"
#include "floor/floorplan.h"
#include "tabletime/rateperiodstore.h"
#include "floor/statuspanel.h"
#include "floor/summarypanel.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "ui/controlarray.h"
#include "ui/moneytext.h"
#include "ui/twips.h"

namespace {

// Table 2 at 12.00 an hour for one player, 8.00 for two, 9.00 for three, signed in with
// `players` players at 10:00:00.
class StatusPanelTest : public ::testing::Test
{
protected:
    // Rates go in before the players, and the redraw comes last so that the floor plan shows the
    // table as occupied before a test types its number or reads its tag.
    void signIn(int players, int table = 2)
    {
        fixtureRates(f.db(), table, {12.0, 8.0, 9.0});
        fixtureSignIn(f.db(), f.t.clock, table, players);
        f.main().redrawTables();
    }
    void open(int table = 2) { f.main().showTableStatus(table); }

    // Reads a label or an edit field, whichever has the name. An unknown name records a failure
    // and gives an empty string, so the test runs on and reports its other checks too.
    QString text(const QString& name)
    {
        if (auto* l = f.find<QLabel>(name))
            return l->text();
        if (auto* e = f.find<QLineEdit>(name))
            return e->text();
        ADD_FAILURE() << "no control " << name.toStdString();
        return QString();
    }
    QString rowText(const char* base, int row)
    {
        return text(indexedName(QString::fromLatin1(base), row));
    }
    // A name without a control counts as not shown. isVisible() is also false while a parent is
    // hidden, so a row inside a closed panel is not shown either.
    bool shown(const QString& name)
    {
        auto* w = f.find<QWidget>(name);
        return w && w->isVisible();
    }
    // Collects the labels of the visible rows from 1 to 9 in row order. A hidden row is skipped,
    // not ended at, so a gap in the player numbers shows up as Player 1, Player 3.
    QStringList rowLabels()
    {
        QStringList out;
        for (int i = 1; i <= 9; ++i) {
            if (shown(indexedName(QStringLiteral("lblPlayerStatus"), i)))
                out << rowText("lblPlayerStatus", i);
        }
        return out;
    }
    QString plyr(int table = 2) { return f.main().floor().redPlayer(table)->text(); }
    StatusPanel& status() { return f.main().status(); }
    // The table-time line the sale screen took over from the hand-off.
    QString saleTableTimeLine()
    {
        QSqlQuery q = f.db().read(QStringLiteral("SELECT itemID, linePrice FROM tblOpenOrders "
                                                 "WHERE isTable = 1"));
        if (!q.next())
            return QString();
        return q.value(0).toString() + QStringLiteral(" = ")
               + plainNumberText(Currency::fromUnits(q.value(1).toLongLong()));
    }
    // Overwrites both costs of one player. Leaving out the last argument sets his open orders to
    // zero; it does not keep the old value.
    void setCosts(int table, int player, double tableCost, double openOrders = 0)
    {
        f.db().write(QStringLiteral("UPDATE tblPlayer SET playerTableCost = ?, "
                                    "openOrderCost = ? WHERE tableNo = ? AND playerNo = ?"),
                     {static_cast<qlonglong>(money(tableCost).units()),
                      static_cast<qlonglong>(money(openOrders).units()), table, player});
    }

    MainScreenFixture f{4};
};

TEST_F(StatusPanelTest, ShowsTheTablesPlayersRateAndCostsAsStored)
{
    signIn(2);
    // The award is in the same 1/10000 units as the costs: 15000 shows as $1.50. The WHERE clause
    // needs no table number because only table 2 has players here.
    f.db().write(QStringLiteral("UPDATE tblPlayer SET memberID = '00042', Name = 'Ann', "
                                "award = 15000, takeaward = 1 WHERE playerNo = 1"));
    setCosts(2, 1, 1.25, 3.00);
    fixturePause(f.db(), f.t.clock, 2, 2);
    setCosts(2, 2, 0.50);

    f.type(QStringLiteral("2\n")); // an occupied table's number opens its status

    ASSERT_TRUE(status().isShown());
    EXPECT_TRUE(shown(QStringLiteral("picTableStatus")));
    EXPECT_EQ(text(QStringLiteral("lblTableNoStatus")), QStringLiteral("Table 2"));
    EXPECT_EQ(rowLabels(), (QStringList{QStringLiteral("Player 1"), QStringLiteral("Player 2")}));
    EXPECT_EQ(rowText("txtActInact", 1), QStringLiteral("A"));
    EXPECT_EQ(rowText("txtActInact", 2), QStringLiteral("I"));
    EXPECT_EQ(rowText("txtMemNo", 1), QStringLiteral("00042"));
    EXPECT_EQ(rowText("txtStatusPlayerName", 1), QStringLiteral("Ann"));
    EXPECT_EQ(rowText("txtPlayerTimeIn", 1), generalDateText(f.t.clock.now()));
    EXPECT_EQ(rowText("txtAward", 1), QStringLiteral("$1.50"));
    EXPECT_TRUE(f.find<QCheckBox>(QStringLiteral("chkTakeAward(1)"))->isChecked());
    EXPECT_FALSE(f.find<QCheckBox>(QStringLiteral("chkTakeAward(2)"))->isChecked());
    // A row's amount is table time plus open orders: 1.25 + 3.00 = 4.25 for player 1.
    EXPECT_EQ(rowText("txtPlayerAmount", 1), QStringLiteral("$4.25"));
    EXPECT_EQ(rowText("txtPlayerAmount", 2), QStringLiteral("$0.50"));
    // The rate follows the active players, not the rows: with one of the two paused, the price for
    // one applies, 12.00 and not 8.00.
    EXPECT_EQ(text(QStringLiteral("lblCurrentRate")), QStringLiteral("$12.00/Hour"));
    EXPECT_EQ(text(QStringLiteral("lblAlarmStatus")), QStringLiteral("Alarm Status"));
    // The totals include the paused player: 1.25 + 0.50 = 1.75 of time, and with 3.00 of orders
    // 4.75 in all.
    EXPECT_EQ(text(QStringLiteral("lblTimeCost")), QStringLiteral("$1.75"));
    EXPECT_EQ(text(QStringLiteral("lblOpenOrderCost")), QStringLiteral("$3.00"));
    EXPECT_EQ(text(QStringLiteral("txtTableTotal")), QStringLiteral("$4.75"));
    // The frame grows with its rows: 555 twips plus 320 for each of the two players.
    EXPECT_EQ(f.find<QWidget>(QStringLiteral("picPlayerStatus"))->height(),
              twipsToPixels(555 + 2 * 320));
    // The status commands take the place of the general ones while the panel is open, and Esc
    // swaps them back.
    EXPECT_TRUE(shown(QStringLiteral("fraStatusCommands")));
    EXPECT_FALSE(shown(QStringLiteral("fraGeneral")));
    EXPECT_EQ(f.main().traceLine().text(), QStringLiteral("Entered showTableStatus(2)."));

    f.type(QStringLiteral("\x1b"));
    EXPECT_FALSE(status().isShown());
    // Table number 0 means that no table is open.
    EXPECT_EQ(status().tableNo(), 0);
    EXPECT_FALSE(shown(QStringLiteral("picTableStatus")));
    EXPECT_TRUE(shown(QStringLiteral("fraGeneral")));
    EXPECT_FALSE(shown(QStringLiteral("fraStatusCommands")));
}

// A table that becomes busy while a status panel is open (a move's target, another desk's
// sign-in) keeps its tag under the panel: the panel is never drawn over.
TEST_F(StatusPanelTest, ATableTaggedWhileThePanelIsOpenStaysUnderIt)
{
    signIn(2);
    open();
    ASSERT_TRUE(shown(QStringLiteral("picTableStatus")));
    fixtureRates(f.db(), 3, {6.0});
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    // This redraw makes the tags of table 3 visible while the panel is already up, which is the
    // moment they could land on top of it.
    f.main().redrawTables();

    QWidget* panel = f.find<QWidget>(QStringLiteral("picTableStatus"));
    FloorPlan& floor = f.main().floor();
    ASSERT_TRUE(floor.redTableNo(3)->isVisible());
    // Positions in a child list can be compared only among children of one parent, so this must
    // hold before the order below means anything.
    ASSERT_EQ(panel->parentWidget(), floor.redTableNo(3)->parentWidget());
    const QObjectList stacking = floor.children(); // bottom first
    // The casts give the braced list a single element type. Without them the loop would not
    // compile if the three pointers differ in type.
    for (QWidget* tag : {static_cast<QWidget*>(floor.redTableNo(3)),
                         static_cast<QWidget*>(floor.redPlayer(3)),
                         static_cast<QWidget*>(floor.tableBorder(3))})
        EXPECT_LT(stacking.indexOf(static_cast<QObject*>(tag)),
                  stacking.indexOf(static_cast<QObject*>(panel)))
            << tag->objectName().toStdString();
    // ... and above its own tile, which it labels.
    EXPECT_GT(stacking.indexOf(static_cast<QObject*>(floor.redTableNo(3))),
              stacking.indexOf(static_cast<QObject*>(floor.tableButton(3))));
}

TEST_F(StatusPanelTest, AnotherTableShowsOnlyItsOwnRows)
{
    signIn(4, 1);
    signIn(2, 2);
    open(1);
    EXPECT_EQ(rowLabels().size(), 4);
    // Goes from four rows to two without closing the panel in between, so rows 3 and 4 of table 1
    // must be taken away, not just left unfilled.
    open(2);
    EXPECT_EQ(rowLabels(), (QStringList{QStringLiteral("Player 1"), QStringLiteral("Player 2")}));
    EXPECT_EQ(f.find<QWidget>(QStringLiteral("picPlayerStatus"))->height(),
              twipsToPixels(555 + 2 * 320));
    // The third row is emptied as well as hidden; no text of table 1 stays behind in it.
    EXPECT_TRUE(rowText("txtActInact", 3).isEmpty());
}

TEST_F(StatusPanelTest, AllPausedTableShowsNoRate)
{
    signIn(2);
    fixturePause(f.db(), f.t.clock, 2, 1);
    fixturePause(f.db(), f.t.clock, 2, 2);
    open();
    // With nobody active no player count picks a rate, so a dash stands in place of an amount.
    EXPECT_EQ(text(QStringLiteral("lblCurrentRate")), QStringLiteral("\u2014"));
}

TEST_F(StatusPanelTest, PauseWithYesBillsTheTableAtTheOldCountAndRebuildsTheSummary)
{
    signIn(2);
    open();
    // A minute has to pass before the pause. With no time to bill, a pause that billed at the
    // wrong count would go unnoticed.
    f.t.clock.advanceSeconds(60);

    f.type(QStringLiteral("P2"));
    EXPECT_EQ(text(QStringLiteral("lblChangeThisPlayer")),
              QStringLiteral("Change player 2 to inactive? (Y/N)"));
    f.type(QStringLiteral("Y"));

    EXPECT_FALSE(shown(QStringLiteral("picActInact")));
    EXPECT_EQ(rowText("txtActInact", 2), QStringLiteral("I"));
    // 8.00 / 2 players for 60 seconds, priced at the pause.
    EXPECT_EQ(storedPlayerCost(f.db(), 2, 2), money(0.0667));
    EXPECT_EQ(rowText("txtPlayerAmount", 2), QStringLiteral("$0.07"));
    // The tag on the floor counts active players only and must change with the pause, not at the
    // next timed rebuild.
    EXPECT_EQ(plyr(), QStringLiteral("Plyr=1"));
    // The other player's minute was played two at the table: billed at 8.00 / 2 before the
    // count changed, and the rebuild right after adds nothing.
    EXPECT_EQ(storedPlayerCost(f.db(), 2, 1), money(0.0667));
    EXPECT_TRUE(f.main().summary().lines().value(1).contains(QStringLiteral("1(1)")));
    EXPECT_EQ(text(QStringLiteral("lblCurrentRate")), QStringLiteral("$12.00/Hour"));
    EXPECT_TRUE(status().isShown());

    // The same keys work both ways: P turns an active player inactive and a paused one active.
    f.type(QStringLiteral("P2Y")); // and back
    EXPECT_EQ(rowText("txtActInact", 2), QStringLiteral("A"));
    EXPECT_EQ(plyr(), QStringLiteral("Plyr=2"));
}

TEST_F(StatusPanelTest, AnyOtherAnswerOrAnUnshownNumberClosesTheBoxWithNoChange)
{
    signIn(2);
    open();
    // With a minute unbilled, any accrual set off by a refused answer would change the dump taken
    // next.
    f.t.clock.advanceSeconds(60);
    const QString before = dumpAllTables(f.db());
    // The first two stop at the question with something other than Y. The other three name no
    // visible row, so the box closes before it asks anything.
    for (const char* keys : {"P2N", "P2x", "P7", "P0", "Pq"}) {
        f.type(QString::fromLatin1(keys));
        EXPECT_FALSE(shown(QStringLiteral("picActInact"))) << keys;
        EXPECT_TRUE(status().isShown()) << keys;
        EXPECT_EQ(dumpAllTables(f.db()), before) << keys;
        EXPECT_EQ(rowText("txtActInact", 2), QStringLiteral("A")) << keys;
    }
    EXPECT_EQ(f.t.dialogs.count(), 0);
}

TEST_F(StatusPanelTest, EscInTheBoxClosesOnlyTheBox)
{
    signIn(2);
    open();
    f.type(QStringLiteral("P"));
    ASSERT_TRUE(shown(QStringLiteral("picActInact")));
    // Esc goes to the innermost box. If it closed the panel too, a mistyped P would cost the
    // operator the whole display.
    f.type(QStringLiteral("\x1b"));
    EXPECT_FALSE(shown(QStringLiteral("picActInact")));
    EXPECT_TRUE(status().isShown());
    f.type(QStringLiteral("\x1b"));
    EXPECT_FALSE(status().isShown());
}

TEST_F(StatusPanelTest, QuickPauseAndStartActOnlyOnThePlayersTheyConcern)
{
    signIn(3);
    fixturePause(f.db(), f.t.clock, 2, 1);
    fixturePause(f.db(), f.t.clock, 2, 2);
    fixturePause(f.db(), f.t.clock, 2, 3);
    open();
    // Time passes with everybody paused, so a Q that billed or stamped the players again would
    // show in the dump.
    f.t.clock.advanceSeconds(60);
    QString before = dumpAllTables(f.db());
    f.type(QStringLiteral("Q")); // all paused already
    EXPECT_EQ(dumpAllTables(f.db()), before);

    f.type(QStringLiteral("S"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(rowText("txtActInact", row), QStringLiteral("A")) << row;
    EXPECT_EQ(plyr(), QStringLiteral("Plyr=3"));
    // The count on the table row must follow the player rows, as other screens can read it without
    // reading the players.
    EXPECT_EQ(storedTable(f.db(), 2).playersActive, 3);

    before = dumpAllTables(f.db());
    f.type(QStringLiteral("S")); // all active already
    EXPECT_EQ(dumpAllTables(f.db()), before);

    // Player 2 is paused on his own first, so the Q a minute later meets a mixed table: it pauses
    // players 1 and 3 and must leave him paused, not flip him.
    f.type(QStringLiteral("P2Y"));
    f.t.clock.advanceSeconds(60);
    f.type(QStringLiteral("Q"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(rowText("txtActInact", row), QStringLiteral("I")) << row;
    const StoredTable t = storedTable(f.db(), 2);
    EXPECT_EQ(t.playersActive, 0);
    EXPECT_EQ(t.playersInactive, 3);
    EXPECT_EQ(plyr(), QStringLiteral("Plyr=0"));
}

TEST_F(StatusPanelTest, AddPlayerBoxTakesLettersAsTextAndAddsAnActivePlayer)
{
    signIn(2);
    open();
    f.type(QStringLiteral("A"));
    ASSERT_TRUE(shown(QStringLiteral("picAddPlayer")));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtNewMember"));
    // T, Q, P and S are commands of the panel, so typing them here proves that the box keeps its
    // letters. Enter moves on from the number to the name.
    f.type(QStringLiteral("TQPS\nSam Pat"));
    EXPECT_EQ(text(QStringLiteral("txtNewMember")), QStringLiteral("TQPS"));
    EXPECT_EQ(text(QStringLiteral("txtNewName")), QStringLiteral("Sam Pat"));
    EXPECT_TRUE(status().isShown());
    // Nothing is stored before the Y, which is why going back and leaving the box need no undoing.
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 2);

    f.type(QStringLiteral("\nN")); // not correct: back to the member number
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtNewMember"));
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 2);
    // Both fields have kept their text after the N, so two Enters pass over them to the question
    // and Y adds the player.
    f.type(QStringLiteral("\n\nY"));

    EXPECT_FALSE(shown(QStringLiteral("picAddPlayer")));
    const StoredPlayer p = storedPlayer(f.db(), 2, 3);
    ASSERT_TRUE(p.found);
    EXPECT_TRUE(p.active);
    EXPECT_EQ(p.memberID, QStringLiteral("TQPS"));
    EXPECT_EQ(p.name, QStringLiteral("Sam Pat"));
    // The new player starts at zero from this moment; he takes over no time already played at the
    // table.
    EXPECT_EQ(p.tableCost, Currency());
    EXPECT_EQ(p.timeActive, f.t.clock.now());
    EXPECT_EQ(rowText("lblPlayerStatus", 3), QStringLiteral("Player 3"));
    EXPECT_EQ(rowText("txtStatusPlayerName", 3), QStringLiteral("Sam Pat"));
    EXPECT_EQ(plyr(), QStringLiteral("Plyr=3"));
    // The third active player moves the table to its price for three.
    EXPECT_EQ(text(QStringLiteral("lblCurrentRate")), QStringLiteral("$9.00/Hour"));

    f.type(QStringLiteral("A\x1b"));
    EXPECT_FALSE(shown(QStringLiteral("picAddPlayer")));
    EXPECT_TRUE(status().isShown());
}

TEST_F(StatusPanelTest, AddPlayerBoxLooksTheMemberNumberUp)
{
    // Last name, then first name; the panel puts them together the other way round, as Dana Reed.
    fixtureMember(f.db(), QStringLiteral("ZM00001"), QStringLiteral("Reed"),
                  QStringLiteral("Dana"));
    f.db().write(QStringLiteral("UPDATE tblMember SET expiration = ? WHERE memberID = ?"),
                 {QStringLiteral("2026-12-21 00:00:00"), QStringLiteral("ZM00001")});
    signIn(1);
    open();
    const QString mark = QStringLiteral("lblNewMemberCheck");
    // Typed in small letters, the number still finds ZM00001.
    f.type(QStringLiteral("Azm00001\n"));
    EXPECT_EQ(text(mark), QStringLiteral("Expired"));
    EXPECT_EQ(text(QStringLiteral("txtNewName")), QStringLiteral("Dana Reed"));
    f.type(QStringLiteral("\nN")); // back to the number: another one, not on file
    // The old number is still in the field. Without selecting it, X1 would be added to the text,
    // not replace it.
    f.find<QLineEdit>(QStringLiteral("txtNewMember"))->selectAll();
    f.type(QStringLiteral("X1\n"));
    EXPECT_EQ(text(mark), QStringLiteral("Not on file"));
    // A number that is not on file leaves the name alone, so the name found for the earlier number
    // stays and is stored with X1.
    EXPECT_EQ(text(QStringLiteral("txtNewName")), QStringLiteral("Dana Reed"));
    f.type(QStringLiteral("\nY")); // the mark stops nothing
    const StoredPlayer p = storedPlayer(f.db(), 2, 2);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.memberID, QStringLiteral("X1"));
    EXPECT_EQ(p.name, QStringLiteral("Dana Reed"));
    // Opening the box again must clear the mark and the name, or the next player could be added
    // under this one's name.
    f.type(QStringLiteral("A"));
    EXPECT_EQ(text(mark), QString());
    EXPECT_EQ(text(QStringLiteral("txtNewName")), QString());
}

TEST_F(StatusPanelTest, TenthPlayerIsRefusedWithAMessage)
{
    signIn(9);
    open();
    // The refusal comes at the A, before the box opens, so nobody types a name for a player who
    // cannot be added.
    f.type(QStringLiteral("A"));
    EXPECT_FALSE(shown(QStringLiteral("picAddPlayer")));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Table 2 already has 9 players, the most a table can hold. "
                             "No player was added."));
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 9);
    EXPECT_TRUE(status().isShown());
}

TEST_F(StatusPanelTest, RowsKeepTheirNumbersAfterASingleSignOutAndAnAdd)
{
    signIn(3);
    setCosts(2, 3, 2.00);
    // Player 2 has been sold on his own, as the sale does it.
    f.db().write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 2 AND playerNo = 2"));
    // The delete goes past the program's own sign-out, so the count on the table row has to be
    // corrected by hand.
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 2 WHERE tableNo = 2"));
    open();
    EXPECT_EQ(rowLabels(), (QStringList{QStringLiteral("Player 1"), QStringLiteral("Player 3")}));

    // The first Enter leaves the member number empty, the second ends the name. The new player
    // takes the lowest free number, 2, and not 4.
    f.type(QStringLiteral("A\nNew\nY"));
    EXPECT_EQ(rowLabels(), (QStringList{QStringLiteral("Player 1"), QStringLiteral("Player 2"),
                                        QStringLiteral("Player 3")}));
    EXPECT_EQ(rowText("txtStatusPlayerName", 2), QStringLiteral("New"));

    // Row, question, pause and hand-off all go by the player number. Going by position, 3 would
    // have meant nobody before the add.
    f.type(QStringLiteral("P3"));
    EXPECT_EQ(text(QStringLiteral("lblChangeThisPlayer")),
              QStringLiteral("Change player 3 to inactive? (Y/N)"));
    f.type(QStringLiteral("Y"));
    EXPECT_FALSE(storedPlayer(f.db(), 2, 3).active);
    EXPECT_TRUE(storedPlayer(f.db(), 2, 2).active);
    EXPECT_EQ(rowText("txtActInact", 3), QStringLiteral("I"));

    f.type(QStringLiteral("3")); // the single sign-out means the same player
    // The price is written without trailing zeros, so 2.00 reads as 2.
    EXPECT_EQ(saleTableTimeLine(), QStringLiteral("Table 2 Player 3 Table Time = 2"));
}

TEST_F(StatusPanelTest, WholeTableHandsTheSumOfActiveAndPausedPlayersToTheSale)
{
    signIn(2);
    fixturePause(f.db(), f.t.clock, 2, 2);
    setCosts(2, 1, 3.25, 4.00);
    setCosts(2, 2, 1.50);
    open();

    f.type(QStringLiteral("T"));

    EXPECT_FALSE(status().isShown());
    // 3.25 + 1.50 = 4.75: the 4.00 of open orders is not part of the table-time line.
    EXPECT_EQ(saleTableTimeLine(), QStringLiteral("Table 2 Table Time = 4.75"));
    EXPECT_EQ(rowCount(f.db(), QStringLiteral("tblPlayer")), 2); // only the posted sale settles
}

// T sells the table time up to the key, the last part of a minute included: seven players
// at $20 an hour for 60 minutes 59 seconds, the summary having accrued every minute.
TEST_F(StatusPanelTest, TheHandOffBillsTheTimeUpToTheKey)
{
    signIn(7);
    // One price replaces the three that signIn stored, and it then holds for seven players as
    // well.
    fixtureRates(f.db(), 2, {20.0});
    // Sixty small accruals must not add up rounding errors. Rounded minute by minute, a player's
    // share of 0.0476 would come to 2.856 after the hour and not 2.8571.
    for (int m = 0; m < 60; ++m) {
        f.t.clock.advanceSeconds(60);
        f.main().buildSummary();
    }
    // These 59 seconds are followed by no summary rebuild, so they reach the price only if opening
    // the panel or the hand-off itself bills them.
    f.t.clock.advanceSeconds(59);
    open();
    f.type(QStringLiteral("T"));
    EXPECT_FALSE(status().isShown());
    // Seven times 20 x 3659 / (7 x 3600), each rounded once: $20.33, not the $20.00 of the
    // last minute's accrual.
    EXPECT_EQ(saleTableTimeLine(), QStringLiteral("Table 2 Table Time = 20.328"));
}

TEST_F(StatusPanelTest, ADigitWhoseRowIsNotShownDoesNothing)
{
    signIn(2);
    open();
    const QString before = dumpAllTables(f.db());
    // Players 3 and 9 are not at the table, and 0, which stands for the whole table in a hand-off,
    // must not sell it by way of a digit.
    for (const char* keys : {"3", "9", "0"}) {
        f.type(QString::fromLatin1(keys));
        EXPECT_TRUE(status().isShown()) << keys;
        EXPECT_EQ(dumpAllTables(f.db()), before) << keys;
    }
    EXPECT_FALSE(f.t.globals.saleHandOff);
    EXPECT_EQ(f.t.dialogs.count(), 0);

    setCosts(2, 2, 0.75);
    // Sends the digit as the numeric keypad does, with the keypad modifier set; it must count as
    // the same key as the one in the top row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_FALSE(status().isShown());
    EXPECT_EQ(saleTableTimeLine(), QStringLiteral("Table 2 Player 2 Table Time = 0.75"));
}

TEST_F(StatusPanelTest, APlayerGoneSinceTheDisplayIsReportedNotHandedOver)
{
    signIn(2);
    open();
    // The row on the panel is still there, so the digit is accepted and the missing player is
    // noticed only when the database is read.
    f.db().write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 2 AND playerNo = 2"));

    f.type(QStringLiteral("2"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("A database error has occurred."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    // A failed hand-off keeps the panel open and leaves no line in the sale, so the operator can
    // go on from where he was.
    EXPECT_TRUE(status().isShown());
    EXPECT_TRUE(saleTableTimeLine().isEmpty());

    // The pause finds the same gap on its own path and names the player. Its box closes even
    // though the change failed.
    f.type(QStringLiteral("P2Y"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("No player on file: Player 2 on table 2."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Error"));
    EXPECT_FALSE(shown(QStringLiteral("picActInact")));
}

} // namespace

// D and a player's digit show his steps up to the key with their sum, which is his table
// time; the panel's amounts follow. Any key closes the list; D then a digit nobody has, or D
// then a letter, does nothing. With a rate period in force the current rate is its rate.
TEST_F(StatusPanelTest, DAndADigitShowsThePlayersHistoryAndItsSum)
{
    signIn(2);
    f.t.clock.advanceSeconds(1800);
    // This accrual at 30 minutes bills the players but is no step of its own: the list below still
    // has two entries.
    f.main().buildSummary();
    RatePeriod half;
    half.name = QStringLiteral("Half Price");
    half.weekdays = 127;
    // Signed in at 10:00 and now at 10:30, the players meet the rule at 10:40. It ends at 11:40,
    // well after the D at 10:50.
    half.start = f.t.clock.now().time().addSecs(600);
    half.end = half.start.addSecs(3600);
    half.usePercent = true;
    half.percent = 50;
    storeRatePeriod(f.db(), {f.t.clock.now(), QString()}, half);
    f.t.clock.advanceSeconds(1200); // ten minutes into the rule
    open();
    // The table's price for two, 8.00, at 50 percent. The panel shows the rate of the table, not
    // the share of one player.
    EXPECT_EQ(text(QStringLiteral("lblCurrentRate")), moneyText(money(4.00)) + QStringLiteral("/Hour"));

    f.type(QStringLiteral("D2"));
    ASSERT_TRUE(shown(QStringLiteral("picPlayerHistory")));
    auto* list = f.find<QListWidget>(QStringLiteral("lstPlayerHistory"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().contains(QLatin1String("Signed in")));
    EXPECT_TRUE(list->item(1)->text().contains(QLatin1String("Rate period started: Half Price")));
    // 40 minutes at 4.00 an hour, then 10 at 2.00.
    const Currency expected = money(40.0 / 60 * 4 + 10.0 / 60 * 2);
    // D also writes the time up to the key to the database, so the stored cost, the sum under the
    // list and the amount in the row agree.
    EXPECT_EQ(storedPlayer(f.db(), 2, 2).tableCost, expected);
    EXPECT_EQ(text(QStringLiteral("lblHistoryTotal")), QStringLiteral("Total ") + moneyText(expected));
    EXPECT_EQ(rowText("txtPlayerAmount", 2), moneyText(expected));

    f.type(QStringLiteral("X"));
    EXPECT_FALSE(shown(QStringLiteral("picPlayerHistory")));
    EXPECT_TRUE(status().isShown());
    // After D the next key belongs to the history alone. Otherwise Q would pause the whole table.
    for (const char* keys : {"D7", "DQ"}) {
        f.type(QString::fromLatin1(keys));
        EXPECT_FALSE(shown(QStringLiteral("picPlayerHistory"))) << keys;
        EXPECT_TRUE(status().isShown()) << keys;
        EXPECT_FALSE(f.t.globals.saleHandOff) << keys; // the digit signed no one out
    }
}

// M, a player's digit, the target table, Enter and Y move him; M and T move the whole
// table; a refusal is shown in a box and nothing moves.
TEST_F(StatusPanelTest, MAndADigitOrTMovesPlayersToTheTableTyped)
{
    signIn(3);
    fixtureRates(f.db(), 3, {6.0});
    f.t.clock.advanceSeconds(600);
    open();
    f.type(QStringLiteral("M2"));
    ASSERT_TRUE(shown(QStringLiteral("picMovePlayer")));
    f.type(QStringLiteral("3\n"));
    EXPECT_EQ(text(QStringLiteral("lblMoveQuestion")), QStringLiteral("Move player 2 to table 3? (Y/N)"));
    f.type(QStringLiteral("Y"));
    EXPECT_FALSE(shown(QStringLiteral("picMovePlayer")));
    // Players are numbered for each table anew: player 2 of table 2 becomes player 1 at the empty
    // table 3.
    EXPECT_TRUE(storedPlayer(f.db(), 3, 1).found);
    EXPECT_FALSE(storedPlayer(f.db(), 2, 2).found);
    EXPECT_EQ(plyr(2), QStringLiteral("Plyr=2"));
    EXPECT_EQ(plyr(3), QStringLiteral("Plyr=1"));
    EXPECT_EQ(rowLabels().size(), 2); // the panel follows: two players left at table 2

    f.type(QStringLiteral("MT"));
    // The target is checked after the Y, so moving a table onto itself gets as far as the question
    // and is then refused with a message.
    f.type(QStringLiteral("2\nY"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("The players of table 2 already play at table 2."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Move Players"));
    EXPECT_EQ(storedTable(f.db(), 2).playersActive, 2);

    f.type(QStringLiteral("MT"));
    f.type(QStringLiteral("4\nY"));
    // Nobody is left at table 2, so its panel closes; after the single move it stayed open with
    // two rows.
    EXPECT_FALSE(status().isShown());
    EXPECT_EQ(storedTable(f.db(), 4).playersActive, 2);
    EXPECT_EQ(storedTable(f.db(), 2).playersActive, 0);
}
