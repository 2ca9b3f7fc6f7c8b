/*
 * Lays out the report of a closed till and sends it to a printer or a file. tillReportLines prints
 * the denominations counted, then the user's totals and the system's in the same shape, and ends
 * with the variance. printTillReport and outputTillReport both load the stored record first and
 * share that layout: the first prints on the printer it is handed, the second chooses between the
 * counter's receipt printer and outputDocument. Both turn a DbError into a failed outcome with its
 * text.
 */
#include "till/tillreport.h"

#include <QCoreApplication>

#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "devices/counterdevices.h"
#include "devices/escposdocument.h"
#include "till/closedtillrecord.h"
#include "ui/dialogs.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillreport)
};

const QString kRule = QStringLiteral("--------------------------");
const QString kEmptyLine = QStringLiteral("\n");

// "Total Cash = $351.42", one line a tender the closed till holds a column of; the drawer's
// cash and the last tender are followed by an empty line.
void addTenderLines(QList<PrintLine>& lines, const TenderAmounts& amounts,
                    const char* Tender::*column)
{
    // The tenders are gathered first because the last one held must be known while printing. The
    // pointers are used after this loop, so tenders() has to refer to a lasting list.
    QList<const Tender*> held;
    for (const Tender& t : tenders()) {
        if (t.*column)
            held << &t;
    }
    for (const Tender* t : held) {
        const bool spaced = t->givesChange || t == held.last();
        lines << plainLine(Texts::tr("Total %1 = ").arg(t->countCaptionText())
                       + moneyText(amounts[t->method]) + (spaced ? kEmptyLine : QString()));
    }
}

} // namespace

void addPaidLines(QList<PrintLine>& lines, Currency paidIn, Currency paidOut)
{
    // Both must be zero to print nothing: with 20.00 paid in and none paid out, both lines appear.
    if (paidIn.isZero() && paidOut.isZero())
        return;
    lines << plainLine(Texts::tr("Paid In = ") + moneyText(paidIn));
    lines << plainLine(Texts::tr("Paid Out = ") + moneyText(paidOut) + kEmptyLine);
}

QList<PrintLine> tillReportLines(const QString& businessHeader, const ClosedTill& r)
{
    QList<PrintLine> lines;
    lines << plainLine(businessHeader);
    lines << plainLine(kRule + kEmptyLine);
    lines << boldLine(Texts::tr("Till Number = ") + r.tillNumber + kEmptyLine);
    // A record without a positive Z number gets no such line.
    if (r.zNumber > 0)
        lines << boldLine(Texts::tr("Z Number = ") + QString::number(r.zNumber) + kEmptyLine);
    lines << plainLine(kRule + kEmptyLine);
    const auto series = denominationsCountedIn(r.counts, r.counted[PaymentMethod::Cash]);
    // counts and series share one index, so their order must stay the same. A value of 20.00
    // counted 3 times prints 60.00; a denomination with no count still gets its line.
    for (int i = 0; i < kDenominationCount; ++i) {
        const Denomination& d = series[static_cast<size_t>(i)];
        QString line = d.reportLabel + QStringLiteral(" x ") + QString::number(r.counts[i])
                       + QStringLiteral("= ") + moneyText(d.value * r.counts[i]);
        if (i == kDenominationCount - 1)
            line += kEmptyLine + kEmptyLine;
        lines << plainLine(line);
    }

    // Paid money is taken back out of the sales. Counted 351.42, starting cash 100.00, paid in
    // 20.00 and paid out 35.00 give a net of -15.00 and total sales of 351.42 - 100.00 + 15.00 =
    // 266.42.
    const Currency paidNet = r.paidIn - r.paidOut;
    const Currency counted = r.counted.total();
    lines << plainLine(kRule);
    lines << boldLine(Texts::tr("User Totals:"));
    addTenderLines(lines, r.counted, &Tender::closedCountedColumn);
    lines << plainLine(Texts::tr("Till Total = ") + moneyText(counted));
    lines << plainLine(Texts::tr("Starting Cash = ") + moneyText(r.startingCash) + kEmptyLine);
    addPaidLines(lines, r.paidIn, r.paidOut);
    lines << italicLine(Texts::tr("Total Sales = ") + moneyText(counted - r.startingCash - paidNet));

    const Currency system = r.totals.total();
    lines << plainLine(kRule);
    lines << boldLine(Texts::tr("System Totals:"));
    addTenderLines(lines, r.totals, &Tender::closedTotalColumn);
    lines << plainLine(Texts::tr("Till Total = ") + moneyText(system));
    lines << plainLine(Texts::tr("Starting Cash = ") + moneyText(r.startingCash) + kEmptyLine);
    addPaidLines(lines, r.paidIn, r.paidOut);
    // The same starting cash and paid net are subtracted as for the user's totals, so the two
    // sales figures differ by exactly counted less system.
    lines << italicLine(Texts::tr("Total Sales = ") + moneyText(system - r.startingCash - paidNet));

    lines << plainLine(kRule + kEmptyLine);
    // Printed as the record holds it, not worked out again from the totals above.
    lines << boldLine(Texts::tr("Variance = ") + moneyText(r.variance) + kEmptyLine);
    lines << plainLine(Texts::tr("Date Closed = ")
                   + (r.dateClosed.isValid() ? generalDateText(r.dateClosed) : QString()));
    return lines;
}

