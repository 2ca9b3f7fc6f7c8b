#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "tabletime/rateperiods.h"

class Database;
struct AuditStamp;

// The rate periods as the file holds them (tblRatePeriod with tblRatePeriodTable), in list
// order. Throws DbError.
RateBook loadRateBook(Database& db);

// What table time is priced by: the rate periods above and, ahead of them all, one rule for
// each weekly block of tables that names a rate period (a league's nights, tblLeague): that
// period's rates on the block's tables, its weekdays and hours, from its first to its last
// night, every player alike, the nights cancelled alone left out. A block naming a period
// no longer on file prices nothing. Throws DbError.
RateBook loadPricingRateBook(Database& db);

// Why the rule cannot be stored, in the words the Rate Periods screen shows, and the part of
// it at fault; none when it can. tablesOnFloor: the table numbers that exist.
struct RatePeriodFault
{
    QString message;
    RatePeriodField field;
};
std::optional<RatePeriodFault> ratePeriodFault(const RatePeriod& period,
                                               const QList<int>& tablesOnFloor);
// The fault's words alone.
std::optional<QString> ratePeriodProblem(const RatePeriod& period,
                                         const QList<int>& tablesOnFloor);

// Stores the rule (a new one at the end of the list) with its table list, in one
// transaction with its row of the audit trail, and returns its id. The caller has checked
// it with ratePeriodProblem. Throws DbError.
qint64 storeRatePeriod(Database& db, const AuditStamp& stamp, const RatePeriod& period);
// Removes the rule and its table list, with the audit row. Throws DbError.
void removeRatePeriod(Database& db, const AuditStamp& stamp, qint64 id);
// Moves the rule one place up (-1) or down (+1) in the list; nothing at either end. One
// transaction with the audit row. Throws DbError.
void moveRatePeriod(Database& db, const AuditStamp& stamp, qint64 id, int step);

// The rule as one line of text: name, days, hours, dates, tables and price ("Happy Hour:
// Mon-Fri 16:00-18:00, all tables, 75 % of the table's rates").
QString ratePeriodSummary(const RatePeriod& period);

// The numbers of the tables on the floor, ascending. Throws DbError.
QList<int> tablesOnFloor(Database& db);
