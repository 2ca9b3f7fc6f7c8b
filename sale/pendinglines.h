#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "data/currency.h"

class Clock;
class Database;

// The lines of a sale in progress live as tblOpenOrders rows keyed by the purchase ID; the
// k-th line of the screen's bag is the k-th of these rows in recordNumber order.
struct PendingLine
{
    qint64 recordNumber = 0;
    QString itemID; // item code, or the description of a table-time line
    double quantity = 0.0;
    Currency linePrice;
    bool isTable = false;
    qint16 table = 0;  // above 0: an open order of this table's player brought in
    qint16 player = 0;
    // Not empty: the line tops up this member's account. Money held for him, untaxed; it
    // becomes an entry of his ledger when the sale is posted.
    QString accountMember;
    bool giftCard = false; // a gift card sold: money held, untaxed, a card once posted

    bool held() const { return !accountMember.isEmpty() || giftCard; }
};

QList<PendingLine> pendingLines(Database& db, qint32 purchaseID);
// The sum of the line prices of the purchase's rows as they stand on file, without its
// top-ups and gift cards (taxed), and the sum of those (untaxed).
Currency pendingSubTotal(Database& db, qint32 purchaseID);
Currency pendingHeldTotal(Database& db, qint32 purchaseID);

// The price of quantity items at price each; nothing when it does not fit the currency.
std::optional<Currency> linePriceFor(Currency price, qint64 quantity);

// A line of the sale in progress at this workstation, marked with the till the sale posts
// into: while the line is pending, that till is in use (core/workstationtill.h).
void addItemLine(Database& db, qint32 purchaseID, const QString& itemID, double quantity,
                 Currency linePrice, const QString& till);

// A top-up of the member's account by amount, as a line of the sale in progress; its code is
// topUpCode(memberID).
void addTopUpLine(Database& db, qint32 purchaseID, const QString& memberID, Currency amount,
                  const QString& till);
// "Top-up ZM00001": how a top-up line is named in the bag and its pending row.
QString topUpCode(const QString& memberID);
// A package of hours sold to the member at price, as a line of the sale in progress: held
// for him as a top-up is, untaxed; the posting makes it the package's entry in his ledger.
void addPackageLine(Database& db, qint32 purchaseID, const QString& memberID,
                    qint64 packageID, const QString& packageName, Currency price,
                    const QString& till);
// "Ten Hours for ZM00001": how a package line is named in the bag and its pending row.
QString packageCode(const QString& memberID, const QString& packageName);
// A gift card of amount sold as a line of the sale in progress, under giftCardCode(); the card
// and its code are made when the sale is posted.
void addGiftCardLine(Database& db, qint32 purchaseID, Currency amount, const QString& till);
// "Gift card": how a gift card line is named in the bag and its pending row.
QString giftCardCode();

struct RemovedLine
{
    enum class Outcome { NoSuchLine, TableTime, Removed };
    Outcome outcome = Outcome::NoSuchLine;
    Currency linePrice;
    bool heldForMember = false; // the line was a top-up or a gift card
};
// Removes the line at index (from 0). A line of an open order brought in also lowers its
// player's openOrderCost by the line's share of it (openOrderCost x the line price / the
// sum of the player's open line prices, to the cent), so the tax the tab added goes with
// the line; a player left without open lines owes 0. Table time cannot be removed. One
// transaction, with the audit trail's row naming the line.
RemovedLine removeBagLine(Database& db, const Clock& clock, qint32 purchaseID, int index);

// The clean-up when a sale screen closes without posting or leaving the order open: the
// purchase's own rows go, open orders brought in stay with their player (and hold no till). A sale that had
// lines (table time included) leaves its row in the audit trail, in the same transaction.
void abandonPendingLines(Database& db, const Clock& clock, qint32 purchaseID);
// At a start of the program: the sales that were being entered when it last stopped (killed,
// or a power cut) are abandoned as above, each with its audit row, all in one transaction.
// Orders left open for a player stay. Throws DbError (nothing changed).
void abandonLeftoverSales(Database& db, const Clock& clock);
// Every row of the purchase goes (after a posted sale).
void deletePendingLines(Database& db, qint32 purchaseID);
