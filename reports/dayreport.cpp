/*
 * Gathers the figures of a day report for a period of business days. One set of bounds is used for
 * sales, lines, top-ups, packages, gift cards, discounts and counted tills, so all of them cover
 * the same span. Sums are left to the database where possible, and tender columns are built from
 * tenders() and read back in the same order. Open tabs are the exception: they show the present
 * moment and appear only when the period includes today.
 */
#include "reports/dayreport.h"

#include <QSqlQuery>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "data/database.h"

namespace {

// Amounts are stored as whole currency units, so no floating point comes into the sums; a NULL
// reads as zero.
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

DayReport dayReport(Database& db, const ReportPeriod& calendarDays, const QDate& today)
{
    // From here on only the converted period is used; calendarDays would cut the sales at other
    // moments.
    const ReportPeriod period = inBusinessDays(db, calendarDays);
    DayReport report;
    report.period = period;
    const QVariantList bounds{period.storedFrom(), period.storedTo()};

    // Both read the sales through the index on transactionDate; the lines through the index
    // on their transactionID.
    QString tendered;
    // Adds one sum per tender behind the six fixed ones, each with its own leading comma. COALESCE
    // is needed because SUM over no rows is NULL.
    for (const Tender& t : tenders())
        tendered += QStringLiteral(", COALESCE(SUM(%1), 0)").arg(QLatin1String(t.paidColumn));
    QSqlQuery sales = db.read(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN refundOf = 0 THEN 1 ELSE 0 END), 0), "
                       "COALESCE(SUM(totalCost), 0), COALESCE(SUM(\"Change\"), 0), "
                       "COALESCE(SUM(CASE WHEN refundOf <> 0 THEN 1 ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN refundOf <> 0 THEN totalCost ELSE 0 END), 0), "
                       "COALESCE(SUM(heldTotal), 0)")
            + tendered
            + QStringLiteral(" FROM tblTransaction "
                             "WHERE transactionDate >= ? AND transactionDate < ?"),
        bounds);
    if (sales.next()) {
        report.sales = sales.value(0).toInt();
        report.total = money(sales, 1);
        report.change = money(sales, 2);
        report.refunds = sales.value(3).toInt();
        // Refunds are already part of the total, and the sign is turned for display. Sales of
        // 50.00 and 20.00 with a refund stored as -5.00 give a total of 65.00, one refund and a
        // refundTotal of 5.00.
        report.refundTotal = -money(sales, 4);
        report.held = money(sales, 5);
        // The first tender sum follows columns 0 to 5; a fixed column added to the query moves
        // this start.
        int column = 6;
        for (const Tender& t : tenders())
            report.tendered[t.method] = money(sales, column++);
    }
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
    // Every line is either table time or an item, so the two sums together are all lines. They
    // come from tblLineItem, apart from the total read from the sales.
    report.lineTotal = report.tableTime + report.items;
    report.topUps = entriesTotal(db, AccountEntryKind::topUp, period.storedFrom(),
                                 period.storedTo());
    const PackageMoney packages = packageMoney(db, period.storedFrom(), period.storedTo());
    report.packagesSold = packages.sold;
    report.packageHoursUsed = packages.used;
    report.packageSecondsUsed = packages.secondsUsed;
    report.packageHoursExpired = packages.expired;
    report.giftCardsSold = giftCardsSold(db, period.storedFrom(), period.storedTo());

    // Refunds are left out of the count but not out of the amount, so a discount given back lowers
    // the sum. A name that occurs only on refunds in this period is listed with a count of 0.
    QSqlQuery discounts = db.read(
        QStringLiteral("SELECT discountName, COALESCE(SUM(CASE WHEN refundOf = 0 THEN 1 ELSE 0 "
                       "END), 0), COALESCE(SUM(discountAmount), 0) "
                       "FROM tblTransaction WHERE transactionDate >= ? AND transactionDate < ? "
                       "AND discountName <> '' GROUP BY discountName ORDER BY discountName"),
        bounds);
    while (discounts.next()) {
        DiscountTaken d{discounts.value(0).toString(), discounts.value(1).toInt(),
                        money(discounts, 2)};
        report.discountTotal += d.amount;
        report.discounts.append(d);
    }
    discounts.finish();

    QSqlQuery tills = db.read(
        QStringLiteral("SELECT recordNumber, tillNumber, dateClosed, variance, ")
            + tenderColumns(&Tender::closedTotalColumn) + QStringLiteral(", ")
            + tenderColumns(&Tender::closedCountedColumn)
            + QStringLiteral(" FROM tblClosedTill WHERE dateClosed >= ? AND dateClosed < ? "
                             "ORDER BY dateClosed, recordNumber"),
        bounds);
    while (tills.next()) {
        CountedTill till;
        till.recordNumber = tills.value(0).toLongLong();
        till.till = tills.value(1).toString();
        till.closedAt = tills.value(2).toString();
        till.variance = money(tills, 3);
        // Here the variance is read ahead of the tenders, so these start at column 4 and run to
        // the end: first all closed totals, then all counted amounts. Both loops must skip the
        // same tenders as tenderColumns does.
        int column = 4;
        for (const Tender& t : tenders()) {
            if (t.closedTotalColumn)
                till.systemTotal += money(tills, column++);
        }
        for (const Tender& t : tenders()) {
            if (t.closedCountedColumn)
                till.countedTotal += money(tills, column++);
        }
        report.tills.append(till);
    }
    tills.finish();

    // The query on open orders has no time bounds, so for a past period it would show today's tabs
    // as if they belonged there.
    report.showsOpenTabs = period.contains(today);
    if (report.showsOpenTabs) {
        // Orders left open carry their player's table; a sale being rung up has table 0.
        QSqlQuery tabs = db.read(QStringLiteral(
            "SELECT \"table\", player, COUNT(*), COALESCE(SUM(linePrice), 0) "
            "FROM tblOpenOrders WHERE \"table\" > 0 GROUP BY \"table\", player "
            "ORDER BY \"table\", player"));
        // One entry for each player at a table, with the number of open lines and their sum;
        // openTabsTotal adds these up.
        while (tabs.next())
            report.openTabs.append({tabs.value(0).toInt(), tabs.value(1).toInt(),
                                    tabs.value(2).toInt(), money(tabs, 3)});
    }
    return report;
}
