/*
 * Builds CSV text in memory, field by field. text and number prepare a value and pass it to
 * append, which adds the separator and the quotes; endRecord closes the line, and bytes encodes
 * what has been gathered so far without changing it.
 */
#include "core/csvwriter.h"

namespace {

bool startsAFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

} // namespace

CsvWriter& CsvWriter::text(const QString& value)
{
    if (startsAFormula(value))
        append(QStringLiteral("'") + value, true);
    else
        append(value, false);
    return *this;
}

CsvWriter& CsvWriter::number(const QString& value)
{
    QString written = value;
    if (m_options.decimalPoint != u'.')
        written.replace(u'.', m_options.decimalPoint);
    append(written, false);
    return *this;
}

QByteArray CsvWriter::bytes() const
{
    QByteArray utf8 = m_text.toUtf8();
    if (m_options.byteOrderMark)
        utf8.prepend("\xEF\xBB\xBF");
    return utf8;
}

CsvWriter& CsvWriter::endRecord()
{
    m_text += QStringLiteral("\r\n");
    m_recordStarted = false;
    return *this;
}

void CsvWriter::append(const QString& field, bool quote)
{
    if (m_recordStarted)
        m_text += m_options.separator;
    // Set for an empty field too, so an empty first field followed by "a" is written as ",a" and
    // the columns stay in place.
    m_recordStarted = true;
    quote = quote || field.contains(m_options.separator) || field.contains(u'"')
            || field.contains(u'\n') || field.contains(u'\r');
    if (!quote) {
        m_text += field;
        return;
    }
    QString quoted = field;
    // Doubling comes before the outer quotes are added: 5" pipe becomes "5"" pipe".
    quoted.replace(u'"', QStringLiteral("\"\""));
    m_text += u'"' + quoted + u'"';
}
