/*
 * Keeps each table's light as a row of tblTableLight, and each controller's outage in
 * tblLightController. followFloor works out from the floor which state is wanted,
 * recordLightAnswer writes down what the controller confirmed, and switchLightByHand overrides the
 * floor for a while. The wanted and the confirmed state are stored apart, so a light can be seen
 * to lag behind. Nothing here sends a command to a controller; callers pass in the answers.
 * Changes of occupancy, of the confirmed state and by hand also leave a row in tblLightLog.
 */
#include "lights/lightstate.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "lights/lightsetup.h"
#include "floor/signout.h"

namespace {

// stateOf reads these columns by position, so a column added or moved here has to be added or
// moved there too.
const QString kColumns = QStringLiteral(
    "tableNo, controllerNo, channel, wanted, lit, litKnown, occupied, manual, manualPlayers, "
    "offAt, lastError");

// Expects a query that selected kColumns and stands on a row.
TableLightState stateOf(const QSqlQuery& q)
{
    TableLightState s;
    s.tableNo = q.value(0).toInt();
    s.controllerNo = q.value(1).toInt();
    s.channel = q.value(2).toInt();
    s.wanted = q.value(3).toInt() != 0;
    s.lit = q.value(4).toInt() != 0;
    s.litKnown = q.value(5).toInt() != 0;
    s.occupied = q.value(6).toInt() != 0;
    s.manual = q.value(7).toInt() != 0;
    s.manualPlayers = q.value(8).toString();
    // A NULL offAt stays an invalid QDateTime, which the rest of the code reads as "no grace time
    // running".
    if (!q.value(9).isNull())
        s.offAt = fromStoredDateTime(q.value(9).toString());
    s.lastError = q.value(10).toString();
    return s;
}

// An invalid moment becomes a NULL typed as a string, the counterpart of the NULL check in
// stateOf.
QVariant storedOrNull(const QDateTime& moment)
{
    return moment.isValid() ? QVariant(storedDateTime(moment)) : QVariant(QMetaType(QMetaType::QString));
}

// Writes every field but the table's number, controller and channel, which are not this function's
// to change. The error is cut to 200 characters. It opens no transaction of its own.
void writeState(Database& db, const TableLightState& s)
{
    db.write(QStringLiteral("UPDATE tblTableLight SET wanted = ?, lit = ?, litKnown = ?, "
                            "occupied = ?, manual = ?, manualPlayers = ?, offAt = ?, "
                            "lastError = ? WHERE tableNo = ?"),
             {s.wanted ? 1 : 0, s.lit ? 1 : 0, s.litKnown ? 1 : 0, s.occupied ? 1 : 0,
              s.manual ? 1 : 0, columnText(s.manualPlayers), storedOrNull(s.offAt),
              columnText(s.lastError.left(200)),
              s.tableNo});
}

// Callers pass the state after the change, so the row shows what the light became, not what it
// was.
void logRow(Database& db, const QDateTime& now, const TableLightState& s, const char* kind,
            const QString& empid = QString(), const QString& reason = QString())
{
    db.write(QStringLiteral("INSERT INTO tblLightLog (tableNo, logTime, kind, occupied, lit, "
                            "litKnown, wanted, empid, reason) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {s.tableNo, storedDateTime(now), QString::fromLatin1(kind), s.occupied ? 1 : 0,
              s.lit ? 1 : 0, s.litKnown ? 1 : 0, s.wanted ? 1 : 0, columnText(empid),
              columnText(reason)});
}

std::optional<TableLightState> stateOfTable(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblTableLight WHERE tableNo = ?")
                              .arg(kColumns),
                          {tableNo});
    if (!q.next())
        return std::nullopt;
    return stateOf(q);
}

} // namespace

QList<TableLightState> readTableLights(Database& db)
{
    QList<TableLightState> lights;
    QSqlQuery q = db.read(
        QStringLiteral("SELECT %1 FROM tblTableLight ORDER BY tableNo").arg(kColumns));
    while (q.next())
        lights << stateOf(q);
    return lights;
}

