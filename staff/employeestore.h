#pragma once

#include "data/dberror.h"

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

// A change or deletion refused inside its transaction because it would take Employee
// Management from its last holder (another desk took it from the others meanwhile). Its
// text is lastEmployeeManagementText's.
class LastEmployeeManagementError : public DbError
{
public:
    using DbError::DbError;
};

// The two rows of a new employee, written in one transaction: the texts trimmed, the dates
// and the pay rate read from their texts, and the password (trimmed) hashed with a newly
// drawn salt. The fields must have passed validateEmployeeInfo. Throws DbError;
// DuplicateKeyError, storing nothing, when another desk stored the same ID (letter case
// aside) after it was checked.
void addEmployee(Database& db, const AuditStamp& stamp, const EmployeeEntry& entry);

// Overwrites both rows of the employee whose stored ID (trimmed, letter case aside) is
// editingId with the same values addEmployee writes, the ID included, in one transaction.
// Returns false, writing nothing, when either row is missing. Throws DbError: DuplicateKeyError
// as addEmployee does, LastEmployeeManagementError when the rights would take Employee
// Management from its last holder (checked again with the holders' rows held).
// With asLoaded (the employee as loadEmployee gave him when the screen showed him), the
// employee as stored now, both rows held, must still load the same, else ChangedMeanwhileError
// (employeeChangedMeanwhileText), writing nothing.
bool changeEmployee(Database& db, const AuditStamp& stamp, const QString& editingId,
                    const EmployeeEntry& entry,
                    const std::optional<EmployeeEntry>& asLoaded = std::nullopt);
// The box that refuses a change to an employee another desk changed since he was shown.
QString employeeChangedMeanwhileText(const QString& id);

// Removes both rows of the employee in one transaction. Throws DbError, and
// LastEmployeeManagementError, removing nothing, when he is the last holder of Employee
// Management (checked with the holders' rows held).
void deleteEmployee(Database& db, const AuditStamp& stamp, const QString& id);

// Whether storing the employee id with rightsAfter (nothing: deleting him) would leave no
// employee holding Employee Management, where he holds it now: then no one could ever open
// the employee screen again, and with it layout, inventory and member management for anyone
// not already holding those. Inside a transaction it holds the rows of the holders until it
// ends, so two desks cannot each take the right from a different last-but-one holder.
// Throws DbError.
bool takesTheLastEmployeeManagement(Database& db, const QString& id,
                                    const std::optional<EmployeeRights>& rightsAfter);
// The box that refuses it.
QString lastEmployeeManagementText(const QString& id);
