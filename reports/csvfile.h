#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "reports/reporttable.h"

// The table as CSV (RFC 4180): one header row, then one record per row, fields separated by
// commas, a field quoted when it holds a comma, a quote or a line break (its quotes
// doubled), every record ended by CR LF; UTF-8 without a byte-order mark.
QByteArray csvOf(const ReportTable& table);
