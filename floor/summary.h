#pragma once

#include <QList>
#include <QString>

#include "data/currency.h"

class Database;

// One line of the table summary: "Table 5   2      $12.50", "Table 12  3(1)   $4.00",
// "Table 7   Idle". The players part starts at the eleventh character for tables 1..99.
QString summaryLine(int tableNo, int playersActive, int playersInactive, Currency total);

struct SummaryRow
{
    int tableNo = 0;
    bool busy = false; // active + paused players > 0
    Currency total;    // open orders + table time; 0 for an idle table
    QString line;
};

// Every table in stored order with its line, from one read of the tables and the totals.
QList<SummaryRow> summaryRows(Database& db);
