/*
 * Prints a stored count-down to a real PDF file and reads the page back as text. closeTill stores
 * the count, printTillReport sends it through QtReportPrinter to a file in a temporary folder, and
 * the external tool pdftotext turns that file into lines for the comparison. Blank lines and the
 * width of gaps are dropped on the way, so only the wording and order of the lines are checked
 * here. Without the tool the test is skipped.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/clock.h"
#include "till/tillclosing.h"
#include "till/tillreport.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdb.h"
#include "ui/qtreportprinter.h"

namespace {

// The non-empty lines of each page as pdftotext reads them, runs of blanks made one.
QList<QStringList> pdfPages(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path,
                                             QStringLiteral("-")});
    // A tool that does not start, takes over ten seconds or reports an error gives an empty list,
    // which the caller's page count turns into a failure.
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end;
    // the check for empty pages below drops it.
    for (const QString& page : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

} // namespace

TEST(TillReportPdf, ThePrintedPageReadsAsTheGoldenReport)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("A1"), Currency::fromWhole(100));
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(18, 30, 5)));
    TillCount count;
    count.tillNumber = QStringLiteral("A1");
    count.counts = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    count.startingCash = Currency::fromWhole(100);
    // Worked out from the counts, 3 x 100 + 7 x 0.01 = 300.07, so the page's Total Cash agrees
    // with its denomination lines.
    count.counted[PaymentMethod::Cash] = cashCount(count.counts);
    const qint32 n = closeTill(t.db(), clock, count).recordNumber;

    const QString header = QStringLiteral("Cue Club\n12 Main St\nSpringfield, IL 62701\n");
    // Declared before the printer, so the folder is removed only after the printer is gone.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("till.pdf"));
    QtReportPrinter printer(pdf);
    QString error;
    ASSERT_EQ(printTillReport(t.db(), printer, header, n, &error), ReportOutcome::Printed)
        << error.toStdString();

    // What the page reads, empty lines left out: $300.07 counted against the till's $100.00.
    const QStringList expected = {
        "Cue Club",
        "12 Main St",
        "Springfield, IL 62701",
        "--------------------------",
        "Till Number = A1",
        "Z Number = 1",
        "--------------------------",
        "$100's x 3= $300.00",
        "$50's x 0= $0.00",
        "$20's x 0= $0.00",
        "$10's x 0= $0.00",
        "$5's x 0= $0.00",
        "$2's x 0= $0.00",
        "$1's x 0= $0.00",
        "Dollar Coins x 0= $0.00",
        "Half Dollars x 0= $0.00",
        "Quarters x 0= $0.00",
        "Dimes x 0= $0.00",
        "Nickels x 0= $0.00",
        "Pennies x 7= $0.07",
        "--------------------------",
        "User Totals:",
        "Total Cash = $300.07",
        "Total Checks = $0.00",
        "Total Credit/Debit = $0.00",
        "Till Total = $300.07",
        "Starting Cash = $100.00",
        "Total Sales = $200.07",
        "--------------------------",
        "System Totals:",
        "Total Cash = $100.00",
        "Total Checks = $0.00",
        "Total Credit/Debit = $0.00",
        "Till Total = $100.00",
        "Starting Cash = $100.00",
        "Total Sales = $0.00",
        "--------------------------",
        "Variance = $200.07",
        "Date Closed = 12/22/2026 6:30:05 PM",
    };
    const QList<QStringList> pages = pdfPages(pdf);
    // The whole report has to fit on one page. This must stop the test, as first() on an empty
    // list is not allowed.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first(), expected);
}
