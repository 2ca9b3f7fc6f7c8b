#pragma once

#include <QString>

class Database;
struct Globals;

// Reads the one tblSettings row into the program-wide values (tax rate, assigned till, the
// trimmed business lines and the business header). Returns the floor's background colour.
// Throws DbError when the row cannot be read.
int loadSettings(Database& db, Globals& globals);

// The business name and address lines for the top of the till report. A line whose text is
// empty is left out; city, state and zip make one line only when all three are present.
QString buildBusinessHeader(const Globals& globals);

// Stores the assigned till into tblSettings.currentTill.
void storeAssignedTill(Database& db, const QString& till);
