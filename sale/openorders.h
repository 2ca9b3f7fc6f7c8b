#pragma once

#include <QDateTime>
#include <QString>

#include "data/currency.h"

class Database;

// The table field of the open-order panel: 0 to 99 written plainly or with one leading
// zero ("7", "07"). The player field: one digit 1 to 9. Empty texts are checked elsewhere.
bool isOpenOrderTableText(const QString& text);
bool isOpenOrderPlayerText(const QString& text);

// Hands the purchase's lines to a signed-in player: his openOrderCost grows by orderTotal
// (sub-total plus tax) and the rows are marked with his table and player number; they are a
// sale in progress no longer, so they hold no till. One
// transaction, which also makes the tickets of the lines for the bar and the kitchen, timed
// at (sale/ordertickets.h). Returns false, changing nothing, when no such player is signed in.
bool leaveOrderOpen(Database& db, qint32 purchaseID, qint16 table, qint16 player,
                    Currency orderTotal,
                    const QDateTime& at = QDateTime::currentDateTime());
