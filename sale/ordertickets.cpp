/*
 * Turns order lines into ticket rows for the printers of their item groups, and ticket rows into
 * printable lines. Making a ticket also marks its order lines, and a void ticket is made only for
 * a line so marked. A ticket's text is stored as one string with line breaks and split again when
 * read. A row in tblOrderTicket means the ticket still waits; deleting the row is what records it
 * as printed.
 */
#include "sale/ordertickets.h"

#include <map>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the hall's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ordertickets)
};

constexpr int kTicketColumns = 32;

// "2 x Cola"; a description is one line of the ticket, whatever was typed into it.
QString ticketLineText(double quantity, const QString& description)
{
    // simplified() also turns line breaks into single blanks. The stored ticket depends on this,
    // since a line break there separates one line from the next.
    QString text = description.simplified();
    return QStringLiteral("%1 x %2").arg(QString::number(quantity), text);
}

// The purchase's rows with their item's order printer; a group is matched without regard to
// case or surrounding blanks, as it was typed on the inventory screen.
const char* const kLinesWithPrinters =
    "SELECT o.recordNumber, o.quantity, i.itemDescription, p.printer, "
    "o.\"table\", o.player FROM tblOpenOrders o "
    "JOIN tblItem i ON i.itemID = o.itemID "
    "JOIN tblOrderPrinter p ON lower(trim(p.itemGroup)) = lower(trim(i.itemGroup)) "
    "WHERE o.isTable = 0 ";

void insertTicket(Database& db, const QDateTime& at, const QString& printer, int tableNo,
                  int playerNo, const QStringList& lines)
{
    // The ticket is stored under this workstation's name, and waitingOrderTickets() reads by the
    // same name, so another desk does not send it too.
    db.write(QStringLiteral("INSERT INTO tblOrderTicket (workstation, printer, tableNo, "
                            "playerNo, createdAt, lines) VALUES (?, ?, ?, ?, ?, ?)"),
             {db.workstation(), printer, tableNo, playerNo, storedDateTime(at),
              lines.join(u'\n')});
}

} // namespace

void makeOrderTickets(Database& db, const QDateTime& at, qint32 purchaseID, int tableNo,
                      int playerNo)
{
    // By printer, each ticket's lines in the order they were taken.
    std::map<QString, std::pair<QStringList, QList<qint64>>> byPrinter;
    {
        // The query lives in its own block, so it is closed before the loop below writes to the
        // table it reads. The condition on the table number leaves out lines that already belong
        // to a player's tab.
        QSqlQuery q = db.read(QString::fromLatin1(kLinesWithPrinters)
                                  + QStringLiteral("AND o.lineItemID = ? AND o.ticketed = 0 "
                                                   "AND o.\"table\" <= 0 "
                                                   "ORDER BY o.recordNumber"),
                              {purchaseID});
        while (q.next()) {
            // The first line for a printer creates its empty entry. Two drinks for one printer and
            // a snack for another give two tickets, one with two lines and one with one.
            auto& [lines, rows] = byPrinter[q.value(3).toString()];
            lines << ticketLineText(q.value(1).toDouble(), q.value(2).toString());
            rows << q.value(0).toLongLong();
        }
    }
    for (const auto& [printer, ticket] : byPrinter) {
        insertTicket(db, at, printer, tableNo, playerNo, ticket.first);
        // The mark keeps a later call from putting the line on a second ticket. It must be
        // committed together with the ticket row, or the line would be printed twice or not at
        // all.
        for (const qint64 recordNumber : ticket.second)
            db.write(QStringLiteral("UPDATE tblOpenOrders SET ticketed = 1 "
                                    "WHERE recordNumber = ?"),
                     {recordNumber});
    }
}

void makeVoidTicket(Database& db, const QDateTime& at, qint64 recordNumber)
{
    QSqlQuery q = db.read(QString::fromLatin1(kLinesWithPrinters)
                              + QStringLiteral("AND o.recordNumber = ? AND o.ticketed = 1"),
                          {recordNumber});
    // A line that was never on a ticket has nothing to take back at the printer.
    if (!q.next())
        return;
    // The values are copied out first, because they can no longer be read once the query is
    // finished.
    const QString printer = q.value(3).toString();
    const QString line = Texts::tr("VOID") + u' '
                         + ticketLineText(q.value(1).toDouble(), q.value(2).toString());
    const int tableNo = q.value(4).toInt();
    const int playerNo = q.value(5).toInt();
    q.finish();
    insertTicket(db, at, printer, tableNo, playerNo, {line});
}

QList<OrderTicket> waitingOrderTickets(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ticketID, printer, tableNo, playerNo, "
                                         "createdAt, workstation, lines FROM tblOrderTicket "
                                         "WHERE workstation = ? ORDER BY ticketID"),
                          {db.workstation()});
    QList<OrderTicket> tickets;
    while (q.next()) {
        OrderTicket t;
        t.ticketID = q.value(0).toLongLong();
        t.printer = q.value(1).toString();
        t.tableNo = q.value(2).toInt();
        t.playerNo = q.value(3).toInt();
        t.createdAt = fromStoredDateTime(q.value(4).toString());
        t.workstation = q.value(5).toString();
        // Undoes the join made in insertTicket().
        t.lines = q.value(6).toString().split(u'\n');
        tickets << t;
    }
    return tickets;
}

void orderTicketPrinted(Database& db, qint64 ticketID)
{
    db.write(QStringLiteral("DELETE FROM tblOrderTicket WHERE ticketID = ?"), {ticketID});
}

QList<PrintLine> orderTicketLines(const OrderTicket& ticket)
{
    const QString rule(kTicketColumns, u'-');
    QList<PrintLine> lines;
    PrintLine title{Texts::tr("ORDER"), 10, true};
    title.doubleSize = true;
    lines << title;
    // The table decides first: table 0 is the counter whatever the player number. Table 7 with
    // player 0 gives "Table 7", with player 3 "Table 7, player 3".
    const QString where = ticket.tableNo <= 0 ? Texts::tr("Counter")
                          : ticket.playerNo <= 0
                              ? Texts::tr("Table %1").arg(ticket.tableNo)
                              : Texts::tr("Table %1, player %2")
                                    .arg(ticket.tableNo)
                                    .arg(ticket.playerNo);
    lines << PrintLine{where, 10, true};
    lines << PrintLine{rule};
    // A line too long for the roll goes on over the next ones.
    for (const QString& text : ticket.lines) {
        // A text of 40 characters becomes lines of 32 and 8; one of exactly 32 stays a single
        // line. The test comes last, so an empty text still prints as a blank line.
        QString rest = text;
        do {
            lines << PrintLine{rest.left(kTicketColumns)};
            rest = rest.mid(kTicketColumns);
        } while (!rest.isEmpty());
    }
    lines << PrintLine{rule};
    lines << PrintLine{generalDateText(ticket.createdAt)};
    // Unlike the order lines, a long desk name is cut off, not continued.
    lines << PrintLine{Texts::tr("Desk %1").arg(ticket.workstation).left(kTicketColumns)};
    return lines;
}
