/*
 * Adds up what is signed in, words it as a question, and clears all tables while recording the
 * loss. resetTablesLoss feeds both the question and the audit entry, but the reset reads it afresh
 * under its hold, so the entry can differ from the figures the operator was shown. The entry must
 * be composed before the deletes, because its details come from the rows they remove.
 */
#include "floor/resettables.h"

#include <QSqlQuery>
#include <QStringList>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "tabletime/tablehold.h"
#include "ui/moneytext.h"

ResetLoss resetTablesLoss(Database& db)
{
    ResetLoss loss;
    // Tables are counted from the head-counts in their own rows and players from tblPlayer, two
    // separate sources; nothingSignedIn therefore asks both to be 0.
    QSqlQuery tables = db.read(QStringLiteral("SELECT COUNT(*) FROM tblPoolTable "
                                              "WHERE playersActive + playersInactive > 0"));
    if (tables.next())
        loss.tables = tables.value(0).toInt();
    // SUM over no rows is NULL; COALESCE turns it into 0, so an empty floor reads as no loss.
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

namespace {

// "1 table", "3 tables"; the same for players.
QString counted(int n, const QString& one, const QString& many)
{
    // Only 1 takes the singular; 0 gives "0 tables".
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString tablesText(int n)
{
    return counted(n, QStringLiteral("table"), QStringLiteral("tables"));
}

QString playersText(int n)
{
    return counted(n, QStringLiteral("player"), QStringLiteral("players"));
}

} // namespace

QString resetTablesQuestion(const ResetLoss& loss)
{
    const QString tables = tablesText(loss.tables);
    const QString players = playersText(loss.players);
    return QStringLiteral("Reset %1 with %2? %3 of table time and %4 of open orders will be "
                          "lost.")
        .arg(tables, players, moneyText(loss.tableTime), moneyText(loss.openOrders));
}

namespace {

// "3 tables, 9 players: $6.16 of table time and $12.40 of open orders lost (table 1: 2 players,
// $3.00 and $1.50 open; ...)".
QString lossDetail(Database& db, const ResetLoss& loss)
{
    QStringList tables;
    // Only tables with player rows form a group, so a free table is not listed.
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo, COUNT(*), SUM(playerTableCost), "
                                         "SUM(openOrderCost) FROM tblPlayer "
                                         "GROUP BY tableNo ORDER BY tableNo"));
    while (q.next()) {
        const int players = q.value(1).toInt();
        tables << QStringLiteral("table %1: %2, %3 and %4 open")
                      .arg(q.value(0).toInt())
                      .arg(playersText(players))
                      .arg(moneyText(Currency::fromUnits(q.value(2).toLongLong())),
                           moneyText(Currency::fromUnits(q.value(3).toLongLong())));
    }
    QString detail = QStringLiteral("%1, %2: %3 of table time and %4 of open orders lost")
                         .arg(tablesText(loss.tables), playersText(loss.players),
                              moneyText(loss.tableTime), moneyText(loss.openOrders));
    if (!tables.isEmpty())
        detail += QStringLiteral(" (%1)").arg(tables.join(QStringLiteral("; ")));
    // The tabs' own lines, so what was given away can still be told item by item.
    QStringList tabs;
    // Uses the same condition as the delete in resetTablesOnce, so the lines listed are the lines
    // removed. Change the two together.
    QSqlQuery lines = db.read(QStringLiteral("SELECT \"table\", player, itemID, quantity, "
                                             "linePrice FROM tblOpenOrders WHERE \"table\" > 0 "
                                             "ORDER BY \"table\", player, recordNumber"));
    while (lines.next()) {
        // The numbers are filled in first and the three texts in one call, so a percent sign in an
        // item's ID is not taken for a placeholder.
        tabs << QStringLiteral("table %1 player %2: %3 x %4 %5")
                    .arg(lines.value(0).toInt())
                    .arg(lines.value(1).toInt())
                    .arg(lines.value(2).toString().trimmed(),
                         QString::number(lines.value(3).toDouble()),
                         moneyText(Currency::fromUnits(lines.value(4).toLongLong())));
    }
    if (!tabs.isEmpty())
        detail += QStringLiteral("; open order lines deleted: ") + tabs.join(QStringLiteral(", "));
    return detail;
}

} // namespace

namespace {

void resetTablesOnce(Database& db, const Clock& clock)
{
    Transaction t(db);
    // A sign-in, sale or move at another desk ends first, or waits for the reset: what is
    // recorded as lost is what is removed, and no player is left on a table reset to free.
    holdAllTables(db);
    // Written after the hold and before the first delete; afterwards the loss would read as zero.
    appendAudit(db, clock.now(), AuditAction::resetTables, lossDetail(db, resetTablesLoss(db)));
    // Lines of a sale in progress carry table 0 and stay.
    db.write(QStringLiteral("DELETE FROM tblOpenOrders WHERE \"table\" > 0"));
    db.write(QStringLiteral("DELETE FROM tblPlayer"));
    // The steps go with their players, so a later player with the same table and number does not
    // inherit their history.
    db.write(QStringLiteral("DELETE FROM tblPlayerStep"));
    // No WHERE: every table is reset. timeIn, costAlarm and signedInAt keep their old values,
    // which signInTable overwrites at the next sign-in.
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                            "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0"));
    t.commit();
}

} // namespace

// The audit entry belongs to the same transaction as the deletes, so an attempt that is rolled
// back leaves no entry behind for the next one to duplicate.
void resetTables(Database& db, const Clock& clock)
{
    return retryingConflicts(db, [&] { return resetTablesOnce(db, clock); });
}
