#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"

class Database;
struct AuditStamp;

// Money put into a till or taken out of it that is no sale: change brought from the safe, a
// supplier paid from the drawer. Each is a row of its own with the amount, the reason, the
// employee who allowed it and the moment; the till keeps their sums since its last count-down
// beside its sales, so the count-down expects them in the drawer's cash.
enum class PaidKind { In, Out };

struct PaidEntry
{
    PaidKind kind = PaidKind::In;
    QString till;
    Currency amount; // above 0
    QString reason;
};

// The longest reason stored.
inline constexpr int kPaidReasonLength = 60;

// Why the typed amount is refused, or empty text: an amount above 0 in whole cents.
QString paidAmountProblem(const QString& typed);

// Stores the paid-in or paid-out, the till's sum and the audit row in one transaction: empty
// text when it was stored, otherwise why not (nothing changed): no reason, the till not on
// file, or a paid-out of more cash than the till should hold. stamp names the employee who
// allowed it. Throws DbError (nothing changed).
QString recordPaid(Database& db, const AuditStamp& stamp, const PaidEntry& entry);

// The paid-ins and paid-outs of a till since its last count-down, oldest first.
// Throws DbError.
struct PaidRow
{
    PaidKind kind = PaidKind::In;
    Currency amount;
    QString reason;
    QString empid;
    QString at; // as stored
};
QList<PaidRow> paidSinceLastCount(Database& db, const QString& till);
