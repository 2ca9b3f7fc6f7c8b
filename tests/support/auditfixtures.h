#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "data/audit.h"
#include "data/clock.h"

// For tests of a rule whose audit row is not what they look at: a moment and an employee.
inline AuditStamp anyStamp()
{
    return {QDateTime(QDate(2026, 12, 22), QTime(10, 0)), QStringLiteral("boss")};
}

inline const Clock& anyClock()
{
    static const ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0)));
    return clock;
}
