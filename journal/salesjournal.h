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
    qint64 refundOf = 0; // a refund or void: the sale it paid back
    bool isVoid = false;
};

// The sales posted on one business day (core/businessday.h: after a 16:00-02:00 evening
// the sales up to 02:00 are that evening's), newest first (the higher transaction number
// first within one second). Reads only that day's rows through the transactionDate index.
// Throws DbError.
QList<JournalEntry> journalForDay(Database& db, const QDate& day);

// "REFUND of sale 123" or "VOID of sale 123" for a refund; empty for a sale.
QString refundMark(qint64 refundOf, bool isVoid);

// The tenders of a sale as one text: "Cash $20.00, Check $10.00"; "None" when nothing was
// recorded in any of them.
QString tendersText(const JournalEntry& entry);
