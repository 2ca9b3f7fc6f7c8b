// Read Till in Till Management: the running totals of the workstation's till on paper or in a
// PDF file, marked as a read, with nothing stored changed.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>

#include "till/frmtillmanagement.h"
#include "till/tillread.h"
#include "tests/support/money.h"
#include "tests/support/testservices.h"

namespace {

// The UPDATE below binds whole currency units, not dollars, so each amount goes through money()
// first.
qlonglong units(double amount)
{
    return static_cast<qlonglong>(money(amount).units());
}

class ReadTill : public ::testing::Test
{
protected:
    ReadTill()
    {
        // The report's figures start here: the till opens with $100.00, and the UPDATE gives it
        // $84.25 in cash, $20.00 in checks and $31.50 in credit on top.
        fixtureTill(db(), QStringLiteral("1"), money(100));
        db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ?, "
                                  "currentCredit = ? WHERE empid = '1'"),
                   {units(84.25), units(20), units(31.5)});
        // Counted down once on the 21st; two sales since, one before.
        db().write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed, zNumber) "
                                  "VALUES ('1', '2026-12-21 23:00:00', 1)"));
        // The first sale falls before the 23:00 count-down and the other two after it, so a read
        // at 10:00 AM on the 22nd counts 2.
        for (const char* at : {"2026-12-21 22:00:00", "2026-12-22 09:00:00",
                               "2026-12-22 09:30:00"})
            db().write(QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid) "
                                      "VALUES (?, '1')"),
                       {QString::fromLatin1(at)});
        t.globals.assignedTill = QStringLiteral("1");
        fixtureSettings(db(), QStringLiteral("1"));
        t.globals.businessHeader = QStringLiteral("Cue Club\n");
    }

    Database& db() { return t.database.db(); }
    void clickRead()
    {
        // The button is looked up by its object name, and findChild gives null for an unknown one,
        // so renaming the button crashes these tests here.
        screen.findChild<QPushButton*>(QStringLiteral("cmdReadTill"))->click();
    }

    // Must stay declared above the screen, whose constructor takes t.services. Both exist before
    // the constructor body runs, so the assigned till and header set there reach the screen only
    // because they are read at the click.
    TestServices t;
    frmTillManagement screen{t.services, nullptr};
};

} // namespace

TEST_F(ReadTill, PrintsTheRunningTotalsMarkedAsAReadAndChangesNothing)
{
    // Taken after the fixture's writes and compared after the click, so a write to any dumped
    // table fails the test.
    const QString before = dumpAllTables(db());
    screen.show();
    clickRead();

    EXPECT_EQ(t.dialogs.count(), 0);
    ASSERT_EQ(t.printer.count(), 1);
    // Cash is the float plus the cash taken, 100.00 + 84.25 = 184.25. With 20.00 and 31.50 the
    // till holds 235.75, and taking the float off again leaves 135.75 in sales.
    EXPECT_EQ(t.printer.lastTexts().join(u'\n'),
              QStringLiteral("Cue Club\n\n"
                             "--------------------------\n\n"
                             "READ TILL (X) - NOT A COUNT-DOWN\n\n"
                             "Till Number = 1\n\n"
                             "--------------------------\n"
                             "Running Totals:\n"
                             "Total Cash = $184.25\n\n"
                             "Total Checks = $20.00\n"
                             "Total Credit/Debit = $31.50\n\n"
                             "Till Total = $235.75\n"
                             "Starting Cash = $100.00\n\n"
                             "Total Sales = $135.75\n"
                             "--------------------------\n\n"
                             "Sales = 2\n"
                             "Last Count-Down = 12/21/2026 11:00:00 PM\n"
                             "Read At = 12/22/2026 10:00:00 AM"));
    // Entry 2 is the READ TILL title, after the header and the first rule.
    EXPECT_TRUE(t.printer.documents.last()[2].bold);
    EXPECT_EQ(dumpAllTables(db()), before);

    // A till never counted down counts every sale.
    db().write(QStringLiteral("DELETE FROM tblClosedTill"));
    // Called without the screen. With the closing row gone no sale is too old, so the one of 22:00
    // on the 21st counts as well.
    const std::optional<TillRead> read = readTill(db(), QStringLiteral("1"), t.clock.now());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sales, 3);
    EXPECT_FALSE(read->lastCountDown.isValid());
    // No till 9 was set up, and an unknown till gives no result at all instead of one full of
    // zeros.
    EXPECT_FALSE(readTill(db(), QStringLiteral("9"), t.clock.now()));
}

TEST_F(ReadTill, GoesToAPdfFileWithoutAPrinterAndSaysSoWhenPrintingFails)
{
    screen.show();
    t.globals.alwaysPdf = true;
    t.globals.pdfFolder = t.database.folder() + QStringLiteral("/reports");
    clickRead();
    // The PDF goes through the recording printer too, so it counts as one document.
    EXPECT_EQ(t.printer.count(), 1);
    ASSERT_EQ(t.dialogs.count(), 1);
    const QString text = t.dialogs.lastMessageText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("The till read was written to\n"))) << text.toStdString();
    // Everything after the message's first line break is the path; the file is named after the
    // till and the day of the read.
    EXPECT_EQ(QFileInfo(text.section(u'\n', 1)).fileName(),
              QStringLiteral("till-read-1-2026-12-22.pdf"));

    t.globals.alwaysPdf = false;
    t.printer.failWith(QStringLiteral("out of paper"));
    clickRead();
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("An error has occurred trying to print the report.\n"
                             "Please check your printer connection."));

    // "-1" stands for no till. The printer is still set to fail, so this message also shows that
    // the till is checked before anything is printed.
    t.globals.assignedTill = QStringLiteral("-1");
    clickRead();
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("No till is assigned to this workstation."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Read Till"));
}
