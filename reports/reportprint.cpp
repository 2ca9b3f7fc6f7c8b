/*
 * Lays a report out as the list of lines the printer takes. alignedRows turns the table into
 * padded text, and reportPrintLines sets the headings before it and the notes and pictures after
 * it. Widths are counted in characters, so the columns need a fixed-pitch face to line up.
 */
#include "reports/reportprint.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>

#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(reportprint)
};

} // namespace

QStringList alignedRows(const ReportTable& table)
{
    const qsizetype columns = table.headers.size();
    QList<qsizetype> widths(columns, 0);
    QList<bool> numeric(columns, false);
    for (qsizetype c = 0; c < columns; ++c)
        widths[c] = table.headers[c].size();
    for (const QList<ReportCell>& row : table.rows) {
        // The headers decide the number of columns: cells beyond them are left out, and a row that
        // is too short gets blanks below.
        for (qsizetype c = 0; c < columns && c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].shown().size());
            // One number is enough to right-align the whole column, its header and any text cells
            // included, so this must be settled for all rows before the first is placed.
            if (row[c].isNumber())
                numeric[c] = true;
        }
    }
    auto place = [&](qsizetype c, const QString& text) {
        return numeric[c] ? text.rightJustified(widths[c]) : text.leftJustified(widths[c]);
    };
    QStringList out;
    QStringList header;
    for (qsizetype c = 0; c < columns; ++c)
        header << place(c, table.headers[c]);
    out << header.join(QStringLiteral("  ")).trimmed();
    for (const QList<ReportCell>& row : table.rows) {
        QStringList cells;
        for (qsizetype c = 0; c < columns; ++c)
            cells << place(c, c < row.size() ? row[c].shown() : QString());
        out << cells.join(QStringLiteral("  ")).trimmed();
    }
    return out;
}

QList<PrintLine> reportPrintLines(const ReportTable& table, const ReportPeriod& period,
                                  const QString& businessHeader, const QDateTime& printedAt,
                                  const QList<QImage>& pictures)
{
    QList<PrintLine> lines;
    if (!businessHeader.isEmpty())
        lines.append({businessHeader, 10, true, false});
    lines.append({table.title, 14, true, false});
    lines.append({Texts::tr("Period: ") + period.text()});
    lines.append(
        {Texts::tr("Printed ") + dateText(printedAt.date()) + u' ' + timeText(printedAt.time()), 10,
         false, true});
    lines.append({QString()});
    const QStringList rows = alignedRows(table);
    // alignedRows puts the header first, so rows has at least that line, and it alone gets the
    // flag.
    for (qsizetype i = 0; i < rows.size(); ++i)
        lines.append({rows[i], 8, i == 0, false});
    if (!table.notes.isEmpty())
        lines.append({QString()});
    for (const QString& note : table.notes)
        lines.append({note, 8, false, true});
    int n = 0;
    for (const QImage& picture : pictures) {
        lines.append({QString()});
        // Caption and picture travel in one line entry; the numbers start at 1 in the order of the
        // list.
        lines.append({Texts::tr("[chart %1]").arg(++n), 10, false, false, picture});
    }
    return lines;
}
