/*
 * Prints through QtReportPrinter into a PDF in a temporary folder and reads the file back with the
 * poppler tools, so the checks are made on what reached the page. The fixture supplies the folder
 * and the path; pdfPages() turns the text of the PDF into cleaned lines per page, and runTool()
 * runs the tools for it and for the font check. A last test covers RecordingPrinter, which keeps
 * its documents in memory and needs neither fixture nor tool.
 */
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/qtprinters.h"
#include "ui/qtreportprinter.h"
#include "ui/recordingprinter.h"

namespace {

// Gives back an empty string when the tool cannot start, runs longer than ten seconds or exits
// with an error. The callers then see no pages or fonts, and their expectations fail.
QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as pdftotext reads it: per page its non-empty lines, runs of blanks
// made one (the tool spaces words by their position, not by the blanks printed).
QList<QStringList> pdfPages(const QString& path)
{
    const QString text =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QList<QStringList> pages;
    // pdftotext ends each page with a form feed, so the split leaves an empty last piece; the
    // check for lines below drops it, and blank pages with it.
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
        }
        if (!lines.isEmpty())
            pages.append(lines);
    }
    return pages;
}

class QtReportPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() keeps the test body from running, so a machine without the tools
        // reports these tests as skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(m_dir.isValid());
        m_pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    }

    QTemporaryDir m_dir;
    QString m_pdf;
};

TEST_F(QtReportPrinterTest, LinesAppearInOrderWithTheirLook)
{
    // The line break in the first entry must give two printed lines. The empty entry leaves no
    // trace in the expected list, because pdfPages() drops blank lines.
    const QList<PrintLine> lines = {
        {QStringLiteral("Corner Pocket\nMain Street 4"), 14, true, false},
        {QString(), 10, false, false},
        {QStringLiteral("Till 3    Variance      $1.50"), 10, false, false},
        {QStringLiteral("Closed by 1001"), 8, false, true},
    };
    QtReportPrinter printer(m_pdf);
    QString error;
    ASSERT_TRUE(printer.print(lines, &error)) << error.toStdString();

    const QList<QStringList> pages = pdfPages(m_pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first(), (QStringList{"Corner Pocket", "Main Street 4",
                                          "Till 3 Variance $1.50", "Closed by 1001"}));

    // Fixed-pitch faces, the bold and italic lines in their own.
    const QString fonts = runTool(QStringLiteral("pdffonts"), {m_pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Oblique"))
                || fonts.contains(QStringLiteral("Italic"))) << fonts.toStdString();
    // The family name depends on the fonts installed, so a part of the name common to fixed-pitch
    // faces is enough.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Mono")) || fonts.contains(QStringLiteral("Cour")))
        << fonts.toStdString();
}

TEST_F(QtReportPrinterTest, FullPageGoesOnToTheNext)
{
    QList<PrintLine> lines;
    for (int i = 1; i <= 150; ++i)
        lines.append({QStringLiteral("Line %1").arg(i, 3, 10, QLatin1Char('0'))});
    QtReportPrinter printer(m_pdf);
    QString error;
    ASSERT_TRUE(printer.print(lines, &error)) << error.toStdString();

    const QList<QStringList> pages = pdfPages(m_pdf);
    // How many lines fit depends on the font and the page, so only a second page is required.
    // Joining the pages then shows that nothing was lost or repeated at a break.
    ASSERT_GE(pages.size(), 2);
    QStringList all;
    for (const QStringList& page : pages)
        all += page;
    QStringList expected;
    for (const PrintLine& line : lines)
        expected.append(line.text);
    EXPECT_EQ(all, expected);
}

TEST_F(QtReportPrinterTest, UnwritableTargetReportsFailure)
{
    // The folders in this path were never created, so the file cannot be opened for writing.
    QtReportPrinter printer(m_dir.filePath(QStringLiteral("missing/folder/report.pdf")));
    QString error;
    EXPECT_FALSE(printer.print({{QStringLiteral("x")}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RecordingPrinter, KeepsDocumentsOrFailsWhenTold)
{
    RecordingPrinter printer;
    QString error;
    EXPECT_TRUE(printer.print({{QStringLiteral("a")}, {QStringLiteral("b"), 12, true}}, &error));
    ASSERT_EQ(printer.count(), 1);
    EXPECT_EQ(printer.lastTexts(), (QStringList{"a", "b"}));
    EXPECT_EQ(printer.documents.first().at(1), (PrintLine{QStringLiteral("b"), 12, true}));

    printer.failWith(QStringLiteral("Out of paper"));
    EXPECT_FALSE(printer.print({{QStringLiteral("c")}}, &error));
    EXPECT_EQ(error, QStringLiteral("Out of paper"));
    // The refused document was not recorded: the count stays at the one printed before.
    EXPECT_EQ(printer.count(), 1);
}

} // namespace
