/*
 * Reads the audit trail from tblAudit into AuditRow values. auditRows builds the WHERE clause from
 * the filter parts that are set, so an empty filter reads the whole table.
 */
#include "audit/audittrail.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "data/database.h"
#include "data/recordset.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(audittrail)
};

} // namespace

QString AuditRow::who() const
{
    return employeeID.isEmpty() ? Texts::tr("Till ") + till : employeeID;
}

QList<AuditRow> auditRows(Database& db, const AuditFilter& filter)
{
    QStringList where;
    QVariantList values;
    // The range is half open: 24 December takes everything from the start of that day up to, but
    // not including, the start of the 25th. Values must be appended in the order of their question
    // marks.
    if (filter.day.isValid()) {
        where << QStringLiteral("auditTime >= ? AND auditTime < ?");
        values << storedDateTime(filter.day.startOfDay())
               << storedDateTime(filter.day.addDays(1).startOfDay());
    }
    if (!filter.action.isEmpty()) {
        where << QStringLiteral("action = ?");
        values << filter.action;
    }
    QString sql = QStringLiteral("SELECT auditID, auditTime, empid, till, action, detail "
                                 "FROM tblAudit");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // auditID breaks ties between rows stored with the same time.
    sql += QStringLiteral(" ORDER BY auditTime DESC, auditID DESC");

    QList<AuditRow> rows;
    QSqlQuery q = db.read(sql, values);
    while (q.next()) {
        AuditRow row;
        // Columns are read by position, so this order must follow the SELECT list.
        row.id = q.value(0).toLongLong();
        row.at = fromStoredDateTime(q.value(1).toString());
        row.employeeID = q.value(2).toString();
        row.till = q.value(3).toString();
        row.action = q.value(4).toString();
        row.detail = q.value(5).toString();
        rows << row;
    }
    return rows;
}
