/*
 * Keeps the list of walk-in parties in tblWaiting and works out which party gets which table and
 * when. A row starts with status 0 and leaves it once, to 1 when the party is seated or 2 when it
 * left; the updates that do this also ask for status 0, so a finished row is not changed again.
 * Reads turn rows into WaitingParty values through one shared column list. The forecast and the
 * choice of a party for a freed table both build on the same first-come order, while seating joins
 * the list to the table sign-in inside one transaction.
 */
#include "reservations/waitinglist.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "floor/signin.h"
#include "reservations/reservationbook.h"
#include "reservations/seating.h"
#include "tabletime/players.h"

namespace {

// The order here is a contract with fromRow, which reads the columns by position; a column added
// or moved here must be moved there too.
const QString kColumns = QStringLiteral(
    "waitID, partyName, partySize, phone, addedAt, status, doneAt, tableNo");

// Needs a query that selects kColumns and already stands on a row, since it does not call next()
// itself.
WaitingParty fromRow(const QSqlQuery& q)
{
    WaitingParty p;
    p.id = q.value(0).toLongLong();
    p.partyName = q.value(1).toString();
    p.partySize = q.value(2).toInt();
    p.phone = q.value(3).toString();
    p.addedAt = fromStoredDateTime(q.value(4).toString());
    p.status = static_cast<WaitingStatus>(q.value(5).toInt());
    // A party still waiting has no doneAt, because addWaitingParty does not write one; the field
    // then stays an invalid QDateTime.
    if (!q.value(6).isNull())
        p.doneAt = fromStoredDateTime(q.value(6).toString());
    p.tableNo = q.value(7).toInt();
    return p;
}

} // namespace

QList<WaitingParty> waitingParties(Database& db)
{
    QList<WaitingParty> parties;
    // Status 0 is WaitingStatus::Waiting. waitID settles the order of parties added at the same
    // stored moment, so the list comes out the same at each read.
    QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblWaiting WHERE status = 0 "
                                         "ORDER BY addedAt, waitID").arg(kColumns));
    while (q.next())
        parties.append(fromRow(q));
    return parties;
}

QList<WaitingParty> waitingPartiesAdded(Database& db, const QDateTime& from, const QDateTime& to)
{
    QList<WaitingParty> parties;
    // The end is exclusive, so a party added exactly at a boundary between two adjoining periods
    // is counted in the later one only.
    QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblWaiting WHERE addedAt >= ? AND "
                                         "addedAt < ? ORDER BY addedAt, waitID").arg(kColumns),
                          {storedDateTime(from), storedDateTime(to)});
    while (q.next())
        parties.append(fromRow(q));
    return parties;
}

std::optional<QString> waitingProblem(const WaitingParty& party)
{
    if (party.partyName.trimmed().isEmpty())
        return QCoreApplication::translate("Reservations", "The waiting party needs a name.");
    // The upper bound matters later as well: partyForFreedTable passes over a party larger than
    // kMaxPlayersAtTable.
    if (party.partySize < 1 || party.partySize > kMaxPlayersAtTable)
        return QCoreApplication::translate("Reservations", "A party is 1 to %1 players.")
            .arg(kMaxPlayersAtTable);
    return std::nullopt;
}

// Does not call waitingProblem, so the caller has to check the party first. Only the name, size
// and phone are taken from it; the status is written as 0 and the time comes from the clock.
qint64 addWaitingParty(Database& db, const Clock& clock, const WaitingParty& party)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        const qint64 id = db.insertRow(
            QStringLiteral("INSERT INTO tblWaiting (partyName, partySize, phone, addedAt, status) "
                           "VALUES (?, ?, ?, ?, 0)"),
            {columnText(party.partyName.trimmed()), party.partySize,
             columnText(party.phone.trimmed()), storedDateTime(clock.now())});
        tx.commit();
        return id;
    });
}

bool partyLeft(Database& db, const Clock& clock, qint64 id)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        // The status condition makes a second call, or a call for a party already seated, change
        // no row; the result is then false and the earlier doneAt stays.
        const int done = db.write(QStringLiteral("UPDATE tblWaiting SET status = 2, doneAt = ? "
                                                 "WHERE waitID = ? AND status = 0"),
                                  {storedDateTime(clock.now()), id});
        tx.commit();
        return done > 0;
    });
}

int minutesWaited(const WaitingParty& party, const QDateTime& now)
{
    // Whole minutes, rounded down: 119 seconds give 1. An addedAt later than now, as after a clock
    // was set back, gives 0 instead of a negative wait.
    return int(std::max<qint64>(0, party.addedAt.secsTo(now)) / 60);
}

