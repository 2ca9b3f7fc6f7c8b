// Tickets to the bar and the kitchen: each item group's lines go to its order printer once,
// when they are left open on a player or posted; a line that was on a ticket and is taken off
// the tab prints "VOID"; a printer that is away or out of paper keeps its tickets on file
// until it takes them. The printers are fakes on the loopback that read the bytes as a
// printer does and answer its status queries.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "sale/ordertickets.h"
#include "sale/orderticketsender.h"
#include "sale/pendinglines.h"
#include "sale/tabletime.h"
#include "settings/orderprinters.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"

namespace {

QString typedAddress(const FakeNetworkPrinter& printer)
{
    return QStringLiteral("127.0.0.1:%1").arg(printer.address().port);
}

EscPosPrinter::Timing quickTiming()
{
    EscPosPrinter::Timing timing;
    timing.connectMs = 2000;
    timing.statusMs = 2000;
    return timing;
}

struct TicketFixture : MainScreenFixture
{
    explicit TicketFixture(int retryMs = 60000)
        : MainScreenFixture(4), sender(t.services, quickTiming(), retryMs)
    {
        t.services.tickets = &sender;
        QObject::connect(&sender, &OrderTicketSender::trouble,
                         [this](const QString& text, bool) { troubles << text; });
        const AuditStamp stamp{t.clock.now(), QString()};
        EXPECT_EQ(setOrderPrinter(db(), stamp, QStringLiteral("Drinks"), typedAddress(bar)).field,
                  OrderPrinterRefusal::Field::None);
        // The group as the owner typed it, whatever its case and blanks on the items.
        EXPECT_EQ(setOrderPrinter(db(), stamp, QStringLiteral(" food "), typedAddress(kitchen))
                      .field,
                  OrderPrinterRefusal::Field::None);
        db().write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemGroup, "
                                  "itemPrice, quantityInStock) VALUES "
                                  "('C1', 'Cola', 'Drinks', 25000, -1), "
                                  "('N1', 'Nachos', 'FOOD ', 60000, -1), "
                                  "('CH', 'Chips', 'Snacks', 12500, -1)"));
        fixturePlayer(db(), 3, 2);
        fixtureTableInUse(db(), 3, 1, 0);
    }
    ~TicketFixture() { t.services.tickets = nullptr; }

    void openSale(std::initializer_list<std::pair<const char*, const char*>> lines)
    {
        type(QStringLiteral("\n"));
        ASSERT_TRUE(sale.attach());
        sale.sell(lines);
    }
    void postForCash(const char* amount)
    {
        sale.toPayment();
        sale.pay(QStringLiteral("Cash"), QString::fromLatin1(amount));
        sale.key(Qt::Key_Y);
    }
    int ticketsOnFile() { return rowCount(db(), QStringLiteral("tblOrderTicket")); }

    FakeNetworkPrinter bar;
    FakeNetworkPrinter kitchen;
    OrderTicketSender sender;
    SaleDriver sale;
    QStringList troubles;
};

// The ticket's own lines: what lies between its two rules.
QStringList body(const EscPosPrintout& p)
{
    QStringList texts = p.texts();
    const qsizetype first = texts.indexOf(QString(32, u'-'));
    const qsizetype last = texts.lastIndexOf(QString(32, u'-'));
    return first >= 0 && last > first ? texts.mid(first + 1, last - first - 1) : QStringList();
}

} // namespace

// A posted sale at the counter: the drinks to the bar, the food to the kitchen, the snacks
// nowhere; one ticket for each printer, headed in double size, with the time and the desk;
// nothing stays on file once they printed.
TEST(OrderTickets, APostedSaleSendsEachGroupToItsPrinter)
{
    TicketFixture f;
    f.openSale({{"C1", "2"}, {"N1", "1"}, {"CH", "3"}, {"C1", "1"}});
    f.postForCash("30");
    ASSERT_TRUE(waitUntil([&] {
        return f.bar.printout().cuts == 1 && f.kitchen.printout().cuts == 1
               && f.ticketsOnFile() == 0;
    }));
    const EscPosPrintout& bar = f.bar.printout();
    ASSERT_GE(bar.lines.size(), 2);
    EXPECT_EQ(bar.lines[0].text, QStringLiteral("ORDER"));
    EXPECT_TRUE(bar.lines[0].doubleSize);
    EXPECT_EQ(bar.lines[1].text, QStringLiteral("Counter"));
    EXPECT_EQ(body(bar), (QStringList{"2 x Cola", "1 x Cola"}));
    EXPECT_EQ(body(f.kitchen.printout()), QStringList{"1 x Nachos"});
    const QStringList kitchen = f.kitchen.printout().texts();
    EXPECT_TRUE(kitchen.contains(generalDateText(f.t.clock.now()))) << kitchen.join(u'|').toStdString();
    EXPECT_TRUE(kitchen.contains(QStringLiteral("Desk ") + f.db().workstation()));
    EXPECT_GE(f.kitchen.printout().statusQueries, 1); // asked before it printed
}

