#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "data/hallformat.h"
#include "reports/reporttable.h"

// The table as CSV (RFC 4180) for the hall's spreadsheet: one header row, then one record per
// row, fields separated by the hall's list separator ("," or, where the decimal separator is
// a comma, ";"), numbers with the hall's decimal separator, a field quoted when it holds the
// separator, a quote or a line break (its quotes doubled), every record ended by CR LF;
// UTF-8, with the byte-order mark when the hall asks for it. Every CSV file the program
// writes is made here.
QByteArray csvOf(const ReportTable& table, const HallFormat& format = hallFormat());
