#pragma once

#include "reservations/reservationreport.h"

#include "reports/dayreport.h"
#include "reports/peakhours.h"
#include "reports/reporttable.h"
#include "reports/salesbyitem.h"
#include "reports/tableuse.h"

// Each report as the one table the screen lists, the paper prints and the CSV file holds.
ReportTable dayReportTable(const DayReport& report);
ReportTable salesByItemTable(const SalesByItem& report);
ReportTable tableUseTable(const TableUse& report);
ReportTable peakHoursTable(const PeakHours& report);
// One row a day of reservations kept, cancelled and missed, and of the walk-ins' waits.
ReportTable reservationsTable(const QList<ReservationDay>& days);

// "00:00".."23:00".
QString hourName(int hour);
