#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "audit/audittrail.h"
#include "ui/reportprinter.h"

// The printed audit trail: the business header, the title, what the list holds (the day and
// the kind it is filtered by), the moment it was printed, then one entry per row, newest
// first: when, who and the action on one line, the detail indented on the next.
QList<PrintLine> auditReportLines(const QList<AuditRow>& rows, const AuditFilter& filter,
                                  const QString& businessHeader, const QDateTime& printedAt);

// "12/24/2026 3:04:05 PM": a moment of the trail as the screen and the report show it.
QString auditMomentText(const QDateTime& moment);

// What the filter shows: "12/24/2026, every kind", "every day, Reset Tables".
QString auditFilterText(const AuditFilter& filter);
