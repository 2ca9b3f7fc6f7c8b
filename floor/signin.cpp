#include "floor/signin.h"

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "lights/lightstate.h"
#include "tabletime/chargesteps.h"

TableState tableState(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT playersActive + playersInactive FROM tblPoolTable "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    if (!q.next())
        return TableState::Missing;
    return q.value(0).toLongLong() <= 0 ? TableState::Free : TableState::Occupied;
}

namespace {

SignInOutcome signInTableOnce(Database& db, const Clock& clock, int tableNo,
                              const QList<PlayerEntry>& players, const PendingAlarm& alarm,
                              const QString& workstation)
{
    Transaction tx(db);
    const TableState state = tableState(db, tableNo);
    if (state == TableState::Missing)
        return SignInOutcome::TableMissing;
    if (state == TableState::Occupied)
        return SignInOutcome::TableOccupied;

    // One alarm at most: a time limit of at least a minute wins over a cost limit; the kind
    // not armed is cleared so nothing left from an earlier sign-in can fire.
    const bool timeLimit = alarm.set && alarm.minutes >= 1;
    const bool costLimit = alarm.set && !timeLimit && alarm.amount > Currency();
    const QString timeIn = storedDateTime(clock.now());
    // Still free as the row is written: on the shared server another desk may have taken the
    // table since it was read, and its row lock makes this write wait and then find it busy.
    const int taken = db.write(
        QStringLiteral("UPDATE tblPoolTable SET playersActive = ?, playersInactive = 0, "
                       "timeIn = ?, alarmset = ?, timeLimitAlarmSet = ?, "
                       "timeLimitAlarm = ?, costAlarmSet = ?, costAlarm = ?, signedInAt = ? "
                       "WHERE tableNo = ? AND playersActive + playersInactive <= 0"),
        {static_cast<int>(players.size()), timeIn, timeLimit || costLimit, timeLimit,
         timeLimit ? int(alarm.minutes) : 0, costLimit,
         static_cast<qlonglong>(costLimit ? alarm.amount.units() : 0), columnText(workstation.trimmed()),
         tableNo});
    if (taken == 0) {
        // Taken meanwhile; or removed at another desk, the number gone or now a later
        // table's, which was not the one chosen.
        return tableState(db, tableNo) == TableState::Occupied ? SignInOutcome::TableOccupied
                                                               : SignInOutcome::TableMissing;
    }
    for (int i = 0; i < players.size(); ++i) {
        db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, memberID, Name, "
                                "active, timeIn, timeActive) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                 {tableNo, i + 1, columnText(players[i].memberID.trimmed()),
                  columnText(players[i].name.trimmed()), timeIn, timeIn});
    }
    openSteps(db, tableNo, fromStoredDateTime(timeIn), StepReason::signedIn);
    // A light switched by hand follows the floor again from the table's next sign-in on.
    endManualLight(db, tableNo);
    tx.commit();
    return SignInOutcome::Stored;
}

} // namespace

SignInOutcome signInTable(Database& db, const Clock& clock, int tableNo,
                          const QList<PlayerEntry>& players, const PendingAlarm& alarm,
                          const QString& workstation)
{
    return retryingConflicts(
        db, [&] { return signInTableOnce(db, clock, tableNo, players, alarm, workstation); });
}

QString signedInAt(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT signedInAt FROM tblPoolTable WHERE tableNo = ?"),
                          {tableNo});
    return q.next() ? q.value(0).toString() : QString();
}
