#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

class Database;
struct AuditStamp;

// A party expected at the hall: at one table, or at any table free when it comes (tableNo 0),
// from start for minutes. A league night stands on the floor as a reservation of each of the
// league's tables (leagueID names it; such a reservation is not stored, see leaguenights.h).
enum class ReservationStatus { Booked = 0, Seated = 1, Cancelled = 2, NoShow = 3 };

struct Reservation
{
    qint64 id = 0;
    QString partyName;
    QString phone;
    int partySize = 1;
    int tableNo = 0; // 0: any free table
    QDateTime start;
    int minutes = 60;
    QString note;
    QString takenBy; // the employee or, without one, the workstation that took it
    ReservationStatus status = ReservationStatus::Booked;
    qint64 leagueID = 0;
    int seatedTable = 0; // the table the party was seated at

    QDateTime end() const { return start.addSecs(qint64(minutes) * 60); }
    // Booked or seated: the reservation holds its table for its time.
    bool holdsItsTime() const
    {
        return status == ReservationStatus::Booked || status == ReservationStatus::Seated;
    }
};

// The longest reservation a desk takes, and the largest party (one table's players).
inline constexpr int kMaxReservationMinutes = 24 * 60;

// The reservations (league nights included) whose time meets [from, to), by start, every
// status. Throws DbError.
QList<Reservation> reservationsBetween(Database& db, const QDateTime& from, const QDateTime& to);

// One stored reservation, or none. Throws DbError.
std::optional<Reservation> reservationByID(Database& db, qint64 id);

// Why the reservation cannot be stored, in the words the reservations screen shows: a
// missing name, a table not on the floor, a party larger than a table seats, an overlap with
// another on the same table (a league night included), or no table left at some moment for
// the reservations of "any free table". None when it can. The reservation itself (same id)
// is left out of the comparison, so a change is checked against the others.
std::optional<QString> reservationProblem(Database& db, const Reservation& reservation);

// A warning the operator may accept: the reservation begins or ends while the hall is closed
// by its opening hours. None when it lies within them.
std::optional<QString> outsideOpeningHours(Database& db, const Reservation& reservation);

// Stores a new reservation (checked with reservationProblem inside the same transaction, so
// of two desks taking the same table at once one is refused) and returns its id, or the
// refusal. Throws DbError.
struct ReservationStored
{
    qint64 id = 0;
    QString refusal; // empty: stored
};
ReservationStored addReservation(Database& db, const AuditStamp& stamp, Reservation reservation);
// Stores a change of a booked reservation, checked and audited (what changed) in one
// transaction. Throws DbError.
ReservationStored changeReservation(Database& db, const AuditStamp& stamp,
                                    const Reservation& reservation);
// Cancels a booked reservation, audited. False when it was not booked any more (seated,
// cancelled or marked a no-show meanwhile, at this desk or another). Throws DbError.
bool cancelReservation(Database& db, const AuditStamp& stamp, qint64 id);

// Marks every booked reservation whose start lies more than graceMinutes before now as a
// no-show, which frees its table; one transaction. Returns how many. Throws DbError.
int markNoShows(Database& db, const QDateTime& now, int graceMinutes);

// The reservation as one line of the reservations list: "20:00  2:00  Table 3  4  Smith".
QString reservationLine(const Reservation& reservation);
