// Moving a player or a whole table: the time so far, the tabs and the history go along,
// both tables' counts follow, the new table's rates apply from the move; the refusals change
// nothing.
#include <gtest/gtest.h>

#include <functional>

#include <QSqlQuery>

#include "tests/support/floorfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "tests/support/testservices.h"
#include "tabletime/chargehistory.h"
#include "floor/moveplayers.h"
#include "floor/playeractions.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "floor/signout.h"

namespace {

// Each test starts with its own three tables, priced so that a wrong head count or a wrong table
// shows in the amount. Time passes just when a test moves the clock.
class MovePlayers : public ::testing::Test
{
protected:
    MovePlayers()
    {
        // The prices are the whole table's per hour, by head count, and are split evenly: for two
        // the second entry, 16.00, gives 8.00 each, and for one the first gives 12.00.
        fixturePoolTable(db(), 1, {12, 16, 18});   // 8.00 each for two, 6.00 for three
        fixturePoolTable(db(), 2, {10, 20, 30, 40}); // 10.00 each for 2, 3 or 4
        fixturePoolTable(db(), 3, {6, 6});
        t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(19, 0)));
    }
    Database& db() { return t.database.db(); }
    // Moves the clock, then charges the running players up to it, so the minutes are priced at the
    // head count on file during them. Calling it before and after a move keeps the two rates
    // apart.
    void accrueFor(int minutes)
    {
        t.clock.advanceSeconds(minutes * 60);
        accrueTableTime(db(), t.clock);
    }
    // Cross-checks two records of the same money: the steps of a player's history, summed, must
    // equal the cost stored in his row. Both are compared in whole units, 10000 to 1.00, so
    // nothing is lost to rounding.
    void expectHistoriesAddUp()
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT tableNo, playerNo, playerTableCost "
                                               "FROM tblPlayer"));
        while (q.next()) {
            const int table = q.value(0).toInt();
            const int player = q.value(1).toInt();
            EXPECT_EQ(sumOfSteps(chargeHistory(db(), table, player, t.clock.now())).units(),
                      q.value(2).toLongLong())
                << "table " << table << " player " << player;
        }
    }
    TestServices t;
};

} // namespace

// Player 2 of table 1 (two players) joins the three at table 2 after an hour, with his tab.
TEST_F(MovePlayers, APlayerJoinsFriendsWithHisTimeTabAndHistory)
{
    fixtureSignIn(db(), t.clock, 1, 2);
    fixtureSignIn(db(), t.clock, 2, 3);
    fixtureOpenOrder(db(), 0, QStringLiteral("CK"), 1, money(2.50), 1, 2);
    db().write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = 25000 WHERE tableNo = 1 "
                              "AND playerNo = 2"));
    accrueFor(60);
    const MoveOutcome moved = movePlayers(db(), t.clock, 1, 2, 2);
    ASSERT_TRUE(moved.moved) << moved.refusal.toStdString();
    ASSERT_EQ(moved.numbers.size(), 1);
    // The pair is the old number and the new one. Numbers 1 to 3 are taken at table 2, so player 2
    // becomes player 4.
    EXPECT_EQ(moved.numbers.first(), std::make_pair(2, 4));

    EXPECT_EQ(storedTable(db(), 1).playersActive, 1);
    EXPECT_EQ(storedTable(db(), 2).playersActive, 4);
    const StoredPlayer mover = storedPlayer(db(), 2, 4);
    ASSERT_TRUE(mover.found);
    EXPECT_EQ(mover.tableCost, money(8.00));
    EXPECT_FALSE(storedPlayer(db(), 1, 2).found);
    EXPECT_EQ(openOrderCostOf(db(), 2, 4), money(2.50));
    QSqlQuery tab = db().read(QStringLiteral("SELECT \"table\", player FROM tblOpenOrders"));
    ASSERT_TRUE(tab.next());
    EXPECT_EQ(tab.value(0).toInt(), 2);
    EXPECT_EQ(tab.value(1).toInt(), 4);

    accrueFor(30);
    // At table 2 four pay 10.00 an hour each; the one left at table 1 pays 12.00 alone.
    EXPECT_EQ(storedPlayer(db(), 2, 4).tableCost, money(8.00 + 5.00));
    // Player 1 of table 2 pays the same rate before and after: 30.00 / 3 for the hour, then 40.00
    // / 4 for half an hour.
    EXPECT_EQ(storedPlayer(db(), 2, 1).tableCost, money(10.00 + 5.00));
    EXPECT_EQ(storedPlayer(db(), 1, 1).tableCost, money(8.00 + 6.00));
    const QList<ChargeStep> steps = chargeHistory(db(), 2, 4, t.clock.now());
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.at(1).reason, QStringLiteral("Moved from table 1"));
    EXPECT_EQ(steps.at(1).headCount, 4);
    // Those who did not move get a step too, because their head count changed: two became one at
    // table 1, three became four at table 2.
    EXPECT_EQ(chargeHistory(db(), 1, 1, t.clock.now()).last().reason, StepReason::left);
    EXPECT_EQ(chargeHistory(db(), 2, 1, t.clock.now()).last().reason, StepReason::joined);
    expectHistoriesAddUp();
}

