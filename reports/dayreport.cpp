/*
 * Adds up a period's sales, sale lines and counted tills into one DayReport, leaving the summing
 * of sales and lines to SQL. The three period queries share one pair of bounds, start included and
 * end excluded, so they cover the same span. Open tabs are read without bounds, because they
 * describe the present and not the period.
 */
#include "reports/dayreport.h"

#include <QSqlQuery>

#include "data/database.h"

namespace {

// A NULL amount counts as zero, since toLongLong gives 0 for a null value.
Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

} // namespace

Currency DayReport::openTabsTotal() const
{
    Currency sum;
    for (const OpenTab& tab : openTabs)
        sum += tab.amount;
    return sum;
}

DayReport dayReport(Database& db, const ReportPeriod& period, const QDate& today)
{
    DayReport report;
    report.period = period;
    const QVariantList bounds{period.storedFrom(), period.storedTo()};

    // Both read the sales through the index on transactionDate; the lines through the index
    // on their transactionID.
    QSqlQuery sales = db.read(
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(totalCost), 0), "
                       "COALESCE(SUM(amountPaidCash), 0), COALESCE(SUM(amountPaidCheck), 0), "
                       "COALESCE(SUM(amountPaidCredit), 0), COALESCE(SUM(\"Change\"), 0) "
                       "FROM tblTransaction WHERE transactionDate >= ? AND transactionDate < ?"),
        bounds);
    // An aggregate query without GROUP BY returns one row even when nothing matches. SUM is NULL
    // in that case, and COALESCE turns it into 0.
    if (sales.next()) {
        report.sales = sales.value(0).toInt();
        report.total = money(sales, 1);
        report.cash = money(sales, 2);
        report.check = money(sales, 3);
        report.credit = money(sales, 4);
        report.change = money(sales, 5);
    }
    // Ends the statement now, so it does not stay active on the database while the next ones run.
    sales.finish();

    // Two sums side by side rather than grouped by isTable: SQLite groups by sorting, every
    // line of a long period.
    QSqlQuery lines = db.read(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN l.isTable <> 0 THEN l.linePrice END), 0), "
                       "COALESCE(SUM(CASE WHEN l.isTable = 0 THEN l.linePrice END), 0) "
                       "FROM tblTransaction t JOIN tblLineItem l "
                       "ON l.transactionID = t.transactionID "
                       "WHERE t.transactionDate >= ? AND t.transactionDate < ?"),
        bounds);
    if (lines.next()) {
        report.tableTime = money(lines, 0);
        report.items = money(lines, 1);
    }
    lines.finish();
    // tax() is the total less this sum: with a total of 21.60, table time of 12.00 and items of
    // 8.00, lineTotal is 20.00 and the tax 1.60.
    report.lineTotal = report.tableTime + report.items;

    // A till goes by the time it was closed, not by when its sales were rung up. One closed after
    // midnight falls in the next day, so its totals need not agree with the sales above.
    QSqlQuery tills = db.read(
        QStringLiteral("SELECT recordNumber, tillNumber, dateClosed, cashTotal, checkTotal, "
                       "creditTotal, cashCounted, checkCounted, creditCounted, variance "
                       "FROM tblClosedTill WHERE dateClosed >= ? AND dateClosed < ? "
                       "ORDER BY dateClosed, recordNumber"),
        bounds);
    while (tills.next()) {
        CountedTill till;
        till.recordNumber = tills.value(0).toLongLong();
        till.till = tills.value(1).toString();
        till.closedAt = tills.value(2).toString();
        till.systemTotal = money(tills, 3) + money(tills, 4) + money(tills, 5);
        till.countedTotal = money(tills, 6) + money(tills, 7) + money(tills, 8);
        // Taken from the record and not worked out again from the two totals.
        till.variance = money(tills, 9);
        report.tills.append(till);
    }
    tills.finish();

    // A past period leaves the list empty; the flag tells that apart from a current period in
    // which no tab is open.
    report.showsOpenTabs = period.contains(today);
    if (report.showsOpenTabs) {
        // Orders left open carry their player's table; a sale being rung up has table 0.
        QSqlQuery tabs = db.read(QStringLiteral(
            "SELECT \"table\", player, COUNT(*), COALESCE(SUM(linePrice), 0) "
            "FROM tblOpenOrders WHERE \"table\" > 0 GROUP BY \"table\", player "
            "ORDER BY \"table\", player"));
        while (tabs.next())
            report.openTabs.append({tabs.value(0).toInt(), tabs.value(1).toInt(),
                                    tabs.value(2).toInt(), money(tabs, 3)});
    }
    return report;
}
