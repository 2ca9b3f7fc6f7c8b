#pragma once

#include <QImage>
#include <QSize>

#include "reports/peakhours.h"
#include "reports/tableuse.h"

class QChart;

// The pictures of the reports. The charts are made new for each call and owned by the
// caller; their bars are the report's figures in dollars (drawing only: the figures
// themselves stay in the currency type).
QChart* peakHoursChart(const PeakHours& peaks); // revenue by hour of day
QChart* tableUseChart(const TableUse& use);     // table-time revenue per table

// A chart drawn into a picture of that size, for the printed report.
QImage chartPicture(QChart* chart, const QSize& size);

// The weekday x hour grid: one cell per hour of each weekday, shaded by its revenue (the
// darkest is the period's best hour), with the weekday and hour captions.
QImage peakGridPicture(const PeakHours& peaks, const QSize& size);
