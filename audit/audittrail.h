#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// One row of the audit trail as the audit screen lists it.
struct AuditRow
{
    qint64 id = 0;
    QDateTime at;
    QString employeeID; // empty when no employee was authorized for the action
    QString till;       // the workstation's till at that moment
    QString action;
    QString detail;

    // The employee when there is one, else "Till " and the till.
    QString who() const;
};

struct AuditFilter
{
    QDate day;      // invalid: every day
    QString action; // empty: every kind
};

// The rows matching the filter, newest first (two rows of one second in the order written,
// the later first). The filter's values are bound, never SQL text.
QList<AuditRow> auditRows(Database& db, const AuditFilter& filter = {});
