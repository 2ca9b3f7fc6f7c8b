/*
 * Builds the whole text in memory, fields into records and records into one string, and encodes it
 * once at the end.
 */
#include "reports/csvfile.h"

namespace {

QString field(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Doubled before the outer pair is added, because that pair must stay single: 8" rack becomes
    // "8"" rack".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString record(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << field(f);
    return out.join(u',') + QStringLiteral("\r\n");
}

} // namespace

QByteArray csvOf(const ReportTable& table)
{
    QString text = record(table.headers);
    for (const QList<ReportCell>& row : table.rows) {
        QStringList fields;
        for (const ReportCell& cell : row)
            fields << cell.csv();
        text += record(fields);
    }
    return text.toUtf8();
}
