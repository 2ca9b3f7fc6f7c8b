#pragma once

#include <QString>

class Database;

// The minute's accrual of the running intervals that go on as they are, as one statement.
// Value: a JSON array of [tableNo, timeActive, the interval's price in ten-thousandths,
// playerNo or 0 for all]; every active player of the table whose timeActive equals the
// group's is billed what the price exceeds his intervalBilled, which becomes the price (never
// less than it was). See tabletime/pricing.cpp.
QString accrualStatement(const Database& db);
