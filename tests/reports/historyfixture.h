#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"

class Database;

// Posted sales written straight into the tables a posting fills, for the reports' tests; the
// tests work out what each report must show from these structs, apart from the reports' SQL.
struct FixtureStep
{
    int player = 1;
    QString from; // stored moments, "YYYY-MM-DD HH:MM:SS"
    QString to;
    qint64 seconds = 0;
    Currency amount;
};

struct FixtureLine
{
    QString itemID;
    double quantity = 1;
    Currency price; // the line price
    bool isTable = false;
};

struct FixtureSale
{
    QString at; // stored moment of posting
    QList<FixtureLine> lines;
    Currency tax;
    Currency cash, check, credit; // tendered
    int table = 0;                // the table the steps were on
    QList<FixtureStep> steps;     // none: posted without its history

    Currency lineTotal() const;
    Currency total() const { return lineTotal() + tax; }
    Currency change() const { return cash + check + credit - total(); }
    Currency tableTime() const;
};

// Writes the sale (tblTransaction, tblLineItem, tblPostedStep) and returns its number.
qint64 writeFixtureSale(Database& db, const FixtureSale& sale);

// One closed-till row.
void writeClosedTill(Database& db, const QString& till, const QString& at, Currency system,
                     Currency counted);
