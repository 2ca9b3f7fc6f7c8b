#pragma once

#include <QString>

#include "staff/authorization.h"

class Clock;
class Database;

// A refused login goes into the audit trail with the employee ID as typed (shortened to 20
// characters) and why it was refused; never the password. A granted check, and a check the
// database could not answer, record nothing. A row that cannot be written does not change
// the refusal, which stands either way.
void recordFailedLogin(Database& db, const Clock& clock, const QString& typedId,
                       EmployeeCheck::Outcome outcome, qint16 right);
