#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;

// The audit trail: one row per sensitive action in tblAudit, which the file itself keeps
// append-only (its triggers refuse UPDATE and DELETE, so a hand edit fails too). Each row is
// written inside the action's own transaction: the action and its row land together or
// neither does. A row never holds a password or its hash.
namespace AuditAction {
inline const QString resetTables = QStringLiteral("Reset Tables");
inline const QString saleLineRemoved = QStringLiteral("Sale Line Removed");
inline const QString saleAbandoned = QStringLiteral("Sale Abandoned");
inline const QString tableRemoved = QStringLiteral("Table Removed");
inline const QString tableRatesChanged = QStringLiteral("Table Rates Changed");
inline const QString ratePeriodsChanged = QStringLiteral("Rate Periods Changed");
inline const QString itemAdded = QStringLiteral("Item Added");
inline const QString itemChanged = QStringLiteral("Item Changed");
inline const QString itemRemoved = QStringLiteral("Item Removed");
inline const QString tillSignedOut = QStringLiteral("Till Signed Out");
inline const QString tillAssigned = QStringLiteral("Till Assigned");
inline const QString tillCountedDown = QStringLiteral("Till Counted Down");
inline const QString paidIn = QStringLiteral("Paid In");
inline const QString paidOut = QStringLiteral("Paid Out");
inline const QString timePunchCorrected = QStringLiteral("Time Punch Corrected");
inline const QString noSale = QStringLiteral("No Sale");
inline const QString employeeAdded = QStringLiteral("Employee Added");
inline const QString employeeChanged = QStringLiteral("Employee Changed");
inline const QString employeeDeleted = QStringLiteral("Employee Deleted");
inline const QString loginFailed = QStringLiteral("Login Failed");
inline const QString firstStart = QStringLiteral("First Start");
inline const QString settingsChanged = QStringLiteral("Settings Changed");
inline const QString schemaUpgraded = QStringLiteral("Schema Upgraded");
inline const QString reservationTaken = QStringLiteral("Reservation Taken");
inline const QString reservationChanged = QStringLiteral("Reservation Changed");
inline const QString reservationCancelled = QStringLiteral("Reservation Cancelled");
inline const QString leagueChanged = QStringLiteral("League Changed");
inline const QString lightSwitched = QStringLiteral("Light Switched");
inline const QString lightControllerDown = QStringLiteral("Light Controller Unreachable");
inline const QString lightControllerBack = QStringLiteral("Light Controller Answers");
inline const QString discountsChanged = QStringLiteral("Discounts Changed");
inline const QString discountGiven = QStringLiteral("Discount Given");
inline const QString saleRefunded = QStringLiteral("Sale Refunded");
inline const QString saleVoided = QStringLiteral("Sale Voided");
inline const QString accountAdjusted = QStringLiteral("Account Adjusted");
inline const QString creditLimitChanged = QStringLiteral("Credit Limit Changed");
inline const QString packagesChanged = QStringLiteral("Packages Changed");

// Every kind, in the order the audit screen's filter lists them.
QStringList all();
} // namespace AuditAction

// When an action happens and which employee, if any, was authorized for it: what a rule that
// records its action is handed by the screen.
struct AuditStamp
{
    QDateTime at;
    QString employeeID; // empty: no employee was authorized; the till stands for who
};

// Appends one row: the moment, the action, a short readable detail, and who: employeeID
// when an employee was authorized for the action, and always the till of the connection's
// workstation (tblWorkstation) at that moment; while no workstation has taken an older file's
// till yet, that till (tblSettings.currentTill). One write; call it inside the action's
// transaction.
void appendAudit(Database& db, const QDateTime& at, const QString& action,
                 const QString& detail, const QString& employeeID = QString());
void appendAudit(Database& db, const AuditStamp& stamp, const QString& action,
                 const QString& detail);
