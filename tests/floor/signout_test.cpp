/*
 * Checks how table time gets from the floor to a sale and off the floor again. wholeTableHandOff
 * and playerHandOff compute what is to be sold, and setHandOff puts it in Globals, where the sale
 * finds it. signOutTableTime then removes the sold players, and resetTables empties the tables in
 * one go. The tests fill a fresh database through fixtures, make one call and read the stored rows
 * back.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "data/dberror.h"
#include "floor/resettables.h"
#include "floor/signout.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "tests/support/testdb.h"

namespace {

// The moment the fixture's players started: the hand-off's accrual adds nothing here.
const QDateTime kNow(QDate(2026, 12, 22), QTime(9, 0));

// GoogleTest builds a new fixture for each test, so each starts with tables 1 to 3 in a database
// of its own and no players.
class SignOut : public ::testing::Test
{
protected:
    SignOut()
    {
        fixturePoolTable(db(), 1);
        fixturePoolTable(db(), 2);
        fixturePoolTable(db(), 3);
    }
    Database& db() { return database.db(); }

    TestDatabase database;
};

TEST_F(SignOut, WholeTableHandsOverActiveAndPausedTableTimeWithoutOpenOrders)
{
    // The counts on the table row (one active, one paused) are stored apart from the player rows,
    // so the fixtures must set both in step.
    fixtureTableInUse(db(), 2, 1, 1);
    fixturePlayer(db(), 2, 1, true, money(3.25), money(4.00));
    fixturePlayer(db(), 2, 2, false, money(1.50));
    fixturePlayer(db(), 3, 1, true, money(9.00));

    Globals globals;
    setHandOff(globals, wholeTableHandOff(db(), kNow, 2));

    ASSERT_TRUE(globals.saleHandOff);
    EXPECT_EQ(globals.saleHandOff->tableNo, 2);
    // Player number 0 stands for the whole table.
    EXPECT_EQ(globals.saleHandOff->playerNo, 0);
    // 3.25 + 1.50 = 4.75: the paused player counts, while the 4.00 of open orders and the 9.00 at
    // table 3 stay out.
    EXPECT_EQ(globals.saleHandOff->tableCost, money(4.75));
}

TEST_F(SignOut, OnePlayerHandsOverHisOwnTableTime)
{
    fixturePlayer(db(), 2, 1, true, money(3.25));
    fixturePlayer(db(), 2, 3, false, money(1.50), money(2.00));

    const auto handOff = playerHandOff(db(), kNow, 2, 3);
    ASSERT_TRUE(handOff.has_value());
    Globals globals;
    setHandOff(globals, *handOff);
    ASSERT_TRUE(globals.saleHandOff);
    EXPECT_EQ(globals.saleHandOff->tableNo, 2);
    EXPECT_EQ(globals.saleHandOff->playerNo, 3);
    EXPECT_EQ(globals.saleHandOff->tableCost, money(1.50));

    // No row, no hand-off: table 2 has players 1 and 3 but no 2, and player 1 sits at table 2, not
    // at table 1.
    EXPECT_FALSE(playerHandOff(db(), kNow, 2, 2).has_value());
    EXPECT_FALSE(playerHandOff(db(), kNow, 1, 1).has_value());
}

TEST_F(SignOut, ResetTablesClearsPlayersAlarmsAndTheirOpenOrders)
{
    fixtureTableInUse(db(), 1, 2, 1);
    fixtureTimeAlarm(db(), 3, QDateTime(QDate(2026, 12, 22), QTime(9, 0)), 30);
    fixtureTableInUse(db(), 3, 1, 0, false);
    fixtureTimeAlarm(db(), 3, QDateTime(QDate(2026, 12, 22), QTime(9, 0)), 30);
    for (int n = 1; n <= 3; ++n)
        fixturePlayer(db(), 1, n, n != 2, money(1.00));
    fixturePlayer(db(), 3, 1);
    // Orders 11 and 12 belong to a table and player (1/2 and 3/1) and go with them. Order 13 names
    // neither, so one row is left.
    fixtureOpenOrder(db(), 11, QStringLiteral("COKE"), 2, money(3.00), 1, 2);
    fixtureOpenOrder(db(), 12, QStringLiteral("CHIPS"), 1, money(1.25), 3, 1);
    // A sale being rung up at this moment keeps its lines.
    fixtureOpenOrder(db(), 13, QStringLiteral("COKE"), 1, money(1.50));

    resetTables(db(), anyClock());

    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 1);
    for (int table = 1; table <= 3; ++table) {
        const StoredTable t = storedTable(db(), table);
        EXPECT_EQ(t.playersActive, 0) << table;
        EXPECT_EQ(t.playersInactive, 0) << table;
        EXPECT_FALSE(t.alarmSet) << table;
        EXPECT_FALSE(t.timeLimitSet) << table;
        EXPECT_EQ(t.timeLimit, 0) << table;
        EXPECT_FALSE(t.costSet) << table;
    }
}

TEST_F(SignOut, ResetTablesLandsWholeOrNotAtAll)
{
    fixtureTableInUse(db(), 1, 1, 0);
    fixturePlayer(db(), 1, 1);
    fixtureOpenOrder(db(), 11, QStringLiteral("COKE"), 2, money(3.00), 1, 1);
    const QString before = dumpAllTables(db());

    // Each of the first three writes fails in turn. The error must reach the caller, and the
    // writes before it must be undone, or the dump would differ.
    for (int failing = 1; failing <= 3; ++failing) {
        db().failNthWrite(failing);
        EXPECT_THROW(resetTables(db(), anyClock()), DbError) << failing;
        // Zero switches the failure off again.
        db().failNthWrite(0);
        EXPECT_EQ(dumpAllTables(db()), before) << failing;
    }
}

// The sold table time leaves the floor: one player of several, a table's only player as the
// whole table (its alarm with it), and nothing at all for a player or a table gone.
TEST_F(SignOut, SoldTableTimeSignsOutThePlayerOrTheWholeTable)
{
    const struct
    {
        const char* name;
        int playerNo;
        int players; // on the table before, player 1 paused and the others active
        bool signedOut;
        int activeAfter;
        int inactiveAfter;
        int rowsAfter;
    } cases[] = {
        {"one_active_of_three", 3, 3, true, 1, 1, 2},
        {"one_paused_of_three", 1, 3, true, 2, 0, 2},
        {"whole_table", 0, 3, true, 0, 0, 0},
        {"only_player_is_the_table", 1, 1, true, 0, 0, 0},
        {"player_gone", 7, 3, false, 2, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().write(QStringLiteral("DELETE FROM tblPlayer"));
        // players - 1 active and one paused matches the loop below, where player 1 is the paused
        // one.
        fixtureTableInUse(db(), 2, c.players - 1, 1);
        for (int p = 1; p <= c.players; ++p)
            fixturePlayer(db(), 2, p, p != 1, money(1.00));
        EXPECT_EQ(signOutTableTime(db(), kNow, 2, c.playerNo), c.signedOut);
        const StoredTable t = storedTable(db(), 2);
        EXPECT_EQ(t.playersActive, c.activeAfter);
        EXPECT_EQ(t.playersInactive, c.inactiveAfter);
        EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), c.rowsAfter);
        // The alarm lasts as long as someone is left at the table: it goes with the last player,
        // not with the first.
        EXPECT_EQ(t.alarmSet, c.rowsAfter > 0);
    }
    // An unknown table gives false, not an exception.
    EXPECT_FALSE(signOutTableTime(db(), kNow, 42, 0));
}

} // namespace
