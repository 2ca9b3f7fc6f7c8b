#pragma once

#include <QString>

#include "data/currency.h"
#include "tests/support/money.h"
#include "tests/support/qtprinters.h"

class Database;

// Rows for sale tests, written with bound values.
void fixturePlayer(Database& db, int tableNo, int playerNo, bool active = true,
                   Currency tableCost = Currency(), Currency openOrderCost = Currency());
// Sets a table's player counts and arms a cost alarm, as a sign-in would have.
void fixtureTableInUse(Database& db, int tableNo, int active, int inactive,
                       bool alarm = true);
// A pending or open-order line under a purchase ID.
void fixtureOpenOrder(Database& db, qint32 purchaseID, const QString& itemID, double quantity,
                      Currency linePrice, int table = 0, int player = 0, bool isTable = false);

Currency tillCash(Database& db, const QString& till);
Currency tillCheck(Database& db, const QString& till);
Currency tillCredit(Database& db, const QString& till);
Currency openOrderCostOf(Database& db, int tableNo, int playerNo);
int stockOf(Database& db, const QString& itemID);
int rowCount(Database& db, const QString& table);
