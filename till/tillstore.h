#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"

class Database;
struct AuditStamp;

// One till as the settings screen lists it.
struct TillEntry
{
    QString tillNumber;
    Currency startingCash;
    // Money taken since its last count-down: running totals (sales, money paid in or out)
    // not yet counted, or a sale posted to it after its last count.
    bool hasSales = false;
    QString workstation; // the workstation it is assigned to; empty when none
    bool operator==(const TillEntry&) const = default;
};

// Whether a till of that number is on file (letter case ignored, as the column does).
// Throws DbError.
bool tillOnFile(Database& db, const QString& tillNumber);

// Every till, in till-number order (letter case ignored), with the workstation each is
// assigned to. Throws DbError.
QList<TillEntry> listTills(Database& db);

// What is wrong with a till number typed for a new till, or empty text when it can be
// added: not empty (blanks around it do not count), not "-1", at most 5 characters, no
// quote or apostrophe (the count-down refuses those before any look-up, so such a till
// could never be counted), not the number of another till in any letter case, and not one
// that differs from another only in the case of a letter outside A-Z.
// Throws DbError.
QString newTillProblem(Database& db, const QString& typedNumber);

// The outcome of a change to the tills: empty text when it was stored, otherwise why it
// was refused (nothing changed). A stored change leaves its "Settings Changed" row in the
// audit trail, in the same transaction.
using TillChange = QString;

// Adds a till with its starting cash (the typed text of an amount, not negative; empty is
// 0). Throws DbError (nothing changed).
TillChange addTill(Database& db, const AuditStamp& stamp, const QString& typedNumber,
                   const QString& typedStartingCash);
// Changes a till's starting cash; refused while the till has sales since its last count,
// since the count compares the drawer with the float the sales were taken on, while a sale
// in progress will post into it, and while another workstation has it assigned (a sale can
// go into it there at any moment). The till assigned to this workstation may have its float
// changed before its first sale.
TillChange changeStartingCash(Database& db, const AuditStamp& stamp, const QString& tillNumber,
                              const QString& typedStartingCash);
// Removes a till; refused while it is assigned to a workstation (this one or another), while
// a sale in progress will post into it, or while it has sales since its last count.
TillChange removeTill(Database& db, const AuditStamp& stamp, const QString& tillNumber);