// The party of table 1, one of them paused, moves to free table 3 with its time in and
// its alarm; table 1 is free.
TEST_F(MovePlayers, AWholeTableMovesToAFreeTableWithItsTimeInAndAlarm)
{
    fixtureSignIn(db(), t.clock, 1, 2);
    fixtureTimeAlarm(db(), 1, t.clock.now(), 90);
    accrueFor(20);
    // The pause falls between two charges: both pay 8.00 an hour for the first 20 minutes, then
    // player 2 alone pays 12.00 an hour for the next 10.
    fixturePause(db(), t.clock, 1, 1);
    accrueFor(10);
    // Player number 0 stands for the whole table.
    const MoveOutcome moved = movePlayers(db(), t.clock, 1, 0, 3);
    ASSERT_TRUE(moved.moved) << moved.refusal.toStdString();
    const StoredTable from = storedTable(db(), 1);
    const StoredTable to = storedTable(db(), 3);
    EXPECT_EQ(from.playersActive + from.playersInactive, 0);
    EXPECT_FALSE(from.alarmSet);
    EXPECT_EQ(to.playersActive, 1);
    EXPECT_EQ(to.playersInactive, 1);
    EXPECT_TRUE(to.timeLimitSet);
    EXPECT_EQ(to.timeLimit, 90);
    QSqlQuery timeIn = db().read(QStringLiteral("SELECT timeIn FROM tblPoolTable WHERE tableNo = 3"));
    ASSERT_TRUE(timeIn.next());
    // The clock stands at 19:30 by now; the arrival time must come from table 1 and not from the
    // move.
    EXPECT_EQ(timeIn.value(0).toString(), QStringLiteral("2026-12-22 19:00:00"));
    EXPECT_FALSE(storedPlayer(db(), 3, 1).active);
    accrueFor(60);
    // Player 2 alone at table 3 pays 6.00 an hour from the move.
    EXPECT_EQ(storedPlayer(db(), 3, 2).tableCost, money(20.0 / 60 * 8 + 10.0 / 60 * 12 + 6.00));
    expectHistoriesAddUp();
}

