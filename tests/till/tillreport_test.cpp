/*
 * Checks the closed till report from its lines up to its printing. A record built by hand goes
 * through tillReportLines, and the text, look and position of the resulting lines are compared
 * with fixed values. Other tests store a count first, through closeTill or a plain INSERT, and
 * read it back by its record number, which also covers unknown numbers, a failing printer and
 * counts taken in another currency's denominations. Many checks use fixed line positions, so a
 * line added to the report moves them; a Z number does just that, shifting what follows it by one.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

#include "data/clock.h"
#include "data/hallformat.h"
#include "till/closedtillrecord.h"
#include "till/tillclosing.h"
#include "till/tillreport.h"
#include "tests/support/money.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdb.h"
#include "ui/recordingprinter.h"

namespace {

// The full example count: three $100 bills and seven pennies among the rest.
ClosedTill exampleRecord()
{
    ClosedTill r;
    r.recordNumber = 12;
    r.tillNumber = QStringLiteral("A1");
    // Runs from the $100 bills down to the pennies, in the order the report prints them. The
    // counts come to $350.42, a dollar less than the cash counted below, so the page shows that
    // Total Cash is taken from the counted amount and not added up from these.
    r.counts = {3, 0, 2, 0, 1, 0, 2, 1, 2, 4, 3, 1, 7};
    r.totals[PaymentMethod::Cash] = money(350);
    r.totals[PaymentMethod::Check] = money(40);
    r.totals[PaymentMethod::Credit] = money(60);
    r.startingCash = money(100);
    r.counted[PaymentMethod::Cash] = money(351.42);
    // The half cent tests the rounding: 40.125 prints as $40.13, and the till total of 451.545 as
    // $451.55.
    r.counted[PaymentMethod::Check] = money(40.125);
    r.counted[PaymentMethod::Credit] = money(60);
    // Counted less system total: 451.545 - 450 = 1.545, printed as $1.55.
    r.variance = money(351.42 + 40.125 + 60 - 450);
    r.dateClosed = QDateTime(QDate(2026, 12, 22), QTime(18, 30, 5));
    return r;
}

// Joins the entries with one line break each, so an entry that itself ends in a line break leaves
// a blank line after it on the page.
QString pageText(const QList<PrintLine>& lines)
{
    QStringList texts;
    for (const PrintLine& line : lines)
        texts << line.text;
    return texts.join(u'\n');
}

// The page from the first rule down, for exampleRecord(). It has no Z number line because that
// record sets none. Every blank line counts, as the text is compared whole.
const char* const kBody = R"(--------------------------

Till Number = A1

--------------------------

$100's x 3= $300.00
$50's x 0= $0.00
$20's x 2= $40.00
$10's x 0= $0.00
$5's x 1= $5.00
$2's x 0= $0.00
$1's x 2= $2.00
Dollar Coins x 1= $1.00
Half Dollars x 2= $1.00
Quarters x 4= $1.00
Dimes x 3= $0.30
Nickels x 1= $0.05
Pennies x 7= $0.07


--------------------------
User Totals:
Total Cash = $351.42

Total Checks = $40.13
Total Credit/Debit = $60.00

Till Total = $451.55
Starting Cash = $100.00

Total Sales = $351.55
--------------------------
System Totals:
Total Cash = $350.00

Total Checks = $40.00
Total Credit/Debit = $60.00

Till Total = $450.00
Starting Cash = $100.00

Total Sales = $350.00
--------------------------

Variance = $1.55

Date Closed = 12/22/2026 6:30:05 PM)";

} // namespace

TEST(TillReport, GoldenLinesWithTheirLook)
{
    const QString header = QStringLiteral("Cue Club\n12 Main St\nSpringfield, IL 62701\n");
    const QList<PrintLine> lines = tillReportLines(header, exampleRecord());

    // Stops the test on a wrong count, since the loop below indexes all 36 lines.
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(pageText(lines), header + u'\n' + QString::fromUtf8(kBody));

    // Positions count from 1, unlike the list. Bold are the till number, the headings of the two
    // groups of totals and the variance; italic are the two Total Sales lines.
    const QSet<int> boldLines{3, 19, 27, 35};
    const QSet<int> italicLines{25, 33};
    for (int n = 1; n <= 36; ++n) {
        const PrintLine& line = lines[n - 1];
        EXPECT_EQ(line.fontSize, 10) << "line " << n;
        EXPECT_EQ(line.bold, boldLines.contains(n)) << "line " << n;
        EXPECT_EQ(line.italic, italicLines.contains(n)) << "line " << n;
    }
}

TEST(TillReport, HeaderIsPrintedUnchangedAboveTheFirstRule)
{
    // The header as the settings build it: what comes before the first rule on the page.
    const struct
    {
        // The header is one entry of the list, so joining adds exactly one line break to whatever
        // it ends with. Trailing blank lines are kept, and an empty header still takes up its
        // entry, which leaves the later positions unchanged.
        const char* header;
        const char* pageTop;
    } cases[] = {
        {"Cue Club\n12 Main St\nSpringfield, IL 62701\n",
         "Cue Club\n12 Main St\nSpringfield, IL 62701\n\n"},
        {"Cue Club\n12 Main St\n", "Cue Club\n12 Main St\n\n"},
        {"Cue Club\nOpen late\n\n\n", "Cue Club\nOpen late\n\n\n\n"},
        {"", "\n"},
    };
    for (const auto& c : cases) {
        const QString page = pageText(tillReportLines(QString::fromUtf8(c.header),
                                                      exampleRecord()));
        // Cuts at the first run of five hyphens, so a header used here must not contain one.
        const QString top = page.left(page.indexOf(QStringLiteral("-----")));
        EXPECT_EQ(top, QString::fromUtf8(c.pageTop)) << c.header;
    }
}

TEST(TillReport, ZeroVarianceShortDrawerAndMissingDate)
{
    ClosedTill r = exampleRecord();
    r.variance = Currency();
    // An invalid date leaves the label with nothing behind it, and the line itself stays.
    r.dateClosed = QDateTime();
    QList<PrintLine> lines = tillReportLines(QString(), r);
    EXPECT_EQ(lines[34].text, QStringLiteral("Variance = $0.00\n"));
    EXPECT_TRUE(lines[34].bold);
    EXPECT_EQ(lines[35].text, QStringLiteral("Date Closed = "));

    // A short drawer prints in parentheses, without a minus sign.
    r.variance = money(-2);
    lines = tillReportLines(QString(), r);
    EXPECT_EQ(lines[34].text, QStringLiteral("Variance = ($2.00)\n"));
}

TEST(TillReport, PrintsAStoredRecordAndNothingForUnknownNumbers)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("A1"), money(100));
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 0)));
    TillCount count;
    count.tillNumber = QStringLiteral("A1");
    count.counts[0] = 1;
    count.startingCash = money(100);
    // One $100 bill against a float of $100.00 with no sales, hence the zero variance below.
    count.counted[PaymentMethod::Cash] = money(100);
    const qint32 n = closeTill(t.db(), clock, count).recordNumber;

    RecordingPrinter printer;
    EXPECT_EQ(printTillReport(t.db(), printer, QStringLiteral("Hall\n"), n),
              ReportOutcome::Printed);
    ASSERT_EQ(printer.count(), 1);
    const QStringList texts = printer.lastTexts();
    EXPECT_EQ(texts.first(), QStringLiteral("Hall\n"));
    // The stored record's Z number stands under its till number, in bold.
    EXPECT_EQ(texts[3], QStringLiteral("Z Number = 1\n"));
    EXPECT_TRUE(printer.documents.last()[3].bold);
    // One place later than in a record without a Z number, where the $100's stand at entry 4.
    EXPECT_EQ(texts[5], QStringLiteral("$100's x 1= $100.00"));
    EXPECT_EQ(texts[35], QStringLiteral("Variance = $0.00\n"));
    EXPECT_EQ(texts[36], QStringLiteral("Date Closed = 12/22/2026 9:05:00 AM"));

    // Zero, the number after the last one stored, and no number at all.
    for (const std::optional<qint32> unknown : {std::optional<qint32>(0),
                                                std::optional<qint32>(n + 1),
                                                std::optional<qint32>()}) {
        EXPECT_EQ(printTillReport(t.db(), printer, QString(), unknown),
                  ReportOutcome::NotOnFile);
    }
    // Still the one document from above: the unknown numbers sent nothing to the printer.
    EXPECT_EQ(printer.count(), 1);

    // Record n is on file, so the failure can come only from the printer, whose own text must
    // reach the caller.
    printer.failWith(QStringLiteral("No default printer is set up."));
    QString error;
    EXPECT_EQ(printTillReport(t.db(), printer, QString(), n, &error), ReportOutcome::Failed);
    EXPECT_EQ(error, QStringLiteral("No default printer is set up."));
}

// A hall abroad counted in the dollar's fields until it counted its own money: a count-down of
// then prints again with the denominations its counts were taken in, told by its cash counted.
TEST(TillReport, AStoredCountPrintsAgainInTheDenominationsItWasTakenIn)
{
    const ScopedHallFormat euroHall(HallFormat::fromLocale(QLocale(QLocale::German,
                                                                   QLocale::Germany)));
    // The German format puts a no-break space before the euro sign, so a plain blank here would
    // not match.
    const auto euros = [](const char* amount) {
        return QString::fromUtf8(amount) + QChar(0x00A0) + QStringLiteral("€");
    };
    const struct
    {
        // The cash counted picks the series. The example's counts make 350.42 in dollars; in euros
        // they make 300 + 40 + 5 + 2 + 0.50 + 0.40 + 0.40 + 0.15 + 0.02 + 0.07 = 348.54. The third
        // amount, 350.43, is a cent off the first and fits neither.
        double cashCounted;
        QStringList lines; // the lines of the $100's, the dollar coins and the quarters
    } cases[] = {
        // 3 x 100 + 2 x 20 + 5 + 2 x 1 + 1 + 2 x 0.50 + 4 x 0.25 + 3 x 0.10 + 0.05 + 7 x 0.01
        {350.42,
         {QStringLiteral("$100's x 3= ") + euros("300,00"),
          QStringLiteral("Dollar Coins x 1= ") + euros("1,00"),
          QStringLiteral("Quarters x 4= ") + euros("1,00")}},
        // The same counts in the euro's series.
        {348.54,
         {euros("100") + QStringLiteral(" x 3= ") + euros("300,00"),
          euros("0,50") + QStringLiteral(" x 1= ") + euros("0,50"),
          euros("0,10") + QStringLiteral(" x 4= ") + euros("0,40")}},
        // Counts that make up neither (a row another program wrote) read in the hall's own.
        {350.43,
         {euros("100") + QStringLiteral(" x 3= ") + euros("300,00"),
          euros("0,50") + QStringLiteral(" x 1= ") + euros("0,50"),
          euros("0,10") + QStringLiteral(" x 4= ") + euros("0,40")}},
    };
    TestDatabase t;
    for (const auto& c : cases) {
        const ClosedTill example = exampleRecord();
        QStringList columns;
        QVariantList values;
        // Names and values are gathered in the same order, so each count lands in its own
        // denomination's column.
        for (int i = 0; i < kDenominationCount; ++i) {
            columns << denominations()[static_cast<size_t>(i)].column;
            values << example.counts[static_cast<size_t>(i)];
        }
        values << QVariant::fromValue(money(c.cashCounted));
        // The 13 placeholders stand for the counts and the last one for the cash, so the 13 has to
        // change together with kDenominationCount.
        const qint64 n = t.db().insertRow(
            QStringLiteral("INSERT INTO tblClosedTill (tillNumber, %1, cashCounted) "
                           "VALUES ('A1', %2?)")
                .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(13)),
            values);
        const std::optional<ClosedTill> stored = loadClosedTill(t.db(), static_cast<qint32>(n));
        ASSERT_TRUE(stored);
        const QList<PrintLine> lines = tillReportLines(QString(), *stored);
        // The row has no Z number, so the counts start at entry 4: the eighth denomination is at
        // 11 and the tenth at 13.
        EXPECT_EQ((QStringList{lines[4].text, lines[11].text, lines[13].text}), c.lines)
            << c.cashCounted;
    }
}
