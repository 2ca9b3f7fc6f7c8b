#pragma once

#include <array>
#include <optional>

#include <QList>

#include "core/settings.h"
#include "data/currency.h"
#include "reports/reportperiod.h"

class Database;


struct TableUseRow
{
    int table = 0;
    qint64 playerSeconds = 0;
    qint64 tableSeconds = 0;
    Currency revenue;            // table time sold
    Currency revenueWithHistory; // of that, the sales whose hours are known
    int salesWithoutHistory = 0;
    std::optional<Currency> revenuePerTableHour; // known revenue over known hours; none without
    std::optional<double> occupancy; // share of the opening hours in use; none when never open
    bool hoursKnown() const { return salesWithoutHistory == 0; }
};

struct TableUse
{
    ReportPeriod period;
    qint64 openSeconds = 0;   // the hall's opening hours in the period, in real seconds
    QList<TableUseRow> rows;  // every table on the floor and every table sold, by number
    int salesWithoutHistory = 0;
    Currency revenueWithoutHistory;
    Currency unassigned; // table time whose table is not known
    Currency revenue() const;
};

// The seconds the hall is open in the period by its opening hours (Monday first): a closing
// time before the opening time is on the next day, equal times are open around the clock.
// Counted on the real clock, so a clock-change day is an hour shorter or longer.
qint64 openSecondsIn(const ReportPeriod& period, const std::array<OpeningHours, 7>& hours);

TableUse tableUse(Database& db, const ReportPeriod& period);
