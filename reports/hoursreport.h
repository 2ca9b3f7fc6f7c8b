#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"
#include "reports/reportperiod.h"
#include "reports/reporttable.h"

class Database;

// One employee's shifts in a period, from the time clock.
struct EmployeeHours
{
    QString empid;
    QString name;
    int shifts = 0;
    qint64 seconds = 0;  // the real time worked
    Currency payRate;    // an hour, as on file
    Currency estimate;   // the rate times the hours, in whole cents
    bool stillIn = false; // a shift of the period is still open: counted to now
};

struct HoursReport
{
    ReportPeriod period;
    QList<EmployeeHours> rows; // by name
    qint64 seconds = 0;
    Currency estimate;
};

// The shifts begun within the period, each employee's together; a shift still open counts to
// `now`. Throws DbError.
HoursReport hoursReport(Database& db, const ReportPeriod& period, const QDateTime& now);

ReportTable hoursReportTable(const HoursReport& report);
