/*
 * Writes the player, table and open-order rows a sale test starts from, and reads back single
 * figures for it to compare. Money is stored as integer units and read back through
 * Currency::fromUnits, with no decimal text in between. The readers share single(), so a missing
 * row reads as zero and not as an error.
 */
#include "tests/support/salefixtures.h"

#include <QSqlQuery>

#include "data/database.h"

namespace {

// The cast gives QVariant a type it has a constructor for, whichever integer type units() returns.
qlonglong stored(Currency c)
{
    return static_cast<qlonglong>(c.units());
}

// No row gives an invalid QVariant; toLongLong() and toInt() turn that, and a NULL cell, into 0.
QVariant single(Database& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = db.read(sql, values);
    return q.next() ? q.value(0) : QVariant();
}

// A column name cannot be bound like a value, so it goes into the SQL text; the callers pass fixed
// names. The till is bound.
Currency tillColumn(Database& db, const QString& column, const QString& till)
{
    return Currency::fromUnits(
        single(db, QStringLiteral("SELECT %1 FROM tblTill WHERE empid = ?").arg(column), {till})
            .toLongLong());
}

} // namespace

void fixturePlayer(Database& db, int tableNo, int playerNo, bool active, Currency tableCost,
                   Currency openOrderCost)
{
    // Adds the player's row alone. The counts in tblPoolTable stay as they are, so a test that
    // needs both to agree also calls fixtureTableInUse().
    db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, timeIn, "
                            "timeActive, playerTableCost, openOrderCost) "
                            "VALUES (?, ?, ?, '2026-12-22 09:00:00', '2026-12-22 09:00:00', "
                            "?, ?)"),
             {tableNo, playerNo, active ? 1 : 0, stored(tableCost), stored(openOrderCost)});
}

void fixtureTableInUse(Database& db, int tableNo, int active, int inactive, bool alarm)
{
    // An UPDATE, so the table's row must exist already; otherwise nothing is written. With alarm
    // false both flags and the limit are cleared, and the time limit columns are left alone either
    // way.
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = ?, playersInactive = ?, "
                            "timeIn = '2026-12-22 09:00:00', alarmset = ?, costAlarmSet = ?, "
                            "costAlarm = ? WHERE tableNo = ?"),
             {active, inactive, alarm ? 1 : 0, alarm ? 1 : 0, alarm ? 200000 : 0, tableNo});
}

void fixtureOpenOrder(Database& db, qint32 purchaseID, const QString& itemID, double quantity,
                      Currency linePrice, int table, int player, bool isTable)
{
    // "table" is an SQL keyword and needs the quotes. The purchase ID is stored in lineItemID, so
    // several lines of one purchase share that value.
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "linePrice, isTable, \"table\", player) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {purchaseID, itemID, quantity, stored(linePrice), isTable ? 1 : 0, table, player});
}

Currency tillCash(Database& db, const QString& till)
{
    return tillColumn(db, QStringLiteral("currentCash"), till);
}

Currency tillCheck(Database& db, const QString& till)
{
    return tillColumn(db, QStringLiteral("currentCheck"), till);
}

Currency tillCredit(Database& db, const QString& till)
{
    return tillColumn(db, QStringLiteral("currentCredit"), till);
}

Currency openOrderCostOf(Database& db, int tableNo, int playerNo)
{
    return Currency::fromUnits(single(db, QStringLiteral("SELECT openOrderCost FROM tblPlayer "
                                                         "WHERE tableNo = ? AND playerNo = ?"),
                                      {tableNo, playerNo})
                                   .toLongLong());
}

// An unknown item gives 0, just like one with no stock left.
int stockOf(Database& db, const QString& itemID)
{
    return single(db, QStringLiteral("SELECT quantityInStock FROM tblItem WHERE itemID = ?"),
                  {itemID})
        .toInt();
}

int rowCount(Database& db, const QString& table)
{
    return single(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table), {}).toInt();
}
