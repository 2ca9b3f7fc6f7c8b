/*
 * Checks the actions on the players of one pool table: pausing and resuming, one at a time or
 * several at once, adding a player, and reading the table's status. The tests put player and table
 * rows on file, run an action against a clock stopped at 10:00, and read the rows back. The table
 * row's counts repeat what the player rows say, so the two have to change together or not at all.
 * Failures and refusals are checked by comparing a dump of the database before and after.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "data/clock.h"
#include "data/dberror.h"
#include "floor/playeractions.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "tests/support/testdb.h"

namespace {

const QDateTime kNow(QDate(2026, 12, 22), QTime(10, 0, 0));

// Table 3: 12.00 an hour for one player, 8.00 for two, 9.00 for three. The fixture players
// have been running since 09:00:00, an hour before the clock.
class PlayerActions : public ::testing::Test
{
protected:
    PlayerActions() : clock(kNow) { fixturePoolTable(db(), 3, {12.0, 8.0, 9.0}); }
    Database& db() { return database.db(); }

    TestDatabase database;
    ManualClock clock;
};

// Both hours must be priced before the count drops: at one player the rate would be 12.00 instead
// of 4.00 each, and the pause would raise the price of time already played.
TEST_F(PlayerActions, PausingBillsEveryRunningIntervalAtTheCountBeforeThePause)
{
    // The two counts are running and paused players; they have to agree with the player rows added
    // next.
    fixtureTableInUse(db(), 3, 2, 0, false);
    fixturePlayer(db(), 3, 1);
    fixturePlayer(db(), 3, 2, true, money(1.00));

    const ToggleOutcome outcome = togglePlayer(db(), clock, 3, 2);

    EXPECT_TRUE(outcome.found);
    EXPECT_FALSE(outcome.nowActive);
    EXPECT_EQ(outcome.playersActive, 1);
    const StoredPlayer p = storedPlayer(db(), 3, 2);
    EXPECT_FALSE(p.active);
    // 8.00 / 2 players = 4.00 an hour, for one hour, on top of the 1.00 he had.
    EXPECT_EQ(p.tableCost, money(5.00));
    EXPECT_EQ(p.timeInactive, kNow);
    const StoredTable t = storedTable(db(), 3);
    EXPECT_EQ(t.playersActive, 1);
    EXPECT_EQ(t.playersInactive, 1);
    // The other player's hour was played two at the table too, and his next interval
    // starts at the pause.
    EXPECT_EQ(storedPlayer(db(), 3, 1).tableCost, money(4.00));
    EXPECT_EQ(storedPlayer(db(), 3, 1).timeActive, kNow);
}

TEST_F(PlayerActions, ResumingPricesNothingAndRestartsTheInterval)
{
    fixtureTableInUse(db(), 3, 1, 1, false);
    fixturePlayer(db(), 3, 1);
    fixturePlayer(db(), 3, 2, false, money(2.50));

    const ToggleOutcome outcome = togglePlayer(db(), clock, 3, 2);

    EXPECT_TRUE(outcome.nowActive);
    EXPECT_EQ(outcome.playersActive, 2);
    const StoredPlayer p = storedPlayer(db(), 3, 2);
    EXPECT_TRUE(p.active);
    EXPECT_EQ(p.tableCost, money(2.50));
    // The interval starts anew at the resume, so the next charge leaves out the time he was
    // paused.
    EXPECT_EQ(p.timeActive, kNow);
    const StoredTable t = storedTable(db(), 3);
    EXPECT_EQ(t.playersActive, 2);
    EXPECT_EQ(t.playersInactive, 0);
}

TEST_F(PlayerActions, ToggleChangesPlayerAndTableTogetherOrNotAtAll)
{
    fixtureTableInUse(db(), 3, 2, 0, false);
    fixturePlayer(db(), 3, 1);
    fixturePlayer(db(), 3, 2);
    const QString before = dumpAllTables(db());

    // Makes the second write from here on fail; 0 turns that off again. The player row has been
    // written by then, so an unchanged dump shows that it was rolled back.
    db().failNthWrite(2); // the table row, after the player row
    EXPECT_THROW(togglePlayer(db(), clock, 3, 2), DbError);
    db().failNthWrite(0);

    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(PlayerActions, ToggleOfAPlayerNotOnFileChangesNothing)
{
    fixtureTableInUse(db(), 3, 1, 0, false);
    fixturePlayer(db(), 3, 1);
    const QString before = dumpAllTables(db());

    EXPECT_FALSE(togglePlayer(db(), clock, 3, 2).found);
    EXPECT_FALSE(togglePlayer(db(), clock, 4, 1).found);
    EXPECT_EQ(dumpAllTables(db()), before);
}

// Q and S are one action: a player gone from the file stops it before anything is stored,
// even after others were changed; otherwise every player named changes.
TEST_F(PlayerActions, QuickToggleChangesEveryPlayerOrNone)
{
    fixtureTableInUse(db(), 3, 3, 0, false);
    for (int p = 1; p <= 3; ++p)
        fixturePlayer(db(), 3, p);
    const QString before = dumpAllTables(db());

    // Player 7 stands after 1 and 2, so two good players come before the one that stops the
    // action.
    const QuickToggleOutcome refused = quickToggle(db(), clock, 3, {1, 2, 7, 3});
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.missingPlayer, 7);
    EXPECT_EQ(playerNotOnFileText(3, 7), "No player on file: Player 7 on table 3.");
    EXPECT_EQ(dumpAllTables(db()), before);
    // A refusal has to end the transaction too, or later writes would belong to it.
    EXPECT_FALSE(db().inTransaction());

    const QuickToggleOutcome paused = quickToggle(db(), clock, 3, {1, 2, 3});
    EXPECT_TRUE(paused.changed);
    EXPECT_EQ(paused.missingPlayer, 0);
    EXPECT_EQ(storedTable(db(), 3).playersActive, 0);
    EXPECT_EQ(storedTable(db(), 3).playersInactive, 3);

    EXPECT_FALSE(quickToggle(db(), clock, 3, {}).changed);
}

TEST_F(PlayerActions, StatusListsStoredAmountsAndTheRateForTheActiveCount)
{
    fixtureTableInUse(db(), 3, 2, 1, false);
    // The rows go in as 4, 1, 2 to show that the status sorts them by number.
    fixturePlayer(db(), 3, 4, true, money(1.25), money(3.00));
    fixturePlayer(db(), 3, 1, false, money(0.50));
    fixturePlayer(db(), 3, 2, true, money(2.00), money(0.75));

    const TableStatus s = readTableStatus(db(), 3);

    ASSERT_EQ(s.players.size(), 3);
    EXPECT_EQ(s.players[0].playerNo, 1);
    EXPECT_EQ(s.players[1].playerNo, 2);
    EXPECT_EQ(s.players[2].playerNo, 4);
    EXPECT_EQ(s.players[2].amount(), money(4.25));
    // Paused players count in the totals: 1.25 + 0.50 + 2.00 of time and 3.00 + 0.75 of orders.
    // They do not count for the rate, which is the 8.00 for two and not the 9.00 for three.
    EXPECT_EQ(s.timeTotal, money(3.75));
    EXPECT_EQ(s.openOrderTotal, money(3.75));
    EXPECT_EQ(s.total(), money(7.50));
    EXPECT_EQ(s.currentRate, money(8.00));
    EXPECT_EQ(currentRateText(s), QStringLiteral("$8.00/Hour"));
    // The lookup goes by player number, not by position: 4 is found among three rows, and 3 gives
    // null.
    EXPECT_NE(s.player(4), nullptr);
    EXPECT_EQ(s.player(3), nullptr);
    // Reading accrues nothing.
    EXPECT_EQ(storedPlayer(db(), 3, 4).tableCost, money(1.25));
}

TEST_F(PlayerActions, AllPausedTableHasNoCurrentRate)
{
    fixtureTableInUse(db(), 3, 0, 2, false);
    fixturePlayer(db(), 3, 1, false);
    fixturePlayer(db(), 3, 2, false);

    // The price list starts at one player, so with nobody running the rate is absent rather than
    // zero, and a dash is shown.
    const TableStatus s = readTableStatus(db(), 3);
    EXPECT_FALSE(s.currentRate.has_value());
    EXPECT_EQ(currentRateText(s), QStringLiteral("\u2014"));
}

TEST_F(PlayerActions, AddedPlayerStartsActiveWithNoCostAndTrimmedTexts)
{
    fixtureTableInUse(db(), 3, 1, 1, false);
    fixturePlayer(db(), 3, 1);
    fixturePlayer(db(), 3, 2, false);

    // The leading zeros have to survive: the member number is text, and just the blanks around it
    // go.
    const AddPlayerOutcome outcome = addPlayer(db(), clock, 3, QStringLiteral(" 00042 "),
                                               QStringLiteral("  Ann Lee "));

    ASSERT_TRUE(outcome.added);
    EXPECT_EQ(outcome.playerNo, 3);
    EXPECT_EQ(outcome.playersActive, 2);
    const StoredPlayer p = storedPlayer(db(), 3, 3);
    EXPECT_TRUE(p.active);
    EXPECT_EQ(p.tableCost, Currency());
    EXPECT_EQ(p.memberID, QStringLiteral("00042"));
    EXPECT_EQ(p.name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(p.timeIn, kNow);
    EXPECT_EQ(p.timeActive, kNow);
    EXPECT_EQ(storedTable(db(), 3).playersInactive, 1);
}

TEST_F(PlayerActions, AddingChangesPlayerAndTableTogetherOrNotAtAll)
{
    fixtureTableInUse(db(), 3, 1, 0, false);
    fixturePlayer(db(), 3, 1);
    const QString before = dumpAllTables(db());

    db().failNthWrite(2);
    EXPECT_THROW(addPlayer(db(), clock, 3, QString(), QString()), DbError);
    db().failNthWrite(0);

    EXPECT_EQ(dumpAllTables(db()), before);
}

// Which number an added player gets, from the numbers the table's players hold and those
// orders are still left open for.
struct NumberCase
{
    const char* name;
    QList<int> players;
    QList<int> openOrdersFor;
    int expected; // 0: refused
};

// The case's name where GoogleTest shows the parameter.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

// Expected is the lowest number from 1 to 9 that neither a player nor an open order holds. With
// players 1 and 3 and an order left under 2, that is 4: giving out 2 would hand the new player
// somebody else's order.
const NumberCase kNumberCases[] = {
    {"FirstFreeAfterASignIn", {1, 2, 3}, {}, 4},
    {"GapLeftByASingleSignOut", {1, 3, 4}, {}, 2},
    {"GapStillHoldingAnOpenOrder", {1, 3}, {2}, 4},
    {"OpenOrdersOfPresentPlayersDoNotMatter", {1, 2}, {1, 2}, 3},
    {"EmptyTable", {}, {}, 1},
    {"NinePlayersRefused", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 0},
    {"NoNumberFreeOfOpenOrders", {1, 2, 3, 4, 5, 6, 7, 8}, {9}, 0},
};

// Takes over table 3 and the clock; each case is a test of its own with a new database.
class PlayerNumbering : public PlayerActions, public ::testing::WithParamInterface<NumberCase>
{
};

TEST_P(PlayerNumbering, NoTwoPlayersShareANumberAndNoOrderChangesHands)
{
    const NumberCase& c = GetParam();
    for (int n : c.players)
        fixturePlayer(db(), 3, n);
    fixtureTableInUse(db(), 3, static_cast<int>(c.players.size()), 0, false);
    for (int n : c.openOrdersFor)
        fixtureOpenOrder(db(), 0, QStringLiteral("COKE"), 1, money(1.50), 3, n);
    const QString before = dumpAllTables(db());

    const AddPlayerOutcome outcome = addPlayer(db(), clock, 3, QString(), QString());

    if (c.expected == 0) {
        EXPECT_FALSE(outcome.added);
        EXPECT_FALSE(outcome.refusal.isEmpty());
        EXPECT_EQ(dumpAllTables(db()), before);
        return;
    }
    ASSERT_TRUE(outcome.added) << outcome.refusal.toStdString();
    EXPECT_EQ(outcome.playerNo, c.expected);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), c.players.size() + 1);
}

// GoogleTest builds the test names from these, so they have to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerNumbering, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerActions, TenthPlayerRefusalSaysWhy)
{
    for (int n = 1; n <= 9; ++n)
        fixturePlayer(db(), 3, n);
    const AddPlayerOutcome outcome = addPlayer(db(), clock, 3, QString(), QString());
    EXPECT_EQ(outcome.refusal, QStringLiteral("Table 3 already has 9 players, the most a table "
                                              "can hold. No player was added."));
}

} // namespace
