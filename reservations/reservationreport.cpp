/*
 * Counts reservations and walk-ins per day for a range of dates, both ends included. It first lays
 * out one entry per day, so quiet days appear with zeros, then adds each row to the entry found by
 * its distance in days from the first.
 */
#include "reservations/reservationreport.h"

#include <algorithm>

#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "reservations/reservations.h"
#include "reservations/waitinglist.h"

QList<ReservationDay> reservationDays(Database& db, const QDate& first, const QDate& last)
{
    QList<ReservationDay> days;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        ReservationDay day;
        day.day = d;
        days.append(day);
    }
    const QDateTime from(first, QTime(0, 0));
    const QDateTime to(last.addDays(1), QTime(0, 0));
    QSqlQuery q = db.read(QStringLiteral("SELECT startAt, status FROM tblReservation "
                                         "WHERE startAt >= ? AND startAt < ?"),
                          {storedDateTime(from), storedDateTime(to)});
    while (q.next()) {
        const QDate d = fromStoredDateTime(q.value(0).toString()).date();
        // The query keeps the start within the range, so the index is valid: with a first day of
        // the 3rd, the 5th is entry 2.
        ReservationDay& day = days[int(first.daysTo(d))];
        ++day.reserved;
        switch (static_cast<ReservationStatus>(q.value(1).toInt())) {
        case ReservationStatus::Booked: ++day.stillBooked; break;
        case ReservationStatus::Seated: ++day.kept; break;
        case ReservationStatus::Cancelled: ++day.cancelled; break;
        case ReservationStatus::NoShow: ++day.noShows; break;
        }
    }
    QList<qint64> waitedSeconds;
    QList<int> waitDays;
    for (const WaitingParty& p : waitingPartiesAdded(db, from, to)) {
        // A walk-in counts on the day it joined the list, even if it was seated or left after
        // midnight.
        ReservationDay& day = days[int(first.daysTo(p.addedAt.date()))];
        ++day.walkIns;
        if (p.status == WaitingStatus::Seated)
            ++day.walkInsSeated;
        if (p.status == WaitingStatus::Left)
            ++day.walkInsLeft;
        // Parties still waiting have no final wait and stay out of the average. The two lists grow
        // together, so the same index gives a wait and its day.
        if (p.status != WaitingStatus::Waiting && p.doneAt.isValid()) {
            waitedSeconds.append(std::max<qint64>(0, p.addedAt.secsTo(p.doneAt)));
            waitDays.append(int(first.daysTo(p.addedAt.date())));
        }
    }
    for (int i = 0; i < days.size(); ++i) {
        qint64 total = 0;
        int n = 0;
        for (int k = 0; k < waitDays.size(); ++k) {
            if (waitDays[k] != i)
                continue;
            total += waitedSeconds[k];
            ++n;
            days[i].longestWaitMinutes = std::max(days[i].longestWaitMinutes,
                                                  int(waitedSeconds[k] / 60));
        }
        // Averaged in seconds and cut to whole minutes at the end: waits of 100 and 200 seconds
        // give 150, shown as 2, while the longest is 3. A day without finished waits gets 0
        // instead of a division by zero.
        days[i].averageWaitMinutes = n == 0 ? 0 : int(total / n / 60);
    }
    return days;
}
