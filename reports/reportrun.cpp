/*
 * Runs a chosen report and carries its result to paper or file. runReport picks the query and the
 * table builder by kind and gathers the outcome in a ReportResult; reportPictures and exportCsv
 * work from that result alone, without going back to the database. Pictures exist for the kinds
 * whose figures were kept beside the table.
 */
#include "reports/reportrun.h"

#include <memory>

#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "accounts/accountsreport.h"
#include "data/owneronly.h"
#include "reports/csvfile.h"
#include "reports/daycloses.h"
#include "reports/dayreport.h"
#include "reports/hoursreport.h"
#include "reports/lightsreport.h"
#include "reports/reportcharts.h"
#include "reports/reporttables.h"
#include "reports/salesbyitem.h"
#include "reservations/reservationreport.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(reportrun)
};

const QSize kChartSize(1200, 520);

} // namespace

QStringList reportCaptions()
{
    // The order is that of ReportKind, so a caption's index equals the value of its kind; a new
    // kind needs its caption at the same place.
    return {Texts::tr("Day Report"), Texts::tr("Sales by Item and Group"), Texts::tr("Table Use"),
            Texts::tr("Peak Hours"), Texts::tr("Reservations"),
            Texts::tr("Lights"), Texts::tr("Day Closes"), Texts::tr("Hours"),
            Texts::tr("Member Accounts")};
}

// Not translated, unlike the captions, so a report's file name is the same in whatever language
// the operator works.
QString reportSlug(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Day:
        return QStringLiteral("day-report");
    case ReportKind::SalesByItem:
        return QStringLiteral("sales-by-item");
    case ReportKind::TableUse:
        return QStringLiteral("table-use");
    case ReportKind::PeakHours:
        return QStringLiteral("peak-hours");
    case ReportKind::Reservations:
        return QStringLiteral("reservations");
    case ReportKind::Lights:
        return QStringLiteral("lights");
    case ReportKind::DayCloses:
        return QStringLiteral("day-closes");
    case ReportKind::Hours:
        return QStringLiteral("hours");
    case ReportKind::Accounts:
        return QStringLiteral("member-accounts");
    }
    return QStringLiteral("report");
}

ReportResult runReport(Database& db, ReportKind kind, const ReportPeriod& period,
                       const QDate& today, const QDateTime& now)
{
    ReportResult result;
    // This is the period the result shows and the file name uses. Some reports below are given the
    // plain dates instead; peakHours, for one, converts them itself.
    result.kind = kind;
    // Reservations are booked for dates; the sales reports count business days.
    result.period = kind == ReportKind::Reservations ? period : inBusinessDays(db, period);
    switch (kind) {
    case ReportKind::Day:
        result.table = dayReportTable(dayReport(db, period, today));
        break;
    case ReportKind::SalesByItem:
        result.table = salesByItemTable(salesByItem(db, period));
        break;
    case ReportKind::TableUse:
        // The figures are kept as well as the table, so the chart is drawn from the same numbers
        // the table shows, with no second query.
        result.use = tableUse(db, period);
        result.table = tableUseTable(*result.use);
        break;
    case ReportKind::PeakHours:
        result.peaks = peakHours(db, period);
        result.table = peakHoursTable(*result.peaks);
        break;
    case ReportKind::Reservations:
        result.table = reservationsTable(reservationDays(db, period.first, period.last));
        break;
    case ReportKind::Lights:
        result.table = lightsReportTable(lightsReport(
            db, period, now.isValid() ? now : QDateTime(today.addDays(1), QTime(0, 0))));
        break;
    case ReportKind::DayCloses:
        result.table = dayClosesTable(dayCloses(db, result.period));
        break;
    case ReportKind::Hours:
        result.table = hoursReportTable(hoursReport(
            db, result.period, now.isValid() ? now : QDateTime(today.addDays(1), QTime(0, 0))));
        break;
    case ReportKind::Accounts:
        // Only the period's end is passed on; its first day has no part in this report's figures.
        result.table = accountsReportTable(accountsReport(db, result.period.storedTo()));
        break;
    }
    return result;
}

QList<QImage> reportPictures(const ReportResult& result)
{
    QList<QImage> pictures;
    if (result.peaks) {
        // chartPicture gives the chart back after drawing, so it is freed here at the end of the
        // block; the picture holds its own pixels.
        const std::unique_ptr<QChart> chart(peakHoursChart(*result.peaks));
        pictures << chartPicture(chart.get(), kChartSize)
                 << peakGridPicture(*result.peaks, QSize(1200, 400));
    }
    if (result.use) {
        const std::unique_ptr<QChart> chart(tableUseChart(*result.use));
        pictures << chartPicture(chart.get(), kChartSize);
    }
    return pictures;
}

CsvExport exportCsv(const ReportResult& result, const QString& folder)
{
    CsvExport out;
    const QDir dir(folder);
    if (!makeOwnerOnlyFolder(dir.path())) {
        out.error =
            Texts::tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(dir.path()));
        return out;
    }
    // A single day is named by one date, a longer period by both.
    QString base = reportSlug(result.kind) + u'-' + result.period.first.toString(Qt::ISODate);
    if (result.period.last != result.period.first)
        base += u'-' + result.period.last.toString(Qt::ISODate);
    QString path = dir.filePath(base + QStringLiteral(".csv"));
    // The first file has no number, so the next ones are -2, -3 and so on until a name is free.
    for (int n = 2; QFile::exists(path); ++n)
        path = dir.filePath(base + QStringLiteral("-%1.csv").arg(n));
    // QSaveFile writes to a temporary file and puts it under the final name at commit, so a failed
    // export leaves no half-written CSV there.
    QSaveFile file(path);
    // The steps stop at the first failure, and their order matters: access is narrowed to the
    // owner before any figures are written, and commit comes last.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(csvOf(result.table)) < 0 || !file.commit()) {
        out.error = file.errorString();
        return out;
    }
    out.written = true;
    out.path = path;
    return out;
}
