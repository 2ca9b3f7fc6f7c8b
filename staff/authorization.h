#pragma once

#include <QString>

class Database;
class QWidget;
struct Services;

// The rights an employee may hold: ordinals of the yes/no columns of tblEmployeeSecurity.
namespace Right {
inline constexpr qint16 openAllCashDrawers = 3;
inline constexpr qint16 changeInventory = 4;
inline constexpr qint16 memberManagement = 5;
inline constexpr qint16 employeeManagement = 6;
inline constexpr qint16 tableManagement = 7;
inline constexpr qint16 settings = 8;
// Refunds and voids, discounts above their limit and comps, money paid into or out of a till,
// corrections of the time clock and of member accounts.
inline constexpr qint16 refundsAndCorrections = 9;
// The first and last ordinals that are rights.
inline constexpr qint16 first = openAllCashDrawers;
inline constexpr qint16 last = refundsAndCorrections;
} // namespace Right

// The checks behind the login dialog, without the dialog: who the typed ID is, whether the
// password matches the stored hash, and whether the employee holds a right. Reads only.
class EmployeeCheck
{
public:
    enum class Outcome {
        Granted,
        UnknownEmployee,
        IncorrectPassword,
        RightNotHeld,
        DatabaseUnreadable
    };
    struct Result
    {
        Outcome outcome = Outcome::DatabaseUnreadable;
        QString problem; // what the database said, for DatabaseUnreadable
        QString empid;   // the employee as stored, for Granted by check()
    };

    explicit EmployeeCheck(Database& db) : m_db(db) {}

    // The employee whose empid is the typed ID with the spaces around it removed, in any
    // letter case. The ID is only ever a bound value.
    Result findEmployee(const QString& typedId) const;
    // The whole check of OK: employee, password (trimmed, constant-time verify), right.
    Result check(const QString& typedId, const QString& typedPassword, qint16 right) const;

private:
    Database& m_db;
};

// What the login dialog answered: whether access was granted, and to which employee (the
// empid as stored; empty when access was refused or the dialog cancelled).
struct Access
{
    bool granted = false;
    QString empid;
    explicit operator bool() const { return granted; }
};

// Opens a new frmLogin for the right modally over owner and returns its answer; nothing of
// it stays behind once it has closed.
Access authorize(Services& services, QWidget* owner, qint16 right);
