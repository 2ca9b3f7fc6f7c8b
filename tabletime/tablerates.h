#pragma once

#include <array>
#include <optional>

#include <QString>

#include "data/currency.h"

class Database;
struct AuditStamp;

// One table's price list: the amounts at ordinals 1 to 10 of its tblPoolTableSettings row
// (the hourly rates for 1 to 9 players, then the minimum charge per player) and its colour.
struct TableRates
{
    static constexpr int kAmounts = 10;
    std::array<Currency, kAmounts> amounts{}; // amounts[i - 1] is the amount at ordinal i
    qint32 color = 0;                         // stored 0x00BBGGRR
};

// The rates of table tableNo, none when it has no settings row. Throws DbError.
std::optional<TableRates> loadTableRates(Database& db, int tableNo);
// Stores the rates into the table's row; false (nothing written) when the row is missing.
// A change of a rate or of the minimum charge leaves the audit trail's row, old and new
// amounts, in the same transaction. Throws DbError.
bool storeTableRates(Database& db, const AuditStamp& stamp, int tableNo,
                     const TableRates& rates);

// "1 player $8.00, 2 players $10.00, ..., minimum charge $0.00", for the audit trail.
QString ratesText(const TableRates& rates);

// An amount field's value as Save stores it: the number at the very start of the text,
// digits with an optional decimal point, kept to four decimals; 0 when the text does not
// start with one. It has no sign, so "-8" saved before the character check runs stores 0,
// never a negative rate; "7.5x" stores 7.5.
Currency amountFieldValue(const QString& text);


