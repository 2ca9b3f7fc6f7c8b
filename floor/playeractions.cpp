/*
 * Reads a table's players, head-count and rate for display, and pauses, resumes and adds players.
 * Each change runs in a function ending in Once that holds one transaction, and its public
 * counterpart passes that function to retryingConflicts. Within a change the order matters: hold
 * the table, read what the change depends on, close the running intervals at the old head-count,
 * write the player and table rows, open steps for a player who starts, reprice, commit. A return
 * before the commit reports that nothing was changed. quickToggle strings several togglePlayer
 * calls together inside a transaction of its own.
 */
#include "floor/playeractions.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "tabletime/pricer.h"
#include "tabletime/tablehold.h"
#include "tabletime/tablerates.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the struct a static tr() so that free functions can be translated. The context name is
    // the key translations are looked up under, so renaming it detaches the existing ones.
    Q_DECLARE_TR_FUNCTIONS(playeractions)
};

// Money columns hold whole Currency units, not decimal amounts. A NULL converts to 0.
Currency storedMoney(const QVariant& value)
{
    return Currency::fromUnits(value.toLongLong());
}

// The table's active players as stored, read back inside the change that set them.
int storedPlayersActive(Database& db, int tableNo)
{
    QSqlQuery q = db.read(
        QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = ?"), {tableNo});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// The pointer goes into this status's own list: it must not outlive the status or a change to the
// list.
const StatusPlayer* TableStatus::player(int playerNo) const
{
    for (const StatusPlayer& p : players) {
        if (p.playerNo == playerNo)
            return &p;
    }
    return nullptr;
}

// The player rows give the list and the sums, paused players included; the table row gives the
// count that picks the rate.
TableStatus readTableStatus(Database& db, int tableNo, const QDateTime& at)
{
    TableStatus status;
    status.tableNo = tableNo;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, active, memberID, Name, timeIn, "
                                             "award, takeaward, playerTableCost, openOrderCost "
                                             "FROM tblPlayer WHERE tableNo = ? "
                                             "ORDER BY playerNo"),
                              {tableNo});
        while (q.next()) {
            StatusPlayer p;
            p.playerNo = q.value(0).toInt();
            p.active = q.value(1).toLongLong() != 0;
            p.memberID = q.value(2).toString();
            p.name = q.value(3).toString();
            // A NULL time becomes an invalid QDateTime and is never parsed as text.
            p.timeIn = q.value(4).isNull() ? QDateTime()
                                           : fromStoredDateTime(q.value(4).toString());
            p.award = storedMoney(q.value(5));
            p.takeAward = q.value(6).toLongLong() != 0;
            p.tableCost = storedMoney(q.value(7));
            p.openOrderCost = storedMoney(q.value(8));
            status.timeTotal += p.tableCost;
            status.openOrderTotal += p.openOrderCost;
            status.players << p;
        }
    }
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT playersActive FROM tblPoolTable "
                                             "WHERE tableNo = ?"),
                              {tableNo});
        if (q.next()) {
            status.onFile = true;
            status.playersActive = q.value(0).toInt();
        }
    }
    // amounts is indexed from 0 for one player, so three active players read amounts[2]. A count
    // of 0 or above the maximum would index outside it, and leaves the rate unset.
    if (status.playersActive >= 1 && status.playersActive <= kMaxPlayersAtTable) {
        if (const std::optional<TableRates> rates = loadTableRates(db, tableNo))
            status.currentRate = rates->amounts[status.playersActive - 1];
        // The rate in force at the moment replaces the table's own only where the table has one;
        // without table rates the status shows none, whatever the moment.
        if (at.isValid() && status.currentRate)
            status.currentRate = rateInForce(db, tableNo, QString(), at).hourlyRate;
    }
    return status;
}

QString currentRateText(const TableStatus& status)
{
    // Also reached with players active, when no rates could be loaded for the table.
    if (!status.currentRate)
        return QStringLiteral("\u2014");
    return moneyText(*status.currentRate) + Texts::tr("/Hour");
}

