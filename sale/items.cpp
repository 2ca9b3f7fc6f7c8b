/*
 * Finds the item a sale line refers to and answers the stock questions around it. The three item
 * lookups share one row reader, so their SELECTs name the same four columns in the same order. A
 * typed code goes through up to three searches, from the cheapest to the broadest, and the first
 * match ends the search. The stock question itself reads nothing: the caller passes it the item's
 * stock and the quantity the sale already holds.
 */
#include "sale/items.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(items)
};

// Steps to the first row and reads it by column position: code, description, price in Currency
// units, stock. A SELECT with another column order would fill the wrong fields without an error.
std::optional<SaleItem> firstItem(QSqlQuery& q)
{
    if (!q.next())
        return std::nullopt;
    SaleItem item;
    item.itemID = q.value(0).toString();
    item.description = q.value(1).toString();
    item.price = Currency::fromUnits(q.value(2).toLongLong());
    item.quantityInStock = q.value(3).toInt();
    return item;
}

} // namespace

std::optional<SaleItem> findItemByCode(Database& db, const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The code as stored, through the unique index; only a code stored with blanks around
    // it needs the comparison that reads every item. lower() folds A-Z alone on both
    // engines, as the column's own case rule does.
    if (auto exact = findItemByStoredID(db, trimmed))
        return exact;
    QSqlQuery q = db.read(QStringLiteral("SELECT itemID, itemDescription, itemPrice, "
                                         "quantityInStock FROM tblItem "
                                         "WHERE lower(trim(itemID)) = lower(?) "
                                         "ORDER BY rowid LIMIT 1"),
                          {trimmed});
    if (auto byCode = firstItem(q))
        return byCode;
    // Ends the first SELECT before the next one is opened.
    q.finish();
    // Here only the typed text is trimmed: a barcode stored with blanks around it is not found. A
    // barcode whose item is gone finds nothing, because of the join.
    QSqlQuery barcode = db.read(QStringLiteral("SELECT i.itemID, i.itemDescription, i.itemPrice, "
                                               "i.quantityInStock FROM tblItemBarcode b "
                                               "JOIN tblItem i ON i.itemID = b.itemID "
                                               "WHERE b.barcode = ? LIMIT 1"),
                                {trimmed});
    return firstItem(barcode);
}

std::optional<SaleItem> findItemByStoredID(Database& db, const QString& itemID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT itemID, itemDescription, itemPrice, "
                                         "quantityInStock FROM tblItem WHERE itemID = ? "
                                         "ORDER BY rowid LIMIT 1"),
                          {itemID});
    return firstItem(q);
}

QStringList itemReferenceLines(Database& db)
{
    QStringList lines;
    QSqlQuery q = db.read(QStringLiteral("SELECT itemDescription, itemID FROM tblItem "
                                         "ORDER BY itemDescription, rowid"));
    // Items with the same description come in rowid order, so the list keeps its order from one
    // call to the next.
    while (q.next())
        lines << q.value(0).toString() + QStringLiteral(" (") + q.value(1).toString() + u')';
    if (lines.isEmpty())
        lines << Texts::tr("No items in table");
    return lines;
}

qint64 quantityInSale(Database& db, qint32 purchaseID, const QString& itemID)
{
    // SUM over no rows is NULL; COALESCE makes it 0, so an item not yet in the sale counts as
    // none.
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(quantity), 0) FROM tblOpenOrders "
                                         "WHERE lineItemID = ? AND isTable = 0 AND itemID = ?"),
                          {purchaseID, itemID});
    return q.next() ? q.value(0).toLongLong() : 0;
}

std::optional<QString> overStockQuestion(int inStock, qint64 inThisSale, qint64 quantity)
{
    // With 50 in stock and 10 in the sale, 40 more make 50 and pass without a question; 41 more
    // make 51 and ask.
    if (inStock <= 0 || inThisSale + quantity <= inStock)
        return std::nullopt;
    if (inThisSale <= 0)
        return QCoreApplication::translate("SaleItems", "Only %1 in stock. Sell %2? (Y/N)")
            .arg(inStock)
            .arg(quantity);
    return QCoreApplication::translate("SaleItems", "Only %1 in stock, %2 of them in this sale "
                                                    "already. Sell %3 more? (Y/N)")
        .arg(inStock)
        .arg(inThisSale)
        .arg(quantity);
}
