/*
 * Prints a receipt of thirty items to a PDF and reads it back with the poppler tools, pdftotext
 * for the words and pdfinfo for the page. Where either tool is missing the test is skipped, not
 * failed.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "sale/receipt.h"
#include "ui/qtreportprinter.h"

namespace {

// Gives a tool's standard output, or an empty string if it does not finish within ten seconds or
// exits with an error. The checks below then fail on the missing text.
QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// On an 80 mm roll the receipt reads back line for line, on one page as long as it is.
TEST(ReceiptPdf, TheRollHoldsEveryLineOnOnePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    PostedSaleRecord sale;
    sale.transactionID = 345;
    sale.transactionDate = QDateTime(QDate(2026, 12, 22), QTime(21, 5, 30));
    sale.till = QStringLiteral("A1");
    // Cash of 20.00 less 19.84 gives the 0.16 of change.
    sale.total = Currency::fromCents(1984);
    sale.paid[PaymentMethod::Cash] = Currency::fromWhole(20);
    sale.change = Currency::fromCents(16);
    for (int i = 0; i < 30; ++i)
        sale.lines.append({QStringLiteral("Item %1").arg(i), 1.0, Currency::fromCents(60)});
    sale.lines.last().linePrice = Currency::fromCents(64);
    const QList<PrintLine> lines =
        receiptLines(QStringLiteral("Cue Club\n12 Main St\n"), sale, true);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("receipt.pdf"));
    QtReportPrinter printer;
    QString error;
    ASSERT_TRUE(printer.print(lines, PrintTarget{QString(), pdf, Paper::ReceiptRoll}, &error))
        << error.toStdString();

    // Runs of spaces shrink to one on both sides, because pdftotext spaces columns by their place
    // on the page, not by the receipt's own padding.
    QStringList expected;
    for (const PrintLine& line : lines)
        expected << line.text.simplified();
    QStringList read;
    for (const QString& line : run(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                   .split(u'\n')) {
        // pdftotext ends a page with a form feed, which is no part of the receipt. Blank lines are
        // dropped on this side only, so the match also needs receiptLines to give none for this
        // sale.
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f"))
            read << line.simplified().remove(u'\f');
    }
    EXPECT_EQ(read.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // 80 / 25.4 * 72 is about 226.8 points, and one point either way is let through for rounding.
    EXPECT_NEAR(size.captured(1).toDouble(), 80.0 / 25.4 * 72.0, 1.0); // 80 mm wide
    EXPECT_GT(size.captured(2).toDouble(), size.captured(1).toDouble());
}
