#pragma once

#include <optional>

#include "core/handoff.h"

class Database;

// The whole table: the sum of every player's playerTableCost as stored, active and paused
// alike. Open orders are not part of it; the sale brings them in itself.
HandOff wholeTableHandOff(Database& db, int tableNo);
// One player's playerTableCost as stored; none when he is not on file.
std::optional<HandOff> playerHandOff(Database& db, int tableNo, int playerNo);
