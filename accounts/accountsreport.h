#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"
#include "reports/reporttable.h"

class Database;

// Every account the hall holds money for, is owed by, or gives credit to, at one moment.
struct AccountLine
{
    QString memberID;
    QString name; // empty for a member no longer on file: his entries still count
    Currency balance;
    Currency creditLimit;
    qint64 unusedSeconds = 0; // hours of his packages not used and not expired
    Currency heldInPackages;  // the money those hours hold
};

struct AccountsReport
{
    QList<AccountLine> lines; // by name, then number
    Currency giftCards;       // what the gift cards sold still hold: money held besides
    // What the hall holds for its members (the balances above 0 and the money of unused
    // package hours) and is owed by them (the balances below 0).
    Currency held() const;
    Currency owed() const;
};

// The balances and unused package hours as the entries before `storedTo` make them
// ("YYYY-MM-DD HH:MM:SS"), with the credit limits as they stand; only accounts with a balance,
// a credit or unused hours; and what the gift cards held then. Throws DbError.
AccountsReport accountsReport(Database& db, const QString& storedTo);

ReportTable accountsReportTable(const AccountsReport& report);
