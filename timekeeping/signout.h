#pragma once

#include <optional>

#include "data/currency.h"

class Database;
struct Globals;

// Table time handed to the sale screen: the sale reads these and sets them back to 0.
struct HandOff
{
    qint16 tableNo = 0;
    qint16 playerNo = 0; // 0 = the whole table
    Currency tableCost;
};

// The whole table: the sum of every player's playerTableCost as stored, active and paused
// alike. Open orders are not part of it; the sale brings them in itself.
HandOff wholeTableHandOff(Database& db, int tableNo);
// One player's playerTableCost as stored; none when he is not on file.
std::optional<HandOff> playerHandOff(Database& db, int tableNo, int playerNo);

// saleTableNo, salePlayerNo and saleTableCost.
void setHandOff(Globals& globals, const HandOff& handOff);
