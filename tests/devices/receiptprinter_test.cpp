// The receipt on a thermal printer: laid out for its roll, the name in double size, cut at the
// end, the printer's status asked first; the printer is a fake on this machine that reads the
// bytes as a printer does (on the loopback, in a file standing in for the USB device, on a
// pseudo-terminal standing in for a serial port).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "devices/counterdevices.h"
#include "sale/receipt.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/testservices.h"
#include "ui/moneytext.h"

namespace {

// Short enough that a silent printer costs a test little, long enough for a loaded machine.
EscPosPrinter::Timing quickTiming()
{
    EscPosPrinter::Timing timing;
    timing.statusMs = 400;
    return timing;
}

// One posted sale: two colas in cash with change, tax on top.
struct PostedSaleFixture
{
    PostedSaleFixture()
    {
        Database& db = t.database.db();
        db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                                "VALUES ('C1', 'Cola', 25000)"));
        db.write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                                "amountPaidCash, \"Change\") VALUES ('2026-12-22 21:15:00', '1', "
                                "53500, 100000, 46500)"));
        db.write(QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                "linePrice) VALUES (1, 'C1', 2, 50000)"));
        t.globals.businessName = QStringLiteral("Corner Pocket");
        t.globals.businessStreet = QStringLiteral("12 Rack Street");
        t.globals.businessHeader = QStringLiteral("Corner Pocket\n12 Rack Street\n");
    }

    CounterDevices& devicesAt(const DeviceAddress& address, int paperWidth = 80,
                              CodePage page = CodePage::Pc437)
    {
        CounterSetup setup;
        setup.receiptPrinter = address;
        setup.paperWidth = paperWidth;
        setup.codePageTable = escPosTableNumber(page);
        devices = std::make_unique<CounterDevices>(setup, nullptr, quickTiming());
        t.services.counter = devices.get();
        return *devices;
    }

    TestServices t;
    std::unique_ptr<CounterDevices> devices;
};

QStringList trimmedRight(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        QString l = line;
        while (l.endsWith(u' '))
            l.chop(1);
        out << l;
    }
    return out;
}

} // namespace

struct WidthCase
{
    int paperWidth;
    int columns;
    const char* name;
    const char* total;
};

class ThermalReceiptWidth : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(ThermalReceiptWidth, TheSalesLinesFillTheRollWithTheNameInDoubleSizeAndACut)
{
    const WidthCase c = GetParam();
    PostedSaleFixture f;
    FakeNetworkPrinter printer;
    f.devicesAt(printer.address(), c.paperWidth);

    const DocumentOutput out = printReceipt(f.t.services, 1, false);
    EXPECT_EQ(out.outcome, DocumentOutput::Outcome::SentToPrinter);
    ASSERT_TRUE(waitUntil([&] { return printer.printout().cuts == 1; }));

    const EscPosPrintout& p = printer.printout();
    EXPECT_EQ(p.resets, 1);
    EXPECT_EQ(p.statusQueries, 2); // offline and paper sensor, before the receipt
    EXPECT_EQ(p.drawerKicks, 0);
    EXPECT_TRUE(p.unknown.isEmpty()) << p.unknown.join(u',').toStdString();
    ASSERT_GE(p.lines.size(), 3);
    EXPECT_TRUE(p.lines[0].doubleSize);
    EXPECT_EQ(p.lines[0].text, QString::fromLatin1(c.name));
    EXPECT_FALSE(p.lines[1].doubleSize);
    for (qsizetype i = 1; i < p.lines.size(); ++i)
        EXPECT_LE(p.lines[i].text.size(), c.columns) << p.lines[i].text.toStdString();
    // The name is twice as wide: half the columns hold it.
    EXPECT_LE(p.lines[0].text.size(), c.columns / 2);
    const QStringList texts = trimmedRight(p.texts());
    EXPECT_TRUE(texts.contains(QString::fromLatin1(c.total))) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(QString(c.columns, u'-')));
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("Copy")));
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, ThermalReceiptWidth,
    ::testing::Values(WidthCase{58, 32, " Corner Pocket", "Total                      $5.35"},
                      WidthCase{80, 48, "     Corner Pocket",
                                "Total                                      $5.35"}));

