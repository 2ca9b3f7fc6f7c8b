/*
 * Keeps the stored reservations: reads them together with the league nights, checks a new or
 * changed one against the others, and writes bookings, changes, cancellations and no-show marks.
 * Adding and changing take the same path inside one transaction: claim the book, check with
 * reservationProblem, write, audit, commit. The check rests on reservationsBetween, which in turn
 * relies on the 24-hour limit the check enforces. The updates ask for status 0 in their WHERE, so
 * a status set meanwhile at another desk is not overwritten.
 */
#include "reservations/reservations.h"

#include <algorithm>
#include <map>
#include <set>

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/settings.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "reservations/leaguenights.h"
#include "reservations/reservationbook.h"
#include "settings/settingsinput.h"
#include "tabletime/players.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Reservations)
};

// fromRow reads these by position, so a column added or moved here has to be added or moved there
// too.
const QString kColumns = QStringLiteral(
    "reservationID, partyName, phone, partySize, tableNo, startAt, minutes, note, takenBy, "
    "status, seatedTable");

Reservation fromRow(const QSqlQuery& q)
{
    Reservation r;
    r.id = q.value(0).toLongLong();
    r.partyName = q.value(1).toString();
    r.phone = q.value(2).toString();
    r.partySize = q.value(3).toInt();
    r.tableNo = q.value(4).toInt();
    r.start = fromStoredDateTime(q.value(5).toString());
    r.minutes = q.value(6).toInt();
    r.note = q.value(7).toString();
    r.takenBy = q.value(8).toString();
    r.status = static_cast<ReservationStatus>(q.value(9).toInt());
    r.seatedTable = q.value(10).toInt();
    return r;
}

// Both comparisons are strict, so times that only touch do not meet: a party from 18:00 to 20:00
// leaves the table free for one starting at 20:00.
bool meets(const Reservation& r, const QDateTime& from, const QDateTime& to)
{
    return r.start < to && r.end() > from;
}

QString hhmm(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("HH:mm"));
}

QList<int> floorTables(Database& db)
{
    QList<int> tables;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable ORDER BY tableNo"));
    while (q.next())
        tables.append(q.value(0).toInt());
    return tables;
}

// At every moment of the new reservation's time, the tables held by name and the parties of
// "any free table" together may not outnumber the tables on the floor. Returns the first
// moment they do.
std::optional<QDateTime> firstMomentWithoutATable(const Reservation& added,
                                                  const QList<Reservation>& others,
                                                  int tablesOnFloor)
{
    QList<Reservation> all = others;
    all.append(added);
    // The number of tables needed can rise only when a reservation starts, so these starts are
    // enough to test. For 20:00 to 22:00, a start at 21:00 is added, while one at 19:30 is covered
    // by the test at 20:00.
    QList<QDateTime> moments{added.start};
    for (const Reservation& r : others) {
        if (r.start > added.start && r.start < added.end())
            moments.append(r.start);
    }
    for (const QDateTime& at : moments) {
        // A set, because two overlapping reservations of one table still take only that one table.
        std::set<int> named;
        int anyTable = 0;
        for (const Reservation& r : all) {
            if (!(r.start <= at && r.end() > at))
                continue;
            if (r.tableNo == 0)
                ++anyTable;
            else
                named.insert(r.tableNo);
        }
        // With 6 tables, 4 different ones held by name and 2 parties of any table still fit; a
        // third such party makes 7, and this moment is returned.
        if (int(named.size()) + anyTable > tablesOnFloor)
            return at;
    }
    return std::nullopt;
}

