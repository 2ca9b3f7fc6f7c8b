#include "sale/pendinglines.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/transaction.h"
#include "sale/ordertickets.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pendinglines)
};

// "COKE x 2 $3.00", or for a line brought in from a tab "COKE x 2 $3.00 (open order of
// table 3 player 1)".
QString lineText(const PendingLine& line)
{
    QString text = QStringLiteral("%1 x %2 %3")
                       .arg(line.itemID.trimmed(), QString::number(line.quantity),
                            moneyText(line.linePrice));
    if (line.table > 0)
        text += Texts::tr(" (open order of table %1 player %2)").arg(line.table).arg(line.player);
    return text;
}

// The part of a player's openOrderCost that one of his open lines carries: the cost in the
// proportion of the line's price to all his open lines' prices, to the cent (half away
// from zero). The tax a tab added comes off with its line.
Currency shareOfOpenOrderCost(Currency openOrderCost, Currency linePrice, Currency openLines)
{
    if (openLines.isZero())
        return Currency();
    return Currency::mulDiv(openOrderCost, linePrice.units(), openLines.units(),
                            Currency::Rounding::HalfAwayFromZero, Currency::Step::Cent);
}

} // namespace

QList<PendingLine> pendingLines(Database& db, qint32 purchaseID)
{
    QList<PendingLine> lines;
    QSqlQuery q = db.read(QStringLiteral("SELECT recordNumber, itemID, quantity, linePrice, "
                                         "isTable, \"table\", player, accountMember, "
                                         "giftCard FROM tblOpenOrders "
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
        line.accountMember = q.value(7).toString();
        line.giftCard = q.value(8).toLongLong() != 0;
        lines << line;
    }
    return lines;
}

Currency pendingSubTotal(Database& db, qint32 purchaseID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(linePrice), 0) FROM tblOpenOrders "
                                         "WHERE lineItemID = ? AND accountMember = '' "
                                         "AND giftCard = 0"),
                          {purchaseID});
    return q.next() ? Currency::fromUnits(q.value(0).toLongLong()) : Currency();
}

Currency pendingHeldTotal(Database& db, qint32 purchaseID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(linePrice), 0) FROM tblOpenOrders "
                                         "WHERE lineItemID = ? AND (accountMember <> '' "
                                         "OR giftCard <> 0)"),
                          {purchaseID});
    return q.next() ? Currency::fromUnits(q.value(0).toLongLong()) : Currency();
}

QString topUpCode(const QString& memberID)
{
    // Stored with the line, so written the same whatever language the desk speaks.
    return QStringLiteral("Top-up %1").arg(memberID);
}

void addTopUpLine(Database& db, qint32 purchaseID, const QString& memberID, Currency amount,
                  const QString& till)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, till, workstation, accountMember) "
                            "VALUES (?, ?, 1, ?, 0, ?, ?, ?)"),
             {purchaseID, topUpCode(memberID), QVariant::fromValue(amount), till,
              db.workstation(), memberID});
}

QString packageCode(const QString& memberID, const QString& packageName)
{
    // Stored with the line, so written the same whatever language the desk speaks.
    return QStringLiteral("%1 for %2").arg(packageName, memberID);
}

void addPackageLine(Database& db, qint32 purchaseID, const QString& memberID,
                    qint64 packageID, const QString& packageName, Currency price,
                    const QString& till)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, till, workstation, accountMember, packageID) "
                            "VALUES (?, ?, 1, ?, 0, ?, ?, ?, ?)"),
             {purchaseID, packageCode(memberID, packageName), QVariant::fromValue(price), till,
              db.workstation(), memberID, packageID});
}

QString giftCardCode()
{
    // Stored with the line, so written the same whatever language the desk speaks.
    return QStringLiteral("Gift card");
}

void addGiftCardLine(Database& db, qint32 purchaseID, Currency amount, const QString& till)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, till, workstation, giftCard) "
                            "VALUES (?, ?, 1, ?, 0, ?, ?, 1)"),
             {purchaseID, giftCardCode(), QVariant::fromValue(amount), till, db.workstation()});
}

std::optional<Currency> linePriceFor(Currency price, qint64 quantity)
{
    std::int64_t units = 0;
    if (__builtin_mul_overflow(price.units(), quantity, &units))
        return std::nullopt;
    return Currency::fromUnits(units);
}

void addItemLine(Database& db, qint32 purchaseID, const QString& itemID, double quantity,
                 Currency linePrice, const QString& till)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, till, workstation) VALUES (?, ?, ?, ?, 0, ?, ?)"),
             {purchaseID, itemID, quantity, QVariant::fromValue(linePrice), till,
              db.workstation()});
}

