#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "data/hallformat.h"
#include "reports/reporttable.h"

// The table as CSV for the hall's spreadsheet, through the one writer (core/csvwriter.h) with
// the hall's separators and byte-order mark: one header row, then one record per row; text
// cells as text (a formula guarded), figures as numbers with the hall's decimal separator.
QByteArray csvOf(const ReportTable& table, const HallFormat& format = hallFormat());
