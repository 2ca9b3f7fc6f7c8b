/*
 * Builds the bytes that show two lines of text on a customer display: displayLine lays out the
 * text of one line, and customerDisplayBytes turns two such lines into one complete sequence.
 */
#include "devices/customerdisplay.h"

namespace {

QByteArray row(int number, const QString& text, CodePage page)
{
    QByteArray bytes("\x1F\x24", 2);
    bytes += char(1);
    bytes += static_cast<char>(number);
    bytes += encodeText(text.left(kDisplayColumns).leftJustified(kDisplayColumns), page);
    return bytes;
}

} // namespace

QByteArray customerDisplayBytes(const QString& top, const QString& bottom, CodePage page)
{
    QByteArray bytes("\x1B@", 2);
    bytes += '\x1B';
    bytes += 't';
    bytes += static_cast<char>(escPosTableNumber(page));
    bytes += '\x0C';
    bytes += row(1, top, page);
    bytes += row(2, bottom, page);
    return bytes;
}

QString displayLine(const QString& left, const QString& right)
{
    if (right.isEmpty())
        return left.left(kDisplayColumns);
    // With "Coffee" and "3.50", room is 15, so the name is shown whole and 10 blanks push the
    // amount to the last column.
    const qsizetype room = std::max<qsizetype>(0, kDisplayColumns - right.size() - 1);
    const QString shown = left.left(room);
    return shown + QString(kDisplayColumns - shown.size() - right.size(), u' ') + right;
}
