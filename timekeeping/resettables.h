#pragma once

class Database;

// Clears every table at once, settling nothing: every player of every table is removed
// with his table time, every table's counts go to 0 and its alarm is disarmed, and the
// orders left open for the removed players go with them, so that no later player given
// the same table and number is charged for them. One transaction.
void resetTables(Database& db);
