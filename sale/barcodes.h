#pragma once

#include <QString>
#include <QStringList>

class Database;
struct AuditStamp;

// The barcodes an item is also found by, besides its code (tblItemBarcode). A barcode names
// one item and is never another item's code.

// Twelve digits (UPC-A) or thirteen (EAN-13) carry a check digit in their last place: the
// digit it should be, or -1 when the code is not of those forms (it is taken as it is).
int expectedCheckDigit(const QString& barcode);

// Adds a barcode, trimmed, to the item with exactly that code, with the audit trail's "Item
// Changed" row, as one transaction. Returns the refusal, storing nothing: an empty code, a
// wrong check digit, a code already another item's barcode or code; empty text when stored.
// Throws DbError (nothing stored).
QString addBarcode(Database& db, const AuditStamp& stamp, const QString& itemID,
                   const QString& barcode);
// Removes one of the item's barcodes, audited; false when the item has no such barcode.
bool removeBarcode(Database& db, const AuditStamp& stamp, const QString& itemID,
                   const QString& barcode);
// The item's barcodes in the order they were added.
QStringList barcodesOf(Database& db, const QString& itemID);