QList<QDateTime> expectedTables(Database& db, const QDateTime& now, int leadMinutes)
{
    // Each table's next free moment: now when free, else when its time limit runs out (a
    // limit already passed counts as now: the party is about to leave); a reservation that
    // claims it pushes the moment to the reservation's end.
    QList<QDateTime> moments;
    const QDateTime horizon = now.addDays(1);
    // Reservations are looked up one day ahead only; one outside that range does not move a
    // table's moment.
    const QList<Reservation> booked = reservationsBetween(db, now, horizon);
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo, playersActive + playersInactive, timeIn, "
                                         "timeLimitAlarmSet, timeLimitAlarm FROM tblPoolTable "
                                         "ORDER BY tableNo"));
    while (q.next()) {
        const int table = q.value(0).toInt();
        QDateTime freeAt;
        // No players, active or inactive, means the table is free.
        if (q.value(1).toInt() <= 0) {
            freeAt = now;
        } else if (q.value(3).toBool() && q.value(4).toInt() > 0) {
            // The limit is in minutes counted from timeIn: in at 17:00 with 90 minutes gives
            // 18:30, and at 18:45 that has passed, so now is used.
            freeAt = std::max(now, fromStoredDateTime(q.value(2).toString())
                                       .addSecs(qint64(q.value(4).toInt()) * 60));
        }
        // An occupied table without a time limit has no known end and adds no moment to the list.
        if (!freeAt.isValid())
            continue;
        // One pass, each reservation tested against the moment as already pushed by those before
        // it. With a lead of 30 minutes and a table free at 18:00, a booking from 18:20 to 20:00
        // starts before 18:30, so the moment becomes 20:00; a following one at 20:15 is then
        // within the lead of 20:00 and pushes it again.
        for (const Reservation& r : booked) {
            if (r.tableNo == table && r.status == ReservationStatus::Booked
                && r.start <= freeAt.addSecs(qint64(leadMinutes) * 60) && r.end() > freeAt)
                freeAt = r.end();
        }
        moments.append(freeAt);
    }
    // Tables were read by number, so the moments must be sorted before they are dealt out by
    // position. Party size plays no part. With two moments and three parties, the third gets an
    // invalid QDateTime.
    std::sort(moments.begin(), moments.end());
    QList<QDateTime> expected;
    const QList<WaitingParty> parties = waitingParties(db);
    for (int i = 0; i < parties.size(); ++i)
        expected.append(i < moments.size() ? moments[i] : QDateTime());
    return expected;
}

std::optional<WaitingParty> partyForFreedTable(Database& db, int tableNo, const QDateTime& now,
                                               int leadMinutes)
{
    // A table that is occupied or otherwise not among the free ones is offered to nobody.
    if (!freeTablesNow(db, now, leadMinutes).contains(tableNo))
        return std::nullopt;
    for (const WaitingParty& party : waitingParties(db)) {
        if (party.partySize <= kMaxPlayersAtTable)
            return party;
    }
    return std::nullopt;
}

SeatWaitingOutcome seatWaitingParty(Database& db, const Clock& clock, qint64 id, int tableNo,
                                    const QString& workstation)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        // Comes before the party is read, so the status check, the sign-in and the update all
        // follow the claim within the same transaction.
        claimReservationBook(db);
        QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblWaiting WHERE waitID = ?")
                                  .arg(kColumns),
                              {id});
        // An unknown id and a party already seated or gone give the same answer, and the
        // transaction is left without a commit.
        if (!q.next())
            return SeatWaitingOutcome::Gone;
        const WaitingParty party = fromRow(q);
        if (party.status != WaitingStatus::Waiting)
            return SeatWaitingOutcome::Gone;
        QList<PlayerEntry> players;
        for (const QString& name : partyPlayerNames(party.partyName, party.partySize))
            players.append({QString(), name});
        const SignInOutcome signedIn = signInTable(db, clock, tableNo, players, PendingAlarm{},
                                                   workstation);
        if (signedIn == SignInOutcome::TableMissing)
            return SeatWaitingOutcome::TableMissing;
        if (signedIn == SignInOutcome::TableOccupied)
            return SeatWaitingOutcome::TableOccupied;
        // Marks the party only after the sign-in went through, so a missing or occupied table
        // leaves it waiting in its place.
        const int marked = db.write(QStringLiteral("UPDATE tblWaiting SET status = 1, doneAt = ?, "
                                                   "tableNo = ? WHERE waitID = ? AND status = 0"),
                                    {storedDateTime(clock.now()), tableNo, id});
        // Returning here skips the commit, so the sign-in just made is not kept for a party that
        // is no longer waiting.
        if (marked == 0)
            return SeatWaitingOutcome::Gone;
        tx.commit();
        return SeatWaitingOutcome::Seated;
    });
}
