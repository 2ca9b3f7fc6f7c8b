#pragma once

#include <QString>

class Database;

// The member number to propose for a new member: the number just after the unbroken run
// that starts at the lowest member number in use, as "ZM" and five digits ("ZM00006").
// An empty member table gets "00001". Only the last five characters of a stored number
// are read, as a leading number; a longer result (ZM100000) is not cut.
QString findLowestMemberAvailable(Database& db);

// "ZM" followed by n written with at least five digits.
QString proposedMemberNumber(qint64 n);
// The number a stored member number counts as in the run: its last five characters read as
// a leading number and rounded to a whole number (half to even); 0 when they do not start
// with one.
qint64 memberNumberValue(const QString& memberID);
