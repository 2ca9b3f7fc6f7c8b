#pragma once

#include <QString>

#include "data/currency.h"

class Clock;
class Database;

// What Reset Tables would throw away at this moment: the tables and players signed in, the
// table time priced so far and the players' open orders.
struct ResetLoss
{
    int tables = 0;  // tables with a player, active or paused
    int players = 0;
    Currency tableTime;  // the players' playerTableCost as stored
    Currency openOrders; // the players' openOrderCost
    bool nothingSignedIn() const { return tables == 0 && players == 0; }
};

ResetLoss resetTablesLoss(Database& db);

// The question asked before anything is deleted, e.g. "Reset 3 tables with 9 players?
// $6.16 of table time and $12.40 of open orders will be lost."
QString resetTablesQuestion(const ResetLoss& loss);

// Clears every table at once, settling nothing: every player of every table is removed
// with his table time, every table's counts go to 0 and its alarm is disarmed, and the
// orders left open for the removed players go with them, so that no later player given
// the same table and number is charged for them. The audit trail records what was lost,
// table by table and line by line of the tabs, in the same transaction.
void resetTables(Database& db, const Clock& clock);
