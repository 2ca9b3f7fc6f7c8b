#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>

#include "reports/reportperiod.h"
#include "reports/reporttable.h"
#include "ui/reportprinter.h"

// The printed report: the business header, the title, the period, the moment printed, the
// table in columns (figures right-aligned), its notes, then each picture on its own line.
QList<PrintLine> reportPrintLines(const ReportTable& table, const ReportPeriod& period,
                                  const QString& businessHeader, const QDateTime& printedAt,
                                  const QList<QImage>& pictures = {});

// The table's rows as aligned text, the header first: what the paper shows.
QStringList alignedRows(const ReportTable& table);