TEST_F(MovePlayers, RefusalsChangeNothing)
{
    fixtureSignIn(db(), t.clock, 1, 2);
    for (int p = 1; p <= 9; ++p)
        fixturePlayer(db(), 2, p);
    fixtureTableInUse(db(), 2, 9, 0, false);
    fixtureOpenOrder(db(), 0, QStringLiteral("CK"), 1, money(1), 3, 1); // a number taken
    fixturePlayer(db(), 3, 2);
    // Table 3 now has player 2 sitting and orders left open for 1 and 3 to 9, so its nine numbers
    // are used up with one player there.
    for (int p = 3; p <= 9; ++p)
        fixtureOpenOrder(db(), 0, QStringLiteral("CK"), 1, money(1), 3, p);
    fixtureTableInUse(db(), 3, 1, 0, false);
    // The time is charged before the snapshot is taken, so no minutes are outstanding when the
    // moves are tried.
    accrueFor(5);
    const QString before = dumpAllTables(db());
    const struct
    {
        int player, to;
        const char* refusal;
    } cases[] = {
        {2, 1, "Player 2 already plays at table 1."},
        {0, 1, "The players of table 1 already play at table 1."},
        {1, 7, "Table 7 is not on the floor."},
        {1, 2, "Table 2 has no free player number."},
        {0, 3, "Table 3 has only 0 free player numbers for 2 players."},
        {5, 3, "No player on file: Player 5 on table 1."},
    };
    for (const auto& c : cases) {
        const MoveOutcome m = movePlayers(db(), t.clock, 1, c.player, c.to);
        EXPECT_FALSE(m.moved) << c.refusal;
        EXPECT_EQ(m.refusal, QLatin1String(c.refusal));
        EXPECT_EQ(dumpAllTables(db()), before) << c.refusal;
    }
}

// The move box opened for the players there then; another desk changes them before the move
// is stored: nothing moves. Unchanged, the move goes ahead.
TEST_F(MovePlayers, PlayersChangedSinceTheMoveWasChosenStayWhereTheyAre)
{
    const struct
    {
        const char* name;
        int player;
        std::function<void(Database&, ManualClock&)> meanwhile;
        const char* refusal; // empty: moved
    } cases[] = {
        {"Unchanged", 2, [](Database&, ManualClock&) {}, ""},
        {"AnotherTookHisNumber", 2,
         [](Database& db, ManualClock& clock) {
             // Player 2 leaves for table 3, and a minute later somebody from table 2 gets the
             // freed number 2 at table 1. The number is on file again, so merely looking for it
             // would not show the change.
             ASSERT_TRUE(movePlayers(db, clock, 1, 2, 3).moved);
             clock.advanceSeconds(60);
             fixtureSignIn(db, clock, 2, 1);
             ASSERT_TRUE(movePlayers(db, clock, 2, 1, 1).moved);
         },
         "Player 2 of table 1 changed at another workstation meanwhile; nothing was moved."},
        {"OneJoinedTheTable", 0,
         [](Database& db, ManualClock& clock) {
             ASSERT_TRUE(addPlayer(db, clock, 1, QString(), QStringLiteral("Flo")).added);
         },
         "The players of table 1 changed at another workstation meanwhile; nothing was moved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database for each case, since the moves and sign-ins of one would change the
        // tables of the next.
        TestServices fresh;
        Database& d = fresh.database.db();
        for (int table : {1, 2, 3, 4})
            fixturePoolTable(d, table);
        fresh.clock.set(QDateTime(QDate(2026, 12, 22), QTime(19, 0)));
        fixtureSignIn(d, fresh.clock, 1, 2);
        fresh.clock.advanceSeconds(600);
        // The key is taken when the move is chosen, for one player or, with 0, for the whole
        // table. It goes to movePlayers as the last argument, to be held against the players there
        // by then.
        const QString chosen = soldPlayersKey(d, 1, c.player);
        c.meanwhile(d, fresh.clock);
        // A minute passes even when nobody changes anything, so running time alone must not count
        // as a change.
        fresh.clock.advanceSeconds(60);
        const QString before = dumpAllTables(d);
        const MoveOutcome m = movePlayers(d, fresh.clock, 1, c.player, 4, chosen);
        EXPECT_EQ(m.refusal, QLatin1String(c.refusal));
        EXPECT_EQ(m.moved, *c.refusal == 0);
        if (!m.moved) {
            EXPECT_EQ(dumpAllTables(d), before);
        }
    }
}
