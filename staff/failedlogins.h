#pragma once

#include <QString>

#include "staff/authorization.h"

class Clock;
class Database;

// A refused login goes into the audit trail with why it was refused and, when the ID is an
// employee on file, the ID as typed (shortened to 20 characters); an unknown ID only by its
// length, since it may be a password typed into the wrong box. Never the password. A granted check, and a check the
// database could not answer, record nothing. A row that cannot be written does not change
// the refusal, which stands either way.
void recordFailedLogin(Database& db, const Clock& clock, const QString& typedId,
                       EmployeeCheck::Outcome outcome, qint16 right);
// The same for a refused punch of the time clock.
void recordFailedPunch(Database& db, const Clock& clock, const QString& typedId,
                       EmployeeCheck::Outcome outcome);
