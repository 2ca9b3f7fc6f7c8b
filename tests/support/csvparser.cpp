/*
 * Walks the decoded text once, a character at a time, gathering characters into current, fields
 * into a record and records into the result. Inside quotes, separators and line breaks are plain
 * text.
 */
#include "tests/support/csvparser.h"

QList<QStringList> parseCsv(const QByteArray& utf8, QChar separator)
{
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> records;
    QStringList fields;
    QString current;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
            continue;
        }
        any = true;
        if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields << current;
            current.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            fields << current;
            current.clear();
            records << fields;
            fields.clear();
            any = false;
        } else {
            current += c;
        }
    }
    // Takes in a last record that has no line break. After a break any is false and both buffers
    // are empty, so "a,b" and "a,b" plus CR LF each give one record, and empty input gives none.
    if (any || !current.isEmpty() || !fields.isEmpty()) {
        fields << current;
        records << fields;
    }
    return records;
}
