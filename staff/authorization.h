#pragma once

#include <optional>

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

// The calling protocol of the login dialog: sets requiredRight, opens a new frmLogin
// modally over owner, reads accessGranted and sets it back to false. True when the employee
// who logged in holds the right.
bool authorize(Services& services, QWidget* owner, qint16 right);

// The same protocol, telling who was let through: the employee's ID as stored when the
// right was granted, nothing otherwise. The audit trail records this ID as who acted.
std::optional<QString> authorizeEmployee(Services& services, QWidget* owner, qint16 right);