ReportOutcome printTillReport(Database& db, ReportPrinter& printer,
                              const QString& businessHeader,
                              std::optional<qint32> recordNumber, QString* error)
{
    if (!recordNumber)
        return ReportOutcome::NotOnFile;
    std::optional<ClosedTill> record;
    try {
        record = loadClosedTill(db, *recordNumber);
    } catch (const DbError& e) {
        // The caller may pass no error text to fill; the outcome alone then tells of the failure.
        if (error)
            *error = e.text();
        return ReportOutcome::Failed;
    }
    if (!record)
        return ReportOutcome::NotOnFile;
    return printer.print(tillReportLines(businessHeader, *record), error)
               ? ReportOutcome::Printed
               : ReportOutcome::Failed;
}

QString tillReportNotPrintedText(const PrintOutcome& outcome, qint32 recordNumber)
{
    QString why;
    switch (outcome.kind) {
    case PrintOutcome::Kind::PaperOut:
        why = Texts::tr("The receipt printer is out of paper.");
        break;
    case PrintOutcome::Kind::CoverOpen:
        why = Texts::tr("The receipt printer's cover is open.");
        break;
    case PrintOutcome::Kind::Unreachable:
        why = Texts::tr("The receipt printer cannot be reached: %1").arg(outcome.detail);
        break;
    case PrintOutcome::Kind::Printed:
        return QString();
    }
    // arg applies to the second text only, since the call binds before the +. A "%1" inside the
    // printer's own detail is therefore left alone.
    return why + Texts::tr("\nThe till report %1 was not printed. It is stored; it can be "
                           "printed again with Reprint.")
                     .arg(recordNumber);
}

TillReportOutput outputTillReport(Services& services, std::optional<qint32> recordNumber)
{
    TillReportOutput result;
    if (!recordNumber) {
        result.outcome = ReportOutcome::NotOnFile;
        return result;
    }
    std::optional<ClosedTill> record;
    try {
        record = loadClosedTill(services.db, *recordNumber);
    } catch (const DbError& e) {
        // The outcome is already Failed by default, so only the reason is filled in.
        result.output.error = e.text();
        return result;
    }
    if (!record) {
        result.outcome = ReportOutcome::NotOnFile;
        return result;
    }
    // counter may be null, so it is tested before its printer and its setup are asked.
    if (services.counter && services.counter->hasReceiptPrinter()
        && services.counter->setup().tillReportOnReceiptPrinter) {
        // On the counter's roll, as the settings ask: a printer that refuses says so in a
        // box; the report is on file and is printed again with Reprint.
        Dialogs& dialogs = services.dialogs;
        // The callback may run after this function has returned, so it holds its own copy of the
        // number. The dialogs are held by reference and must outlive the print job.
        const qint32 number = *recordNumber;
        services.counter->printOnReceiptPrinter(
            fitToColumns(tillReportLines(services.globals.businessHeader, *record),
                         services.counter->receiptColumns()),
            [&dialogs, number](const PrintOutcome& outcome) {
                if (outcome.kind != PrintOutcome::Kind::Printed)
                    dialogs.warn(nullptr, tillReportNotPrintedText(outcome, number),
                                 Texts::tr("Till Report"));
            });
        // Set without waiting for the printer's answer: Printed means handed over here, and a
        // later refusal reaches the operator only through the callback.
        result.output.outcome = DocumentOutput::Outcome::SentToPrinter;
        result.outcome = ReportOutcome::Printed;
        return result;
    }
    // A record without a valid closing date is filed under today's date.
    const QDate closed = record->dateClosed.isValid() ? record->dateClosed.date()
                                                      : services.clock.today();
    result.output = outputDocument(services, DocumentKind::TillReport,
                                   QString::number(*recordNumber), closed,
                                   tillReportLines(services.globals.businessHeader, *record));
    // A PDF file counts as Printed too; output.outcome tells the two apart.
    result.outcome = result.output.outcome == DocumentOutput::Outcome::Failed
                         ? ReportOutcome::Failed
                         : ReportOutcome::Printed;
    return result;
}
