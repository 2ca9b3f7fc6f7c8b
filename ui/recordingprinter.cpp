/*
 * Stands in for a printer by keeping documents in memory: print() checks for an ordered failure,
 * then for the printer, and stores the lines last, so a failed print leaves no trace.
 */
#include "ui/recordingprinter.h"

#include <QCoreApplication>

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(recordingprinter)
};

} // namespace

bool RecordingPrinter::print(const QList<PrintLine>& lines, const PrintTarget& target,
                             QString* error)
{
    if (!m_failure.isEmpty()) {
        if (error)
            *error = m_failure;
        return false;
    }
    // A PDF target needs no printer installed.
    if (target.pdfPath.isEmpty() && !printerInstalled(target.printerName)) {
        if (error)
            *error = Texts::tr("No such printer is set up.");
        return false;
    }
    // Both lists grow together, so one index finds a document and its target.
    documents.append(lines);
    targets.append(target);
    return true;
}

bool RecordingPrinter::printerInstalled(const QString& printerName) const
{
    return printerName.isEmpty() ? !m_installed.isEmpty() : m_installed.contains(printerName);
}

QStringList RecordingPrinter::lastTexts() const
{
    QStringList texts;
    if (documents.isEmpty())
        return texts;
    for (const PrintLine& line : documents.constLast())
        texts.append(line.text);
    return texts;
}
