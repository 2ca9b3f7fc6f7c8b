#include "data/clock.h"

namespace {
// Drops the milliseconds by moving the moment, not by setting the time of day: inside the
// hour that repeats when the clocks go back, setting the time would pick its first occurrence.
QDateTime toWholeSecond(const QDateTime& moment)
{
    return moment.addMSecs(-moment.time().msec());
}
} // namespace

QDateTime SystemClock::now() const
{
    return toWholeSecond(QDateTime::currentDateTime());
}

ManualClock::ManualClock(QDateTime start) : m_now(toWholeSecond(start)) {}

void ManualClock::set(QDateTime moment)
{
    m_now = toWholeSecond(moment);
}
