#pragma once

#include <optional>

#include <QString>

#include "staff/employeefields.h"

class Clock;
class Database;

inline const QString kDataErrorTitle = QStringLiteral("Data Error");

// The first rule an employee's fields break: its message (shown in a plain box titled
// "Data Error"), the box that gets the focus (an EmpInfo index, or EmpInfo::kPasswordBox)
// and how many characters from its start to select (0: none, only the focus).
struct EmployeeFieldProblem
{
    // 1..21, the rule's place in the order of checks; 22 (a pay rate that is no hourly amount,
    // after the SSN) and 23 (a password of more than 10 characters, last) come in between.
    int step = 0;
    QString message;
    int field = 0;
    int selectLength = 0;
};

// Checks the employee's fields in their fixed order and stops at the first broken rule.
// On the way it completes the fields: the middle initial and the gender are put in
// capitals, and an empty date of hire, date of termination or date of last raise gets its
// default. Those changes are made in fields even when a later rule fails.
//
// editingEmployeeId is the ID of the employee being edited (empty while adding); an ID
// equal to it (letter case aside) is not looked up, any other must belong to no employee.
// Reads the database only; throws DbError when it cannot.
std::optional<EmployeeFieldProblem> validateEmployeeInfo(EmployeeFields& fields,
                                                         const QString& editingEmployeeId,
                                                         Database& db, const Clock& clock);

// A date as the employee screen takes it: month/day/year with a two- or four-digit year.
bool isEmployeeDate(const QString& text);
