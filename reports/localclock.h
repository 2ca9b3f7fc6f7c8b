#pragma once

#include <QHash>
#include <QStringView>

// Stored moments ("YYYY-MM-DD HH:MM:SS", the hall's clock) as seconds on a plain calendar,
// and those as real seconds since the epoch, without a time-zone look-up per row: the
// offset from UTC is looked up once a day, and hour by hour only on a day the clock changes.
// In the hour lived twice when the clock goes back a moment is taken as the first one.
class LocalClock
{
public:
    // Seconds on the plain calendar (Julian day x 86400 + the time of day); -1 when the text
    // is no stored moment.
    static qint64 wallSeconds(QStringView stored);
    // The real moment of wall seconds, in seconds since the epoch.
    qint64 epochOf(qint64 wall);
    // The same, but in the hour lived twice the second of the two moments it names when the
    // first is before notBefore (the end of what came just before it, such as a player's
    // previous step).
    qint64 epochOf(qint64 wall, qint64 notBefore);
    // What the clock read at a real moment, as wall seconds.
    qint64 wallOf(qint64 epoch);

private:
    int offsetAt(qint64 day, int hour);
    int offsetOfEpoch(qint64 epoch);

    QHash<qint64, int> m_dayOffset;  // day -> offset, or kChanges on a day the clock changes
    QHash<qint64, int> m_hourOffset; // day x 24 + hour -> offset, on those days
    QHash<qint64, int> m_epochOffset; // quarter hour since the epoch -> offset
};
