#include "reports/localclock.h"

#include <QDateTime>

namespace {

constexpr qint64 kDay = 86400;
constexpr int kChanges = 1 << 30;
constexpr qint64 kEpochDay = 2440588; // Julian day of 1970-01-01

int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

qint64 LocalClock::wallSeconds(QStringView stored)
{
    if (stored.size() < 19)
        return -1;
    const int y = digits(stored, 0, 4), mo = digits(stored, 5, 2), d = digits(stored, 8, 2);
    const int h = digits(stored, 11, 2), mi = digits(stored, 14, 2), s = digits(stored, 17, 2);
    const QDate date(y, mo, d);
    if (!date.isValid() || h < 0 || mi < 0 || s < 0)
        return -1;
    return date.toJulianDay() * kDay + h * 3600 + mi * 60 + s;
}

int LocalClock::offsetAt(qint64 day, int hour)
{
    const QDate date = QDate::fromJulianDay(day);
    auto known = m_dayOffset.constFind(day);
    if (known == m_dayOffset.constEnd()) {
        const int first = QDateTime(date, QTime(0, 0)).offsetFromUtc();
        const int last = QDateTime(date, QTime(23, 59, 59)).offsetFromUtc();
        // The loop below inserts into m_hourOffset only, so the iterator kept here stays valid.
        known = m_dayOffset.insert(day, first == last ? first : kChanges);
        if (first != last) {
            // The day the clock changes: walk its real hours from midnight and keep each hour
            // of the clock with the offset it first had.
            const qint64 start = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
            for (int k = 0; k < 26; ++k) {
                const QDateTime moment = QDateTime::fromSecsSinceEpoch(start + k * 3600);
                if (moment.date() != date)
                    break;
                const qint64 key = day * 24 + moment.time().hour();
                // When the clock goes back an hour comes round twice; the second pass must not
                // replace the first offset.
                if (!m_hourOffset.contains(key))
                    m_hourOffset.insert(key, moment.offsetFromUtc());
            }
        }
    }
    if (*known != kChanges)
        return *known;
    // An hour the clock skipped takes the offset of the hour before it.
    for (int h = hour; h >= 0; --h) {
        // With 02 skipped and offsets of -5 h before and -4 h after, 02:30 takes the -5 h of 01
        // and becomes 07:30 UTC, which the clock shows as 03:30.
        const auto hourly = m_hourOffset.constFind(day * 24 + h);
        if (hourly != m_hourOffset.constEnd())
            return *hourly;
    }
    return QDateTime(date, QTime(0, 0)).offsetFromUtc();
}

qint64 LocalClock::epochOf(qint64 wall)
{
    const qint64 day = wall / kDay;
    const int hour = static_cast<int>(wall % kDay / 3600);
    return (wall - kEpochDay * kDay) - offsetAt(day, hour);
}

qint64 LocalClock::epochOf(qint64 wall, qint64 notBefore)
{
    const qint64 first = epochOf(wall);
    if (first >= notBefore || m_dayOffset.value(wall / kDay) != kChanges)
        return first;
    // The later moment the reading names, if there is one, is at the offset the clock has a
    // few hours on.
    const int later = offsetOfEpoch(first + 3 * 3600);
    const qint64 second = (wall - kEpochDay * kDay) - later;
    return second > first && offsetOfEpoch(second) == later ? second : first;
}

qint64 LocalClock::wallOf(qint64 epoch)
{
    return epoch + offsetOfEpoch(epoch) + kEpochDay * kDay;
}

int LocalClock::offsetOfEpoch(qint64 epoch)
{
    // Zones change their offset on a quarter hour at the finest.
    constexpr qint64 kQuarter = 900;
    const qint64 key = epoch >= 0 ? epoch / kQuarter : (epoch - kQuarter + 1) / kQuarter;
    auto it = m_epochOffset.constFind(key);
    if (it == m_epochOffset.constEnd())
        it = m_epochOffset.insert(key, QDateTime::fromSecsSinceEpoch(key * kQuarter)
                                           .offsetFromUtc());
    return *it;
}
