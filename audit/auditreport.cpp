/*
 * Turns audit rows into lines for the printer and words the moment and the filter for both paper
 * and screen. auditReportLines puts the heading first, then one bold line per row with its detail
 * wrapped and indented below. The rows are printed in the order given; nothing is sorted or
 * filtered here.
 */
#include "audit/auditreport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(auditreport)
};

// The printer draws each line as it is: a long detail is broken at blanks so it stays on
// the page (a word longer than a line is cut into pieces).
constexpr int kDetailWidth = 88;

// Fills lines greedily, counting characters. With width 88, a line of 80 takes a word of 7 (80 + 1
// + 7 = 88), while a word of 8 starts a new line. Runs of blanks shrink to one, and empty text
// gives no lines.
QStringList wrapped(const QString& text, int width)
{
    QStringList out;
    QString line;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The line begun so far goes out first to keep the order of the words. A word of 200 gives
        // pieces of 88 and 88, and the remaining 24 begin the next line.
        while (word.size() > width) {
            if (!line.isEmpty()) {
                out << line;
                line.clear();
            }
            out << word.left(width);
            word = word.mid(width);
        }
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out << line;
    return out;
}

} // namespace

QString auditMomentText(const QDateTime& moment)
{
    return dateText(moment.date()) + u' ' + timeTextWithSeconds(moment.time());
}

QString auditFilterText(const AuditFilter& filter)
{
    return (filter.day.isValid() ? dateText(filter.day) : Texts::tr("every day"))
           + QStringLiteral(", ")
           + (filter.action.isEmpty() ? Texts::tr("every kind") : filter.action);
}

QList<PrintLine> auditReportLines(const QList<AuditRow>& rows, const AuditFilter& filter,
                                  const QString& businessHeader, const QDateTime& printedAt)
{
    QList<PrintLine> lines;
    if (!businessHeader.isEmpty())
        lines.append({businessHeader, 10, true, false});
    lines.append({Texts::tr("Audit Trail"), 14, true, false});
    lines.append({Texts::tr("Showing: ") + auditFilterText(filter)});
    lines.append(
        {Texts::tr("Printed ") + auditMomentText(printedAt)
             + QStringLiteral(", %1 %2")
                   .arg(rows.size())
                   .arg(rows.size() == 1 ? QStringLiteral("entry") : QStringLiteral("entries")),
         10, false, true});
    lines.append({QString()});
    for (const AuditRow& row : rows) {
        lines.append({auditMomentText(row.at) + QStringLiteral("   ") + row.who()
                          + QStringLiteral("   ") + row.action,
                      10, true, false});
        // The indent is added after wrapping, so a printed detail line can reach 92 characters. A
        // row without detail adds no line.
        for (const QString& part : wrapped(row.detail, kDetailWidth))
            lines.append({QStringLiteral("    ") + part});
    }
    if (rows.isEmpty())
        lines.append({Texts::tr("Nothing was recorded.")});
    return lines;
}
