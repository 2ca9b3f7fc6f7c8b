/*
 * Adds up the time clock's punches per employee for a period and lays the sums out as a table with
 * notes. hoursReport reads the punches, measures each shift and estimates the pay;
 * hoursReportTable only formats that result and reads no data. A shift belongs to the period it
 * began in, so one that runs past the period's end still counts in full.
 */
#include "reports/hoursreport.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTimeZone>

#include "data/database.h"
#include "data/recordset.h"
#include "staff/timeclock.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(hoursreport)
};

// Reads a wall time and, from the column after it, its offset from UTC in seconds, so the two must
// stay adjacent in the SELECT. A null time gives an invalid QDateTime, the mark of an open shift.
// In at 22:00 with offset 7200 and out at 06:00 with 3600 is 9 real hours, though the clock shows
// 8.
QDateTime punch(const QSqlQuery& q, int column)
{
    if (q.value(column).isNull())
        return QDateTime();
    const QDateTime wall = fromStoredDateTime(q.value(column).toString());
    return QDateTime(wall.date(), wall.time(), QTimeZone(q.value(column + 1).toInt()));
}

} // namespace

HoursReport hoursReport(Database& db, const ReportPeriod& period, const QDateTime& now)
{
    HoursReport report;
    report.period = period;
    std::map<QString, EmployeeHours> byEmployee; // by folded ID
    // The left joins keep punches whose employee has no personal or security record; the name is
    // then empty and the rate zero. The end is exclusive, so a punch on the boundary counts in one
    // period only.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT p.empid, p.punchIn, p.inOffset, p.punchOut, p.outOffset, "
                       "e.firstName, e.lastName, s.payrate FROM tblTimePunch p "
                       "LEFT JOIN tblEmployeePersonal e ON e.empid = p.empid "
                       "LEFT JOIN tblEmployeeSecurity s ON s.empid = p.empid "
                       "WHERE p.punchIn >= ? AND p.punchIn < ? ORDER BY p.punchIn"),
        {period.storedFrom(), period.storedTo()});
    while (q.next()) {
        const QString empid = q.value(0).toString();
        // IDs that differ only in case share one entry, which shows the spelling of the earliest
        // punch.
        EmployeeHours& e = byEmployee[empid.toUpper()];
        if (e.empid.isEmpty()) {
            e.empid = empid;
            const QString name =
                (q.value(5).toString().trimmed() + u' ' + q.value(6).toString().trimmed())
                    .trimmed();
            e.name = name;
            e.payRate = Currency::roundFromDouble(q.value(7).toDouble());
        }
        const QDateTime in = punch(q, 1);
        const QDateTime out = punch(q, 3);
        ++e.shifts;
        e.seconds += realSeconds(in, out.isValid() ? out : now);
        e.stillIn = e.stillIn || !out.isValid();
    }
    for (auto& [key, e] : byEmployee) {
        // Multiplies by seconds before dividing, so the hours are not rounded first: 15.00 an hour
        // for 27000 seconds gives 112.50. The total adds the rounded amounts and so agrees with
        // the column above it.
        e.estimate = Currency::mulDiv(e.payRate, e.seconds, 3600,
                                      Currency::Rounding::HalfAwayFromZero,
                                      Currency::Step::Cent);
        report.seconds += e.seconds;
        report.estimate += e.estimate;
        report.rows << e;
    }
    // The map is ordered by ID. An employee without a name sorts by ID among the names, and equal
    // names are ordered by ID.
    std::sort(report.rows.begin(), report.rows.end(),
              [](const EmployeeHours& a, const EmployeeHours& b) {
                  const QString an = a.name.isEmpty() ? a.empid : a.name;
                  const QString bn = b.name.isEmpty() ? b.empid : b.name;
                  const int c = an.compare(bn, Qt::CaseInsensitive);
                  return c != 0 ? c < 0 : a.empid < b.empid;
              });
    return report;
}

ReportTable hoursReportTable(const HoursReport& report)
{
    ReportTable table;
    table.title = Texts::tr("Hours");
    table.headers = {Texts::tr("Employee"), Texts::tr("Name"),     Texts::tr("Shifts"),
                     Texts::tr("Hours"),    Texts::tr("Pay Rate"), Texts::tr("Estimated Pay")};
    QStringList stillIn;
    for (const EmployeeHours& e : report.rows) {
        table.rows << QList<ReportCell>{ReportCell::ofText(e.empid), ReportCell::ofText(e.name),
                                        ReportCell::ofCount(e.shifts),
                                        ReportCell::ofSeconds(e.seconds),
                                        ReportCell::ofMoney(e.payRate),
                                        ReportCell::ofMoney(e.estimate)};
        if (e.stillIn)
            stillIn << e.empid;
    }
    // Returns before the total row, so an empty period shows the note alone.
    if (report.rows.isEmpty()) {
        table.notes << Texts::tr("Nobody clocked in during this period.");
        return table;
    }
    table.rows << QList<ReportCell>{ReportCell::ofText(Texts::tr("All employees")),
                                    ReportCell::empty(),
                                    ReportCell::empty(),
                                    ReportCell::ofSeconds(report.seconds),
                                    ReportCell::empty(),
                                    ReportCell::ofMoney(report.estimate)};
    table.notes << Texts::tr("The shifts begun in the period, in the real hours worked (a night "
                             "the clocks change counts the hour it gained or lost). The pay is "
                             "the rate times the hours: an estimate, before breaks, overtime and "
                             "deductions.");
    if (!stillIn.isEmpty())
        table.notes << Texts::tr("Still clocked in, counted to now: %1.")
                           .arg(stillIn.join(QStringLiteral(", ")));
    return table;
}
