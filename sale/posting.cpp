#include "sale/posting.h"

#include <QHash>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "sale/bag.h"
#include "sale/payment.h"
#include "till/tilllist.h"
#include "timekeeping/pricing.h"

namespace {

qlonglong stored(Currency c)
{
    return static_cast<qlonglong>(c.units());
}

struct LineToPost
{
    QString itemID;
    double quantity;
    qlonglong linePrice;
    bool isTable;
    qint64 itemRow; // 0: no item on file (the table-time line among them)
    QString description;
    int stock;
};

QList<LineToPost> linesOf(Database& db, qint32 purchaseID)
{
    QList<LineToPost> lines;
    QSqlQuery q = db.read(QStringLiteral("SELECT o.itemID, o.quantity, o.linePrice, "
                                         "o.isTable, i.rowid, i.itemDescription, i.quantityInStock "
                                         "FROM tblOpenOrders o LEFT JOIN tblItem i "
                                         "ON o.isTable = 0 AND i.itemID = o.itemID "
                                         "WHERE o.lineItemID = ? ORDER BY o.recordNumber"),
                          {purchaseID});
    while (q.next())
        lines.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toLongLong(),
                      q.value(3).toLongLong() != 0,
                      q.value(4).isNull() ? 0 : q.value(4).toLongLong(), q.value(5).toString(),
                      q.value(6).toInt()});
    return lines;
}

void postLines(Database& db, const QList<LineToPost>& lines, qint64 transactionID,
               PostedSale& result)
{
    // Stock as it stands after the earlier lines of this sale.
    QHash<qint64, int> stock;
    for (const LineToPost& line : lines) {
        if (line.itemRow != 0) {
            const int before = stock.value(line.itemRow, line.stock);
            // A stock of 0 or less is not tracked and stays as it is.
            if (before > 0) {
                const int left = static_cast<int>(before - line.quantity);
                stock.insert(line.itemRow, left);
                db.write(QStringLiteral("UPDATE tblItem SET quantityInStock = ? WHERE rowid = ?"),
                         {left, line.itemRow});
                if (left <= 0)
                    result.outOfStock << line.description;
            }
        }
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice, isTable) VALUES (?, ?, ?, ?, ?)"),
                 {transactionID, line.itemID, line.quantity, line.linePrice,
                  line.isTable ? 1 : 0});
    }
}

// Signs out the player or the whole table whose time was sold; false when the table (or
// the player) is no longer on file and nothing changed.
bool signOutTableTime(Database& db, const QDateTime& now, qint16 table, qint16 salePlayer)
{
    QSqlQuery tableRow = db.read(QStringLiteral("SELECT playersActive, playersInactive "
                                                "FROM tblPoolTable WHERE tableNo = ?"),
                                 {table});
    if (!tableRow.next())
        return false;
    const int active = tableRow.value(0).toInt();
    const int inactive = tableRow.value(1).toInt();
    tableRow.finish();

    // The only player of a table is sold as the whole table.
    if (active + inactive == 1)
        salePlayer = 0;

    if (salePlayer != 0) {
        QSqlQuery player = db.read(QStringLiteral("SELECT active FROM tblPlayer "
                                                  "WHERE tableNo = ? AND playerNo = ?"),
                                   {table, salePlayer});
        if (!player.next())
            return false;
        const bool wasActive = player.value(0).toLongLong() != 0;
        player.finish();
        // One fewer active: the others' running intervals end here at the old count.
        if (wasActive)
            closeRunningIntervals(db, table, now);
        db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = ? AND playerNo = ?"),
                 {table, salePlayer});
        db.write(wasActive ? QStringLiteral("UPDATE tblPoolTable SET playersActive = "
                                            "playersActive - 1 WHERE tableNo = ?")
                           : QStringLiteral("UPDATE tblPoolTable SET playersInactive = "
                                            "playersInactive - 1 WHERE tableNo = ?"),
                 {table});
        return true;
    }
    db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = ?"), {table});
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                            "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0 WHERE tableNo = ?"),
             {table});
    return true;
}

} // namespace

PostedSale postSale(Database& db, const Clock& clock, const SaleToPost& sale)
{
    PostedSale result;
    Transaction t(db);
    if (!tillOnFile(db, sale.till)) {
        result.outcome = PostedSale::Outcome::TillMissing;
        return result;
    }
    const QList<LineToPost> lines = linesOf(db, sale.purchaseID);
    if (lines.isEmpty()) {
        result.outcome = PostedSale::Outcome::NoLines;
        return result;
    }
    Currency subTotal;
    for (const LineToPost& line : lines)
        subTotal += Currency::fromUnits(line.linePrice);
    result.totalOnFile = saleTotalFor(subTotal, sale.taxRate);
    if (result.totalOnFile != sale.saleTotal) {
        result.outcome = PostedSale::Outcome::TotalChanged;
        return result;
    }
    const Currency change = sale.paidCash + sale.paidCheck + sale.paidCredit - sale.saleTotal;
    db.write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                            "amountPaidCash, amountPaidCheck, amountPaidCredit, \"Change\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {storedDateTime(clock.now()), sale.till, stored(sale.saleTotal),
              stored(sale.paidCash), stored(sale.paidCheck), stored(sale.paidCredit),
              stored(change)});
    result.transactionID = db.lastInsertRowId();

    // The cash drawer keeps the cash tendered less the change handed back.
    db.write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + ?, "
                            "currentCheck = currentCheck + ?, currentCredit = currentCredit + ? "
                            "WHERE empid = ?"),
             {stored(sale.paidCash - change), stored(sale.paidCheck), stored(sale.paidCredit),
              sale.till});

    postLines(db, lines, result.transactionID, result);
    if (sale.tableTimeIncluded
        && signOutTableTime(db, clock.now(), sale.saleTable, sale.salePlayer))
        result.tablesChanged << sale.saleTable;
    deletePendingLines(db, sale.purchaseID);
    t.commit();
    return result;
}
