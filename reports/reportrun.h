#pragma once

#include <optional>

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "reports/peakhours.h"
#include "reports/reportperiod.h"
#include "reports/reporttable.h"
#include "reports/tableuse.h"

class Database;

enum class ReportKind {
    Day,
    SalesByItem,
    TableUse,
    PeakHours,
    Reservations,
    Lights,
    DayCloses,
    Hours,
    Accounts
};

// One report worked out for a period: its table, and the figures its pictures are drawn from.
struct ReportResult
{
    ReportKind kind = ReportKind::Day;
    ReportPeriod period;
    ReportTable table;
    std::optional<PeakHours> peaks;
    std::optional<TableUse> use;
};

// "Day Report", "Sales by Item and Group", "Table Use", "Peak Hours", "Reservations",
// "Lights", "Day Closes", "Hours", "Member Accounts", in the screen's order.
QStringList reportCaptions();
// "day-report", "sales-by-item", "table-use", "peak-hours", "reservations", "lights",
// "day-closes", "hours", "member-accounts": for file names.
QString reportSlug(ReportKind kind);

// now: the moment the lights' states and the shifts still open run up to (today's end when not
// given).
ReportResult runReport(Database& db, ReportKind kind, const ReportPeriod& period,
                       const QDate& today, const QDateTime& now = QDateTime());

// The pictures printed with the report: the peak hours' bar chart and its weekday x hour
// grid, the table use's bar chart per table; none for the others.
QList<QImage> reportPictures(const ReportResult& result);

struct CsvExport
{
    bool written = false;
    QString path;  // the file written
    QString error; // why not
};

// Writes the report's table as a CSV file into the folder (made when missing), named by the
// report and its period ("sales-by-item-2026-12-01-2026-12-31.csv"); a file of that name
// already there is kept and the new one numbered after it.
CsvExport exportCsv(const ReportResult& result, const QString& folder);
