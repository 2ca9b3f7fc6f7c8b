#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "reservations/reservations.h"

class Clock;
class Database;

// What the floor asks of the reservations: what a tile shows, whether a sign-in runs into a
// reservation, and seating a party that was expected or waited.

// The reservation of the table (a league night included) that starts within the next
// leadMinutes or has started and is still booked (not yet seated, cancelled or a no-show):
// the earliest. None when there is none. Throws DbError.
std::optional<Reservation> comingReservation(Database& db, int tableNo, const QDateTime& now,
                                             int leadMinutes);
// The same for every table at once, for the floor's tiles: table number -> reservation.
QHash<int, Reservation> comingReservations(Database& db, const QDateTime& now, int leadMinutes);

// The booked reservation a sign-in of the table now would run into: one starting within
// leadMinutes, or before the time limit typed at the sign-in runs out (timeLimitMinutes, 0 for
// none), or already begun and not yet taken up. None when the table is free to sign in.
std::optional<Reservation> reservationInTheWay(Database& db, int tableNo, const QDateTime& now,
                                               int leadMinutes, int timeLimitMinutes);

// The question the sign-in asks then: "Table 3 is reserved for Smith at 20:00. Sign in
// anyway? (Y/N)".
QString reservedQuestion(const Reservation& reservation);

// The players a seated party signs in with: its size, the party's name on the first.
QList<QString> partyPlayerNames(const QString& partyName, int partySize);

enum class SeatOutcome {
    Seated,
    Gone,          // not booked (or waiting) any more: seated, cancelled or gone at another desk
    TableMissing,  // the table is not on the floor
    TableOccupied, // the table is in play
};

// Seats a booked reservation at tableNo (its own table, or any free one for "any free table"):
// marks it seated and signs the table in with the party's size and name, in one transaction,
// so of two desks seating the same party one does. Throws DbError.
SeatOutcome seatReservation(Database& db, const Clock& clock, qint64 reservationID, int tableNo,
                            const QString& workstation);

// The tables free now (no one signed in) that no booked reservation claims within the next
// leadMinutes, ascending: where a walk-in or a party of "any free table" can go.
QList<int> freeTablesNow(Database& db, const QDateTime& now, int leadMinutes);
