/*
 * Reads and changes the lines of a sale not yet completed, kept in tblOpenOrders under the sale's
 * number in lineItemID. A line is table time, a plain item, or an item brought in from a player's
 * tab, which still carries its table and player. That difference decides how a line may go: table
 * time cannot be removed singly, and removing a tab line also lowers what the player owes.
 * Removing a line and abandoning a sale leave an audit row in the same transaction as the
 * deletion; adding lines and the plain delete do not.
 */
#include "sale/bag.h"

#include <QSqlQuery>
#include <QStringList>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/transaction.h"
#include "ui/moneytext.h"

namespace {

qlonglong stored(Currency c)
{
    return static_cast<qlonglong>(c.units());
}

// "COKE x 2 $3.00", or for a line brought in from a tab "COKE x 2 $3.00 (open order of
// table 3 player 1)".
QString lineText(const PendingLine& line)
{
    QString text = QStringLiteral("%1 x %2 %3")
                       .arg(line.itemID.trimmed(), QString::number(line.quantity),
                            moneyText(line.linePrice));
    if (line.table > 0)
        text += QStringLiteral(" (open order of table %1 player %2)")
                    .arg(line.table)
                    .arg(line.player);
    return text;
}

} // namespace

// The order by recordNumber is what gives a line its index, so removeBagLine, which reads the
// lines again, finds the line the caller means as long as the lines have not changed in between.
QList<PendingLine> pendingLines(Database& db, qint32 purchaseID)
{
    QList<PendingLine> lines;
    QSqlQuery q = db.read(QStringLiteral("SELECT recordNumber, itemID, quantity, linePrice, "
                                         "isTable, \"table\", player FROM tblOpenOrders "
                                         "WHERE lineItemID = ? ORDER BY recordNumber"),
                          {purchaseID});
    while (q.next()) {
        PendingLine line;
        line.recordNumber = q.value(0).toLongLong();
        line.itemID = q.value(1).toString();
        line.quantity = q.value(2).toDouble();
        line.linePrice = Currency::fromUnits(q.value(3).toLongLong());
        line.isTable = q.value(4).toLongLong() != 0;
        line.table = static_cast<qint16>(q.value(5).toInt());
        line.player = static_cast<qint16>(q.value(6).toInt());
        lines << line;
    }
    return lines;
}

// The multiplication is done on the raw units, such as 15000 units times 2 giving 30000, and
// yields nothing when the product does not fit in 64 bits, so a huge quantity cannot wrap round
// into a wrong price.
std::optional<Currency> linePriceFor(Currency price, qint64 quantity)
{
    std::int64_t units = 0;
    if (__builtin_mul_overflow(price.units(), quantity, &units))
        return std::nullopt;
    return Currency::fromUnits(units);
}

// Opens no transaction and takes linePrice as given, without checking it against the quantity. The
// line is stored as an item, not table time.
void addItemLine(Database& db, qint32 purchaseID, const QString& itemID, double quantity,
                 Currency linePrice)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable) VALUES (?, ?, ?, ?, 0)"),
             {purchaseID, itemID, quantity, stored(linePrice)});
}

RemovedLine removeBagLine(Database& db, const Clock& clock, qint32 purchaseID, int index)
{
    RemovedLine result;
    const QList<PendingLine> lines = pendingLines(db, purchaseID);
    // An index outside the list changes nothing and returns the result as it was constructed.
    if (index < 0 || index >= lines.size())
        return result;
    const PendingLine& line = lines[index];
    // Table time is refused before the transaction starts, so nothing is written for it.
    if (line.isTable) {
        result.outcome = RemovedLine::Outcome::TableTime;
        return result;
    }
    Transaction t(db);
    // A tab line is also counted in the player's openOrderCost, which must fall with it: a player
    // with 12.00 open who loses a 3.00 line is left with 9.00. The commit covers both changes, so
    // the total and the lines cannot part.
    if (line.table != 0) {
        db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = openOrderCost - ? "
                                "WHERE tableNo = ? AND playerNo = ?"),
                 {stored(line.linePrice), line.table, line.player});
    }
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE recordNumber = ?"),
             {line.recordNumber});
    appendAudit(db, clock.now(), AuditAction::saleLineRemoved,
                QStringLiteral("Sale %1: %2").arg(purchaseID).arg(lineText(line)));
    t.commit();
    result.outcome = RemovedLine::Outcome::Removed;
    result.linePrice = line.linePrice;
    return result;
}

void abandonPendingLines(Database& db, const Clock& clock, qint32 purchaseID)
{
    const QList<PendingLine> lines = pendingLines(db, purchaseID);
    Transaction t(db);
    // An empty sale leaves no audit row, though the delete below still runs.
    if (!lines.isEmpty()) {
        Currency total;
        QStringList texts;
        for (const PendingLine& line : lines) {
            total += line.linePrice;
            texts << lineText(line);
        }
        // Gives text like "Sale 12, 2 lines worth $4.50: COKE x 2 $3.00; CHIPS x 1 $1.50". The
        // total and the lines go in through one arg call, so a percent sign with a digit in an
        // item code is not taken for a placeholder.
        appendAudit(db, clock.now(), AuditAction::saleAbandoned,
                    QStringLiteral("Sale %1, %2 %3 worth %4: %5")
                        .arg(purchaseID)
                        .arg(lines.size())
                        .arg(lines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                        .arg(moneyText(total), texts.join(QStringLiteral("; "))));
    }
    // Lines with a table above 0 stay in tblOpenOrders, although the audit text and its total
    // include them.
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE lineItemID = ? "
                            "AND \"table\" <= 0"),
             {purchaseID});
    t.commit();
}

// Unlike abandonPendingLines, this takes tab lines too and writes no audit row; it leaves
// openOrderCost as it is.
void deletePendingLines(Database& db, qint32 purchaseID)
{
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE lineItemID = ?"), {purchaseID});
}
