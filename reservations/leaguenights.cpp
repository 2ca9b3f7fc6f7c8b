/*
 * Keeps the leagues as weekly rules and works out their nights on demand, so no row is stored per
 * night. A change to a league is written with its tables and an audit row in one transaction, run
 * through retryingConflicts. A single night is dropped by recording its date as cancelled.
 * leagueNightsBetween() puts these together: it loads the leagues, walks the dates, skips the
 * cancelled ones and returns what is left in the shape of reservations, one per table.
 */
#include "reservations/leaguenights.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimeZone>

#include "data/audit.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Reservations)
};

// A day is kept as the stored form of its midnight. Cancelled nights are written, looked up and
// ranged over through this one function, so the values compare alike. An invalid date gives a null
// string.
QString storedDay(const QDate& date)
{
    return date.isValid() ? storedDateTime(QDateTime(date, QTime(0, 0))) : QString();
}

// NULL comes back as an invalid date, which for a league's last date means that it runs on without
// an end.
QDate dayOf(const QVariant& stored)
{
    return stored.isNull() ? QDate() : fromStoredDateTime(stored.toString()).date();
}

QTime timeOf(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HH:mm"));
}

// A local wall-clock moment; inside the hour the clocks skip, the first moment after it.
QDateTime wallClock(const QDate& date, const QTime& time)
{
    QDateTime at(date, time);
    if (!at.isValid()) {
        // Steps a minute at a time for up to three hours. If 02:30 is invalid because 02:00 to
        // 03:00 is skipped, the thirtieth try, 03:00, is the first that holds.
        for (int minutes = 1; minutes <= 180 && !at.isValid(); ++minutes)
            at = QDateTime(date, time.addSecs(minutes * 60));
    }
    return at;
}

} // namespace

QList<League> loadLeagues(Database& db)
{
    QList<League> leagues;
    QSqlQuery q = db.read(QStringLiteral("SELECT leagueID, leagueName, weekdays, startTime, "
                                         "endTime, firstDate, lastDate, periodID FROM tblLeague "
                                         "ORDER BY leagueName, leagueID"));
    while (q.next()) {
        League l;
        l.id = q.value(0).toLongLong();
        l.name = q.value(1).toString();
        l.weekdays = q.value(2).toInt();
        l.startTime = q.value(3).toString();
        l.endTime = q.value(4).toString();
        l.firstDate = dayOf(q.value(5));
        l.lastDate = dayOf(q.value(6));
        l.periodID = q.value(7).toLongLong();
        leagues.append(l);
    }
    // The tables are read in a second pass, one query per league, after the league rows have been
    // read through.
    for (League& l : leagues) {
        QSqlQuery t = db.read(QStringLiteral("SELECT tableNo FROM tblLeagueTable WHERE leagueID = ? "
                                             "ORDER BY tableNo"),
                              {l.id});
        while (t.next())
            l.tables.append(t.value(0).toInt());
    }
    return leagues;
}

// Returns the first problem found. The checks on the values come before those that query the
// database, and the times are known to parse before the two are compared.
std::optional<QString> leagueProblem(Database& db, const League& l)
{
    if (l.name.trimmed().isEmpty())
        return Texts::tr("The league needs a name.");
    if (l.tables.isEmpty())
        return Texts::tr("The league needs at least one table.");
    // The weekdays are seven bits, so 127 is the whole week and 0 is no day at all.
    if (l.weekdays < 1 || l.weekdays > 127)
        return Texts::tr("The league needs at least one weekday.");
    if (!timeOf(l.startTime).isValid() || !timeOf(l.endTime).isValid())
        return Texts::tr("Start and end are times of day, 00:00 to 23:59.");
    if (l.startTime == l.endTime)
        return Texts::tr("The league night needs an end other than its start.");
    if (!l.firstDate.isValid())
        return Texts::tr("The league needs its first date.");
    if (l.lastDate.isValid() && l.lastDate < l.firstDate)
        return Texts::tr("The last date comes before the first.");
    // Each table must exist on the floor; the first one missing is named in the message.
    for (int table : l.tables) {
        QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblPoolTable WHERE tableNo = ?"), {table});
        if (!q.next())
            return Texts::tr("Table %1 is not on the floor.").arg(table);
    }
    // Period 0 means that the league names none, so there is nothing to look up.
    if (l.periodID != 0) {
        QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblRatePeriod WHERE periodID = ?"),
                              {l.periodID});
        if (!q.next())
            return Texts::tr("The rate period named is not on file.");
    }
    return std::nullopt;
}

