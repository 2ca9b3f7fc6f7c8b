#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/reportprinter.h"

class Database;

// Tickets to the bar and the kitchen. The lines of an item group that has an order printer
// (tblOrderPrinter) go there on a ticket once: when they are left open on a player, or when
// a sale with them is posted. A line that was on a ticket and is then taken off the player's
// tab puts a "VOID" line on a ticket. Tickets are rows of tblOrderTicket, made in the same
// transaction as the rule that took the lines, and sent by the workstation that made them
// until their printer takes them (sale/orderticketsender.h).

// One ticket made and not yet printed.
struct OrderTicket
{
    qint64 ticketID = 0;
    QString printer; // the stored address ("tcp:10.0.0.9:9100")
    int tableNo = 0; // 0: a sale at the counter
    int playerNo = 0; // 0: the whole table
    QDateTime createdAt;
    QString workstation;
    QStringList lines; // "2 x Cola", "VOID 1 x Nachos"
};

// Inside the caller's transaction: the purchase's own lines not on a ticket yet whose group
// has an order printer become one ticket for each printer, for that table and player (0 and
// 0: the counter), and are marked as on a ticket. Lines brought in from a player's tab were
// the bar's when they were left open, so they make none. Throws DbError.
void makeOrderTickets(Database& db, const QDateTime& at, qint32 purchaseID, int tableNo,
                      int playerNo);

// Inside the caller's transaction, before the line goes: the "VOID" ticket of the open-order
// line (tblOpenOrders.recordNumber), when it was on a ticket and its group still has an order
// printer. Throws DbError.
void makeVoidTicket(Database& db, const QDateTime& at, qint64 recordNumber);

// This workstation's tickets not yet printed, oldest first. Throws DbError.
QList<OrderTicket> waitingOrderTickets(Database& db);
// The ticket's printer took it. Throws DbError.
void orderTicketPrinted(Database& db, qint64 ticketID);

// The ticket as printed, 32 columns (what the narrowest roll holds): "ORDER" in double size,
// where it is for, the lines, the time and the desk.
QList<PrintLine> orderTicketLines(const OrderTicket& ticket);
