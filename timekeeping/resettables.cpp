/*
 * Measures what clearing all tables would throw away, words that as a question, and does the
 * clearing. The three functions share no state and don't call one another, so asking before
 * resetting is up to the caller.
 */
#include "timekeeping/resettables.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/transaction.h"
#include "ui/moneytext.h"

ResetLoss resetTablesLoss(Database& db)
{
    ResetLoss loss;
    // A table counts as soon as anyone is on it: 0 active and 2 paused players still make it one
    // to lose.
    QSqlQuery tables = db.read(QStringLiteral("SELECT COUNT(*) FROM tblPoolTable "
                                              "WHERE playersActive + playersInactive > 0"));
    if (tables.next())
        loss.tables = tables.value(0).toInt();
    // SUM over an empty tblPlayer is NULL, hence the COALESCE to 0. The costs are read as stored,
    // without accruing first, so time since the last accrual is not in the figure.
    QSqlQuery players = db.read(QStringLiteral("SELECT COUNT(*), "
                                               "COALESCE(SUM(playerTableCost), 0), "
                                               "COALESCE(SUM(openOrderCost), 0) FROM tblPlayer"));
    if (players.next()) {
        loss.players = players.value(0).toInt();
        loss.tableTime = Currency::fromUnits(players.value(1).toLongLong());
        loss.openOrders = Currency::fromUnits(players.value(2).toLongLong());
    }
    return loss;
}

QString resetTablesQuestion(const ResetLoss& loss)
{
    const QString tables = loss.tables == 1 ? QStringLiteral("1 table")
                                            : QStringLiteral("%1 tables").arg(loss.tables);
    const QString players = loss.players == 1 ? QStringLiteral("1 player")
                                              : QStringLiteral("%1 players").arg(loss.players);
    return QStringLiteral("Reset %1 with %2? %3 of table time and %4 of open orders will be "
                          "lost.")
        .arg(tables, players, moneyText(loss.tableTime), moneyText(loss.openOrders));
}

void resetTables(Database& db)
{
    // One transaction keeps player rows and head-counts in step: neither may change without the
    // other.
    Transaction t(db);
    // Lines of a sale in progress carry table 0 and stay.
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE \"table\" > 0"));
    db.write(QStringLiteral("DELETE FROM tblPlayer"));
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                            "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0"));
    t.commit();
}