// The whole 58 mm receipt as the printer reads it, a reprint: the copy mark under the header.
TEST(ThermalReceipt, AReprintOnA58mmRollReadsWhole)
{
    PostedSaleFixture f;
    FakeNetworkPrinter printer;
    f.devicesAt(printer.address(), 58);
    printReceipt(f.t.services, 1, true);
    ASSERT_TRUE(waitUntil([&] { return printer.printout().cuts == 1; }));
    const QStringList expected = {
        " Corner Pocket",
        "         12 Rack Street",
        "          *** Copy ***",
        "--------------------------------",
        "Transaction                    1",
        "Date       12/22/2026 9:15:00 PM",
        "Till                           1",
        "--------------------------------",
        "Cola",
        "  Qty 2                    $5.00",
        "--------------------------------",
        "Sub-Total                  $5.00",
        "Tax                        $0.35",
        "Total                      $5.35",
        "Cash                      $10.00",
        "Change                     $4.65",
        "--------------------------------",
        "           Thank you!",
    };
    EXPECT_EQ(trimmedRight(printer.printout().texts()).join(u'\n').toStdString(),
              expected.join(u'\n').toStdString());
    EXPECT_TRUE(printer.printout().lines[2].bold);
}

struct StateCase
{
    EscPosReader::State state;
    bool printed;
    const char* box; // the start of the box's text; empty: no box
};

class ThermalReceiptStatus : public ::testing::TestWithParam<StateCase>
{
};

