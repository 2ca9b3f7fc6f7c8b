#pragma once

#include <optional>

#include <QString>

#include "data/currency.h"
#include "till/tillcount.h"

class Clock;
class Database;

struct TillClosing
{
    enum class Outcome {
        Closed,
        InUse,        // the till is assigned or has a sale in progress now; nothing stored
        TotalsChanged // the till's totals are no longer those shown; nothing stored
    };
    Outcome outcome = Outcome::Closed;
    qint32 recordNumber = 0;     // Closed: the record's report number
    qint32 zNumber = 0;          // Closed: its number in the sequence of day closes
    QString message;             // InUse: the count-down's "in use" text
    std::optional<TillRow> till; // TotalsChanged: the till as it stands now
};

// Stores the closed-till record and sets the till's running totals to 0, as one
// transaction: both land or neither does, so a failure can neither lose the count nor leave
// the till to be counted twice; the audit trail's row goes with them. The till's totals are
// read at this moment, inside the transaction: a till that has become assigned to a
// workstation or has a sale in progress (tillInUseProblem) is refused, since a sale could go
// into it after the count, and so is one whose totals are no longer those the count was
// shown against. The record takes the next number of the one sequence of day closes (its Z
// number): a close that is not stored takes none, so the numbers have no gap, and two desks
// closing at once take theirs one after the other. Throws DbError (nothing changed).
TillClosing closeTill(Database& db, const Clock& clock, const TillCount& count);
