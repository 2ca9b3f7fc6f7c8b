/*
 * Reads one player or table row into a plain struct for a test to compare, and arms a time or a
 * cost alarm on a table. Columns are read by position, so a SELECT list and the q.value() indexes
 * below it must change together. Arming one kind of alarm clears the other in the same UPDATE, so
 * the fixture called last decides which is on.
 */
#include "tests/support/statusfixtures.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"

namespace {

// NULL becomes an invalid QDateTime, so a test can tell a time that was never stored from a real
// one.
QDateTime moment(const QVariant& value)
{
    return value.isNull() ? QDateTime() : fromStoredDateTime(value.toString());
}

} // namespace

StoredPlayer storedPlayer(Database& db, int tableNo, int playerNo)
{
    StoredPlayer p;
    QSqlQuery q = db.read(QStringLiteral("SELECT active, playerTableCost, memberID, Name, "
                                         "timeIn, timeActive, timeinactive FROM tblPlayer "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    // Without a row, found stays false and the other fields keep their defaults.
    if (!q.next())
        return p;
    p.found = true;
    p.active = q.value(0).toLongLong() != 0;
    p.tableCost = Currency::fromUnits(q.value(1).toLongLong());
    p.memberID = q.value(2).toString();
    p.name = q.value(3).toString();
    p.timeIn = moment(q.value(4));
    p.timeActive = moment(q.value(5));
    p.timeInactive = moment(q.value(6));
    return p;
}

StoredTable storedTable(Database& db, int tableNo)
{
    StoredTable t;
    QSqlQuery q = db.read(QStringLiteral("SELECT playersActive, playersInactive, alarmset, "
                                         "timeLimitAlarmSet, timeLimitAlarm, costAlarmSet, "
                                         "costAlarm FROM tblPoolTable WHERE tableNo = ?"),
                          {tableNo});
    // StoredTable has no found flag: a missing table looks the same as one with no players and no
    // alarm.
    if (!q.next())
        return t;
    t.playersActive = q.value(0).toInt();
    t.playersInactive = q.value(1).toInt();
    t.alarmSet = q.value(2).toLongLong() != 0;
    t.timeLimitSet = q.value(3).toLongLong() != 0;
    t.timeLimit = q.value(4).toInt();
    t.costSet = q.value(5).toLongLong() != 0;
    t.costAlarm = Currency::fromUnits(q.value(6).toLongLong());
    return t;
}

void fixtureTimeAlarm(Database& db, int tableNo, const QDateTime& timeIn, int minutes)
{
    // Stores the start and the length, not the moment the alarm is due: 09:00 with 30 minutes is
    // kept as 09:00 and 30. The table's row must exist, or nothing is updated.
    db.write(QStringLiteral("UPDATE tblPoolTable SET timeIn = ?, alarmset = 1, "
                            "timeLimitAlarmSet = 1, timeLimitAlarm = ?, costAlarmSet = 0, "
                            "costAlarm = 0 WHERE tableNo = ?"),
             {storedDateTime(timeIn), minutes, tableNo});
}

void fixtureCostAlarm(Database& db, int tableNo, Currency limit)
{
    // timeIn is left as it was, unlike in fixtureTimeAlarm(); the limit is stored in integer
    // units.
    db.write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 1, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0, costAlarmSet = 1, costAlarm = ? "
                            "WHERE tableNo = ?"),
             {static_cast<qlonglong>(limit.units()), tableNo});
}
