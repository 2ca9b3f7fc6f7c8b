#pragma once

#include <QDateTime>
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
    int playersActive = 0;
    int playersInactive = 0;
    qint64 minutesPlayed = 0; // whole minutes since the sign-in; 0 for an idle table
    bool alarmSet = false;
};

// Every table in stored order with its line, from one read of the tables and the totals.
// Given the moment, each busy table's time played is counted up to it.
QList<SummaryRow> summaryRows(Database& db, const QDateTime& now = QDateTime());

// How many tables have players, active or paused.
int tablesInPlay(Database& db);
// "3 tables are in play. Quit anyway? (Y/N)"
QString quitWithTablesInPlayQuestion(int tables);

// "1:05": a time played in whole hours and minutes.
QString playedText(qint64 minutes);

// The line as the summary shows it: the line, and for a busy table its time played beside
// the amount ("Table 5   2      $12.50   1:05").
QString shownSummaryLine(const SummaryRow& row);