// Lines left open on a player print for his table at once, once: when his tab is brought into
// a sale they print nothing more; taking a line off the tab prints its VOID to its printer.
TEST(OrderTickets, LinesLeftOpenPrintOnceAndARemovedOneIsVoided)
{
    TicketFixture f;
    f.openSale({{"C1", "2"}, {"N1", "1"}});
    f.sale.key(Qt::Key_Escape);
    f.sale.key(Qt::Key_C);
    f.sale.type(QStringLiteral("3"));
    f.sale.key(Qt::Key_Return);
    f.sale.type(QStringLiteral("2"));
    f.sale.key(Qt::Key_Y);
    ASSERT_TRUE(f.sale.closed());
    ASSERT_TRUE(waitUntil([&] {
        return f.bar.printout().cuts == 1 && f.kitchen.printout().cuts == 1
               && f.ticketsOnFile() == 0;
    }));
    EXPECT_EQ(f.bar.printout().lines.value(1).text, QStringLiteral("Table 3, player 2"));
    EXPECT_EQ(body(f.bar.printout()), QStringList{"2 x Cola"});

    // The tab brought into the player's sale: its lines are the bar's already.
    const qint32 purchase = 900;
    bringInTableTime(f.db(), purchase, QStringLiteral("1"), 3, 2, Currency::fromWhole(4));
    {
        Transaction t(f.db());
        makeOrderTickets(f.db(), f.t.clock.now(), purchase, 3, 2);
        t.commit();
    }
    EXPECT_EQ(f.ticketsOnFile(), 0);

    // The nachos taken off: the kitchen gets their VOID, the bar nothing.
    ASSERT_EQ(pendingLines(f.db(), purchase).value(1).itemID, QStringLiteral("N1"));
    ASSERT_EQ(removeBagLine(f.db(), f.t.clock, purchase, 1).outcome,
              RemovedLine::Outcome::Removed);
    f.sender.sendWaiting();
    ASSERT_TRUE(waitUntil([&] { return f.kitchen.printout().cuts == 2 && f.ticketsOnFile() == 0; }));
    // The second ticket: its own heading, where it is for, and only the void.
    const QStringList kitchen = f.kitchen.printout().texts();
    const QStringList second = kitchen.mid(kitchen.lastIndexOf(QStringLiteral("ORDER")));
    EXPECT_EQ(second.value(1), QStringLiteral("Table 3, player 2"));
    EXPECT_EQ(second.value(3), QStringLiteral("VOID 1 x Nachos"));
    EXPECT_EQ(second.value(4), QString(32, u'-'));
    // A line the bar never had (no printer for its group) voids nothing.
    ASSERT_EQ(removeBagLine(f.db(), f.t.clock, purchase, 0).outcome,
              RemovedLine::Outcome::Removed);
    EXPECT_EQ(f.ticketsOnFile(), 1); // the cola was on the bar's ticket
    f.sender.sendWaiting();
    ASSERT_TRUE(waitUntil([&] { return f.bar.printout().cuts == 2 && f.ticketsOnFile() == 0; }));
    EXPECT_EQ(f.kitchen.printout().cuts, 2);
}

// A kitchen printer that is off, or out of paper: its ticket stays on file, the desk is told,
// the bar's ticket prints meanwhile, and the kitchen's prints once, when it is back.
TEST(OrderTickets, APrinterAwayKeepsItsTicketUntilItIsBack)
{
    for (const bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "switched off" : "out of paper");
        TicketFixture f(300);
        if (switchedOff)
            f.kitchen.stop();
        else
            f.kitchen.setState(EscPosReader::State::PaperOut);
        f.openSale({{"N1", "1"}, {"C1", "1"}});
        f.postForCash("10");
        ASSERT_TRUE(waitUntil([&] { return f.sender.waiting() == 1 && f.bar.printout().cuts == 1; }));
        ASSERT_FALSE(f.troubles.isEmpty());
        EXPECT_TRUE(f.troubles.last().startsWith(QStringLiteral("1 order ticket waits for its printer")))
            << f.troubles.last().toStdString();
        if (!switchedOff)
            EXPECT_TRUE(f.troubles.last().contains(QStringLiteral("out of paper")));
        EXPECT_EQ(f.ticketsOnFile(), 1);
        EXPECT_TRUE(f.kitchen.printout().lines.isEmpty());

        if (switchedOff)
            ASSERT_TRUE(f.kitchen.listen());
        else
            f.kitchen.setState(EscPosReader::State::Ready);
        ASSERT_TRUE(waitUntil([&] { return f.kitchen.printout().cuts == 1 && f.ticketsOnFile() == 0; }));
        EXPECT_EQ(body(f.kitchen.printout()), QStringList{"1 x Nachos"});
        EXPECT_EQ(f.troubles.last(), QStringLiteral("Every order ticket that waited is printed."));
        // Printed once: later tries find nothing to send.
        const int connections = f.kitchen.connections();
        QTest::qWait(1000);
        EXPECT_EQ(f.kitchen.connections(), connections);
        EXPECT_EQ(f.kitchen.printout().cuts, 1);
    }
}

