/*
 * Turns stored table time into the HandOff for a sale. Both functions accrue first and read
 * afterwards; in the other order the time since the last accrual would go unbilled. The accrual
 * covers the whole table even when one player leaves.
 */
#include "timekeeping/signout.h"

#include <QSqlQuery>

#include "data/database.h"
#include "timekeeping/pricing.h"

HandOff wholeTableHandOff(Database& db, const QDateTime& now, int tableNo)
{
    accrueTable(db, tableNo, now);
    HandOff handOff;
    handOff.tableNo = static_cast<qint16>(tableNo);
    QSqlQuery q = db.read(QStringLiteral("SELECT playerTableCost FROM tblPlayer "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    // Each player's cost is already rounded, so the total equals the sum of the single bills.
    while (q.next())
        handOff.tableCost += Currency::fromUnits(q.value(0).toLongLong());
    return handOff;
}

std::optional<HandOff> playerHandOff(Database& db, const QDateTime& now, int tableNo,
                                     int playerNo)
{
    accrueTable(db, tableNo, now);
    QSqlQuery q = db.read(QStringLiteral("SELECT playerTableCost FROM tblPlayer "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    // No row gives none, while a player with nothing to pay still gets a HandOff.
    if (!q.next())
        return std::nullopt;
    HandOff handOff;
    handOff.tableNo = static_cast<qint16>(tableNo);
    handOff.playerNo = static_cast<qint16>(playerNo);
    handOff.tableCost = Currency::fromUnits(q.value(0).toLongLong());
    return handOff;
}
