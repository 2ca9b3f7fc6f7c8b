#pragma once

class Database;
struct AuditStamp;

// Every action that reads the reservations to decide (an overlap, the last free table, a
// party seated once) first takes the book's one row, inside its transaction: on the shared
// server a second desk's action then waits for the first to commit and decides on what it
// stored, so two desks never take the same table or seat the same party. On the file the
// writer's lock already keeps them apart.
void claimReservationBook(Database& db);

// How the reservations meet the floor: a tile shows a party leadMinutes ahead and a sign-in
// is asked about it; a party not seated graceMinutes after its start is a no-show.
struct ReservationTimes
{
    int leadMinutes = 30;
    int graceMinutes = 10;
    bool operator==(const ReservationTimes&) const = default;
};
// Throws DbError.
ReservationTimes reservationTimes(Database& db);
// Stores both, 0 to 1440 minutes each, with the audit row of what changed. Throws DbError.
void storeReservationTimes(Database& db, const AuditStamp& stamp, const ReservationTimes& times);
