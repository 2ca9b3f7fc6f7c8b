#include "reports/csvfile.h"

namespace {

QString field(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString record(const QStringList& fields, QChar separator)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << field(f, separator);
    return out.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray csvOf(const ReportTable& table, const HallFormat& format)
{
    const QChar separator = format.listSeparator();
    QString text = record(table.headers, separator);
    for (const QList<ReportCell>& row : table.rows) {
        QStringList fields;
        for (const ReportCell& cell : row)
            fields << cell.csv(format.decimalSeparator);
        text += record(fields, separator);
    }
    QByteArray bytes = text.toUtf8();
    if (format.csvByteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}
