/*
 * Moves one player or a whole table's players to another table, with their time steps, open orders
 * and head-counts, in one transaction. movePlayers hands movePlayersOnce to the retry helper. An
 * attempt holds both tables, checks everything that can refuse the move, ends the running
 * intervals, rewrites the rows under new player numbers, and then opens and reprices steps at the
 * new head-counts. The outcome carries either a refusal text or the pairs of old and new numbers.
 */
#include "floor/moveplayers.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "floor/playeractions.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "floor/signout.h"
#include "tabletime/tablehold.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(moveplayers)
};

// A mover as read before any row is rewritten; active decides which of the two head-counts he is
// taken from and added to.
struct Moving
{
    int playerNo;
    bool active;
};

// Player 0 selects everyone at the table. The order by number matters: movers are paired with the
// free numbers by position. The list is empty when nobody matches.
QList<Moving> playersToMove(Database& db, int table, int playerNo)
{
    QList<Moving> players;
    QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, active FROM tblPlayer WHERE "
                                         "tableNo = ? ORDER BY playerNo"),
                          {table});
    while (q.next()) {
        const int p = q.value(0).toInt();
        if (playerNo == 0 || p == playerNo)
            players.append({p, q.value(1).toLongLong() != 0});
    }
    return players;
}

// found tells a table missing from tblPoolTable from one that is there with no players.
struct TableRow
{
    bool found = false;
    int active = 0;
    int inactive = 0;
};

TableRow tableRow(Database& db, int table)
{
    TableRow row;
    QSqlQuery q = db.read(QStringLiteral("SELECT playersActive, playersInactive FROM "
                                         "tblPoolTable WHERE tableNo = ?"),
                          {table});
    if (q.next())
        row = {true, q.value(0).toInt(), q.value(1).toInt()};
    return row;
}

} // namespace

