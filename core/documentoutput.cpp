/*
 * Sends a finished list of lines to a printer or, when that is not possible or not wanted, to a
 * PDF file in the configured folder. outputDocument makes the choice and reports it in
 * DocumentOutput; a filled pdfPath in the print target is what marks the PDF route from then on.
 * The file name is put together from fileStem, safeNamePart and the date, and freePdfPath keeps it
 * from overwriting an earlier file. pdfFolderProblem tests a folder, and savedAsPdfMessage words
 * the result for the operator.
 */
#include "core/documentoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "core/services.h"
#include "core/settings.h"
#include "data/database.h"
#include "data/owneronly.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(documentoutput)
};

QString fileStem(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::TillReport:
        return QStringLiteral("till-report");
    case DocumentKind::Receipt:
        return QStringLiteral("receipt");
    case DocumentKind::AuditTrail:
        return QStringLiteral("audit-trail");
    case DocumentKind::Report:
        return QStringLiteral("report");
    case DocumentKind::TillRead:
        return QStringLiteral("till-read");
    case DocumentKind::Statement:
        return QStringLiteral("statement");
    }
    return QStringLiteral("document");
}

// Keeps only what is safe in a file name: a till or transaction number typed by the operator
// must not reach another folder.
QString safeNamePart(const QString& text)
{
    // Dots and slashes are dropped, not replaced: "../12/7" becomes "127". Text with nothing left
    // becomes "0", so the name never has an empty part.
    QString safe;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("0") : safe;
}

QString freePdfPath(const QDir& folder, const QString& base)
{
    QString path = folder.filePath(base + QStringLiteral(".pdf"));
    // The first file has no suffix and counting starts at 2: "receipt-15-<date>.pdf", then
    // "receipt-15-<date>-2.pdf". Two numbers that safeNamePart reduces to the same text are kept
    // apart this way as well.
    for (int n = 2; QFile::exists(path); ++n)
        path = folder.filePath(base + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

} // namespace

DocumentOutput outputDocument(Services& services, DocumentKind kind, const QString& number,
                              const QDate& date, const QList<PrintLine>& lines)
{
    const Globals& g = services.globals;
    const QString printerName =
        kind == DocumentKind::Receipt ? g.receiptPrinter : g.reportPrinter;
    DocumentOutput out;
    PrintTarget target;
    target.printerName = printerName;
    if (g.alwaysPdf || !services.printer.printerInstalled(printerName)) {
        const QDir folder(pdfFolderPath(services.db, g));
        if (!makeOwnerOnlyFolder(folder.path())) {
            out.error = Texts::tr("The folder %1 cannot be made.")
                            .arg(QDir::toNativeSeparators(folder.path()));
            return out;
        }
        target.printerName.clear();
        target.pdfPath = freePdfPath(folder, fileStem(kind) + u'-' + safeNamePart(number) + u'-'
                                                 + date.toString(Qt::ISODate));
    }
    // A receipt gets roll paper in a PDF or on a printer named in the settings. With no name set
    // and no PDF, the target keeps its default paper.
    if (kind == DocumentKind::Receipt && (!target.pdfPath.isEmpty() || !printerName.isEmpty()))
        target.paper = Paper::ReceiptRoll;
    // On failure print's own message is left in out.error, and pdfPath stays empty because it is
    // filled in only after success.
    if (!services.printer.print(lines, target, &out.error))
        return out;
    if (!target.pdfPath.isEmpty())
        makeOwnerOnly(target.pdfPath);
    out.outcome = target.pdfPath.isEmpty() ? DocumentOutput::Outcome::Printed
                                           : DocumentOutput::Outcome::SavedAsPdf;
    out.pdfPath = target.pdfPath;
    return out;
}

QString pdfFolderProblem(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (!makeOwnerOnlyFolder(folder))
        return Texts::tr("The folder %1 cannot be made. Please choose another PDF folder.")
            .arg(shown);
    // Qt replaces the XXXXXX with characters that make the name unique, and the probe file is
    // deleted when this object goes out of scope. The folder itself stays, even if it was made
    // just above.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-check-XXXXXX")));
    if (!probe.open() || probe.write("x", 1) != 1)
        return Texts::tr("Files cannot be written into the folder %1. Please choose another "
                         "PDF folder.")
            .arg(shown);
    // An empty text means the folder can be used.
    return QString();
}

QString savedAsPdfMessage(DocumentKind kind, const QString& pdfPath)
{
    // Each kind has a whole sentence of its own, as the grammar around the noun differs between
    // languages.
    QString what;
    switch (kind) {
    case DocumentKind::TillReport:
        what = Texts::tr("The till report was written to");
        break;
    case DocumentKind::Receipt:
        what = Texts::tr("The receipt was written to");
        break;
    case DocumentKind::AuditTrail:
        what = Texts::tr("The audit trail was written to");
        break;
    case DocumentKind::Report:
        what = Texts::tr("The report was written to");
        break;
    case DocumentKind::TillRead:
        what = Texts::tr("The till read was written to");
        break;
    case DocumentKind::Statement:
        what = Texts::tr("The statement was written to");
        break;
    }
    return what + u'\n' + QDir::toNativeSeparators(pdfPath);
}
