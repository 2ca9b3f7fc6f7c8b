#pragma once

#include <QString>

#include "data/currency.h"
#include "till/tillcount.h"

class Clock;
class Database;

// What the count-down hands over when the operator confirms the count.
struct TillCount
{
    QString tillNumber;          // as typed on the count-down screen
    DenominationCounts counts{};
    Currency startingCash;       // the till's float when the count began
    Currency cashCounted;
    Currency checksCounted;
    Currency creditCounted;
};

// Stores the closed-till record and sets the till's running totals to 0, as one
// transaction: both land or neither does, so a failure can neither lose the count nor leave
// the till to be counted twice; the audit trail's row goes with them. The till's totals are
// read at this moment. Returns the
// record's report number. Throws DbError (nothing changed).
qint32 closeTill(Database& db, const Clock& clock, const TillCount& count);
