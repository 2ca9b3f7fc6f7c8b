#include "reports/peakhours.h"

#include <algorithm>

#include <QDateTime>
#include <QSqlQuery>

#include "core/businessday.h"
#include "data/database.h"
#include "reports/tabletimehistory.h"


Currency PeakHours::revenue() const
{
    Currency sum;
    for (const Currency& c : revenueByHour)
        sum += c;
    return sum;
}

double PeakHours::tablesInUseAt(int hour) const
{
    // 50400 table-seconds in one hour of the day over 7 days give 50400 / (3600 x 7) = 2.0 tables.
    // A period without days gives 0 instead of a division by zero.
    const int days = period.days();
    return days > 0 ? static_cast<double>(tableSecondsByHour[static_cast<size_t>(hour)])
                          / (3600.0 * days)
                    : 0.0;
}

PeakHours peakHours(Database& db, const ReportPeriod& calendarDays)
{
    const std::array<OpeningHours, 7> hours = readOpeningHours(db);
    const ReportPeriod period = inBusinessDays(calendarDays, hours);
    PeakHours peaks;
    peaks.period = period;
    for (QDate day = period.first; day <= period.last; day = day.addDays(1))
        ++peaks.weekdaysInPeriod[static_cast<size_t>(day.dayOfWeek() - 1)];

    // The hour and the day straight from the stored text ("YYYY-MM-DD HH:MM:SS"): the sales
    // come in date order, so the business day's start is worked out once per date. The
    // weekday is the business day's: 01:00 after Friday evening is Friday's.
    // What a sale took to hold for members (heldTotal) is no takings: it becomes revenue when
    // it is spent, and that sale counts it. A sale of held money alone is no sale here.
    QSqlQuery q = db.read(QStringLiteral("SELECT transactionDate, totalCost - heldTotal "
                                         "FROM tblTransaction "
                                         "WHERE transactionDate >= ? AND transactionDate < ? "
                                         "AND (heldTotal = 0 OR totalCost <> heldTotal) "
                                         "ORDER BY transactionDate"),
                          {period.storedFrom(), period.storedTo()});
    QString dayText;
    QDate date;
    QTime dayStart;
    while (q.next()) {
        const QString stored = q.value(0).toString();
        if (stored.size() < 13)
            continue;
        if (QStringView(stored).left(10) != dayText) {
            dayText = stored.left(10);
            date = QDate::fromString(dayText, Qt::ISODate);
            dayStart = businessDayStart(date, hours);
        }
        const int hour = QStringView(stored).mid(11, 2).toInt();
        if (!date.isValid() || hour < 0 || hour > 23)
            continue;
        const QTime time = QTime::fromString(stored.mid(11, 8), QStringLiteral("HH:mm:ss"));
        const int weekday = (time.isValid() && time < dayStart ? date.addDays(-1) : date)
                                .dayOfWeek()
                            - 1;
        const Currency amount = Currency::fromUnits(q.value(1).toLongLong());
        const auto h = static_cast<size_t>(hour);
        const auto w = static_cast<size_t>(weekday);
        peaks.revenueByHour[h] += amount;
        ++peaks.salesByHour[h];
        peaks.revenueByWeekday[w] += amount;
        ++peaks.salesByWeekday[w];
        peaks.revenueGrid[w][h] += amount;
    }
    q.finish();

    const TableTimeHistory history = tableTimeHistory(db, period);
    for (const TableTimeOfTable& table : history.tables) {
        peaks.salesWithoutHistory += table.salesWithoutHistory;
        if (!table.inUse.isEmpty())
            peaks.tableHoursKnown = true;
    }
    peaks.tableSecondsGrid = history.inUseGrid;
    for (size_t w = 0; w < 7; ++w) {
        for (size_t h = 0; h < 24; ++h) {
            peaks.tableSecondsByHour[h] += history.inUseGrid[w][h];
            peaks.tableSecondsByWeekday[w] += history.inUseGrid[w][h];
        }
    }
    return peaks;
}
