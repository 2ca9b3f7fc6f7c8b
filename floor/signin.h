#pragma once

#include <QList>
#include <QString>

#include "floor/pendingalarm.h"

class Clock;
class Database;

enum class TableState { Missing, Free, Occupied };

// Missing when tblPoolTable has no row for the number; free when the row's active and
// paused players add up to 0 or less.
TableState tableState(Database& db, int tableNo);

// What was typed for one player at the sign-in; blanks around the texts do not count.
struct PlayerEntry
{
    QString memberID;
    QString name;
};

enum class SignInOutcome { Stored, TableMissing, TableOccupied };

// Signs a free table in with one player per entry (player numbers 1..n), as one
// transaction: the table row gets the player count, the pending alarm, timeIn := now and the
// workstation that signed it in; every player starts active with timeIn and timeActive equal
// to the table's timeIn. A missing or occupied table stores nothing. The table is taken only
// if it is still free when its row is written, so of two desks signing the same table in at
// once one stores and the other gets TableOccupied. Throws DbError, with nothing stored,
// when the database refuses.
SignInOutcome signInTable(Database& db, const Clock& clock, int tableNo,
                          const QList<PlayerEntry>& players, const PendingAlarm& alarm,
                          const QString& workstation = QString());

// The workstation that signed the table in ("" when none was recorded).
QString signedInAt(Database& db, int tableNo);
