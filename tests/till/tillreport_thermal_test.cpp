// The till report on the thermal printer, when the settings say so: the report's lines fitted
// to the roll's columns, printed and cut; the system printer gets nothing; a printer out of
// paper says so in a box.
#include <gtest/gtest.h>

#include "devices/counterdevices.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/testservices.h"
#include "till/tillreport.h"

TEST(ThermalTillReport, PrintsOnTheRollWhenChosen)
{
    TestServices t;
    t.database.db().write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, "
                                         "dateClosed) VALUES ('1', 3, '2026-12-22 23:00:00')"));
    t.globals.businessHeader = QStringLiteral("Corner Pocket\n12 Rack Street\n");
    FakeNetworkPrinter printer;
    CounterSetup setup;
    setup.receiptPrinter = printer.address();
    setup.paperWidth = 58;
    setup.tillReportOnReceiptPrinter = true;
    CounterDevices devices(setup);
    t.services.counter = &devices;

    const TillReportOutput out = outputTillReport(t.services, 1);
    EXPECT_EQ(out.outcome, ReportOutcome::Printed);
    EXPECT_EQ(out.output.outcome, DocumentOutput::Outcome::SentToPrinter);
    ASSERT_TRUE(waitUntil([&] { return printer.printout().cuts == 1; }));
    const QStringList texts = printer.printout().texts();
    EXPECT_EQ(texts.first(), QStringLiteral("Corner Pocket"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Till Number = 1")));
    // A line too long for the roll goes on at its last blank.
    const qsizetype date = texts.indexOf(QStringLiteral("Date Closed = 12/22/2026"));
    ASSERT_GE(date, 0) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.value(date + 1), QStringLiteral("11:00:00 PM"));
    for (const QString& text : texts)
        EXPECT_LE(text.size(), 32) << text.toStdString();
    EXPECT_TRUE(t.printer.documents.isEmpty());
    EXPECT_EQ(t.dialogs.count(), 0);

    // Out of paper: nothing printed, and the box tells how to print it again.
    printer.setState(EscPosReader::State::PaperOut);
    EXPECT_EQ(outputTillReport(t.services, 1).outcome, ReportOutcome::Printed);
    ASSERT_TRUE(waitUntil([&] { return t.dialogs.count() == 1; }));
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
        QStringLiteral("The receipt printer is out of paper.\nThe till report 1 was not printed.")))
        << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(printer.printout().cuts, 1);
    printer.setState(EscPosReader::State::Ready);

    // Not chosen: the report goes where it always went.
    setup.tillReportOnReceiptPrinter = false;
    devices.reconfigure(setup);
    EXPECT_NE(outputTillReport(t.services, 1).output.outcome,
              DocumentOutput::Outcome::SentToPrinter);
    t.services.counter = nullptr;
}
