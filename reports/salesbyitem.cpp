#include "reports/salesbyitem.h"

#include <algorithm>

#include <QHash>
#include <QSqlQuery>

#include "data/database.h"
#include "data/keyfold.h"

namespace {

struct ItemOnFile
{
    QString description;
    QString group;
};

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

SalesByItem salesByItem(Database& db, const ReportPeriod& period)
{
    SalesByItem report;
    report.period = period;

    // The item list is short; the sold lines are summed by the database.
    QHash<QString, ItemOnFile> onFile;
    {
        QSqlQuery q = db.read(
            QStringLiteral("SELECT itemID, itemDescription, itemGroup FROM tblItem"));
        while (q.next())
            onFile.insert(foldedKey(q.value(0).toString()),
                          {q.value(1).toString(), q.value(2).toString()});
    }

    QHash<QString, int> itemRow; // folded code -> index in items
    QHash<QString, int> groupRow;
    SoldAmount tableTime;
    tableTime.name = kTableTimeName;
    tableTime.group = kTableTimeGroup;
    bool anyTableTime = false;
    QSqlQuery q = db.read(
        QStringLiteral("SELECT l.isTable, l.itemID, SUM(l.quantity), SUM(l.linePrice), "
                       "COUNT(*) FROM tblTransaction t JOIN tblLineItem l "
                       "ON l.transactionID = t.transactionID "
                       "WHERE t.transactionDate >= ? AND t.transactionDate < ? "
                       "GROUP BY l.isTable, l.itemID"),
        {period.storedFrom(), period.storedTo()});
    while (q.next()) {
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
        const auto item = onFile.constFind(key);
        SoldAmount row;
        row.itemID = code;
        row.name = item == onFile.constEnd() || item->description.isEmpty() ? code
                                                                             : item->description;
        row.group = item == onFile.constEnd() || item->group.trimmed().isEmpty() ? kNoGroup
                                                                                 : item->group;
        row.quantity = q.value(2).toDouble();
        row.amount = amount;
        // Codes that differ in letter case only are one item on file.
        if (const auto seen = itemRow.constFind(key); seen != itemRow.constEnd()) {
            report.items[*seen].quantity += row.quantity;
            report.items[*seen].amount += row.amount;
        } else {
            itemRow.insert(key, static_cast<int>(report.items.size()));
            report.items.append(row);
        }
    }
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
    bestFirst(report.items);
    bestFirst(report.groups);
    return report;
}