// Tickets left on file when the program stopped are this desk's to send at its next start;
// another desk's are not.
TEST(OrderTickets, TicketsLeftOnFileAreSentByTheDeskThatMadeThem)
{
    TicketFixture f;
    const QString printer = QStringLiteral("tcp:127.0.0.1:%1").arg(f.bar.address().port);
    f.db().write(QStringLiteral("INSERT INTO tblOrderTicket (workstation, printer, tableNo, "
                                "playerNo, createdAt, lines) VALUES "
                                "(?, ?, 2, 0, '2026-12-22 09:58:00', '3 x Cola'), "
                                "('Another desk', ?, 1, 1, '2026-12-22 09:59:00', '1 x Beer')"),
                 {f.db().workstation(), printer, printer});
    f.sender.sendWaiting();
    ASSERT_TRUE(waitUntil([&] { return f.bar.printout().cuts == 1 && f.ticketsOnFile() == 1; }));
    EXPECT_EQ(body(f.bar.printout()), QStringList{"3 x Cola"});
    EXPECT_TRUE(f.bar.printout().texts().contains(QStringLiteral("Table 2")));
}

// The settings' rule: a group and a network printer, or a refusal naming the field and
// storing nothing; set again replaces; removed, the group prints no more.
TEST(OrderPrinters, SetReplacedAndRemovedWithTheirAuditRows)
{
    TestServices t;
    Database& db = t.database.db();
    const AuditStamp stamp{t.clock.now(), QStringLiteral("E1")};
    using Field = OrderPrinterRefusal::Field;
    const struct
    {
        const char* group;
        const char* printer;
        Field refused;
    } refusals[] = {
        {"  ", "10.0.0.9", Field::Group},
        {"Drinks", "", Field::Printer},
        {"Drinks", "10.0.0.9:99999", Field::Printer},
        {"Drinks", "not a host!", Field::Printer},
    };
    for (const auto& r : refusals) {
        const OrderPrinterRefusal refusal = setOrderPrinter(
            db, stamp, QString::fromLatin1(r.group), QString::fromLatin1(r.printer));
        EXPECT_EQ(refusal.field, r.refused) << r.group << " " << r.printer;
        EXPECT_FALSE(refusal.problem.isEmpty());
    }
    EXPECT_TRUE(listOrderPrinters(db).isEmpty());
    EXPECT_EQ(rowCount(db, QStringLiteral("tblAudit")), 0) << "a refusal stores no audit row";

    EXPECT_EQ(setOrderPrinter(db, stamp, QStringLiteral(" Drinks "), QStringLiteral("10.0.0.9")).field,
              Field::None);
    EXPECT_EQ(setOrderPrinter(db, stamp, QStringLiteral("drinks"), QStringLiteral("bar-printer:9101"))
                  .field,
              Field::None);
    const QList<OrderPrinterEntry> entries = listOrderPrinters(db);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].itemGroup, QStringLiteral("Drinks"));
    EXPECT_EQ(entries[0].printer, QStringLiteral("tcp:bar-printer:9101"));
    EXPECT_FALSE(removeOrderPrinter(db, stamp, QStringLiteral("Food")));
    EXPECT_TRUE(removeOrderPrinter(db, stamp, QStringLiteral("DRINKS")));
    EXPECT_TRUE(listOrderPrinters(db).isEmpty());
    QSqlQuery audit = db.read(QStringLiteral("SELECT detail, empid FROM tblAudit ORDER BY auditID"));
    QStringList details;
    while (audit.next()) {
        details << audit.value(0).toString();
        EXPECT_EQ(audit.value(1).toString(), QStringLiteral("E1"));
    }
    EXPECT_EQ(details, (QStringList{"order printer of Drinks \"\" -> \"tcp:10.0.0.9:9100\"",
                                    "order printer of drinks \"tcp:10.0.0.9:9100\" -> "
                                    "\"tcp:bar-printer:9101\"",
                                    "order printer of DRINKS removed"}));
}