namespace {

// One complete attempt. The refusals all return before the first interval is closed or row
// rewritten, and without reaching the commit.
MoveOutcome movePlayersOnce(Database& db, const Clock& clock, int fromTable, int playerNo,
                            int toTable, const QString& expectedPlayers)
{
    MoveOutcome outcome;
    const QString who = playerNo == 0 ? Texts::tr("The players of table %1").arg(fromTable)
                                      : Texts::tr("Player %1").arg(playerNo);
    // Needs no stored data, so it is answered before a transaction starts or a table is held.
    if (toTable == fromTable) {
        outcome.refusal = who + Texts::tr(" already play at table %1.").arg(toTable);
        if (playerNo != 0)
            outcome.refusal.replace(Texts::tr(" play "), Texts::tr(" plays "));
        return outcome;
    }
    Transaction tx(db);
    // Both tables wait for, or hold off, a sale, move or sign-out of theirs at another desk:
    // the players and free numbers read below are the ones the move changes.
    holdTables(db, {fromTable, toTable});
    const TableRow target = tableRow(db, toTable);
    if (!target.found) {
        outcome.refusal = Texts::tr("Table %1 is not on the floor.").arg(toTable);
        return outcome;
    }
    const QList<Moving> players = playersToMove(db, fromTable, playerNo);
    // expectedPlayers is the key the caller saw earlier, compared with the same key built now that
    // the tables are held. An empty one skips the test, and an empty player list gets its own
    // refusal below.
    if (!players.isEmpty() && !expectedPlayers.isEmpty()
        && soldPlayersKey(db, fromTable, playerNo) != expectedPlayers) {
        outcome.refusal =
            (playerNo == 0 ? Texts::tr("The players of table %1").arg(fromTable)
                           : Texts::tr("Player %1 of table %2").arg(playerNo).arg(fromTable))
            + Texts::tr(" changed at another workstation meanwhile; nothing "
                        "was moved.");
        return outcome;
    }
    if (players.isEmpty()) {
        outcome.refusal =
            Texts::tr("No player on file: Player %1 on table %2.").arg(playerNo).arg(fromTable);
        return outcome;
    }
    // The numbers free at the target: not held by a player there nor by his open orders.
    QList<int> free;
    // Collected in ascending order. With players on 1 and 3 and an open order left on 2, the first
    // free number is 4.
    for (int n = 1; n <= kMaxPlayersAtTable; ++n) {
        QSqlQuery taken = db.read(QStringLiteral("SELECT 1 FROM tblPlayer WHERE tableNo = ? AND "
                                                 "playerNo = ? UNION ALL SELECT 1 FROM "
                                                 "tblOpenOrders WHERE \"table\" = ? AND "
                                                 "player = ? LIMIT 1"),
                                  {toTable, n, toTable, n});
        if (!taken.next())
            free << n;
    }
    // Tested for the whole group before anything is written, so a group never moves in part.
    if (free.size() < players.size()) {
        outcome.refusal =
            players.size() == 1
                ? Texts::tr("Table %1 has no free player number.").arg(toTable)
                : Texts::tr("Table %1 has only %2 free player numbers for %3 players.")
                      .arg(toTable)
                      .arg(free.size())
                      .arg(players.size());
        return outcome;
    }

    // One moment serves the whole move. The delete in the loop below finds steps by fromTime equal
    // to nowText, so a second clock reading could miss them.
    const QDateTime now = clock.now();
    const QString nowText = storedDateTime(now);
    // Judged by head-count, not by playerNo: a lone player who moves from a table with 1 active
    // and 0 inactive also empties it, and so takes its start time and alarms along.
    const bool wholeTable = players.size() == tableRow(db, fromTable).active
                                                   + tableRow(db, fromTable).inactive;
    // Both head-counts change: the running intervals of both tables end here, the movers'
    // among them; the movers start again at the new table.
    closeRunningIntervals(db, fromTable, now, StepReason::left,
                          players.size() == 1 ? players.first().playerNo : 0);
    closeRunningIntervals(db, toTable, now, StepReason::joined);
    int active = 0;
    // Movers and free numbers pair up by position: players 2 and 5 with 4, 6 and 7 free become 4
    // and 6.
    for (qsizetype i = 0; i < players.size(); ++i) {
        const Moving& m = players.at(i);
        const int number = free.at(i);
        // A step opened at the old table for a mover is not his: he leaves at this moment.
        db.write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = ? AND playerNo = ? "
                                "AND fromTime = ? AND seconds = 0 AND amount = 0"),
                 {fromTable, m.playerNo, nowText});
        db.write(QStringLiteral("UPDATE tblPlayer SET tableNo = ?, playerNo = ? "
                                "WHERE tableNo = ? AND playerNo = ?"),
                 {toTable, number, fromTable, m.playerNo});
        // Must follow the delete above, which still looks under the old table and number. The
        // steps left are the mover's earlier time, and go with him.
        db.write(QStringLiteral("UPDATE tblPlayerStep SET tableNo = ?, playerNo = ? "
                                "WHERE tableNo = ? AND playerNo = ?"),
                 {toTable, number, fromTable, m.playerNo});
        db.write(QStringLiteral("UPDATE tblOpenOrders SET \"table\" = ?, player = ? "
                                "WHERE \"table\" = ? AND player = ?"),
                 {toTable, number, fromTable, m.playerNo});
        if (m.active)
            ++active;
        // Old number first, new number second; the new ones are used again below to open the
        // steps.
        outcome.numbers.append({m.playerNo, number});
    }
    const int inactive = static_cast<int>(players.size()) - active;
    // target was read before any write, so this is the state before the movers arrived.
    const bool targetFree = target.active + target.inactive <= 0;
    // The sitting goes on at the new table, with its start time and alarms. This copy must run
    // before the source's alarm fields are reset further down. A target that already has players
    // matches neither branch and keeps its own start time and alarms.
    if (wholeTable && targetFree) {
        db.write(QStringLiteral("UPDATE tblPoolTable SET (timeIn, alarmset, timeLimitAlarmSet, "
                                "timeLimitAlarm, costAlarmSet, costAlarm) = (SELECT timeIn, "
                                "alarmset, timeLimitAlarmSet, timeLimitAlarm, costAlarmSet, "
                                "costAlarm FROM tblPoolTable WHERE tableNo = ?) WHERE tableNo = ?"),
                 {fromTable, toTable});
    } else if (targetFree) {
        // Only part of the players came, so the free table starts a new sitting now, without
        // alarms; the old table keeps its own.
        db.write(QStringLiteral("UPDATE tblPoolTable SET timeIn = ?, alarmset = 0, "
                                "timeLimitAlarmSet = 0, timeLimitAlarm = 0, costAlarmSet = 0, "
                                "costAlarm = 0 WHERE tableNo = ?"),
                 {nowText, toTable});
    }
    // Added to the stored counts: 2 active and 1 inactive movers turn a table with 1 and 0 into 3
    // and 1.
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive + ?, "
                            "playersInactive = playersInactive + ? WHERE tableNo = ?"),
             {active, inactive, toTable});
    if (wholeTable)
        db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                                "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                                "timeLimitAlarm = 0 WHERE tableNo = ?"),
                 {fromTable});
    else
        db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive - ?, "
                                "playersInactive = playersInactive - ? WHERE tableNo = ?"),
                 {active, inactive, fromTable});
    // Runs once the players' rows and both head-counts are stored. after is the number at the new
    // table, the only one the mover's rows still carry.
    for (const auto& [before, after] : outcome.numbers) {
        Q_UNUSED(before);
        openSteps(db, toTable, now, StepReason::movedFrom(fromTable), after);
    }
    // Both tables, because the head-count changed at each of them.
    repriceOpenSteps(db, toTable, now);
    repriceOpenSteps(db, fromTable, now);
    tx.commit();
    // Set after the commit, so a commit that throws reports no move.
    outcome.moved = true;
    return outcome;
}

} // namespace

// The whole attempt is the unit of retry: each run begins with an empty outcome, a new transaction
// and a new clock reading, so no number pairs of a failed run remain.
MoveOutcome movePlayers(Database& db, const Clock& clock, int fromTable, int playerNo,
                        int toTable, const QString& expectedPlayers)
{
    return retryingConflicts(
        db, [&] { return movePlayersOnce(db, clock, fromTable, playerNo, toTable, expectedPlayers); });
}
