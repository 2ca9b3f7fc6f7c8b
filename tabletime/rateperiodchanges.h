#pragma once

#include "tabletime/rateperiods.h"

class Database;
struct AuditStamp;
struct TableRates;

// A change of the rate periods as the screen makes it, one transaction each: first every
// running interval of the floor is billed up to the moment at the rules it was played under,
// then the rules change and the players' next steps start under the new ones. So a change
// applies from the moment it is stored, never to time already played. Throw DbError.
qint64 saveRatePeriodNow(Database& db, const AuditStamp& stamp, const RatePeriod& period);
void removeRatePeriodNow(Database& db, const AuditStamp& stamp, qint64 id);
void moveRatePeriodNow(Database& db, const AuditStamp& stamp, qint64 id, int step);

// A change of one table's rates, in one transaction: the table's running intervals are billed
// up to the moment at the rates they were played at, the new rates stored, and the open steps
// started again under them. False, with nothing changed, when the table has no settings row.
// Throws DbError.
bool changeTableRatesNow(Database& db, const AuditStamp& stamp, int tableNo,
                         const TableRates& rates);
