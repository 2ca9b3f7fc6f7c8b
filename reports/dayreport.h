#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/tenders.h"
#include "data/currency.h"
#include "reports/reportperiod.h"

class Database;

// One till counted in the period, as its closed-till record has it.
struct CountedTill
{
    qint64 recordNumber = 0;
    QString till;
    QString closedAt; // as stored, "YYYY-MM-DD HH:MM:SS"
    Currency systemTotal;  // cash (with the starting cash), checks and credit on file
    Currency countedTotal; // what was counted
    Currency variance;     // counted less system, as recorded
};

// Orders left open for a player, by table and player.
struct OpenTab
{
    int table = 0;
    int player = 0;
    int lines = 0;
    Currency amount;
};

// What one discount of the list took off in the period.
struct DiscountTaken
{
    QString name;
    int sales = 0;
    Currency amount;
};

// The takings of the period's posted sales.
struct DayReport
{
    ReportPeriod period;
    int sales = 0;      // the sales, not counting the refunds of them
    int refunds = 0;    // refunds and voids
    Currency refundTotal; // what they paid back (positive)
    Currency total;     // the sum of totalCost: the sales less the refunds
    Currency lineTotal; // the sum of the sales' line prices
    Currency tableTime; // the table-time lines
    Currency items;     // every other line
    QList<DiscountTaken> discounts; // by name
    Currency discountTotal;         // what the discounts took off the lines before the tax
    // Money the sales took to hold for members (untaxed, not revenue): the sum of heldTotal,
    // of which the top-ups of accounts and the gift cards sold.
    Currency held;
    Currency topUps;
    Currency giftCardsSold;
    // Packages of hours: paid for (part of held), their hours' use (revenue at each
    // package's price per hour, less what refunds gave back) and what their expiry wrote off.
    Currency packagesSold;
    Currency packageHoursUsed;
    qint64 packageSecondsUsed = 0;
    Currency packageHoursExpired;
    TenderAmounts tendered;
    Currency change; // handed back
    QList<CountedTill> tills;
    bool showsOpenTabs = false; // only a period that includes today lists the tabs open now
    QList<OpenTab> openTabs;

    Currency tax() const { return total - (lineTotal - discountTotal) - held; }
    // What the sales took as revenue: the total without the money held for members and on
    // gift cards (that is revenue when it is spent, in the sale that spends it).
    Currency takings() const { return total - held; }
    Currency cashLessChange() const { return tendered[PaymentMethod::Cash] - change; }
    Currency openTabsTotal() const;
};

// Reads the period's sales (by transactionDate), the tills counted in it (by dateClosed) and,
// when the period includes today, the orders open now.
DayReport dayReport(Database& db, const ReportPeriod& period, const QDate& today);
