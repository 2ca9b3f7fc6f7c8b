#pragma once

#include <QString>

class Database;

// Statements of the rules whose text must differ between the file and the shared server
// (functions SQLite and PostgreSQL spell differently). Each keeps the same bound values in
// the same order on both engines.

// The accrual for many groups at once. Values: now (the start of a restarted interval), then
// a JSON array of [tableNo, timeActive or null, the interval's price in ten-thousandths,
// restart 0/1, playerNo or 0 for all]; every active player of the table whose timeActive
// equals the group's is billed what the price exceeds his intervalBilled (see
// timekeeping/pricing.cpp).
QString accrualStatement(const Database& db);

// The same accrual in the players' open charge steps, run just before it. Values: now (the
// step's end so far), then the same JSON array with [5] the interval's seconds, [6] the
// head-count and [7] the hourly share in ten-thousandths: the step that began with the
// player's running interval (his last step) grows by what his cost grows by.
QString stepAccrualStatement(const Database& db);
