#pragma once

#include <QDate>
#include <QList>

class Database;

// One day of the reservations and the waiting list, for the report: reservations by what
// became of them (league nights not counted), and the walk-ins' waits.
struct ReservationDay
{
    QDate day;
    int reserved = 0;  // every reservation made for the day
    int kept = 0;      // seated
    int cancelled = 0;
    int noShows = 0;
    int stillBooked = 0; // not yet taken up
    int walkIns = 0;     // parties put on the waiting list that day
    int walkInsSeated = 0;
    int walkInsLeft = 0;
    int averageWaitMinutes = 0; // of the parties seated or gone
    int longestWaitMinutes = 0;
};

// Each day from first to last, both included, in order. Throws DbError.
QList<ReservationDay> reservationDays(Database& db, const QDate& first, const QDate& last);
