#include "ui/recordingprinter.h"

bool RecordingPrinter::print(const QList<PrintLine>& lines, QString* error)
{
    if (!m_failure.isEmpty()) {
        if (error)
            *error = m_failure;
        return false;
    }
    documents.append(lines);
    return true;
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
