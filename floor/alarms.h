#pragma once

#include <functional>

#include <QDateTime>

#include "data/currency.h"

class Database;
class QWidget;
struct Services;

enum class ReachedAlarm { None, TimeLimit, CostLimit };

// Whole minutes from one moment to another: the difference of the two times each cut down
// to its minute, counted between the real moments. A stored from-time is read as the
// pricing reads it (momentNotAfter), so neither clock change moves an alarm; no wall-clock
// time is ever rebuilt.
qint64 elapsedWholeMinutes(const QDateTime& from, const QDateTime& to);

// Tests a table's stored alarm: a time limit is reached when the whole minutes since the
// table's timeIn come to the limit, a cost limit when the table's total comes to it. The
// time limit is tested first; an alarm not armed is never reached.
ReachedAlarm reachedAlarm(Database& db, const QDateTime& now, int tableNo, Currency total);

// Disarms the reached kind: alarmset and its flag false, its value 0.
void disarmAlarm(Database& db, int tableNo, ReachedAlarm kind);

// Announces reached alarms during the summary rebuild: the box "Table n's time is up.",
// then the alarm is disarmed. While the box is up no other announcement is made, and timer
// ticks wait, so an alarm is never shown twice.
class AlarmWatch
{
public:
    AlarmWatch(Services& services, QWidget* parent);
    void checkAlarm(int tableNo, Currency total);
    // Told the table whose alarm is reached, before the box announces it.
    void onReached(std::function<void(int tableNo)> reached) { m_reached = std::move(reached); }

private:
    Services& m_services;
    QWidget* m_parent;
    std::function<void(int)> m_reached;
    bool m_announcing = false;
};