QString changes(const Reservation& a, const Reservation& b)
{
    QStringList parts;
    auto note = [&](const QString& what, const QString& before, const QString& after) {
        // The three texts go into one arg() call, which fills the places in a single pass; in a
        // chain of calls, a %1 typed into a note would be taken for a place.
        if (before != after)
            parts << QStringLiteral("%1 \"%2\" -> \"%3\"").arg(what, before, after);
    };
    note(QStringLiteral("name"), a.partyName, b.partyName);
    note(QStringLiteral("phone"), a.phone, b.phone);
    note(QStringLiteral("size"), QString::number(a.partySize), QString::number(b.partySize));
    note(QStringLiteral("table"), QString::number(a.tableNo), QString::number(b.tableNo));
    note(QStringLiteral("start"), storedDateTime(a.start), storedDateTime(b.start));
    note(QStringLiteral("minutes"), QString::number(a.minutes), QString::number(b.minutes));
    note(QStringLiteral("note"), a.note, b.note);
    return parts.join(QStringLiteral("; "));
}

QString described(const Reservation& r)
{
    return QStringLiteral("#%1 %2, %3 at %4 for %5 min, party of %6")
        .arg(r.id)
        .arg(r.partyName,
             r.tableNo == 0 ? QStringLiteral("any table") : QStringLiteral("table %1").arg(r.tableNo),
             storedDateTime(r.start))
        .arg(r.minutes)
        .arg(r.partySize);
}

// The order is that of the first seven places in both the INSERT and the UPDATE; each caller
// appends its own eighth value.
QVariantList columnsOf(const Reservation& r)
{
    return {columnText(r.partyName.trimmed()), columnText(r.phone.trimmed()), r.partySize,
            r.tableNo, storedDateTime(r.start), r.minutes, columnText(r.note.trimmed())};
}

} // namespace

QList<Reservation> reservationsBetween(Database& db, const QDateTime& from, const QDateTime& to)
{
    // A stored reservation lasts a day at most: one that meets [from, to) starts after
    // from - 1 day, so the index on startAt bounds the read.
    QList<Reservation> found;
    QSqlQuery q = db.read(QStringLiteral("SELECT %1 FROM tblReservation WHERE startAt >= ? "
                                         "AND startAt < ? ORDER BY startAt, reservationID")
                              .arg(kColumns),
                          {storedDateTime(from.addDays(-1)), storedDateTime(to)});
    while (q.next()) {
        Reservation r = fromRow(q);
        if (meets(r, from, to))
            found.append(r);
    }
    for (const Reservation& night : leagueNightsBetween(db, from, to))
        found.append(night);
    // Stable, so that among equal starts the stored reservations keep the order of their ids and
    // stay ahead of the league nights. Callers that take the first match as the earliest depend on
    // this order.
    std::stable_sort(found.begin(), found.end(), [](const Reservation& a, const Reservation& b) {
        return a.start < b.start;
    });
    return found;
}

std::optional<Reservation> reservationByID(Database& db, qint64 id)
{
    QSqlQuery q = db.read(
        QStringLiteral("SELECT %1 FROM tblReservation WHERE reservationID = ?").arg(kColumns),
        {id});
    if (!q.next())
        return std::nullopt;
    return fromRow(q);
}

