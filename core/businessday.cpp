/*
 * Places moments in business days that may run past midnight. All of it rests on businessDayStart,
 * which looks at the hours of the day before; the other functions compare a time with that start
 * or write it out as text. Hours that do not parse count as ending at midnight.
 */
#include "core/businessday.h"

#include "data/clock.h"
#include "data/dberror.h"

namespace {

QString storedMoment(const QDate& day, const QTime& time)
{
    return day.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QTime businessDayStart(const QDate& day, const std::array<OpeningHours, 7>& hours)
{
    const QDate before = day.addDays(-1);
    // dayOfWeek gives 1 for Monday to 7 for Sunday: for a Monday this reads index 6, Sunday's
    // hours.
    const OpeningHours& h = hours[static_cast<std::size_t>(before.dayOfWeek() - 1)];
    if (h.closed)
        return QTime(0, 0);
    const QTime opens = QTime::fromString(h.opens, QStringLiteral("HH:mm"));
    const QTime closes = QTime::fromString(h.closes, QStringLiteral("HH:mm"));
    if (!opens.isValid() || !closes.isValid() || closes >= opens)
        return QTime(0, 0);
    return closes;
}

QDate businessDateOf(const QDate& date, const QTime& time,
                     const std::array<OpeningHours, 7>& hours)
{
    return time < businessDayStart(date, hours) ? date.addDays(-1) : date;
}

QDate businessToday(Database& db, const Clock& clock)
{
    const QDateTime now = clock.now();
    try {
        return businessDateOf(now.date(), now.time(), readOpeningHours(db));
    } catch (const DbError&) {
        return now.date();
    }
}

BusinessDays businessDays(const QDate& first, const QDate& last,
                          const std::array<OpeningHours, 7>& hours)
{
    // The end is the next day's start, so a Friday of 16:00-02:00 ends on Saturday at 02:00:00.
    const QDate after = last.addDays(1);
    return {storedMoment(first, businessDayStart(first, hours)),
            storedMoment(after, businessDayStart(after, hours))};
}
