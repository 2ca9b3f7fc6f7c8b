#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "data/currency.h"

class Database;

// The item facts the sale needs.
struct SaleItem
{
    QString itemID; // as stored
    QString description;
    Currency price;
    int quantityInStock = 0;
};

// The item a typed product code names: blanks around the code and around the stored code
// are ignored, letter case too; a code that is no item's names the item with that barcode.
// Empty or blank codes find nothing.
std::optional<SaleItem> findItemByCode(Database& db, const QString& code);
// The item stored under exactly this code (letter case ignored, no trimming).
std::optional<SaleItem> findItemByStoredID(Database& db, const QString& itemID);

// How many of the item (its itemID as stored) the sale's pending lines already hold.
// Throws DbError.
qint64 quantityInSale(Database& db, qint32 purchaseID, const QString& itemID);

// The question a quantity above the item's stock asks before it is sold: "Only 50 in stock.
// Sell 4006? (Y/N)", saying how many of them the sale already holds when it holds some.
// None when the stock is not tracked (0 or less) or what is left of it covers the quantity.
std::optional<QString> overStockQuestion(int inStock, qint64 inThisSale, qint64 quantity);

// The sale screen's reference list: "description (code)" in description order, or the one
// line "No items in table".
QStringList itemReferenceLines(Database& db);
