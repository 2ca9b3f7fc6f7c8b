#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "data/currency.h"
#include "till/tillcount.h"

class Database;

// One row of tblClosedTill: a completed count-down.
struct ClosedTill
{
    qint32 recordNumber = 0;
    qint32 zNumber = 0;   // its number in the sequence of day closes
    QString tillNumber;
    DenominationCounts counts{};
    // The till's figures when it was closed, the cash with the float and what was paid in
    // or out.
    TenderAmounts totals;
    Currency startingCash;
    TenderAmounts counted;
    Currency paidIn;      // paid into the drawer and out of it since the count before
    Currency paidOut;
    Currency variance;    // counted total minus the till's total
    QDateTime dateClosed; // invalid when the row holds no date
};

// The closed-till record with that report number, or nothing. Throws DbError.
std::optional<ClosedTill> loadClosedTill(Database& db, qint32 recordNumber);
