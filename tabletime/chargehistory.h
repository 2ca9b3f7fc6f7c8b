#pragma once

#include <utility>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "data/currency.h"

class Database;

// One step of a player's table time as the history lists it.
struct ChargeStep
{
    int stepNo = 0;
    QDateTime from;
    QDateTime to;
    QString reason;
    QString periodName; // empty: the table's own rates
    int headCount = 0;
    Currency hourlyShare;
    qint64 seconds = 0;
    Currency amount;
};

// The steps of a player at a table, oldest first, as billed up to `upTo`, the moment his
// table was last accrued to: his open step (the one his running interval is in) is read as
// its parts up to there, one per piece of a rate period (openStepParts, chargesteps.h), with what
// the interval billed. Throws DbError.
QList<ChargeStep> chargeHistory(Database& db, int tableNo, int playerNo, const QDateTime& upTo);
// The same steps as they stood at `at`, when his table time came to `cost` (the moment and
// the cost a sale took his time at): steps begun after it are left out, the one running
// then ends there and holds what `cost` leaves after the earlier ones. Throws DbError.
QList<ChargeStep> chargeHistoryAsSold(Database& db, int tableNo, int playerNo,
                                      const QDateTime& at, Currency cost);
// chargeHistoryAsSold for several players of one table at once, by player number: the
// table's steps read in one query, its rates and rate periods once. Throws DbError.
QHash<int, QList<ChargeStep>> chargeHistoriesAsSold(
    Database& db, int tableNo, const QList<std::pair<int, Currency>>& players,
    const QDateTime& at);
// The steps a posted sale's table-time line settled, for one player of it. Throws DbError.
QList<ChargeStep> postedHistory(Database& db, qint64 transactionID, int playerNo);

Currency sumOfSteps(const QList<ChargeStep>& steps);

// One line of the history list: "19:00-20:15  Signed in  2 players  $4.0000/h  75 min  $5.00"
// with the rate period's name after the reason when one priced it.
QString chargeStepLine(const ChargeStep& step);
