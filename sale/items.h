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

// The sale screen's reference list: "description (code)" in description order, or the one
// line "No items in table".
QStringList itemReferenceLines(Database& db);