namespace {

ToggleOutcome togglePlayerOnce(Database& db, const Clock& clock, int tableNo, int playerNo)
{
    ToggleOutcome outcome;
    Transaction t(db);
    // Read as held: another desk pausing the same player at once waits and then finds him
    // paused, so the counts move once.
    holdTables(db, {tableNo});
    bool wasActive = false;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT active FROM tblPlayer "
                                             "WHERE tableNo = ? AND playerNo = ?"),
                              {tableNo, playerNo});
        // Leaves without a commit and with found still false; nothing has been written yet.
        if (!q.next())
            return outcome;
        wasActive = q.value(0).toLongLong() != 0;
    }
    // One clock reading serves the closing, the stored times and the opening, so the old and new
    // intervals meet with no gap or overlap.
    const QDateTime now = clock.now();
    const QString nowText = storedDateTime(now);

    // The head-count changes: every running interval of the table ends here at the old
    // count, the pausing player's among them, and the others go on from now.
    closeRunningIntervals(db, tableNo, now,
                          wasActive ? StepReason::paused : StepReason::playerResumed,
                          wasActive ? playerNo : 0);
    if (wasActive) {
        db.write(QStringLiteral("UPDATE tblPlayer SET active = 0, timeinactive = ?, "
                                "intervalBilled = 0 WHERE tableNo = ? AND playerNo = ?"),
                 {nowText, tableNo, playerNo});
        // The counts move by one against each other: 3 active and 1 paused become 2 and 2. Their
        // sum stays the same, so a table whose players are all paused still counts as occupied in
        // tableState.
        db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive - 1, "
                                "playersInactive = playersInactive + 1 WHERE tableNo = ?"),
                 {tableNo});
    } else {
        db.write(QStringLiteral("UPDATE tblPlayer SET active = 1, timeActive = ?, "
                                "intervalBilled = 0 WHERE tableNo = ? AND playerNo = ?"),
                 {nowText, tableNo, playerNo});
        db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive + 1, "
                                "playersInactive = playersInactive - 1 WHERE tableNo = ?"),
                 {tableNo});
        // Only the resumed player needs steps opened: the others' go on from
        // closeRunningIntervals, which he was not part of while paused.
        openSteps(db, tableNo, now, StepReason::resumed, playerNo);
    }
    // Comes after the row updates and any opened steps, so the new head-count and every open step
    // are in place.
    repriceOpenSteps(db, tableNo, now);
    outcome.playersActive = storedPlayersActive(db, tableNo);
    t.commit();
    // Set only after the commit, so an outcome with found true stands for a stored change.
    outcome.found = true;
    outcome.nowActive = !wasActive;
    return outcome;
}

} // namespace

// If the lambda runs again, it opens a new transaction and rereads the active flag and the clock,
// so nothing is carried over from a failed attempt.
ToggleOutcome togglePlayer(Database& db, const Clock& clock, int tableNo, int playerNo)
{
    return retryingConflicts(db, [&] { return togglePlayerOnce(db, clock, tableNo, playerNo); });
}

QString playerNotOnFileText(int tableNo, int playerNo)
{
    // The text names the player first although the parameters start with the table: (4, 2) gives
    // "Player 2 on table 4".
    return Texts::tr("No player on file: Player %1 on table %2.").arg(playerNo).arg(tableNo);
}

namespace {

QuickToggleOutcome quickToggleOnce(Database& db, const Clock& clock, int tableNo,
                                   const QList<int>& playerNos)
{
    QuickToggleOutcome outcome;
    Transaction t(db);
    // The whole hall's accrual runs below: every table is taken now, in table order.
    holdAllTables(db);
    // With players 1 and 3 pausing at a table of 3 active, the first closes intervals at 3 and the
    // second at 2. A number listed twice is toggled back. togglePlayer commits a Transaction of
    // its own within t, so all-or-none relies on that inner commit storing nothing until t
    // commits.
    for (const int playerNo : playerNos) {
        if (!togglePlayer(db, clock, tableNo, playerNo).found) {
            outcome.missingPlayer = playerNo;
            return outcome;
        }
        // Accrues inside the loop, not once after it, because each toggle changes the head-count
        // the next one starts from.
        accrueTableTime(db, clock);
    }
    // An empty list commits nothing and reports neither a change nor a missing player.
    outcome.changed = !playerNos.isEmpty();
    if (outcome.changed)
        t.commit();
    return outcome;
}

} // namespace

