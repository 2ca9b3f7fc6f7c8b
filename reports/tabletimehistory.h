#pragma once

#include <array>

#include <QHash>
#include <QList>

#include "data/currency.h"
#include "reports/reportperiod.h"

class Database;

// A stretch of real time, in seconds since the epoch: from <= t < to.
struct Stretch
{
    qint64 from = 0;
    qint64 to = 0;
};

// The table time of the period's sales, per table: what it earned, and from the charge
// history the posting kept, the seconds its players played and the stretches it was in use.
// Sales posted before that history was kept have no steps: their revenue is counted apart
// and no hours are made up for them.
struct TableTimeOfTable
{
    Currency revenue;            // every table-time line
    Currency revenueWithHistory; // the lines whose sale kept its steps
    int salesWithoutHistory = 0;
    qint64 playerSeconds = 0;    // the steps' seconds, player by player
    // The steps' stretches merged: the table was in use. Each step is placed on the real
    // clock by its start and its own seconds, so the hour lived twice when the clock goes
    // back counts both times.
    QList<Stretch> inUse;
    qint64 inUseSeconds = 0; // their length
};

// By table number. A table-time line whose sale kept no steps is put on the table its
// description names ("Table 3 ..."); one that names none is left out of the tables but
// counted in unassigned.
struct TableTimeHistory
{
    QHash<int, TableTimeOfTable> tables;
    Currency unassigned;
    // The real seconds tables were in use, by weekday (Monday first) and hour of the clock.
    std::array<std::array<qint64, 24>, 7> inUseGrid{};
};

TableTimeHistory tableTimeHistory(Database& db, const ReportPeriod& period);

// Merges overlapping or touching stretches, in order of their start.
QList<Stretch> merged(QList<Stretch> stretches);
