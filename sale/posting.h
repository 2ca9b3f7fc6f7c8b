#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/handoff.h"
#include "accounts/giftcards.h"
#include "core/tenders.h"
#include "data/currency.h"
#include "sale/discounts.h"

class Clock;
class Database;

struct SaleToPost
{
    qint32 purchaseID = 0;
    QString till; // the till the sale posts into: the workstation's when the sale began
    double taxRate = 0.0; // percent, as the payment was taken
    Currency saleTotal;   // the total the payment was taken for, in whole cents
    TenderAmounts paid;
    // The member whose account pays paid[Account]; empty when nothing is paid so.
    QString accountMember;
    // The gift card that pays paid[GiftCard] (tblGiftCard.cardID); 0 when none does.
    qint64 giftCardID = 0;
    // The codes of the gift cards the sale sells, one per card line in their order, made by
    // the screen before its first try (newGiftCardCode) and kept across tries: a sale found
    // stored after a commit that went unanswered has its cards under codes still known.
    // Missing ones are made here.
    QStringList giftCardCodes;
    bool tableTimeIncluded = false;
    qint16 saleTable = 0;
    qint16 salePlayer = 0; // 0 = the whole table
    // Which players the time is of, as handed over (soldPlayersKey); empty: not compared.
    QString salePlayers;
    // The moment the time was billed up to and each player's table time then, as handed
    // over: the charge history goes with the sale as it stood at that moment. Invalid:
    // as it stands, at each player's stored cost.
    QDateTime tableTimeAt;
    QMap<int, Currency> playerCosts;
    // The table-time line holds the minimum charge: what it adds to each player it raises,
    // as handed over. The posted history ends with a step of it for each.
    bool minimumCharge = false;
    QMap<int, Currency> playerTopUps;
    // What each player's packages of hours covered of his time, as handed over: the posting
    // covers it again and posts only when it comes to the same.
    QMap<int, Currency> playerCovered;
    QMap<int, qint64> playerCoveredSeconds;
    // What the sale takes off before the tax (none: nothing); saleTotal is after it.
    SaleDiscount discount;

    // The table time handed from the floor (tableTimeIncluded and everything above from it).
    void takeTableTime(const HandOff& handOff);
};

struct PostedSale
{
    enum class Outcome {
        Posted,
        TillMissing,
        TillElsewhere, // the till is assigned to another workstation now (tillHolder)
        NoLines,      // the purchase has no rows on file
        TotalChanged, // its rows come to another total than the payment was taken for
        // The table time sold is no longer on the floor: the player (or table) was sold,
        // moved or signed out at another desk, or others were signed in there since
        TimeGone,
        // Orders were left open for the player (the table) at another desk after the sale
        // took his tab: signing him out would leave them unpaid
        TabChanged,
        // The account or the gift card cannot pay what was taken from it (spent at another
        // desk meanwhile), a member of the sale's account lines is no longer on file, a
        // package sold is no longer on the list, or the packages of hours no longer cover the
        // table time as they did when it was handed over (refusal says which)
        AccountRefused
    };
    Outcome outcome = Outcome::Posted;
    Currency totalOnFile; // TotalChanged: what the rows on file come to with their tax
    QString refusal;      // TillElsewhere, AccountRefused: the text to show
    qint64 transactionID = 0;
    // Descriptions of the tracked items this sale used up, for the "Out of Stock" boxes the
    // screen shows once the sale is stored.
    QStringList outOfStock;
    // The tables whose players the sale signed out: what the floor must draw again.
    QList<int> tablesChanged;
    // The gift cards the sale sold, each with its code, to be printed once: the file keeps
    // only the codes' hashes.
    QList<SoldGiftCard> giftCards;
};

// Posts the sale as one database transaction: the tblTransaction row (its number taken from
// the insert, with the discount and who allowed it, and an audit row for a discount typed or
// allowed by a login), the running totals of the till row of sale.till, the stock of each tracked
// item, one tblLineItem row per pending line, the signing out of the player or table whose
// time was sold, and the removal of the purchase's pending tblOpenOrders rows. The total is
// worked out again inside the transaction from the purchase's own rows and sale.taxRate;
// the sale is posted only when it is the total the payment was taken for, and only into a
// till no other workstation has assigned. A line that tops up a member's account is no
// tblLineItem row but an entry of his ledger, untaxed, and makes the sale's heldTotal; the
// Account tender is a charge entry of sale.accountMember, refused beyond his balance and
// credit as they stand inside the transaction (the members' rows are held, in number order,
// so two desks spending one account take turns). A gift card line is a new card with a code
// of its own, its amount held untaxed as a top-up's is; the Gift Card tender is an entry of
// sale.giftCardID, refused beyond its balance (the card's row held after the accounts'). Either all of it is stored or none: a missing till,
// a till taken by another workstation, a purchase without rows and a total that changed give
// their outcome, a database failure throws DbError, and in every case nothing has changed.
// The table whose time is sold is held (tabletime/tablehold.h) and the items sold are
// locked before anything is read, so a sale at another desk of the same time or the same
// stock waits for this one and then finds what it left.
PostedSale postSale(Database& db, const Clock& clock, const SaleToPost& sale);

// After a posting whose commit went unanswered (CommitUnknownError): whether the sale is on
// file. The posting removes the purchase's pending rows in its own transaction and nothing
// else removes them while the sale is open, so they are gone exactly when it was stored; a
// second posting of a stored sale finds no lines and stores nothing. Throws DbError.
bool saleWasStored(Database& db, qint32 purchaseID);

// The boxes for a sale refused as TimeGone and as TabChanged.
QString timeGoneText(const SaleToPost& sale);
QString tabChangedText(const SaleToPost& sale);
