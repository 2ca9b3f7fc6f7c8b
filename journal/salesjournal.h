#pragma once

#include <QDate>
#include <QTime>
#include <QList>
#include <QString>

#include "core/tenders.h"
#include "data/currency.h"

class Database;

// One posted sale as the sales journal lists it.
struct JournalEntry
{
    qint64 transactionID = 0;
    QTime time; // of the day asked for
    QString till;
    Currency total;
    TenderAmounts paid;
    Currency change;
};

// The sales posted on one business day (core/businessday.h: after a 16:00-02:00 evening
// the sales up to 02:00 are that evening's), newest first (the higher transaction number
// first within one second). Reads only that day's rows through the transactionDate index.
// Throws DbError.
QList<JournalEntry> journalForDay(Database& db, const QDate& day);

// The tenders of a sale as one text: "Cash $20.00, Check $10.00"; "None" when nothing was
// recorded in any of them.
QString tendersText(const JournalEntry& entry);
