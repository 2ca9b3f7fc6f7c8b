#pragma once

#include <array>

#include "data/currency.h"
#include "reports/reportperiod.h"

class Database;

// When the hall earns and plays: the period's takings (without the money held for members)
// by the hour of day and the weekday they were posted in, and from the charge history the
// posting kept, the table-seconds played in each hour (a table in use for the whole hour
// counts 3600).
struct PeakHours
{
    ReportPeriod period;
    std::array<Currency, 24> revenueByHour{};
    std::array<int, 24> salesByHour{};
    std::array<Currency, 7> revenueByWeekday{}; // Monday first
    std::array<int, 7> salesByWeekday{};
    std::array<std::array<Currency, 24>, 7> revenueGrid{}; // [weekday][hour]
    std::array<qint64, 24> tableSecondsByHour{};
    std::array<qint64, 7> tableSecondsByWeekday{};
    std::array<std::array<qint64, 24>, 7> tableSecondsGrid{}; // [weekday][hour]
    std::array<int, 7> weekdaysInPeriod{}; // how many Mondays, ... the period has
    bool tableHoursKnown = false; // some sale of the period kept its steps
    int salesWithoutHistory = 0;  // table-time sales whose hours are not known

    Currency revenue() const;
    // Tables in use on average in that hour of the period's days.
    double tablesInUseAt(int hour) const;
};

PeakHours peakHours(Database& db, const ReportPeriod& period);
