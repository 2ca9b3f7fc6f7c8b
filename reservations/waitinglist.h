#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

class Clock;
class Database;

// Walk-ins waiting for a table while the floor is full, in the order they came.
enum class WaitingStatus { Waiting = 0, Seated = 1, Left = 2 };

struct WaitingParty
{
    qint64 id = 0;
    QString partyName;
    int partySize = 1;
    QString phone;
    QDateTime addedAt;
    WaitingStatus status = WaitingStatus::Waiting;
    QDateTime doneAt; // seated or left
    int tableNo = 0;  // where it was seated
};

// The parties still waiting, first come first. Throws DbError.
QList<WaitingParty> waitingParties(Database& db);
// Every party put on the list in [from, to), whatever became of it, for the report.
QList<WaitingParty> waitingPartiesAdded(Database& db, const QDateTime& from, const QDateTime& to);

// Why the party cannot be put on the list; none when it can.
std::optional<QString> waitingProblem(const WaitingParty& party);
// Puts the party at the end of the list; returns its id. Throws DbError.
qint64 addWaitingParty(Database& db, const Clock& clock, const WaitingParty& party);
// Takes a party off the list that did not wait for its table. False when it was no longer on
// it. Throws DbError.
bool partyLeft(Database& db, const Clock& clock, qint64 id);

// Minutes the party has waited by now.
int minutesWaited(const WaitingParty& party, const QDateTime& now);

// When each waiting party may expect a table, in list order: the tables free now first, then
// the moments the busy tables' time limits run out (their alarms), each table once, the
// earliest to the first party; a table a reservation claims is free again only when that
// reservation ends. An invalid moment: nothing known (no more limits set on the floor).
QList<QDateTime> expectedTables(Database& db, const QDateTime& now, int leadMinutes);

// The first waiting party the freed table can take now: the table is not claimed by a
// reservation within leadMinutes, and the party is not larger than a table seats. None when
// no party fits.
std::optional<WaitingParty> partyForFreedTable(Database& db, int tableNo, const QDateTime& now,
                                               int leadMinutes);

enum class SeatWaitingOutcome { Seated, Gone, TableMissing, TableOccupied };
// Seats the waiting party at the table: off the list and signed in with its size and name, in
// one transaction, so of two desks seating one party one does. Throws DbError.
SeatWaitingOutcome seatWaitingParty(Database& db, const Clock& clock, qint64 id, int tableNo,
                                    const QString& workstation);