QuickToggleOutcome quickToggle(Database& db, const Clock& clock, int tableNo,
                               const QList<int>& playerNos)
{
    return retryingConflicts(db, [&] { return quickToggleOnce(db, clock, tableNo, playerNos); });
}

namespace {

// Unites the numbers of seated players, paused ones included, with those that open orders still
// name. Players 1 and 2 plus an order left for 3 give {1, 2, 3}, so freePlayerNo returns 4.
QSet<int> takenPlayerNumbers(Database& db, int tableNo)
{
    QSet<int> taken;
    QSqlQuery players = db.read(QStringLiteral("SELECT playerNo FROM tblPlayer "
                                               "WHERE tableNo = ?"),
                                {tableNo});
    while (players.next())
        taken << players.value(0).toInt();
    // The column name is quoted because TABLE is a reserved word in SQL.
    QSqlQuery orders = db.read(QStringLiteral("SELECT DISTINCT player FROM tblOpenOrders "
                                              "WHERE \"table\" = ?"),
                               {tableNo});
    while (orders.next())
        taken << orders.value(0).toInt();
    return taken;
}

// Counts player rows, not playersActive, so a paused player still takes up a place.
int playerCount(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM tblPlayer WHERE tableNo = ?"),
                          {tableNo});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

std::optional<int> freePlayerNo(Database& db, int tableNo)
{
    const QSet<int> taken = takenPlayerNumbers(db, tableNo);
    for (int n = 1; n <= kMaxPlayersAtTable; ++n) {
        if (!taken.contains(n))
            return n;
    }
    return std::nullopt;
}

std::optional<QString> addPlayerRefusal(Database& db, int tableNo)
{
    // Tested first, so the second refusal is given only when there is room but leftover orders
    // block the numbers: 7 players and open orders for the other two numbers.
    if (playerCount(db, tableNo) >= kMaxPlayersAtTable)
        return Texts::tr("Table %1 already has %2 players, the most a table can hold. "
                         "No player was added.")
            .arg(tableNo)
            .arg(kMaxPlayersAtTable);
    if (!freePlayerNo(db, tableNo))
        return Texts::tr("No player number is free at table %1: orders are still left "
                         "open for the numbers not in use. No player was added.")
            .arg(tableNo);
    return std::nullopt;
}

namespace {

AddPlayerOutcome addPlayerOnce(Database& db, const Clock& clock, int tableNo,
                               const QString& memberID, const QString& name)
{
    AddPlayerOutcome outcome;
    Transaction t(db);
    holdTables(db, {tableNo});
    // Checked under the hold, so the count and the free number still apply when the row is
    // inserted.
    if (const std::optional<QString> refusal = addPlayerRefusal(db, tableNo)) {
        outcome.refusal = *refusal;
        return outcome;
    }
    // The optional has a value here, since addPlayerRefusal refuses when there is no free number.
    const int playerNo = *freePlayerNo(db, tableNo);
    const QDateTime now = clock.now();
    const QString nowText = storedDateTime(now);
    // One more at the table: the others' intervals end here at the old count.
    closeRunningIntervals(db, tableNo, now, StepReason::joined);
    db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, memberID, Name, active, "
                            "timeIn, timeActive) VALUES (?, ?, ?, ?, 1, ?, ?)"),
             {tableNo, playerNo, columnText(memberID.trimmed()), columnText(name.trimmed()),
              nowText, nowText});
    // Runs after closeRunningIntervals, which has to bill the others at the count without the
    // newcomer.
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive + 1 "
                            "WHERE tableNo = ?"),
             {tableNo});
    // Needs the player's row inserted above; he alone gets new steps, starting at the same moment
    // as his timeIn.
    openSteps(db, tableNo, now, StepReason::signedIn, playerNo);
    repriceOpenSteps(db, tableNo, now);
    outcome.playersActive = storedPlayersActive(db, tableNo);
    t.commit();
    outcome.added = true;
    outcome.playerNo = playerNo;
    return outcome;
}

} // namespace

AddPlayerOutcome addPlayer(Database& db, const Clock& clock, int tableNo,
                           const QString& memberID, const QString& name)
{
    return retryingConflicts(db, [&] { return addPlayerOnce(db, clock, tableNo, memberID, name); });
}
