// The time from the operator's Y to the last byte of the receipt at a thermal printer on the
// loopback: the sale of three item lines is posted as Y posts it, its receipt laid out for an
// 80 mm roll and sent; the printer (a TCP server in this program that answers the status
// queries as a printer does) notes when the cut arrives. rule_ms is what the operator waits
// for: the posting and the receipt handed to the printer's thread. The second case is a
// printer that takes the connection and never answers the status query: the receipt prints
// after the status timeout, and the sale does not wait for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "devices/counterdevices.h"
#include "sale/orderticketsender.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers DLE EOT n with "ready" and notes the moment the cut (GS V) has come in whole.
class LoopbackPrinter : public QObject
{
public:
    explicit LoopbackPrinter(bool answers) : m_answers(answers)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    const QByteArray bytes = socket->readAll();
                    m_seen += bytes;
                    for (qsizetype i = 0; m_answers && i + 2 < bytes.size(); ++i) {
                        if (bytes[i] == 0x10 && bytes[i + 1] == 0x04)
                            socket->write(QByteArray(1, 0x12));
                    }
                    if (m_seen.contains(QByteArray("\x1DV", 2)) && m_seen.endsWith('\x03'))
                        m_cutAt = Clock::now();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    void reset()
    {
        m_seen.clear();
        m_cutAt.reset();
    }
    std::optional<Clock::time_point> cutAt() const { return m_cutAt; }

private:
    bool m_answers;
    QTcpServer m_server;
    QByteArray m_seen;
    std::optional<Clock::time_point> m_cutAt;
};

void ReceiptAfterY(benchmark::State& state)
{
    const bool answers = state.range(0) != 0;
    const bool tickets = state.range(1) != 0;
    QTemporaryDir dir;
    auto db = Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), [](Database& d) {
        d.write(QStringLiteral("INSERT INTO tblSettings (currentTill, businessName) "
                               "VALUES ('1', 'Corner Pocket')"));
        d.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
        for (const char* code : {"C1", "N1", "CH"})
            d.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                                   "quantityInStock, itemGroup) VALUES (?, 'Item', 25000, -1, "
                                   "'Drinks')"),
                    {QString::fromLatin1(code)});
    });
    db->write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES (?, '1')"),
              {db->workstation()});
    SystemClock clock;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    globals.businessName = QStringLiteral("Corner Pocket");
    globals.businessHeader = QStringLiteral("Corner Pocket\n12 Rack Street\n");
    ScreenTracker screens;
    TickGate ticks;
    Services services{*db, clock, dialogs, printer, globals, screens, ticks};
    LoopbackPrinter thermal(answers);
    CounterSetup setup;
    setup.receiptPrinter = {DeviceAddress::Kind::Network, QStringLiteral("127.0.0.1"),
                            thermal.port()};
    CounterDevices devices(setup);
    services.counter = &devices;
    // The bar's printer, a second loopback printer, gets the sale's three lines on a ticket.
    LoopbackPrinter bar(true);
    OrderTicketSender sender(services);
    if (tickets) {
        db->write(QStringLiteral("INSERT INTO tblOrderPrinter (itemGroup, printer) VALUES "
                                 "('Drinks', ?)"),
                  {QStringLiteral("tcp:127.0.0.1:%1").arg(bar.port())});
        services.tickets = &sender;
    }

    std::vector<double> ms;
    std::vector<double> ruleMs;
    qint32 purchase = 1000;
    for (auto _ : state) {
        ++purchase;
        for (const char* code : {"C1", "N1", "CH"})
            addItemLine(*db, purchase, QString::fromLatin1(code), 2, Currency::fromWhole(5),
                        QStringLiteral("1"));
        SaleToPost sale;
        sale.purchaseID = purchase;
        sale.till = QStringLiteral("1");
        sale.saleTotal = Currency::fromWhole(15);
        sale.paid[PaymentMethod::Cash] = Currency::fromWhole(20);
        thermal.reset();
        bar.reset();
        const auto start = Clock::now();
        const PostedSale posted = postSale(*db, clock, sale);
        printReceipt(services, posted.transactionID, false);
        if (services.tickets)
            services.tickets->sendWaiting();
        ruleMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const QDeadlineTimer deadline(10000);
        while ((!thermal.cutAt() || (tickets && !bar.cutAt())) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto end = thermal.cutAt().value_or(Clock::now());
        const std::chrono::duration<double> took = end - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["median_ms"] = median(ms);
    state.counters["rule_ms"] = median(ruleMs);
}
// {1, 0}: a printer that answers the status query; {0, 0}: one that never does; {1, 1}: one
// that answers, and the lines on a ticket to the bar's printer too (the time runs to the later
// of the two cuts).
BENCHMARK(ReceiptAfterY)->Args({1, 0})->Args({0, 0})->Args({1, 1})->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(51);

} // namespace
