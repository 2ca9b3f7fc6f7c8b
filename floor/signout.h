#pragma once

#include <optional>

#include <QDateTime>

#include "core/handoff.h"

class Database;

// Both hand-offs first bring the table's running intervals up to now (the moment of the
// key), so the last part of a minute is sold too.
// The whole table: the sum of every player's playerTableCost, active and paused alike. Open
// orders are not part of it; the sale brings them in itself.
HandOff wholeTableHandOff(Database& db, const QDateTime& now, int tableNo);
// One player's playerTableCost; none when he is not on file.
// When the hall applies the minimum charge (tblSettings.applyMinimumCharge), a player whose
// table time is below his table's minChargePerPlayer is handed over at the minimum: the
// difference is in minimumCharge and tableCost, never in his stored cost.
// In both, a player signed in with a member number has his time covered from that member's
// packages of hours first (accounts/packagehours.h): only the rest is in tableCost, and the
// minimum charge applies to that rest alone.
std::optional<HandOff> playerHandOff(Database& db, const QDateTime& now, int tableNo,
                                     int playerNo);

// Which players a sale of this time (player 0: the whole table) is of: each one's number and
// time in, so a player sold, moved or signed out since, or one who joined, changes it. Empty
// when none is there.
QString soldPlayersKey(Database& db, int tableNo, int playerNo);

// The sold table time leaves the floor: the player (or, for player 0 or a table's only
// player, the whole table with its alarm) is signed out, the others' running intervals
// ending at now when an active player goes. Runs inside the posting's transaction. False
// when the table or the player is no longer on file and nothing changed. Throws DbError.
bool signOutTableTime(Database& db, const QDateTime& now, int tableNo, int playerNo);

// What the minimum charge adds to a player of the table with this cost: 0 when the hall
// does not apply it or he has reached it. Throws DbError.
Currency minimumChargeTopUp(Database& db, int tableNo, Currency playerCost);
