#pragma once

#include <QString>

#include "staff/employeestore.h"

class Database;

// An employee with every field filled as an operator might type it (blanks around some
// texts, a two-digit year, the pay rate as money) and rights 1, 3 and 6 ticked.
EmployeeEntry sampleEmployee(const QString& id, const QString& password = QStringLiteral("chalk"));

// Every stored column of the employee's two rows but the password, which is hashed anew on
// every store, as text.
QString storedRows(Database& db, const QString& id);

// The stored password column of the employee.
QString storedPassword(Database& db, QStringView id);

// Rows of tblEmployeePersonal and of tblEmployeeSecurity with exactly this empid.
int personalRows(Database& db, QStringView id);
int securityRows(Database& db, QStringView id);