qint64 storeLeague(Database& db, const AuditStamp& stamp, const League& l)
{
    // The block may run more than once when a conflict is retried, so it works out the id, the
    // rows and the audit text afresh each time and changes nothing outside the database.
    return retryingConflicts(db, [&] {
        Transaction tx(db);
        // The order matches the columns of both statements below; the UPDATE adds only the id at
        // the end. An open last date is stored as a typed NULL, which dayOf() turns back into an
        // invalid date.
        const QVariantList values{columnText(l.name.trimmed()), l.weekdays, l.startTime, l.endTime,
                                  storedDay(l.firstDate),
                                  l.lastDate.isValid() ? QVariant(storedDay(l.lastDate))
                                                       : QVariant(QMetaType(QMetaType::QString)),
                                  l.periodID};
        qint64 id = l.id;
        if (id == 0) {
            id = db.insertRow(QStringLiteral("INSERT INTO tblLeague (leagueName, weekdays, "
                                             "startTime, endTime, firstDate, lastDate, periodID) "
                                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              values);
        } else {
            QVariantList changed = values;
            changed << id;
            db.write(QStringLiteral("UPDATE tblLeague SET leagueName = ?, weekdays = ?, "
                                    "startTime = ?, endTime = ?, firstDate = ?, lastDate = ?, "
                                    "periodID = ? WHERE leagueID = ?"),
                     changed);
            // The old table rows go first, so the loop below can insert the present set whole,
            // without working out which tables were added or dropped.
            db.write(QStringLiteral("DELETE FROM tblLeagueTable WHERE leagueID = ?"), {id});
        }
        for (int table : l.tables)
            db.write(QStringLiteral("INSERT INTO tblLeagueTable (leagueID, tableNo) VALUES (?, ?)"),
                     {id, table});
        QStringList tables;
        for (int table : l.tables)
            tables << QString::number(table);
        // The days are logged as their bit sum: a league on Monday and Wednesday reads "days 5".
        // The last placeholder stays empty when there is no last date.
        appendAudit(db, stamp, AuditAction::leagueChanged,
                    QStringLiteral("%1 \"%2\": tables %3, days %4, %5-%6, from %7%8")
                        .arg(l.id == 0 ? QStringLiteral("added") : QStringLiteral("changed"),
                             l.name.trimmed(), tables.join(u','))
                        .arg(l.weekdays)
                        .arg(l.startTime, l.endTime, l.firstDate.toString(Qt::ISODate),
                             l.lastDate.isValid()
                                 ? QStringLiteral(" until ") + l.lastDate.toString(Qt::ISODate)
                                 : QString()));
        tx.commit();
        return id;
    });
}

void removeLeague(Database& db, const AuditStamp& stamp, qint64 id)
{
    retryingConflicts(db, [&] {
        Transaction tx(db);
        QSqlQuery q = db.read(QStringLiteral("SELECT leagueName FROM tblLeague WHERE leagueID = ?"),
                              {id});
        // Read before the deletes, because the audit row below still needs the name.
        const QString name = q.next() ? q.value(0).toString() : QString();
        // The rows that refer to the league go before the league itself, so none is left pointing
        // at a missing one.
        db.write(QStringLiteral("DELETE FROM tblLeagueNightCancelled WHERE leagueID = ?"), {id});
        db.write(QStringLiteral("DELETE FROM tblLeagueTable WHERE leagueID = ?"), {id});
        db.write(QStringLiteral("DELETE FROM tblLeague WHERE leagueID = ?"), {id});
        appendAudit(db, stamp, AuditAction::leagueChanged,
                    QStringLiteral("removed \"%1\"").arg(name));
        tx.commit();
    });
}

void cancelLeagueNight(Database& db, const AuditStamp& stamp, qint64 leagueID, const QDate& night)
{
    retryingConflicts(db, [&] {
        Transaction tx(db);
        QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblLeagueNightCancelled WHERE "
                                             "leagueID = ? AND night = ?"),
                              {leagueID, storedDay(night)});
        // A night already cancelled gets neither a second row nor a second audit entry, so
        // repeating the call changes nothing.
        if (!q.next()) {
            db.write(QStringLiteral("INSERT INTO tblLeagueNightCancelled (leagueID, night) "
                                    "VALUES (?, ?)"),
                     {leagueID, storedDay(night)});
            appendAudit(db, stamp, AuditAction::leagueChanged,
                        QStringLiteral("league #%1: the night of %2 cancelled")
                            .arg(leagueID)
                            .arg(night.toString(Qt::ISODate)));
        }
        tx.commit();
    });
}

