/*
 * Builds the one-line text for each pool table and counts the tables in play. summaryRows reads
 * the tables and their players' costs in one query and passes the counts and total through
 * summaryLine. shownSummaryLine then appends the playing time, so the line held in a row does not
 * itself contain the time. No state is kept between calls; the caller supplies the database and
 * the current time.
 */
#include "floor/summary.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "floor/alarms.h"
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
    // One extra space keeps the text after numbers 1 to 9 in step with that after 10 to 99.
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

QList<SummaryRow> summaryRows(Database& db, const QDateTime& now)
{
    // Costs are summed per table before the join, so several players do not repeat their table's
    // row. The LEFT JOIN keeps tables without players, and COALESCE turns their null sums into 0.
    QSqlQuery q = db.read(QStringLiteral(
        "SELECT t.tableNo, t.playersActive, t.playersInactive, "
        "COALESCE(p.openOrders, 0) + COALESCE(p.tableTime, 0), t.timeIn, t.alarmset "
        "FROM tblPoolTable t "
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
        row.playersActive = active;
        row.playersInactive = inactive;
        row.alarmSet = row.busy && q.value(5).toLongLong() != 0;
        // An idle table, an invalid now or a null timeIn leaves minutesPlayed at its initial
        // value; a timeIn later than now gives 0.
        if (row.busy && now.isValid() && !q.value(4).isNull())
            row.minutesPlayed =
                std::max<qint64>(0, elapsedWholeMinutes(fromStoredDateTime(q.value(4).toString()), now));
        rows.append(row);
    }
    return rows;
}

QString shownSummaryLine(const SummaryRow& row)
{
    if (!row.busy)
        return row.line;
    return row.line + QStringLiteral("   ") + playedText(row.minutesPlayed);
}

int tablesInPlay(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral(
        "SELECT COUNT(*) FROM tblPoolTable WHERE playersActive + playersInactive > 0"));
    return q.next() ? q.value(0).toInt() : 0;
}

QString quitWithTablesInPlayQuestion(int tables)
{
    const QString question =
        tables == 1 ? QCoreApplication::translate("Quit", "1 table is in play.")
                    : QCoreApplication::translate("Quit", "%1 tables are in play.").arg(tables);
    return question + u' ' + QCoreApplication::translate("Quit", "Quit anyway? (Y/N)");
}

QString playedText(qint64 minutes)
{
    // Hours are neither padded nor wrapped at a day: 125 gives 2:05 and 1500 gives 25:00.
    minutes = std::max<qint64>(0, minutes);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
