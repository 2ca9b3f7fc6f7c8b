#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"
#include "data/enginesql.h"
#include "reports/reportperiod.h"

class Database;

// What one item (or one group) sold in the period.
struct SoldAmount
{
    QString name;      // the item's description (its code when no longer on file), or the group
    QString itemID;    // empty for a group
    QString group;     // the item's group; empty for a group row
    double quantity = 0.0;
    Currency amount; // net: less the share of the sales' discounts the lines carry
};

struct SalesByItem
{
    ReportPeriod period;
    // Best sellers first: the highest amount, then the highest quantity, then by name. The
    // table time sold is one row of its own ("Table time", group "Table Time").
    QList<SoldAmount> items;
    QList<SoldAmount> groups;
    Currency total; // every line price of the period's sales, less the discounts they carry
};

// The caption of the table-time row and its group.
inline const QString kTableTimeName = QStringLiteral("Table time");
inline const QString kTableTimeGroup = QStringLiteral("Table Time");
// The group of items without one, and of codes no longer on file.
inline const QString kNoGroup = QStringLiteral("(no group)");

// The period's lines are read by sale when it holds fewer sales than there are items on file,
// by code otherwise (see SoldLinesWalk); a test may ask for either walk, which give the same
// report.
SalesByItem salesByItem(Database& db, const ReportPeriod& period);
SalesByItem salesByItem(Database& db, const ReportPeriod& period, SoldLinesWalk walk);