// Works light by light: reads the floor, decides on a copy of the stored state, and writes only
// when the copy differs. All lights share one transaction, so a failure halfway leaves none of
// them changed.
QList<TableLightState> followFloor(Database& db, const QDateTime& now, const LightRules& rules,
                                   const QSet<int>& controllers, int tableNo)
{
    Transaction tx(db);
    QList<TableLightState> followed;
    const QList<TableLightState> stored = readTableLights(db);
    for (const TableLightState& before : stored) {
        // Lights on controllers not in the set are left out of the result as well as untouched.
        if (!controllers.contains(before.controllerNo) || (tableNo != 0 && before.tableNo != tableNo))
            continue;
        QSqlQuery floor = db.read(QStringLiteral("SELECT playersActive, playersInactive FROM "
                                                 "tblPoolTable WHERE tableNo = ?"),
                                  {before.tableNo});
        // No floor row means the table is gone, or the light was parked under a negative number.
        // Both count as empty, and neither gets grace time.
        const bool exists = floor.next();
        const int active = exists ? floor.value(0).toInt() : 0;
        const int paused = exists ? floor.value(1).toInt() : 0;
        floor.finish();
        const QString players = exists ? soldPlayersKey(db, before.tableNo, 0) : QString();

        TableLightState s = before;
        s.occupied = active > 0 || paused > 0;
        // With offWhilePaused, a table of two paused players is occupied but does not want light;
        // one active player is enough to want it again.
        const bool floorWants = active > 0 || (!rules.offWhilePaused && paused > 0);
        // Has to come before the block below, so that a light whose manual switch has just ended
        // follows the floor in this same pass.
        if (s.manual && (!exists || players != s.manualPlayers))
            s.manual = false; // the next sign-in or sale ends a switch by hand
        // While the manual switch holds, wanted and offAt stay as they are; only occupied is kept
        // up to date.
        if (!s.manual) {
            if (floorWants) {
                s.wanted = true;
                s.offAt = {};
            } else if (exists && !s.occupied && before.occupied && before.wanted
                       && rules.graceSeconds > 0 && !s.offAt.isValid()) {
                // Grace starts only on the pass that sees the table go from occupied to free with
                // its light wanted. With graceSeconds 300, a table left at 20:00:00 gets offAt
                // 20:05:00. A light already put off by the pause rule is not lit again by the
                // players leaving.
                s.offAt = now.addSecs(rules.graceSeconds);
                s.wanted = true;
            } else if (s.offAt.isValid() && exists && !s.occupied && now < s.offAt) {
                // Later passes end here while the time runs: at 20:03:00 the light stays wanted,
                // at 20:05:00 the test fails and the branch below puts it off. The stored offAt
                // counts, so a changed graceSeconds does not move a grace time already running.
                s.wanted = true;
            } else {
                s.wanted = false;
                s.offAt = {};
            }
        }
        if (s.occupied != before.occupied)
            logRow(db, now, s, "floor");
        // Comparing first spares a write for every light on each pass that finds nothing new.
        if (s.wanted != before.wanted || s.occupied != before.occupied || s.manual != before.manual
            || s.offAt != before.offAt)
            writeState(db, s);
        followed << s;
    }
    tx.commit();
    return followed;
}

bool recordLightAnswer(Database& db, const QDateTime& now, int controllerNo, int channel,
                       bool on, bool ok, const QString& answer)
{
    Transaction tx(db);
    QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblTableLight WHERE controllerNo = ? "
                                         "AND channel = ?")
                              .arg(kColumns),
                          {controllerNo, channel});
    // Leaves without a commit; nothing has been written by then.
    if (!q.next())
        return false;
    TableLightState s = stateOf(q);
    q.finish();
    const TableLightState before = s;
    // A refusal leaves lit and litKnown alone: the last confirmed state still stands, and only the
    // error is new.
    if (ok) {
        s.lit = on;
        s.litKnown = true;
        s.lastError.clear();
    } else {
        // An empty lastError means no failure to marked(), so a refusal without words needs a text
        // of its own.
        s.lastError = answer.isEmpty() ? QStringLiteral("no answer") : answer;
    }
    // Negative numbers come from parkRemovedTableLight. Only a confirmed off deletes the row; a
    // refusal keeps it, so the light can still be switched off later.
    if (s.tableNo < 0 && ok && !on) {
        // A removed table's light, off at last.
        db.write(QStringLiteral("DELETE FROM tblTableLight WHERE tableNo = ?"), {s.tableNo});
        tx.commit();
        return true;
    }
    if (s.lit != before.lit || s.litKnown != before.litKnown)
        logRow(db, now, s, "light");
    if (s.lit != before.lit || s.litKnown != before.litKnown || s.lastError != before.lastError)
        writeState(db, s);
    tx.commit();
    return true;
}

