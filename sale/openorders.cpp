/*
 * Checks the texts of the table and player fields and moves a purchase onto a player's tab. The
 * move raises the player's open cost, makes the tickets and marks the lines in one transaction,
 * and the whole of it is repeated on a conflict.
 */
#include "sale/openorders.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "data/database.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "sale/ordertickets.h"
#include "tabletime/tablehold.h"

bool isOpenOrderTableText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(0?[0-9]|[1-9][0-9])$"));
    return form.match(text).hasMatch();
}

bool isOpenOrderPlayerText(const QString& text)
{
    return text.size() == 1 && text[0] >= u'1' && text[0] <= u'9';
}

namespace {

bool leaveOrderOpenOnce(Database& db, qint32 purchaseID, qint16 table, qint16 player,
                        Currency orderTotal, const QDateTime& at)
{
    Transaction t(db);
    // A sale of this player's time at another desk ends first, or finds this order left.
    holdTables(db, {table});
    const int found = db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = "
                                              "openOrderCost + ? WHERE tableNo = ? "
                                              "AND playerNo = ?"),
                               {QVariant::fromValue(orderTotal), table, player});
    // No row matched, so nothing has been written yet and the transaction is left without a
    // commit.
    if (found == 0)
        return false;
    // Has to come before the update below: tickets are made only for lines whose table is 0 or
    // less, and the update gives these lines their table number.
    makeOrderTickets(db, at, purchaseID, table, player);
    db.write(QStringLiteral("UPDATE tblOpenOrders SET \"table\" = ?, player = ?, till = '', "
                            "workstation = '' WHERE lineItemID = ?"),
             {table, player, purchaseID});
    t.commit();
    return true;
}

} // namespace

bool leaveOrderOpen(Database& db, qint32 purchaseID, qint16 table, qint16 player,
                    Currency orderTotal, const QDateTime& at)
{
    // Each attempt runs the whole function again with a new Transaction, so nothing from a failed
    // attempt is carried over; the time stays the same.
    return retryingConflicts(
        db, [&] { return leaveOrderOpenOnce(db, purchaseID, table, player, orderTotal, at); });
}
