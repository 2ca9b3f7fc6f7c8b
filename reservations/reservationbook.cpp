/*
 * Keeps the single row, bookID 1, that serves both as the lock for decisions about reservations
 * and as the store of their two time settings. Claiming the row means writing to it, so the claim
 * has to happen inside the caller's transaction to last until the commit.
 */
#include "reservations/reservationbook.h"

#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/retry.h"
#include "data/transaction.h"

void claimReservationBook(Database& db)
{
    // Both engines take the upsert; a second desk's waits on the row (or on its insert).
    db.write(QStringLiteral("INSERT INTO tblReservationBook (bookID, changes) VALUES (1, 1) "
                            "ON CONFLICT (bookID) DO UPDATE SET changes = "
                            "tblReservationBook.changes + 1"));
}

ReservationTimes reservationTimes(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT leadMinutes, graceMinutes FROM "
                                         "tblReservationBook WHERE bookID = 1"));
    // Without a row the defaults of the struct stand: 30 minutes ahead and 10 of grace.
    ReservationTimes times;
    if (q.next()) {
        times.leadMinutes = q.value(0).toInt();
        times.graceMinutes = q.value(1).toInt();
    }
    return times;
}

void storeReservationTimes(Database& db, const AuditStamp& stamp, const ReservationTimes& times)
{
    retryingConflicts(db, [&] {
        Transaction tx(db);
        const ReservationTimes before = reservationTimes(db);
        // The claim also creates the row if there is none yet; without it the UPDATE below could
        // match nothing and the settings would be lost.
        claimReservationBook(db);
        db.write(QStringLiteral("UPDATE tblReservationBook SET leadMinutes = ?, graceMinutes = ? "
                                "WHERE bookID = 1"),
                 {times.leadMinutes, times.graceMinutes});
        // Storing the same values again leaves no audit row.
        if (!(before == times)) {
            appendAudit(db, stamp, AuditAction::settingsChanged,
                        QStringLiteral("reservations shown %1 -> %2 minutes ahead; no-show after "
                                       "%3 -> %4 minutes")
                            .arg(before.leadMinutes)
                            .arg(times.leadMinutes)
                            .arg(before.graceMinutes)
                            .arg(times.graceMinutes));
        }
        tx.commit();
    });
}
