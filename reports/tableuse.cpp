/*
 * Sets the time each table was in use against the hall's opening hours and works out what a
 * table-hour earned. tableUse() reads the opening hours once for both the period and its open
 * seconds, takes played time and revenue from tableTimeHistory(), and derives one row per table.
 */
#include "reports/tableuse.h"

#include <algorithm>

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

#include "core/settings.h"
#include "data/database.h"
#include "reports/tabletimehistory.h"

Currency TableUse::revenue() const
{
    Currency sum = unassigned;
    for (const TableUseRow& row : rows)
        sum += row.revenue;
    return sum;
}

// Counts the period's last day too. A closing time not later than the opening time falls on the
// next day: 10:00 to 02:00 is normally 57,600 seconds. Closed days and days with an unreadable
// time add nothing.
qint64 openSecondsIn(const ReportPeriod& period, const std::array<OpeningHours, 7>& hours)
{
    qint64 seconds = 0;
    for (QDate day = period.first; day <= period.last; day = day.addDays(1)) {
        const OpeningHours& h = hours[static_cast<size_t>(day.dayOfWeek() - 1)];
        if (h.closed)
            continue;
        const QTime opens = QTime::fromString(h.opens, QStringLiteral("HH:mm"));
        const QTime closes = QTime::fromString(h.closes, QStringLiteral("HH:mm"));
        if (!opens.isValid() || !closes.isValid())
            continue;
        const QDateTime from(day, opens);
        const QDateTime to(closes > opens ? day : day.addDays(1), closes);
        seconds += from.secsTo(to);
    }
    return seconds;
}

TableUse tableUse(Database& db, const ReportPeriod& calendarDays)
{
    const std::array<OpeningHours, 7> hours = readOpeningHours(db);
    const ReportPeriod period = inBusinessDays(calendarDays, hours);
    TableUse report;
    report.period = period;
    // Each business day holds its own opening hours whole, so the time a table was in use
    // in the period is set against the same days' hours.
    report.openSeconds = openSecondsIn(period, hours);
    const TableTimeHistory history = tableTimeHistory(db, period);
    report.unassigned = history.unassigned;

    QList<int> tables;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable"));
        while (q.next())
            tables << q.value(0).toInt();
    }
    // A table with history but no longer on file still gets a row, or its revenue would be missing
    // from revenue(). A table on file without history gets zeros.
    for (auto it = history.tables.constBegin(); it != history.tables.constEnd(); ++it) {
        if (!tables.contains(it.key()))
            tables << it.key();
    }
    std::sort(tables.begin(), tables.end());

    for (const int table : std::as_const(tables)) {
        const TableTimeOfTable t = history.tables.value(table);
        TableUseRow row;
        row.table = table;
        row.playerSeconds = t.playerSeconds;
        row.tableSeconds = t.inUseSeconds;
        row.revenue = t.revenue;
        row.revenueWithHistory = t.revenueWithHistory;
        row.salesWithoutHistory = t.salesWithoutHistory;
        if (row.tableSeconds > 0) {
            // Exact to the ten-thousandth: amount x 3600 / seconds, rounded half up.
            const qint64 units = t.revenueWithHistory.units();
            // Only revenue with history is divided, since the seconds come from those same sales:
            // 300,000 units over 5,400 seconds give 200,000 units an hour.
            row.revenuePerTableHour =
                Currency::fromUnits((units * 3600 + row.tableSeconds / 2) / row.tableSeconds);
        }
        // Stays unset without opening hours. Time in use is not cut to those hours, so the share
        // can exceed 1.
        if (report.openSeconds > 0)
            row.occupancy = static_cast<double>(row.tableSeconds) / report.openSeconds;
        report.salesWithoutHistory += t.salesWithoutHistory;
        report.revenueWithoutHistory += t.revenue - t.revenueWithHistory;
        report.rows.append(row);
    }
    return report;
}
