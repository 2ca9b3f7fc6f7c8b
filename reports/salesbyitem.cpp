/*
 * Adds up what a period sold into one row per item, one per group and a total. The shorter
 * salesByItem() only picks how the lines are read and hands over to the longer one, which reads
 * sums per code, merges codes with the same folded key and then builds the groups from the
 * finished item rows. Each amount read goes into the total and into one item, so the groups add up
 * to the total as well.
 */
#include "reports/salesbyitem.h"

#include <algorithm>

#include <QHash>
#include <QSqlQuery>

#include "data/database.h"
#include "data/keyfold.h"

namespace {

// Among equal amounts, 5 pieces come before 3. Rows equal in amount, quantity and name have no
// fixed order.
void bestFirst(QList<SoldAmount>& rows)
{
    std::sort(rows.begin(), rows.end(), [](const SoldAmount& a, const SoldAmount& b) {
        if (a.amount != b.amount)
            return a.amount > b.amount;
        if (a.quantity != b.quantity)
            return a.quantity > b.quantity;
        return a.name < b.name;
    });
}

} // namespace

SalesByItem salesByItem(Database& db, const ReportPeriod& calendarDays)
{
    const ReportPeriod period = inBusinessDays(db, calendarDays);
    // Counting the period's sales stops at the number of items, so it costs little even over
    // years.
    QSqlQuery count = db.read(
        QStringLiteral("SELECT COUNT(*), (SELECT COUNT(*) FROM tblItem) FROM ("
                       "SELECT 1 FROM tblTransaction "
                       "WHERE transactionDate >= ? AND transactionDate < ? "
                       "LIMIT (SELECT COUNT(*) FROM tblItem)) AS s"),
        {period.storedFrom(), period.storedTo()});
    // With 500 items on file, 80 sales fail 80 >= 500 and are walked by sale; 12,000 sales are
    // counted only up to 500, which passes and gives the walk by code.
    const bool many =
        count.next() && count.value(0).toLongLong() >= count.value(1).toLongLong();
    // Ends this read before the next statement runs, as count stays in scope until the return.
    count.finish();
    return salesByItem(db, period, many ? SoldLinesWalk::ByCode : SoldLinesWalk::BySale);
}

SalesByItem salesByItem(Database& db, const ReportPeriod& calendarDays, SoldLinesWalk walk)
{
    const ReportPeriod period = inBusinessDays(db, calendarDays);
    SalesByItem report;
    report.period = period;

    QHash<QString, int> itemRow; // folded code -> index in items
    QHash<QString, int> groupRow;
    SoldAmount tableTime;
    tableTime.name = kTableTimeName;
    tableTime.group = kTableTimeGroup;
    bool anyTableTime = false;
    // Summed per code first; the items looked up once per code sold.
    QSqlQuery q = db.read(soldPerCodeStatement(db, walk),
                          {period.storedFrom(), period.storedTo()});
    while (q.next()) {
        // Columns are read by position, so this loop and soldPerCodeStatement() must change
        // together.
        const Currency amount = Currency::fromUnits(q.value(3).toLongLong());
        report.total += amount;
        if (q.value(0).toLongLong() != 0) {
            // Each sold table time is one line: the quantity counts the sales of table time.
            anyTableTime = true;
            tableTime.quantity += q.value(4).toDouble();
            tableTime.amount += amount;
            continue;
        }
        const QString code = q.value(1).toString();
        const QString key = foldedKey(code);
        const QString description = q.value(5).toString();
        const QString group = q.value(6).toString();
        SoldAmount row;
        row.itemID = code;
        row.name = description.isEmpty() ? code : description;
        row.group = group.trimmed().isEmpty() ? kNoGroup : group;
        row.quantity = q.value(2).toDouble();
        row.amount = amount;
        // Codes that differ in letter case only are one item on file.
        if (const auto seen = itemRow.constFind(key); seen != itemRow.constEnd()) {
            // Only the figures are added; the code's spelling, the name and the group stay those
            // of the first row read.
            report.items[*seen].quantity += row.quantity;
            report.items[*seen].amount += row.amount;
        } else {
            itemRow.insert(key, static_cast<int>(report.items.size()));
            report.items.append(row);
        }
    }
    // Appended before the groups are built, so that table time reaches them like any item.
    if (anyTableTime)
        report.items.append(tableTime);

    for (const SoldAmount& item : std::as_const(report.items)) {
        const QString key = foldedKey(item.group);
        if (const auto seen = groupRow.constFind(key); seen != groupRow.constEnd()) {
            report.groups[*seen].quantity += item.quantity;
            report.groups[*seen].amount += item.amount;
        } else {
            groupRow.insert(key, static_cast<int>(report.groups.size()));
            report.groups.append({item.group, QString(), QString(), item.quantity, item.amount});
        }
    }
    // Sorting has to come last, because itemRow and groupRow hold list positions that it makes
    // stale.
    bestFirst(report.items);
    bestFirst(report.groups);
    return report;
}