std::pair<QDateTime, QDateTime> leagueNightTimes(const League& l, const QDate& night)
{
    const QTime start = timeOf(l.startTime);
    const QTime end = timeOf(l.endTime);
    // An end at or before the start belongs to the next date: 19:00 to 01:00 ends the day after,
    // 19:00 to 23:00 the same evening.
    const QDate endDate = end <= start ? night.addDays(1) : night;
    return {wallClock(night, start), wallClock(endDate, end)};
}

QList<Reservation> leagueNightsBetween(Database& db, const QDateTime& from, const QDateTime& to)
{
    QList<Reservation> nights;
    const QList<League> leagues = loadLeagues(db);
    if (leagues.isEmpty())
        return nights;
    // Covers the same dates as the loop below, including the day before, so a late night that was
    // cancelled does not come back.
    QSqlQuery c = db.read(QStringLiteral("SELECT leagueID, night FROM tblLeagueNightCancelled "
                                         "WHERE night >= ? AND night <= ?"),
                          {storedDay(from.date().addDays(-1)), storedDay(to.date())});
    QSet<QPair<qint64, QDate>> cancelled;
    while (c.next())
        cancelled.insert({c.value(0).toLongLong(), dayOf(c.value(1))});
    // A night begun the day before `from` may still run into it.
    for (QDate night = from.date().addDays(-1); night <= to.date(); night = night.addDays(1)) {
        // Qt counts Monday as 1 and Sunday as 7, so Wednesday gives 1 << 2 = 4, the bit it has in
        // weekdays.
        const int bit = 1 << (night.dayOfWeek() - 1);
        for (const League& l : leagues) {
            if (!(l.weekdays & bit) || night < l.firstDate
                || (l.lastDate.isValid() && night > l.lastDate)
                || cancelled.contains({l.id, night}))
                continue;
            const auto [start, end] = leagueNightTimes(l, night);
            // The range is half open: a night ending exactly at from, or starting exactly at to,
            // is left out. With from at 00:30 on Tuesday, Monday's night of 19:00 to 01:00 still
            // counts.
            if (!(start < to && end > from))
                continue;
            for (int table : l.tables) {
                Reservation r;
                r.leagueID = l.id;
                r.partyName = l.name;
                r.tableNo = table;
                r.start = start;
                // Measured between the two real moments: 19:00 to 01:00 is 360 minutes, and a
                // night that crosses a skipped hour comes out 60 shorter than its clock times
                // suggest.
                r.minutes = int(start.secsTo(end) / 60);
                r.partySize = 1;
                nights.append(r);
            }
        }
    }
    return nights;
}
