#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"

class Database;

// "Table 3 Table Time", or "Table 3 Player 2 Table Time" for one player (player above 0).
// With the minimum charge in it: "Table 3 Table Time (minimum charge)".
QString tableTimeDescription(qint16 table, qint16 player, bool minimumCharge = false);

struct OpenOrderLine
{
    QString description; // the item's description, or its code when it is no longer on file
    double quantity = 0.0;
    Currency linePrice;
};

struct BroughtIn
{
    QString description;               // the table-time description
    QList<OpenOrderLine> openOrders;   // in recordNumber order, before the table-time line
    Currency subTotal;                 // table time plus every open order
};

// Starts a sale of table time: adds the table-time row under purchaseID and takes over the
// open orders left for the player (or for every player of the table when player is 0), so
// the bag lists them first and the table-time line last. Every row of the sale is marked with
// the till it posts into and this workstation. One transaction.
BroughtIn bringInTableTime(Database& db, qint32 purchaseID, const QString& till, qint16 table,
                           qint16 player, Currency cost, bool minimumCharge = false);

// A bag line of an open order brought in: "description x quantity = price" with the price
// already in money text.
QString openOrderBagText(const OpenOrderLine& line, const QString& priceText);
