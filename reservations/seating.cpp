/*
 * Answers the floor's questions about reservations and seats a booked party. The lookups share one
 * rule, claims, applied to the start-ordered list from reservationsBetween, so the first match for
 * a table is its earliest reservation. comingReservations works this out for the whole floor, and
 * both the single-table lookup and the search for free tables build on its result. Seating signs
 * the table in, marks the reservation and then commits once.
 */
#include "reservations/seating.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "floor/signin.h"
#include "reservations/reservationbook.h"

namespace {

// A reservation claims its table from leadMinutes before its start until it is taken up,
// cancelled or marked a no-show (a league night: until it ends).
bool claims(const Reservation& r, const QDateTime& now, int leadMinutes)
{
    if (r.status != ReservationStatus::Booked)
        return false;
    // At 19:30 with a lead of 30 minutes, a start at 20:00 claims its table and one at 20:01 does
    // not yet. Once its time is over, a reservation claims nothing, even if still booked.
    return r.start <= now.addSecs(qint64(leadMinutes) * 60) && r.end() > now;
}

} // namespace

std::optional<Reservation> comingReservation(Database& db, int tableNo, const QDateTime& now,
                                             int leadMinutes)
{
    const QHash<int, Reservation> coming = comingReservations(db, now, leadMinutes);
    const auto it = coming.constFind(tableNo);
    if (it == coming.constEnd())
        return std::nullopt;
    return *it;
}

QHash<int, Reservation> comingReservations(Database& db, const QDateTime& now, int leadMinutes)
{
    QHash<int, Reservation> coming;
    // The range excludes its end, so without the extra second a reservation starting exactly
    // leadMinutes from now would not be read, though claims accepts it.
    const QDateTime until = now.addSecs(qint64(leadMinutes) * 60 + 1);
    for (const Reservation& r : reservationsBetween(db, now, until)) {
        if (r.tableNo == 0 || !claims(r, now, leadMinutes))
            continue;
        if (!coming.contains(r.tableNo))
            coming.insert(r.tableNo, r);
    }
    return coming;
}

std::optional<Reservation> reservationInTheWay(Database& db, int tableNo, const QDateTime& now,
                                               int leadMinutes, int timeLimitMinutes)
{
    // With a lead of 30 and a time limit of 120 minutes the search runs 2 hours ahead; a limit of
    // 0 leaves the lead.
    const int ahead = std::max(leadMinutes, timeLimitMinutes);
    const QDateTime until = now.addSecs(qint64(ahead) * 60 + 1);
    for (const Reservation& r : reservationsBetween(db, now, until)) {
        if (r.tableNo == tableNo && claims(r, now, ahead))
            return r;
    }
    return std::nullopt;
}

QString reservedQuestion(const Reservation& r)
{
    // The context has to match that of Texts in reservations.cpp, or the text is looked up apart
    // from the others.
    return QCoreApplication::translate("Reservations",
                                       "Table %1 is reserved for %2 at %3. Sign in anyway? (Y/N)")
        .arg(r.tableNo)
        .arg(r.partyName, r.start.toString(QStringLiteral("HH:mm")));
}

QList<QString> partyPlayerNames(const QString& partyName, int partySize)
{
    QList<QString> names;
    for (int i = 0; i < partySize; ++i)
        names.append(i == 0 ? partyName.trimmed() : QString());
    return names;
}

SeatOutcome seatReservation(Database& db, const Clock& clock, qint64 reservationID, int tableNo,
                            const QString& workstation)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        claimReservationBook(db);
        const auto r = reservationByID(db, reservationID);
        if (!r || r->status != ReservationStatus::Booked)
            return SeatOutcome::Gone;
        QList<PlayerEntry> players;
        for (const QString& name : partyPlayerNames(r->partyName, r->partySize))
            players.append({QString(), name});
        // The sign-in comes before the mark: if the table is missing or in play, the function
        // returns with the reservation still booked.
        const SignInOutcome signedIn = signInTable(db, clock, tableNo, players, PendingAlarm{},
                                                   workstation);
        if (signedIn == SignInOutcome::TableMissing)
            return SeatOutcome::TableMissing;
        if (signedIn == SignInOutcome::TableOccupied)
            return SeatOutcome::TableOccupied;
        const int marked = db.write(QStringLiteral("UPDATE tblReservation SET status = 1, "
                                                   "statusAt = ?, seatedTable = ? "
                                                   "WHERE reservationID = ? AND status = 0"),
                                    {storedDateTime(clock.now()), tableNo, reservationID});
        // No row updated means the party is no longer booked; returning here leaves the
        // transaction uncommitted.
        if (marked == 0)
            return SeatOutcome::Gone;
        tx.commit();
        return SeatOutcome::Seated;
    });
}

QList<int> freeTablesNow(Database& db, const QDateTime& now, int leadMinutes)
{
    const QHash<int, Reservation> coming = comingReservations(db, now, leadMinutes);
    QList<int> free;
    // Inactive players count as well: a table with none active but one inactive is not free.
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable "
                                         "WHERE playersActive + playersInactive <= 0 "
                                         "ORDER BY tableNo"));
    while (q.next()) {
        const int table = q.value(0).toInt();
        if (!coming.contains(table))
            free.append(table);
    }
    return free;
}