std::optional<QString> reservationProblem(Database& db, const Reservation& r)
{
    if (r.partyName.trimmed().isEmpty())
        return Texts::tr("The reservation needs the party's name.");
    if (!r.start.isValid())
        return Texts::tr("The reservation needs a date and a start time.");
    // The upper limit also protects the overlap search: reservationsBetween looks back one day for
    // starts, so a longer stored reservation could be missed by later checks.
    if (r.minutes < 1 || r.minutes > kMaxReservationMinutes)
        return Texts::tr("A reservation lasts from 1 minute to 24 hours.");
    if (r.partySize < 1 || r.partySize > kMaxPlayersAtTable)
        return Texts::tr("A party is 1 to %1 players.").arg(kMaxPlayersAtTable);
    const QList<int> tables = floorTables(db);
    if (r.tableNo != 0 && !tables.contains(r.tableNo))
        return Texts::tr("Table %1 is not on the floor.").arg(r.tableNo);

    QList<Reservation> others;
    for (const Reservation& o : reservationsBetween(db, r.start, r.end())) {
        // Cancelled reservations and no-shows hold no table. The reservation's own stored row is
        // skipped so that a change does not clash with itself; a new one has id 0 and skips
        // nothing, and a league night counts even with an equal id.
        if (o.holdsItsTime() && !(o.id == r.id && o.leagueID == 0 && r.id != 0))
            others.append(o);
    }
    if (r.tableNo != 0) {
        for (const Reservation& o : others) {
            if (o.tableNo == r.tableNo) {
                return Texts::tr("Table %1 is reserved for %2 from %3 to %4.")
                    .arg(r.tableNo)
                    .arg(o.partyName, o.start.toString(QStringLiteral("HH:mm")),
                         o.end().toString(QStringLiteral("HH:mm")));
            }
        }
    }
    // Needed for a named table too: with 2 tables, table 1 taken and one party of any table
    // expected, a booking of table 2 has no overlap on its own table but would leave that party
    // without one.
    if (const auto at = firstMomentWithoutATable(r, others, int(tables.size())))
        return Texts::tr("Every table is reserved at %1.").arg(hhmm(*at));
    return std::nullopt;
}

std::optional<QString> outsideOpeningHours(Database& db, const Reservation& r)
{
    const auto hours = readOpeningHours(db);
    // The open stretch of the business day that begins on `date`.
    auto openOn = [&](const QDate& date) -> std::optional<std::pair<QDateTime, QDateTime>> {
        // QDate counts Monday as 1 and Sunday as 7, while the list is indexed from 0.
        const OpeningHours& h = hours[date.dayOfWeek() - 1];
        if (h.closed)
            return std::nullopt;
        const QTime opens = QTime::fromString(h.opens, QStringLiteral("HH:mm"));
        const QTime closes = QTime::fromString(h.closes, QStringLiteral("HH:mm"));
        const QDateTime from(date, opens);
        QDateTime to(date, closes);
        // A closing time not after the opening time belongs to the next day: 16:00 to 02:00 ends
        // the following morning, and equal times give a stretch of a full day.
        if (closes <= opens)
            to = QDateTime(date.addDays(1), closes);
        return std::make_pair(from, to);
    };
    // The evening before may still be running: with Friday open 16:00 to 02:00, Saturday 00:30 to
    // 01:30 fits Friday's stretch. The whole reservation has to lie inside one stretch.
    for (const QDate& date : {r.start.date().addDays(-1), r.start.date()}) {
        const auto open = openOn(date);
        if (open && open->first <= r.start && r.end() <= open->second)
            return std::nullopt;
    }
    const OpeningHours& today = hours[r.start.date().dayOfWeek() - 1];
    if (today.closed)
        return Texts::tr("The hall is closed on %1.").arg(weekdayName(r.start.date().dayOfWeek()));
    return Texts::tr("The reservation lies outside the opening hours (%1 to %2).")
        .arg(today.opens, today.closes);
}

ReservationStored addReservation(Database& db, const AuditStamp& stamp, Reservation r)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        // Claimed before the check, in the transaction that also inserts. A check made outside it
        // would let another desk store an overlapping reservation between the check and the
        // insert.
        claimReservationBook(db);
        if (const auto problem = reservationProblem(db, r))
            return ReservationStored{0, *problem};
        QVariantList values = columnsOf(r);
        values << columnText(r.takenBy.trimmed());
        const qint64 id = db.insertRow(
            QStringLiteral("INSERT INTO tblReservation (partyName, phone, partySize, tableNo, "
                           "startAt, minutes, note, takenBy, status) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
            values);
        r.id = id;
        appendAudit(db, stamp, AuditAction::reservationTaken, described(r));
        tx.commit();
        return ReservationStored{id, QString()};
    });
}

