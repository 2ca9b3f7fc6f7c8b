#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "core/documentoutput.h"
#include "data/currency.h"
#include "devices/escposprinter.h"
#include "ui/reportprinter.h"

class Database;
struct Services;
struct ClosedTill;

// The till report of one closed-till record: 36 lines at font size 10, and its Z number under
// the till number. The business header comes first as it is (its own line breaks included); a
// line followed by empty lines carries them as trailing line breaks, so the lines read as the
// page's text when joined with line breaks.
QList<PrintLine> tillReportLines(const QString& businessHeader, const ClosedTill& record);

// "Paid In = $20.00" and "Paid Out = $35.00" with an empty line after them, for a till that
// had money paid in or out; nothing for one that had none (so a till report of such a till
// reads as it always did).
void addPaidLines(QList<PrintLine>& lines, Currency paidIn, Currency paidOut);

enum class ReportOutcome { Printed, NotOnFile, Failed };

// Prints the report of closed-till record recordNumber. No number (none typed, or one
// beyond 32 bits) is never on file. A failure reading the record or printing it is Failed,
// with the reason in *error.
ReportOutcome printTillReport(Database& db, ReportPrinter& printer,
                              const QString& businessHeader,
                              std::optional<qint32> recordNumber, QString* error = nullptr);

// The report of closed-till record recordNumber, sent where the settings say: this
// workstation's thermal printer when its setup chooses it (laid out for its roll; a refusal
// is told in a box when the printer answers), else the report printer, or a PDF file when
// there is none or PDF files are asked for always. outcome is
// NotOnFile or Failed as above, or Printed with output telling whether it went to paper or to
// a file.
struct TillReportOutput
{
    ReportOutcome outcome = ReportOutcome::Failed;
    DocumentOutput output;
};
TillReportOutput outputTillReport(Services& services, std::optional<qint32> recordNumber);

// Why the till report did not print on the thermal printer, for its box; empty when it did.
QString tillReportNotPrintedText(const PrintOutcome& outcome, qint32 recordNumber);
