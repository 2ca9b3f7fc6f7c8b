#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "reports/reporttable.h"

// The table as CSV through the one writer (core/csvwriter.h): one header row, then one record
// per row; text cells as text (a formula guarded), figures as numbers.
QByteArray csvOf(const ReportTable& table);
