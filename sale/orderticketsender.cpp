/*
 * Sends this desk's waiting tickets to their printers and deletes each one once it is printed. A
 * round reads the waiting rows and hands over those not already in progress; the outcome arrives
 * later in ended(). Three collections keyed by ticket carry the state between rounds: on its way,
 * printed but not yet deleted, and failing with its reason. tell() then sets the retry timer and
 * reports a changed count.
 */
#include "sale/orderticketsender.h"

#include <QCoreApplication>

#include "core/services.h"
#include "data/dberror.h"
#include "devices/counterdevices.h"
#include "devices/escposdocument.h"
#include "sale/ordertickets.h"

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(orderticketsender)
};

} // namespace

OrderTicketSender::OrderTicketSender(Services& services, EscPosPrinter::Timing timing,
                                     int retryMs, QObject* parent)
    : QObject(parent), m_services(services), m_timing(timing)
{
    // The timer is only set up here, not started; the first round needs a call to sendWaiting().
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &OrderTicketSender::sendWaiting);
}

// The printers finish the tickets already handed to them, each within its timeouts.
OrderTicketSender::~OrderTicketSender() = default;

EscPosPrinter& OrderTicketSender::printerAt(const DeviceAddress& address)
{
    // One printer object is kept for each address, so tickets for the same address go through the
    // same one.
    std::unique_ptr<EscPosPrinter>& printer = m_printers[addressText(address)];
    if (!printer)
        printer = std::make_unique<EscPosPrinter>(address, m_timing);
    return *printer;
}

void OrderTicketSender::sendWaiting()
{
    markPrinted();
    QList<OrderTicket> tickets;
    try {
        tickets = waitingOrderTickets(m_services.db);
    } catch (const DbError&) {
        // The file is away: the next try reads them.
        m_retry.start();
        return;
    }
    // The desk's own character table: the bar's printers are bought with the counter's.
    const CodePage page = m_services.counter ? m_services.counter->codePage() : CodePage::Pc437;
    for (const OrderTicket& ticket : tickets) {
        // A ticket's row stays in the table until it is marked, so each round reads it again;
        // without this test it would be sent twice.
        if (m_onTheirWay.contains(ticket.ticketID)
            || m_printedNotMarked.contains(ticket.ticketID))
            continue;
        const std::optional<DeviceAddress> address = readAddressText(ticket.printer);
        // Such a ticket is not put on its way, so its address is read anew in each round and a
        // corrected one is picked up.
        if (!address || !address->isSet()) {
            m_failing.insert(ticket.ticketID,
                             Texts::tr("the printer's address \"%1\" cannot be read")
                                 .arg(ticket.printer));
            continue;
        }
        // Entered before the send, so that ended() finds it even if the outcome comes at once. The
        // callback keeps a copy of the number because the ticket list is gone when this method
        // returns.
        m_onTheirWay.insert(ticket.ticketID);
        const qint64 id = ticket.ticketID;
        printerAt(*address).send(escPosDocument(orderTicketLines(ticket), page), true,
                                 [this, id](const PrintOutcome& outcome) { ended(id, outcome); });
    }
    tell();
}

void OrderTicketSender::ended(qint64 ticketID, const PrintOutcome& outcome)
{
    m_onTheirWay.remove(ticketID);
    if (outcome.kind == PrintOutcome::Kind::Printed) {
        m_failing.remove(ticketID);
        // Noted before the row is deleted: if the delete fails, the next round still knows the
        // ticket was printed.
        m_printedNotMarked.insert(ticketID);
        markPrinted();
    } else {
        QString why = outcome.detail;
        if (outcome.kind == PrintOutcome::Kind::PaperOut)
            why = Texts::tr("out of paper");
        else if (outcome.kind == PrintOutcome::Kind::CoverOpen)
            why = Texts::tr("its cover is open");
        // Replaces the reason of an earlier try. The entry stays while the ticket is sent again
        // and goes only when it is printed.
        m_failing.insert(ticketID, why);
    }
    tell();
}

void OrderTicketSender::markPrinted()
{
    for (auto it = m_printedNotMarked.begin(); it != m_printedNotMarked.end();) {
        try {
            orderTicketPrinted(m_services.db, *it);
            // erase() returns the next entry, so the loop has no step of its own.
            it = m_printedNotMarked.erase(it);
        } catch (const DbError&) {
            // Kept, so it is not printed twice; the next try marks it.
            m_retry.start();
            return;
        }
    }
}

void OrderTicketSender::tell()
{
    const int count = waiting();
    if (count > 0 || !m_printedNotMarked.isEmpty()) {
        // Starting a running timer would begin its interval again, and a run of outcomes could
        // keep putting off the next round.
        if (!m_retry.isActive())
            m_retry.start();
    } else {
        m_retry.stop();
    }
    // Only a change in the number is reported; a new reason with the same count is not.
    if (count == m_told)
        return;
    if (count == 0) {
        emit trouble(Texts::tr("Every order ticket that waited is printed."), false);
    } else {
        // Gives the reason of one ticket, even when several wait for different ones. It needs an
        // entry in m_failing, so waiting() may be above 0 only while there is one.
        const QString why = m_failing.cbegin().value();
        const int seconds = m_retry.interval() / 1000;
        emit trouble(count == 1 ? Texts::tr("1 order ticket waits for its printer (%1); it is "
                                            "sent again every %2 seconds.")
                                      .arg(why)
                                      .arg(seconds)
                                : Texts::tr("%1 order tickets wait for their printers (%2); "
                                            "they are sent again every %3 seconds.")
                                      .arg(count)
                                      .arg(why)
                                      .arg(seconds),
                     true);
    }
    m_told = count;
}
