#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"

class Database;
struct AuditStamp;

// A package of hours the hall sells to its members ("Ten Hours": ten hours for the price of
// eight, valid 90 days), as the settings screen keeps the list in tblPackage. A package sold
// becomes an entry of the member's ledger that holds its hours and its price; the definition
// may change or go afterwards without touching what was sold.
struct HoursPackage
{
    qint64 packageID = 0; // 0: not stored yet
    QString name;
    qint64 seconds = 0; // the hours it holds, in seconds (whole minutes)
    Currency price;
    int daysValid = 0; // 0: the hours never expire
    bool operator==(const HoursPackage&) const = default;
};

constexpr int kMaxPackageDays = 3650;
constexpr qint64 kMaxPackageSeconds = 1000LL * 3600;

// The list as stored, by name. Throws DbError.
QList<HoursPackage> readPackages(Database& db);
std::optional<HoursPackage> packageNamed(const QList<HoursPackage>& list, const QString& name);
// The package with that number as stored; nothing when it is no longer on the list.
std::optional<HoursPackage> packageByID(Database& db, qint64 packageID);

// The package as the settings screen has it typed: the hours ("10", "2.5", "1:30"), the
// price and the days valid. Empty problem: it may be stored.
struct TypedPackage
{
    HoursPackage package;
    QString problem;
};
TypedPackage readTypedPackage(const QString& name, const QString& hours, const QString& price,
                              const QString& days);
// Why the package cannot stand in the list `all` (which holds it); empty when it can.
QString packageProblem(const HoursPackage& p, const QList<HoursPackage>& all);
// Replaces the stored list with this one as one transaction with one audit row; a list that
// did not change writes nothing. Throws DbError and std::invalid_argument for a package that
// packageProblem refuses.
void storePackages(Database& db, const AuditStamp& stamp, const QList<HoursPackage>& list);

// "10:00 h", "1:30 h": hours and minutes of so many seconds, to the nearest minute.
QString packageHoursText(qint64 seconds);
// "Ten Hours: 10:00 h for $80.00, valid 90 days"
QString packageCaption(const HoursPackage& p);

// The moment hours sold at `soldAt` for so many days stop covering play: the midnight that
// ends the last of those days, the day of the sale counted. Invalid for 0 days (no expiry).
QDateTime packageExpiry(const QDateTime& soldAt, int daysValid);
