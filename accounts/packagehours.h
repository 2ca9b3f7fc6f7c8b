#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include "data/currency.h"
#include "tabletime/chargehistory.h"

class Database;

// The hours a member bought in packages and what his table time takes of them.
//
// Each package sold is a "package" entry of his ledger holding its seconds and its price as
// money held for him (no tax on it, not revenue). His table time is covered from his packages
// before it is priced: second by second from the start of his play, each from the package that
// expires soonest among those with hours left and not yet expired at that second, so a package
// never covers a second past its expiry. Once no package can cover a second none can cover a
// later one, so what is covered is always the first part of his time and only the rest is
// priced. Each package drawn on gets a "package use" entry: the seconds it gave and, as
// revenue, its share of the money it still holds (held x seconds used / seconds left, so the
// last second used takes the last cent). Hours past their expiry are written off by an
// "expiry" entry with the seconds and the money the package still held. Every entry is
// written inside the transaction of the sale (or refund) it belongs to.

// How a posted sale's history names a stretch a package covered (the package's name beside it).
inline const QString kPackageHoursReason = QStringLiteral("Package hours");

// One package a member holds, as his entries make it.
struct HeldPackage
{
    qint64 entryID = 0; // its "package" entry
    QString memberID;
    QString name;
    QDateTime soldAt;
    QDateTime expires; // invalid: never
    qint64 seconds = 0; // bought
    Currency price;
    qint64 secondsLeft = 0;
    Currency heldLeft;
    bool expiredAt(const QDateTime& at) const { return expires.isValid() && expires <= at; }
};

// The member's packages with hours left (expired ones not yet written off among them), in the
// order they are drawn on: soonest expiry first, those that never expire last, then the oldest.
// Throws DbError.
QList<HeldPackage> heldPackages(Database& db, const QString& memberID);
// Unused hours and the money they hold per member (by number in capitals), as the entries
// before `storedTo` make them, leaving out hours expired by then. Throws DbError.
struct UnusedHours
{
    qint64 seconds = 0;
    Currency held;
};
QMap<QString, UnusedHours> unusedHoursByMember(Database& db, const QString& storedTo);

// One stretch of played time a package covered: a part of one step of the charge history.
struct CoveredPart
{
    int step = 0; // its index among the steps covered
    qint64 packageEntry = 0;
    QString packageName;
    QDateTime from;
    QDateTime to;
    qint64 seconds = 0;
    Currency value; // what the stretch's seconds were priced at in the step
};

struct TimeCover
{
    QList<CoveredPart> parts; // in time order
    qint64 coveredSeconds = 0;
    qint64 pricedSeconds = 0;
    Currency coveredValue;
    bool isEmpty() const { return parts.isEmpty(); }
    // The seconds taken of each package, by its entry.
    QMap<qint64, qint64> secondsByPackage() const;
    bool operator==(const TimeCover&) const = default;
};

// Covers the steps (one player's charge history, oldest first) from the packages in their
// drawing order; each package's secondsLeft is lowered by what it gave, so a second player of
// the same member draws on what the first left. A covered stretch is valued at its share of
// its step's amount (worked out from the step's start, so a step covered whole is its amount
// to the ten-thousandth). A step with no start (a file of long ago) is not covered.
TimeCover coverTime(const QList<ChargeStep>& steps, QList<HeldPackage>& packages);

// The packages' cover of the table time of players of one table sold at `at`, each player
// with his table time then (his charge history as it stood at that moment, chargeHistoryAsSold):
// players with a member number draw on that member's packages, in player order. Throws
// DbError.
struct TableTimeCover
{
    QMap<int, TimeCover> byPlayer;    // only players some hours covered
    QMap<int, QString> memberOf;      // the member number of each of them
    QMap<QString, QList<HeldPackage>> packages; // by member number, as the cover left them
    QMap<int, QList<ChargeStep>> steps;         // each covered player's steps as sold
};
TableTimeCover coverTableTime(Database& db, int tableNo,
                              const QList<std::pair<int, Currency>>& players,
                              const QDateTime& at);

// The "package use" entries of a cover for the member, sale transactionID, at `at`; the
// packages' heldLeft are lowered by the revenue each use takes. Inside the caller's
// transaction. Throws DbError.
void writePackageUse(Database& db, const QString& memberID, const TimeCover& cover,
                     QList<HeldPackage>& packages, const QDateTime& at, qint64 transactionID,
                     const QString& till);

// Writes off the hours of the member's packages expired by `at` (every member's when
// memberID is empty): one "expiry" entry each. Inside a transaction of its own unless the
// caller has one. Returns how many packages it wrote off. Throws DbError.
int writeOffExpiredPackages(Database& db, const QDateTime& at,
                            const QString& memberID = QString());

// A refund that pays back the table time of sale transactionID gives the hours its packages
// covered back to them: a "refund" entry for each of its "package use" entries, with its
// seconds and its revenue held again, under the refund's number. A package expired since
// is written off again at once. Nothing when the sale used no package hours or they were
// given back already. Inside the caller's transaction. Throws DbError.
void givePackageHoursBack(Database& db, qint64 transactionID, qint64 refundID,
                          const QDateTime& at, const QString& reason, const QString& employeeID,
                          const QString& till);

// The money of the packages from..to (stored moments, to excluded): what was paid for hours
// (held for the members, untaxed), what their use made revenue (at each package's price per
// hour; less what refunds gave back), and what their expiry wrote off. Throws DbError.
struct PackageMoney
{
    Currency sold;
    Currency used;
    Currency expired;
    qint64 secondsUsed = 0;
};
PackageMoney packageMoney(Database& db, const QString& storedFrom, const QString& storedTo);

// What a sale's receipt says of each package its table time drew on.
struct PackageUseLine
{
    QString name;
    qint64 used = 0;
    qint64 left = 0; // after this sale
    QDateTime expires;
};
QList<PackageUseLine> packageUsesOfSale(Database& db, qint64 transactionID);

// "valid until 03/31/2027" (the last day the hours cover), or "never expires".
QString packageValidText(const QDateTime& expires);
// "Ten Hours: 1:30 h used, 8:30 h left, valid until 03/31/2027"
QString packageUseText(const PackageUseLine& use);
// "Ten Hours: 8:30 h of 10:00 h left, valid until 03/31/2027"
QString heldPackageText(const HeldPackage& p);