namespace {

void lowerOpenOrderCost(Database& db, const PendingLine& line)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT p.openOrderCost, "
                                         "(SELECT COALESCE(SUM(o.linePrice), 0) "
                                         "FROM tblOpenOrders o WHERE o.\"table\" = p.tableNo "
                                         "AND o.player = p.playerNo) FROM tblPlayer p "
                                         "WHERE p.tableNo = ? AND p.playerNo = ?"),
                          {line.table, line.player});
    if (!q.next())
        return;
    const Currency share = shareOfOpenOrderCost(Currency::fromUnits(q.value(0).toLongLong()),
                                                line.linePrice,
                                                Currency::fromUnits(q.value(1).toLongLong()));
    q.finish();
    db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = openOrderCost - ? "
                            "WHERE tableNo = ? AND playerNo = ?"),
             {QVariant::fromValue(share), line.table, line.player});
}

// A player with no open line left owes nothing for open orders, whatever rounding left.
void clearOpenOrderCostWithoutLines(Database& db, qint16 table, qint16 player)
{
    db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = 0 WHERE tableNo = ? "
                            "AND playerNo = ? AND NOT EXISTS (SELECT 1 FROM tblOpenOrders "
                            "WHERE \"table\" = ? AND player = ?)"),
             {table, player, table, player});
}

} // namespace

RemovedLine removeBagLine(Database& db, const Clock& clock, qint32 purchaseID, int index)
{
    RemovedLine result;
    const QList<PendingLine> lines = pendingLines(db, purchaseID);
    if (index < 0 || index >= lines.size())
        return result;
    const PendingLine& line = lines[index];
    if (line.isTable) {
        result.outcome = RemovedLine::Outcome::TableTime;
        return result;
    }
    Transaction t(db);
    if (line.table != 0)
        lowerOpenOrderCost(db, line);
    makeVoidTicket(db, clock.now(), line.recordNumber);
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE recordNumber = ?"),
             {line.recordNumber});
    if (line.table != 0)
        clearOpenOrderCostWithoutLines(db, line.table, line.player);
    appendAudit(db, clock.now(), AuditAction::saleLineRemoved,
                QStringLiteral("Sale %1: %2").arg(purchaseID).arg(lineText(line)));
    t.commit();
    result.outcome = RemovedLine::Outcome::Removed;
    result.linePrice = line.linePrice;
    result.heldForMember = line.held();
    return result;
}

namespace {

// Inside the caller's transaction: the purchase's own rows go, with their row in the audit
// trail ("Sale 12, 2 lines worth $3.00: ..."; how tells why, after the number); open orders
// brought in stay with their player and hold no till.
void dropPurchase(Database& db, const QDateTime& at, qint32 purchaseID,
                  const QList<PendingLine>& lines, const QString& how)
{
    if (!lines.isEmpty()) {
        Currency total;
        QStringList texts;
        for (const PendingLine& line : lines) {
            total += line.linePrice;
            texts << lineText(line);
        }
        appendAudit(db, at, AuditAction::saleAbandoned,
                    QStringLiteral("Sale %1%2, %3 %4 worth %5: %6")
                        .arg(purchaseID)
                        .arg(how)
                        .arg(lines.size())
                        .arg(lines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                        .arg(moneyText(total), texts.join(QStringLiteral("; "))));
    }
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE lineItemID = ? "
                            "AND \"table\" <= 0"),
             {purchaseID});
    db.write(QStringLiteral("UPDATE tblOpenOrders SET till = '', workstation = '' "
                            "WHERE lineItemID = ?"),
             {purchaseID});
}

} // namespace

void abandonPendingLines(Database& db, const Clock& clock, qint32 purchaseID)
{
    const QList<PendingLine> lines = pendingLines(db, purchaseID);
    Transaction t(db);
    dropPurchase(db, clock.now(), purchaseID, lines, QString());
    t.commit();
}

void abandonLeftoverSales(Database& db, const Clock& clock)
{
    // On the file only one copy of the program runs: at its start no sale is in progress
    // anywhere, whichever desk's name its lines carry (or none, from before the marks). On
    // the server, only this desk's own sales are known to be gone.
    QString sql = QStringLiteral("SELECT DISTINCT lineItemID FROM tblOpenOrders WHERE ");
    QVariantList values;
    if (db.engine() == Database::Engine::File) {
        sql += QStringLiteral("\"table\" <= 0 OR workstation <> ''");
    } else {
        sql += QStringLiteral("workstation = ?");
        values << db.workstation();
    }
    // Read first: a start on a file that cannot be written, or is damaged, must not try.
    QList<qint32> purchases;
    QSqlQuery q = db.read(sql + QStringLiteral(" ORDER BY lineItemID"), values);
    while (q.next())
        purchases << q.value(0).toInt();
    q.finish();
    if (purchases.isEmpty())
        return;
    Transaction t(db);
    const QDateTime at = clock.now();
    for (const qint32 purchaseID : std::as_const(purchases)) {
        QList<PendingLine> own = pendingLines(db, purchaseID);
        own.removeIf([](const PendingLine& line) { return line.table > 0; });
        dropPurchase(db, at, purchaseID, own,
                     QStringLiteral(" left unfinished when the program stopped"));
    }
    t.commit();
}

void deletePendingLines(Database& db, qint32 purchaseID)
{
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE lineItemID = ?"), {purchaseID});
}
