/*
 * Checks where outputDocument sends a document and what it reports back. The parameterized test
 * runs a table of settings against the recording printer of TestServices and compares the target
 * it was handed, the outcome and the PDF path. A second test makes that printer fail and expects
 * its reason in the result. The last two write real PDF files through QtReportPrinter and read
 * them back with pdftotext, and they are skipped where that tool is not installed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "core/documentoutput.h"
#include "till/tillclosing.h"
#include "till/tillreport.h"
#include "tests/support/filemode.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"
#include "ui/qtreportprinter.h"

namespace {

// Both texts are searched for again in the PDF files further down, so a change here has to be made
// there too.
const QList<PrintLine> kLines = {{QStringLiteral("Cue Club")}, {QStringLiteral("Total $3.00")}};
// The day is part of each expected file name, as 2026-12-22, and of the till report's closing
// time, as 12/22/2026.
const QDate kDay(2026, 12, 22);

// One row of the routing table: the settings and installed printers going in, then the target that
// must come out.
struct RouteCase
{
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores and needs each name to be unique.
    const char* name;
    QStringList installed;
    // Empty when the settings name no printer; the same holds for the receipt printer.
    const char* reportPrinter;
    const char* receiptPrinter;
    bool alwaysPdf;
    DocumentKind kind;
    // What the printer is handed.
    const char* printerName;
    const char* pdfFile; // empty: printed; else the file inside reports/
    // A receipt is laid out for the roll on its named printer and in a PDF, but for a page when it
    // goes to the default printer.
    Paper paper;
};

// The case's name where GoogleTest shows the parameter.
void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

// A named printer that is gone leads to a PDF, not to another printer: with "Office" set and only
// "Desk" installed, the report is saved as a file. The report printer's setting has no effect on
// receipts: with the same two names, a receipt still goes to the default printer.
const RouteCase kRoutes[] = {
    {"DefaultPrinter", {"Desk"}, "", "", false, DocumentKind::TillReport, "", "", Paper::Page},
    {"NamedReportPrinter", {"Desk", "Office"}, "Office", "", false, DocumentKind::TillReport,
     "Office", "", Paper::Page},
    {"NoPrinterAtAll", {}, "", "", false, DocumentKind::TillReport, "",
     "till-report-12-2026-12-22.pdf", Paper::Page},
    {"NamedPrinterGone", {"Desk"}, "Office", "", false, DocumentKind::TillReport, "",
     "till-report-12-2026-12-22.pdf", Paper::Page},
    {"PdfAlways", {"Desk"}, "", "", true, DocumentKind::TillReport, "",
     "till-report-12-2026-12-22.pdf", Paper::Page},
    {"ReceiptOnDefaultPrinterPage", {"Desk"}, "Office", "", false, DocumentKind::Receipt, "",
     "", Paper::Page},
    {"ReceiptOnRollPrinter", {"Desk", "Roll"}, "", "Roll", false, DocumentKind::Receipt, "Roll",
     "", Paper::ReceiptRoll},
    {"ReceiptAsPdfOnRoll", {}, "", "", false, DocumentKind::Receipt, "",
     "receipt-12-2026-12-22.pdf", Paper::ReceiptRoll},
};

class DocumentRoute : public ::testing::TestWithParam<RouteCase>
{
};

} // namespace

TEST_P(DocumentRoute, GoesWhereTheSettingsSay)
{
    const RouteCase& c = GetParam();
    TestServices t;
    t.printer.setInstalled(c.installed);
    t.globals.reportPrinter = QString::fromLatin1(c.reportPrinter);
    t.globals.receiptPrinter = QString::fromLatin1(c.receiptPrinter);
    t.globals.alwaysPdf = c.alwaysPdf;
    const DocumentOutput out =
        outputDocument(t.services, c.kind, QStringLiteral("12"), kDay, kLines);
    // Stops the test here if nothing was handed over, since first() below needs a list that is not
    // empty.
    ASSERT_EQ(t.printer.count(), 1) << out.error.toStdString();
    EXPECT_EQ(t.printer.documents.first(), kLines);
    // With no PDF folder set, files go into reports/ beside the database. A row with an empty
    // pdfFile expects an empty path, both in the target and in the result.
    const QString pdf = *c.pdfFile ? t.database.folder() + QStringLiteral("/reports/")
                                         + QString::fromLatin1(c.pdfFile)
                                   : QString();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(t.printer.targets.first(),
              (PrintTarget{QString::fromLatin1(c.printerName), pdf, c.paper}));
    EXPECT_EQ(out.outcome, *c.pdfFile ? DocumentOutput::Outcome::SavedAsPdf
                                      : DocumentOutput::Outcome::Printed);
    EXPECT_EQ(out.pdfPath, pdf);
}

INSTANTIATE_TEST_SUITE_P(Settings, DocumentRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// The printer's own text must arrive unchanged in the result, with the outcome Failed.
TEST(DocumentOutput, APrintFailureIsReportedWithItsReason)
{
    TestServices t;
    t.printer.failWith(QStringLiteral("Out of paper"));
    const DocumentOutput out =
        outputDocument(t.services, DocumentKind::Receipt, QStringLiteral("7"), kDay, kLines);
    EXPECT_EQ(out.outcome, DocumentOutput::Outcome::Failed);
    EXPECT_EQ(out.error, QStringLiteral("Out of paper"));
}

namespace {

// The machine's printers as the program sees them when none is installed; PDF files are
// written for real.
class NoPrinterButPdf final : public ReportPrinter
{
public:
    using ReportPrinter::print;
    bool print(const QList<PrintLine>& lines, const PrintTarget& target, QString* error) override
    {
        targets << target;
        // A target without a PDF path asks for a real printer, and this machine has none.
        if (target.pdfPath.isEmpty()) {
            *error = QStringLiteral("No default printer is set up.");
            return false;
        }
        return m_pdf.print(lines, target, error);
    }
    // No name counts as installed and the list below is empty, so the two answers agree; this is
    // the situation of the NoPrinterAtAll row.
    bool printerInstalled(const QString&) const override { return false; }
    QStringList printerNames() const override { return {}; }

    QList<PrintTarget> targets;

private:
    QtReportPrinter m_pdf;
};

// Returns the text of a PDF, or an empty string if the tool does not start, takes over ten seconds
// or fails, so that the caller's text checks then fail. The "-" sends the text to standard output,
// and -layout keeps what is printed side by side on one line.
QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path,
                                             QStringLiteral("-")});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// Two copies of one document on one day are two files, the folder is made on the way, and
// a typed number cannot lead the file out of its folder.
TEST(DocumentOutput, PdfFilesAreRealNumberedAndStayInTheirFolder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TestDatabase database;
    ManualClock clock(QDateTime(kDay, QTime(10, 0)));
    ScriptedDialogs dialogs;
    NoPrinterButPdf printer;
    Globals globals;
    ScreenTracker screens;
    TickGate ticks;
    Services services{database.db(), clock, dialogs, printer, globals, screens, ticks};
    // A relative folder is taken from the database's folder. Two levels are used so that the modes
    // of both newly made folders can be checked.
    globals.pdfFolder = QStringLiteral("out/pdf");
    const ScopedUmask desktop;

    const QString folder = database.folder() + QStringLiteral("/out/pdf/");
    const DocumentOutput first =
        outputDocument(services, DocumentKind::TillReport, QStringLiteral("5"), kDay, kLines);
    // Same kind, number and day as the first, whose file already exists, so this one gets "-2"
    // before its extension instead of overwriting it.
    const DocumentOutput second =
        outputDocument(services, DocumentKind::TillReport, QStringLiteral("5"), kDay, kLines);
    EXPECT_EQ(first.pdfPath, folder + QStringLiteral("till-report-5-2026-12-22.pdf"));
    EXPECT_EQ(second.pdfPath, folder + QStringLiteral("till-report-5-2026-12-22-2.pdf"));
    for (const QString& path : {first.pdfPath, second.pdfPath}) {
        const QString text = pdfText(path);
        EXPECT_TRUE(text.contains(QLatin1String("Cue Club"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Total $3.00"))) << text.toStdString();
    }
    // Folders made for them and the files are the owner's alone.
    EXPECT_EQ(modeOf(database.folder() + QStringLiteral("/out")), 0700);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(first.pdfPath), 0600);
    EXPECT_EQ(modeOf(second.pdfPath), 0600);
    // The dots and slashes of "../../x" are dropped and only "x" reaches the file name.
    const DocumentOutput odd = outputDocument(services, DocumentKind::Receipt,
                                              QStringLiteral("../../x"), kDay, kLines);
    EXPECT_EQ(odd.pdfPath, folder + QStringLiteral("receipt-x-2026-12-22.pdf"));
    EXPECT_TRUE(QFile::exists(odd.pdfPath));
}

// A hall without a printer: the count is stored first, then its report is a file that reads
// as the report.
TEST(DocumentOutput, TheTillReportOfAHallWithoutAPrinterIsAReadablePdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TestDatabase database;
    // The evening hour shows the report's 12-hour clock: 18:30:05 must read 6:30:05 PM.
    ManualClock clock(QDateTime(kDay, QTime(18, 30, 5)));
    ScriptedDialogs dialogs;
    NoPrinterButPdf printer;
    Globals globals;
    ScreenTracker screens;
    TickGate ticks;
    Services services{database.db(), clock, dialogs, printer, globals, screens, ticks};
    globals.businessHeader = QStringLiteral("Cue Club\n");
    fixtureTill(database.db(), QStringLiteral("A1"), Currency::fromWhole(100));
    TillCount count;
    count.tillNumber = QStringLiteral("A1");
    // The first place counts hundreds and the last pennies: 3 gives the report's $300.00 and 7
    // gives $0.07.
    count.counts = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    count.startingCash = Currency::fromWhole(100);
    count.counted[PaymentMethod::Cash] = cashCount(count.counts);
    // The report is made from the stored count, so the till is closed first; the record number
    // picks the report and becomes part of its file name.
    const qint32 n = closeTill(database.db(), clock, count).recordNumber;

    const TillReportOutput result = outputTillReport(services, n);
    // The report counts as Printed even though it became a file; only the inner outcome tells
    // paper from PDF.
    EXPECT_EQ(result.outcome, ReportOutcome::Printed);
    ASSERT_EQ(result.output.outcome, DocumentOutput::Outcome::SavedAsPdf)
        << result.output.error.toStdString();
    EXPECT_EQ(result.output.pdfPath,
              database.folder() + QStringLiteral("/reports/till-report-%1-2026-12-22.pdf").arg(n));
    const QString text = pdfText(result.output.pdfPath);
    for (const char* line : {"Cue Club", "Till Number = A1", "$100's x 3= $300.00",
                             "Pennies x 7= $0.07", "Date Closed = 12/22/2026 6:30:05 PM"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
}
