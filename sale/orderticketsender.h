#pragma once

#include <map>
#include <memory>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include "devices/escposprinter.h"

struct Services;

// Sends this workstation's tickets to the bar's and the kitchen's printers (sale/ordertickets.h):
// each waiting ticket is sent at once, one printer's tickets in the order they were made; a
// ticket its printer did not take (away, out of paper) stays on file and is sent again every
// retryMs, and at the next start of the program. A sale never waits for a printer: the
// printers are driven on their own threads.
class OrderTicketSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRetryMs = 30000;

    explicit OrderTicketSender(Services& services, EscPosPrinter::Timing timing = {},
                               int retryMs = kRetryMs, QObject* parent = nullptr);
    ~OrderTicketSender() override;

    // Sends every waiting ticket that is not on its way already.
    void sendWaiting();
    // The tickets whose printer did not take them at the last try.
    int waiting() const { return static_cast<int>(m_failing.size()); }

signals:
    // For the line at the foot of the main screen: tickets wait (shown until they print), or
    // all that waited are printed now.
    void trouble(const QString& text, bool lasting);

private:
    EscPosPrinter& printerAt(const DeviceAddress& address);
    void ended(qint64 ticketID, const PrintOutcome& outcome);
    void markPrinted();
    void tell();

    Services& m_services;
    EscPosPrinter::Timing m_timing;
    QTimer m_retry;
    std::map<QString, std::unique_ptr<EscPosPrinter>> m_printers; // by stored address
    QSet<qint64> m_onTheirWay;
    QSet<qint64> m_printedNotMarked; // printed, but the file could not be told yet
    QHash<qint64, QString> m_failing; // why the printer did not take it
    int m_told = 0;                   // how many were waiting when last told
};
