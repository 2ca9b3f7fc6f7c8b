#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "data/audit.h"
#include "data/currency.h"

class Database;

// A member's account is the list of its entries in tblAccountEntry: each one a change of the
// balance with what caused it (a sale, a refund, a correction), who and where. Nothing
// stored is ever changed or removed (the file refuses it); the balance is always the sum of
// the entries, and a correction is an entry of its own. The balance may go below 0 down to
// the member's credit limit (0 unless set: the account is prepaid only).
namespace AccountEntryKind {
inline const QString topUp = QStringLiteral("top-up");     // money paid in at the sale
inline const QString charge = QStringLiteral("charge");    // the Account tender of a sale
inline const QString refund = QStringLiteral("refund");    // a sale paid so, paid back
inline const QString adjustment = QStringLiteral("adjustment");
inline const QString package = QStringLiteral("package");  // hours bought
inline const QString packageUse = QStringLiteral("package use");
inline const QString expiry = QStringLiteral("expiry");    // hours written off unused
} // namespace AccountEntryKind

struct AccountEntry
{
    qint64 entryID = 0;
    QString memberID;
    QDateTime at;
    QString kind;
    Currency amount; // what it adds to the balance (a charge is below 0)
    qint64 transactionID = 0; // the sale (or refund) that wrote it; 0: none
    QString reason;
    QString employeeID; // the employee authorized for it; '' for a sale
    QString till;
    QString workstation;
    // The entries of packages of hours (accounts/packagehours.h) leave the balance alone
    // (amount 0): they hold hours and the money paid for them apart. seconds is what the
    // entry adds to the package's hours, held what it adds to the money held for them (what
    // is used or written off leaves it as revenue); packageEntry names the package entry it
    // draws on (0 for that entry itself), and a package entry has the moment its hours expire
    // (invalid: never) and the package's name as its reason.
    qint64 seconds = 0;
    Currency held;
    qint64 packageEntry = 0;
    QDateTime expires;
};

// What the desk shows of an account before taking money from it or putting money on it.
struct AccountStanding
{
    QString memberID; // as stored
    QString name;     // "Jane Doe"
    QDate expiration; // invalid: none on file
    Currency balance;
    Currency creditLimit;

    // What may still be taken: the balance and the credit together.
    Currency available() const { return balance + creditLimit; }
    bool expiredOn(const QDate& day) const { return expiration.isValid() && expiration < day; }
    // "Jane Doe (ZM00001) · member until 12/31/2027 · balance $20.00 · available $20.00"
    QString text(const QDate& today) const;
};

// The member's standing as stored; nothing when no member has the number (letter case aside).
// Throws DbError.
std::optional<AccountStanding> accountStanding(Database& db, const QString& memberID);
// The same inside the caller's transaction, after holding the member's row: another desk's
// posting to the same account waits for this transaction, so the balance read is the one
// the entries written next start from.
std::optional<AccountStanding> holdAccount(Database& db, const QString& memberID);

// The sum of the member's entries.
Currency accountBalance(Database& db, const QString& memberID);

// Appends one entry, inside the caller's transaction. Throws DbError.
void appendAccountEntry(Database& db, const AccountEntry& entry);

// The member's entries from..to (to excluded; invalid bounds: open), oldest first, and the
// balance before the first of them.
struct AccountEntries
{
    Currency openingBalance;
    QList<AccountEntry> entries;
};
AccountEntries accountEntries(Database& db, const QString& memberID, const QDateTime& from,
                              const QDateTime& to);
// The entries a sale (or a refund) wrote, in the order written.
QList<AccountEntry> entriesOfSale(Database& db, qint64 transactionID);
// The member whose account paid the sale (its charge entry); empty when none did.
QString accountChargedBy(Database& db, qint64 transactionID);
// The sum of the entries of a kind written from..to (stored moments, to excluded).
Currency entriesTotal(Database& db, const QString& kind, const QString& storedFrom,
                      const QString& storedTo);
// The last `count` entries, newest first.
QList<AccountEntry> lastAccountEntries(Database& db, const QString& memberID, int count);

// "The account of Jane Doe (ZM00001) has $12.00 available; $15.00 cannot be taken from it."
QString overLimitText(const AccountStanding& standing, Currency amount);
QString memberNotOnFileText(const QString& memberID);

// A manager's correction of a balance, with its reason, in one transaction with its audit row.
// Refused (the reason, nothing stored): an empty reason, an amount of 0, a member not on
// file, an amount that would take the balance below the credit. Throws DbError.
QString adjustAccount(Database& db, const AuditStamp& stamp, const QString& memberID,
                      Currency amount, const QString& reason);
// The member's credit limit (0: prepaid only), audited. Refused: below 0, below what the
// member owes now, a member not on file. Throws DbError.
QString setCreditLimit(Database& db, const AuditStamp& stamp, const QString& memberID,
                       Currency limit);
