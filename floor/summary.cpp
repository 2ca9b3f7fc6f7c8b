#include "floor/summary.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(summary)
};

} // namespace

QString summaryLine(int tableNo, int playersActive, int playersInactive, Currency total)
{
    QString line = Texts::tr("Table ") + QString::number(tableNo) + QStringLiteral("  ");
    if (tableNo < 10)
        line += u' ';
    if (playersActive + playersInactive <= 0)
        return line + Texts::tr("Idle");
    line += QString::number(playersActive);
    if (playersInactive > 0)
        line += u'(' + QString::number(playersInactive) + QStringLiteral(")   ");
    else
        line += QStringLiteral("      ");
    return line + moneyText(total);
}

QList<SummaryRow> summaryRows(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral(
        "SELECT t.tableNo, t.playersActive, t.playersInactive, "
        "COALESCE(p.openOrders, 0) + COALESCE(p.tableTime, 0) FROM tblPoolTable t "
        "LEFT JOIN (SELECT tableNo, SUM(openOrderCost) AS openOrders, "
        "SUM(playerTableCost) AS tableTime FROM tblPlayer GROUP BY tableNo) p "
        "ON p.tableNo = t.tableNo ORDER BY t.rowid"));
    QList<SummaryRow> rows;
    while (q.next()) {
        SummaryRow row;
        row.tableNo = q.value(0).toInt();
        const int active = q.value(1).toInt();
        const int inactive = q.value(2).toInt();
        row.busy = active + inactive > 0;
        if (row.busy)
            row.total = Currency::fromUnits(q.value(3).toLongLong());
        row.line = summaryLine(row.tableNo, active, inactive, row.total);
        rows.append(row);
    }
    return rows;
}
