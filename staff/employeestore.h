#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "staff/employeefields.h"

class Database;
struct AuditStamp;

// Adding, changing and deleting an employee each leave one audit trail row in their
// transaction: the ID, the names of the fields changed and the rights granted or withdrawn;
// never a value of the password, its hash, or the social security number.

// One employee as the employee screen shows and stores it: the texts of the 18 personal
// boxes and the password box, and the six rights.
struct EmployeeEntry
{
    EmployeeFields fields;
    EmployeeRights rights{};
};

// The lines of the employee list, one per employee ordered by last name, first name and
// ID: "ID  Last, First".
QStringList employeeListLines(Database& db);

// The employee whose ID is the typed one (blanks around it and letter case aside), in the
// texts the screen shows: trimmed texts, dates as month/day/year, the pay rate as money.
// The password box is left empty; nothing of the stored password is read. Nothing when no
// employee has that ID.
std::optional<EmployeeEntry> loadEmployee(Database& db, const QString& typedId);

// The two rows of a new employee, written in one transaction: the texts trimmed, the dates
// and the pay rate read from their texts, and the password (trimmed) hashed with a newly
// drawn salt. The fields must have passed validateEmployeeInfo. Throws DbError.
void addEmployee(Database& db, const AuditStamp& stamp, const EmployeeEntry& entry);

// Overwrites both rows of the employee whose stored ID (trimmed, letter case aside) is
// editingId with the same values addEmployee writes, the ID included, in one transaction.
// Returns false, writing nothing, when either row is missing. Throws DbError.
bool changeEmployee(Database& db, const AuditStamp& stamp, const QString& editingId,
                    const EmployeeEntry& entry);

// Removes both rows of the employee in one transaction. Throws DbError.
void deleteEmployee(Database& db, const AuditStamp& stamp, const QString& id);

// Whether storing the employee id with rightsAfter (nothing: deleting him) would leave no
// employee holding Employee Management, where he holds it now: then no one could ever open
// the employee screen again, and with it layout, inventory and member management for anyone
// not already holding those. Throws DbError.
bool takesTheLastEmployeeManagement(Database& db, const QString& id,
                                    const std::optional<EmployeeRights>& rightsAfter);
// The box that refuses it.
QString lastEmployeeManagementText(const QString& id);