ReservationStored changeReservation(Database& db, const AuditStamp& stamp, const Reservation& r)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        claimReservationBook(db);
        // Read again inside the transaction, since the copy the operator edited may be old: it
        // shows whether the reservation is still booked and gives the audit its earlier values.
        const auto before = reservationByID(db, r.id);
        if (!before || before->status != ReservationStatus::Booked)
            return ReservationStored{0, Texts::tr("The reservation is no longer booked.")};
        if (const auto problem = reservationProblem(db, r))
            return ReservationStored{0, *problem};
        QVariantList values = columnsOf(r);
        values << r.id;
        db.write(QStringLiteral("UPDATE tblReservation SET partyName = ?, phone = ?, "
                                "partySize = ?, tableNo = ?, startAt = ?, minutes = ?, note = ? "
                                "WHERE reservationID = ? AND status = 0"),
                 values);
        // Saving without a change still succeeds but leaves no audit entry.
        const QString what = changes(*before, r);
        if (!what.isEmpty()) {
            appendAudit(db, stamp, AuditAction::reservationChanged,
                        QStringLiteral("#%1: %2").arg(r.id).arg(what));
        }
        tx.commit();
        return ReservationStored{r.id, QString()};
    });
}

bool cancelReservation(Database& db, const AuditStamp& stamp, qint64 id)
{
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        const auto before = reservationByID(db, id);
        // The number of rows updated decides the result; the copy read above serves the audit
        // text. A reservation already seated or cancelled gives 0 rows, so false is returned and
        // nothing is audited.
        const int done = db.write(QStringLiteral("UPDATE tblReservation SET status = 2, "
                                                 "statusAt = ? WHERE reservationID = ? "
                                                 "AND status = 0"),
                                  {storedDateTime(stamp.at), id});
        if (done == 0 || !before)
            return false;
        appendAudit(db, stamp, AuditAction::reservationCancelled, described(*before));
        tx.commit();
        return true;
    });
}

int markNoShows(Database& db, const QDateTime& now, int graceMinutes)
{
    // Read first: the minute's rebuild writes nothing when no party is overdue.
    const QString overdue = storedDateTime(now.addSecs(-qint64(graceMinutes) * 60));
    QSqlQuery any = db.read(QStringLiteral("SELECT 1 FROM tblReservation WHERE status = 0 AND "
                                           "startAt < ? LIMIT 1"),
                            {overdue});
    if (!any.next())
        return 0;
    // Ends the SELECT before the write transaction opens, so it is not still active during the
    // update.
    any.finish();
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        // Asks for status 0 again, as a party may have been seated since the read above; the count
        // can therefore be 0.
        const int marked = db.write(QStringLiteral("UPDATE tblReservation SET status = 3, "
                                                   "statusAt = ? WHERE status = 0 AND startAt < ?"),
                                    {storedDateTime(now), overdue});
        tx.commit();
        return marked;
    });
}

QString reservationLine(const Reservation& r)
{
    const int h = r.minutes / 60;
    const int m = r.minutes % 60;
    const QString table =
        r.tableNo == 0 ? Texts::tr("any table") : Texts::tr("Table %1").arg(r.tableNo);
    QString status;
    switch (r.status) {
    case ReservationStatus::Booked: break;
    case ReservationStatus::Seated: status = Texts::tr("seated"); break;
    case ReservationStatus::Cancelled: status = Texts::tr("cancelled"); break;
    case ReservationStatus::NoShow: status = Texts::tr("no-show"); break;
    }
    if (r.leagueID != 0)
        status = Texts::tr("league");
    // The typed name goes in with the last arg() call, so a % sign in it is not taken for a place.
    // trimmed() drops the padding after the name when the status is empty.
    return QStringLiteral("%1  %2:%3  %4  %5  %6  %7")
        .arg(hhmm(r.start))
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(table.leftJustified(9), QString::number(r.partySize).rightJustified(2),
             r.partyName.leftJustified(20), status)
        .trimmed();
}
