#include "data/clock.h"

#include <QTime>

namespace {
QDateTime toWholeSecond(QDateTime moment)
{
    const QTime t = moment.time();
    moment.setTime(QTime(t.hour(), t.minute(), t.second()));
    return moment;
}
} // namespace

QDateTime SystemClock::now() const
{
    return toWholeSecond(QDateTime::currentDateTime());
}

ManualClock::ManualClock(QDateTime start) : m_now(toWholeSecond(std::move(start))) {}

void ManualClock::set(QDateTime moment)
{
    m_now = toWholeSecond(std::move(moment));
}
