#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "accounts/ledger.h"
#include "ui/reportprinter.h"

class Database;

// A member's statement: his entries of a period, each with the balance after it, between the
// balance the period opens with and the one it closes with.
struct Statement
{
    AccountStanding standing; // as he stands now
    QDate first;
    QDate last;
    AccountEntries entries;
    Currency closingBalance() const;
};

// The entries of the days first..last (midnight to midnight). Nothing when no member has the
// number. Throws DbError.
std::optional<Statement> memberStatement(Database& db, const QString& memberID,
                                         const QDate& first, const QDate& last);

// The statement as printed: the business header, the member, the period, the opening balance,
// a line per entry (date and time, what it was, the sale, the amount, the balance after it),
// the closing balance and the credit limit.
QList<PrintLine> statementLines(const QString& businessHeader, const Statement& statement);

// "Top-up", "Charge", "Refund", "Adjustment", ... for an entry's kind, in the operator's
// language.
QString entryKindText(const QString& kind);
// One entry for a list: "01/04/2027 18:00  Top-up  sale 12  $50.00".
QString entryLine(const AccountEntry& entry);