// Out of paper or the cover open: nothing printed, a box says why and that the journal
// reprints it. A printer that never answers the query prints anyway.
TEST_P(ThermalReceiptStatus, ThePrintersAnswerDecides)
{
    const StateCase c = GetParam();
    PostedSaleFixture f;
    FakeNetworkPrinter printer;
    printer.setState(c.state);
    f.devicesAt(printer.address());
    int ended = 0;
    QObject::connect(f.devices.get(), &CounterDevices::trouble, [] {});
    printReceipt(f.t.services, 1, false);
    // The job has ended once the printer's line is closed after the queries (and the receipt).
    ASSERT_TRUE(waitUntil([&] {
        ended = c.printed ? printer.printout().cuts : f.t.dialogs.count();
        return ended == 1;
    }));
    if (c.printed) {
        EXPECT_EQ(f.t.dialogs.count(), 0);
        EXPECT_FALSE(printer.printout().lines.isEmpty());
    } else {
        EXPECT_TRUE(printer.printout().lines.isEmpty());
        EXPECT_EQ(printer.printout().cuts, 0);
        EXPECT_TRUE(f.t.dialogs.lastMessageText().startsWith(QString::fromLatin1(c.box)))
            << f.t.dialogs.lastMessageText().toStdString();
        EXPECT_TRUE(f.t.dialogs.lastMessageText().contains(QStringLiteral("Sales Journal")));
        EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Receipt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, ThermalReceiptStatus,
    ::testing::Values(StateCase{EscPosReader::State::Ready, true, ""},
                      StateCase{EscPosReader::State::Silent, true, ""},
                      StateCase{EscPosReader::State::PaperOut, false,
                                "The receipt printer is out of paper."},
                      StateCase{EscPosReader::State::CoverOpen, false,
                                "The receipt printer's cover is open."}));

// A printer that is off: the receipt is handed over at once, and the box comes when the
// connection has failed.
TEST(ThermalReceipt, APrinterThatIsOffIsToldInABox)
{
    PostedSaleFixture f;
    FakeNetworkPrinter printer;
    const DeviceAddress address = printer.address();
    printer.stop();
    f.devicesAt(address);
    EXPECT_EQ(printReceipt(f.t.services, 1, false).outcome,
              DocumentOutput::Outcome::SentToPrinter);
    ASSERT_TRUE(waitUntil([&] { return f.t.dialogs.count() == 1; }));
    EXPECT_TRUE(f.t.dialogs.lastMessageText().startsWith(
        QStringLiteral("The receipt printer cannot be reached")));
}

struct PageCase
{
    CodePage page;
    char euroByte; // what the euro sign becomes in the page's bytes
};

class ThermalCodePage : public ::testing::TestWithParam<PageCase>
{
};

// The currency sign goes out in the chosen table's byte, after the ESC t that selects it.
TEST_P(ThermalCodePage, TheEuroSignIsTheTablesByte)
{
    const PageCase c = GetParam();
    PostedSaleFixture f;
    const ScopedHallFormat euro(HallFormat::fromLocale(QLocale(QLocale::German, QLocale::Germany)));
    FakeNetworkPrinter printer;
    f.devicesAt(printer.address(), 80, c.page);
    printReceipt(f.t.services, 1, false);
    ASSERT_TRUE(waitUntil([&] { return printer.printout().cuts == 1; }));
    const EscPosPrintout& p = printer.printout();
    EXPECT_TRUE(p.rawText.contains(QByteArray("5,35 ") + c.euroByte))
        << p.rawText.toHex(' ').toStdString();
    EXPECT_EQ(p.lines.last().codePage, escPosTableNumber(c.page));
    EXPECT_TRUE(p.texts().join(u'\n').contains(QStringLiteral("5,35 \u20AC")));
}

INSTANTIATE_TEST_SUITE_P(Pages, ThermalCodePage,
                         ::testing::Values(PageCase{CodePage::Pc858, '\xD5'},
                                           PageCase{CodePage::Wpc1252, '\x80'}));

// A USB printer's device file: a plain file stands in for /dev/usb/lp0 and holds the bytes.
TEST(ThermalReceipt, AUsbPrintersDeviceFileGetsTheReceipt)
{
    PostedSaleFixture f;
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("lp0"));
    {
        QFile create(device);
        ASSERT_TRUE(create.open(QIODevice::WriteOnly));
    }
    f.devicesAt({DeviceAddress::Kind::UsbDevice, device}, 58);
    bool ended = false;
    QObject::connect(f.devices.get(), &QObject::destroyed, [] {});
    f.devices->printOnReceiptPrinter({PrintLine{QStringLiteral("Cola x2"), 9}},
                                     [&](const PrintOutcome& o) {
                                         EXPECT_EQ(o.kind, PrintOutcome::Kind::Printed);
                                         ended = true;
                                     });
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const EscPosPrintout p = readEscPos(file.readAll());
    EXPECT_EQ(p.texts(), QStringList{QStringLiteral("Cola x2")});
    EXPECT_EQ(p.cuts, 1);
    EXPECT_EQ(p.statusQueries, 1); // asked, never answered: printed anyway
}

// A serial printer on a pseudo-terminal: the status is asked and answered on the line.
TEST(ThermalReceipt, ASerialPrinterIsAskedAndAnswersOnTheLine)
{
    PostedSaleFixture f;
    FakeSerialLine line;
    ASSERT_FALSE(line.portName().isEmpty());
    line.reader().state = EscPosReader::State::PaperOut;
    f.devicesAt(line.address(19200));
    printReceipt(f.t.services, 1, false);
    ASSERT_TRUE(waitUntil([&] { return f.t.dialogs.count() == 1; }));
    EXPECT_TRUE(f.t.dialogs.lastMessageText().startsWith(
        QStringLiteral("The receipt printer is out of paper.")));
    EXPECT_TRUE(line.reader().printout().lines.isEmpty());

    line.reader().state = EscPosReader::State::Ready;
    printReceipt(f.t.services, 1, true);
    ASSERT_TRUE(waitUntil([&] { return line.reader().printout().cuts == 1; }));
    EXPECT_TRUE(trimmedRight(line.reader().printout().texts())
                    .contains(QString(18, u' ') + QStringLiteral("*** Copy ***")))
        << line.reader().printout().texts().join(u'|').toStdString();
}
