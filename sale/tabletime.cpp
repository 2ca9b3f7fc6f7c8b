/*
 * Opens a sale of table time in tblOpenOrders and words its lines. bringInTableTime inserts a row
 * for the time itself, then marks the waiting open orders with the same purchaseID, all in one
 * transaction, and returns the texts and sub-total for the bag.
 */
#include "sale/tabletime.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/transaction.h"
#include "sale/items.h"
#include "tabletime/tablehold.h"

QString tableTimeDescription(qint16 table, qint16 player, bool minimumCharge)
{
    const QString minimum = minimumCharge ? QStringLiteral(" (minimum charge)") : QString();
    if (player > 0)
        return QStringLiteral("Table %1 Player %2 Table Time").arg(table).arg(player) + minimum;
    return QStringLiteral("Table %1 Table Time").arg(table) + minimum;
}

BroughtIn bringInTableTime(Database& db, qint32 purchaseID, const QString& till, qint16 table,
                           qint16 player, Currency cost, bool minimumCharge)
{
    BroughtIn result;
    result.description = tableTimeDescription(table, player, minimumCharge);
    result.subTotal = cost;

    Transaction t(db);
    // A sale of the same time posting at another desk ends first (and takes the tab with it),
    // or waits and then finds the tab here.
    holdTables(db, {table});
    // The description serves as the itemID, as table time has no item of its own. No "table" value
    // is given, the column the query below matches on.
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, till, workstation) VALUES (?, ?, 1, ?, 1, ?, ?)"),
             {purchaseID, result.description, QVariant::fromValue(cost), till,
              db.workstation()});

    QString sql = QStringLiteral("SELECT recordNumber, itemID, quantity, linePrice "
                                 "FROM tblOpenOrders WHERE \"table\" = ?");
    QVariantList values{table};
    if (player != 0) {
        sql += QStringLiteral(" AND player = ?");
        values << player;
    }
    sql += QStringLiteral(" ORDER BY recordNumber");
    // Row numbers and lines are collected first, at matching indexes, and the block ends the query
    // before the updates change the same table.
    QList<qint64> taken;
    {
        QSqlQuery q = db.read(sql, values);
        while (q.next()) {
            taken << q.value(0).toLongLong();
            OpenOrderLine line;
            line.description = q.value(1).toString();
            line.quantity = q.value(2).toDouble();
            line.linePrice = Currency::fromUnits(q.value(3).toLongLong());
            result.openOrders << line;
        }
    }
    for (int i = 0; i < taken.size(); ++i) {
        OpenOrderLine& line = result.openOrders[i];
        // Until here description holds the stored itemID; it stays as it is when no item is found.
        if (const auto item = findItemByStoredID(db, line.description))
            line.description = item->description;
        result.subTotal += line.linePrice;
        db.write(QStringLiteral("UPDATE tblOpenOrders SET lineItemID = ?, till = ?, "
                                "workstation = ? WHERE recordNumber = ?"),
                 {purchaseID, till, db.workstation(), taken[i]});
    }
    t.commit();
    return result;
}

QString openOrderBagText(const OpenOrderLine& line, const QString& priceText)
{
    // QString::number drops trailing zeros, so 2.0 shows as 2 and 1.5 as 1.5.
    return line.description + QStringLiteral(" x ") + QString::number(line.quantity)
           + QStringLiteral(" = ") + priceText;
}
