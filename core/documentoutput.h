#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "ui/reportprinter.h"

struct Services;

// The printed documents of the hall.
enum class DocumentKind { TillReport, Receipt, AuditTrail, Report, TillRead, Statement };

struct DocumentOutput
{
    // SentToPrinter: handed to the counter's thermal printer, which answers later.
    enum class Outcome { Printed, SavedAsPdf, SentToPrinter, Failed };
    Outcome outcome = Outcome::Failed;
    QString pdfPath; // the file written, when SavedAsPdf
    QString error;   // the reason, when Failed
};

// Sends one document where the settings say: to the printer named for its kind (receipt or
// report printer; empty is the default printer), or, when that printer is not installed or
// the settings ask for PDF files always, into a PDF file in the PDF folder named by kind,
// number and date ("till-report-12-2026-12-24.pdf", "receipt-345-2026-12-24.pdf",
// "audit-trail-day-2026-12-24.pdf", "report-day-report-2026-12-24.pdf", a till's read
// "till-read-3-2026-12-24.pdf", a member's statement "statement-ZM00001-2027-01-31.pdf").
// The folder is made when missing; a file of that name already there is kept and the new one
// numbered after it ("...-2.pdf"). A receipt is laid out on an 80 mm roll when it goes to a PDF file or
// to a printer named for receipts, and on the page of the default printer otherwise.
DocumentOutput outputDocument(Services& services, DocumentKind kind, const QString& number,
                              const QDate& date, const QList<PrintLine>& lines);

// What stops PDF files being written into folder (made when missing, then tried with a
// file written and removed), as a message for the operator; empty when nothing does.
QString pdfFolderProblem(const QString& folder);

// "The till report was written to" + a line break + the file's path; the same for receipts,
// the audit trail and the reports.
QString savedAsPdfMessage(DocumentKind kind, const QString& pdfPath);
