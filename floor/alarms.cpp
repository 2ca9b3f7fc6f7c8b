/*
 * Finds out whether a table's armed alarm is reached and announces it. checkAlarm() has
 * reachedAlarm() compare the stored limits with the clock or the given total, tells the registered
 * listener, shows the box and clears the alarm through disarmAlarm() when the box is closed. The
 * flags in tblPoolTable carry the alarm from one check to the next; m_announcing covers the time
 * the box is open.
 */
#include "floor/alarms.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "ui/dialogs.h"
#include "ui/tickgate.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(alarms)
};

// The real moment cut down to the start of its minute, in seconds since the epoch. Time
// zone offsets are whole minutes, so the seconds shown are the seconds past the minute.
qint64 toTheMinute(const QDateTime& moment)
{
    return moment.toSecsSinceEpoch() - moment.time().second();
}

} // namespace

qint64 elapsedWholeMinutes(const QDateTime& from, const QDateTime& to)
{
    // A time that is missing or unreadable counts as no time passed.
    if (!from.isValid() || !to.isValid())
        return 0;
    // From 20:00:50 to 20:02:10 gives 2, although only 80 seconds have passed, because both ends
    // are cut to the minute first.
    return (toTheMinute(to) - toTheMinute(momentNotAfter(from, to))) / 60;
}

ReachedAlarm reachedAlarm(Database& db, const QDateTime& now, int tableNo, Currency total)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT alarmset, timeLimitAlarmSet, timeLimitAlarm, "
                                         "costAlarmSet, costAlarm, timeIn FROM tblPoolTable "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    if (!q.next() || q.value(0).toLongLong() == 0)
        return ReachedAlarm::None;
    // An armed time limit decides alone; the cost limit is not looked at even if its flag is set
    // too. Without a timeIn there is nothing to count from, so the limit is not reached.
    if (q.value(1).toLongLong() != 0) {
        if (q.value(5).isNull())
            return ReachedAlarm::None;
        const QDateTime timeIn = fromStoredDateTime(q.value(5).toString());
        // Meeting the limit is enough: with 60 minutes and a start at 20:00:50, the alarm is
        // reached from 21:00:00 on.
        return elapsedWholeMinutes(timeIn, now) >= q.value(2).toLongLong()
                   ? ReachedAlarm::TimeLimit
                   : ReachedAlarm::None;
    }
    if (q.value(3).toLongLong() != 0)
        return total >= Currency::fromUnits(q.value(4).toLongLong()) ? ReachedAlarm::CostLimit
                                                                     : ReachedAlarm::None;
    return ReachedAlarm::None;
}

void disarmAlarm(Database& db, int tableNo, ReachedAlarm kind)
{
    // Both kinds clear alarmset, which reachedAlarm() tests first, while the flag and value of the
    // other kind stay as stored.
    switch (kind) {
    case ReachedAlarm::None:
        return;
    case ReachedAlarm::TimeLimit:
        db.write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 0, timeLimitAlarmSet = 0, "
                                "timeLimitAlarm = 0 WHERE tableNo = ?"),
                 {tableNo});
        return;
    case ReachedAlarm::CostLimit:
        db.write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 0, costAlarmSet = 0, "
                                "costAlarm = 0 WHERE tableNo = ?"),
                 {tableNo});
        return;
    }
}

AlarmWatch::AlarmWatch(Services& services, QWidget* parent)
    : m_services(services), m_parent(parent)
{
}

void AlarmWatch::checkAlarm(int tableNo, Currency total)
{
    // The box runs an event loop of its own, from which a further check could arrive before this
    // alarm is disarmed.
    if (m_announcing)
        return;
    try {
        const ReachedAlarm reached =
            reachedAlarm(m_services.db, m_services.clock.now(), tableNo, total);
        if (reached == ReachedAlarm::None)
            return;
        m_announcing = true;
        // Called ahead of the box, which blocks until the operator closes it.
        if (m_reached)
            m_reached(tableNo);
        {
            // The inner block ends the modal scope as soon as the box is closed, before the
            // database is written.
            TickGate::ModalScope modal(&m_services.ticks);
            m_services.dialogs.inform(m_parent,
                                      Texts::tr("Table ") + QString::number(tableNo)
                                          + Texts::tr("'s time is up."),
                                      Texts::tr("Alarm"));
        }
        m_announcing = false;
        disarmAlarm(m_services.db, tableNo, reached);
    } catch (const DbError& e) {
        m_announcing = false;
        m_services.dialogs.critical(m_parent, e.text(), Texts::tr("Database Error"));
    }
}
