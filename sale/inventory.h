#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

class Database;
struct AuditStamp;

// Each change of an item below is one transaction with its audit trail row, which names the
// item and its price and stock before and after.

// The seven item fields, one per tblItem column in column order (code, description, group,
// unit cost, items per unit, price, stock). A negative stock means the stock is not tracked.
constexpr int kItemFieldCount = 7;
using ItemEntry = std::array<QString, kItemFieldCount>;

// Adds an item: column k takes the text of field k, converted by the column. Throws DbError,
// storing nothing, when a text does not fit its column or the code is already on file.
void addItem(Database& db, const AuditStamp& stamp, const ItemEntry& entry);

// The item whose code equals code exactly as given (letter case aside, no trimming), every
// column as text. Nothing when none has it. Throws DbError when the row cannot be shown.
std::optional<ItemEntry> findItem(Database& db, const QString& code);

// Overwrites columns 1 to 6 of the item from fields 1 to 6. False when no item has the code.
// Throws DbError, changing nothing, when a text does not fit its column. Audited when the
// price or the stock changes.
bool applyItemChanges(Database& db, const AuditStamp& stamp, const QString& code,
                      const ItemEntry& entry);

// False when no item has the code.
bool removeItem(Database& db, const AuditStamp& stamp, const QString& code);

// The amount typed into the stock input box: a whole number in -32768..32767 with blanks
// around it allowed. Nothing for an empty answer (Cancel) or anything else.
std::optional<qint16> readStockAmount(const QString& answer);

// Adds delta to the item's stock and returns the new stock; nothing when no item has the
// code. Throws DbError, changing nothing, when the new stock does not fit the column.
std::optional<qint16> adjustStock(Database& db, const AuditStamp& stamp, const QString& code,
                                  qint16 delta);

// The search list: every item's description in description order, or the single line
// "No items in table".
QStringList inventorySearchLines(Database& db);
