#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "timekeeping/rateperiods.h"

class Database;

// The rate periods as the file holds them (tblRatePeriod with tblRatePeriodTable), in list
// order. Throws DbError.
RateBook loadRateBook(Database& db);

// Why the rule cannot be stored, in the words the Rate Periods screen shows; none when it can.
// tablesOnFloor: the table numbers that exist.
std::optional<QString> ratePeriodProblem(const RatePeriod& period,
                                         const QList<int>& tablesOnFloor);

// Stores the rule (a new one at the end of the list) with its table list, in one
// transaction, and returns its id. The caller has checked it with ratePeriodProblem.
// Throws DbError.
qint64 storeRatePeriod(Database& db, const RatePeriod& period);
// Removes the rule and its table list. Throws DbError.
void removeRatePeriod(Database& db, qint64 id);
// Moves the rule one place up (-1) or down (+1) in the list; nothing at either end. One
// transaction. Throws DbError.
void moveRatePeriod(Database& db, qint64 id, int step);

// The numbers of the tables on the floor, ascending. Throws DbError.
QList<int> tablesOnFloor(Database& db);