bool markControllerReachable(Database& db, const QDateTime& now, int controllerNo,
                             bool reachable, const QString& answer)
{
    Transaction tx(db);
    QSqlQuery q = db.read(QStringLiteral("SELECT unreachableSince FROM tblLightController "
                                         "WHERE controllerNo = ?"),
                          {controllerNo});
    if (!q.next())
        return false;
    // A NULL unreachableSince is the mark of a controller that answers.
    const bool wasReachable = q.value(0).isNull();
    q.finish();
    // No change of state, so no audit row. During an outage the latest answer is still stored,
    // while unreachableSince keeps the moment the outage began.
    if (reachable == wasReachable) {
        if (!reachable)
            db.write(QStringLiteral("UPDATE tblLightController SET lastError = ? "
                                    "WHERE controllerNo = ?"),
                     {columnText(answer.left(200)), controllerNo});
        tx.commit();
        return false;
    }
    db.write(QStringLiteral("UPDATE tblLightController SET unreachableSince = ?, lastError = ? "
                            "WHERE controllerNo = ?"),
             {reachable ? storedOrNull({}) : QVariant(storedDateTime(now)),
              columnText(reachable ? QString() : answer.left(200)), controllerNo});
    appendAudit(db, now, reachable ? AuditAction::lightControllerBack
                                   : AuditAction::lightControllerDown,
                reachable ? QStringLiteral("Controller %1: %2").arg(controllerNo).arg(answer)
                          : QStringLiteral("Controller %1: %2").arg(controllerNo).arg(answer));
    tx.commit();
    return true;
}

QStringList unreachableControllers(Database& db)
{
    QStringList lines;
    QSqlQuery q = db.read(QStringLiteral("SELECT controllerNo, lastError FROM tblLightController "
                                         "WHERE unreachableSince IS NOT NULL ORDER BY controllerNo"));
    while (q.next())
        lines << QCoreApplication::translate("Lights", "Light controller %1 does not answer: %2")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toString());
    return lines;
}

// Clears only the flag; wanted stays as it was until the next followFloor decides it anew. No
// transaction is opened, as the caller's sign-in or sale holds it.
void endManualLight(Database& db, int tableNo)
{
    db.write(QStringLiteral("UPDATE tblTableLight SET manual = 0 WHERE tableNo = ? AND manual = 1"),
             {tableNo});
}

void parkRemovedTableLight(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT MIN(tableNo) FROM tblTableLight"));
    const int lowest = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    // Takes the next free number below zero: with tables from 1 up it is -1, and with -2 already
    // parked it is -3. lit and litKnown are kept, since the lamp may still be burning.
    db.write(QStringLiteral("UPDATE tblTableLight SET tableNo = ?, wanted = 0, manual = 0, "
                            "offAt = NULL WHERE tableNo = ?"),
             {std::min(lowest, 0) - 1, tableNo});
}

bool switchLightByHand(Database& db, const AuditStamp& stamp, int tableNo, bool on,
                       const QString& reason)
{
    Transaction tx(db);
    std::optional<TableLightState> found = stateOfTable(db, tableNo);
    if (!found)
        return false;
    TableLightState s = *found;
    s.manual = true;
    // followFloor compares this key with the table's current players to tell when the manual
    // switch ends.
    s.manualPlayers = soldPlayersKey(db, tableNo, 0);
    s.wanted = on;
    // Drops a running grace time, which would otherwise still be stored once the manual switch
    // ends.
    s.offAt = {};
    // lit is not touched, so the light counts as marked until the controller confirms the new
    // state.
    writeState(db, s);
    logRow(db, stamp.at, s, "manual", stamp.employeeID, reason.trimmed());
    appendAudit(db, stamp, AuditAction::lightSwitched,
                (on ? QStringLiteral("Table %1 light on by hand: %2")
                    : QStringLiteral("Table %1 light off by hand: %2"))
                    .arg(tableNo)
                    .arg(reason.trimmed()));
    tx.commit();
    return true;
}
