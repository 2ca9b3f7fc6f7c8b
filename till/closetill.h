#pragma once

#include <optional>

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
    // The till's row as the screen's figures and results show it. When it is given, the
    // count is stored only while the till still holds exactly these totals.
    std::optional<TillRow> shown;
};

struct TillClosing
{
    enum class Outcome {
        Closed,
        InUse,        // the till is the workstation's own now; nothing stored
        TotalsChanged // the till's totals are no longer those shown; nothing stored
    };
    Outcome outcome = Outcome::Closed;
    qint32 recordNumber = 0;     // Closed: the record's report number
    QString message;             // InUse: the count-down's "in use" text
    std::optional<TillRow> till; // TotalsChanged: the till as it stands now
};

// Stores the closed-till record and sets the till's running totals to 0, as one
// transaction: both land or neither does, so a failure can neither lose the count nor leave
// the till to be counted twice; the audit trail's row goes with them. The till's totals are
// read at this moment, inside the transaction: a till that has become the workstation's
// assigned till is refused (a sale could go into it after the count), and so is one whose
// totals are no longer those the count was shown against. Throws DbError (nothing changed).
TillClosing closeTill(Database& db, const Clock& clock, const TillCount& count,
                     const QString& assignedTill);
