/*
 * Prepares text for a receipt roll: fitToColumns breaks lines to the roll's width, and
 * escPosDocument, which wraps nothing itself, turns lines into printer bytes.
 */
#include "devices/escposdocument.h"

#include "devices/escpos.h"

QByteArray escPosDocument(const QList<PrintLine>& lines, CodePage page, bool cut)
{
    QByteArray out = EscPos::initialize() + EscPos::selectCodePage(page);
    for (const PrintLine& line : lines) {
        if (line.bold)
            out += EscPos::bold(true);
        if (line.doubleSize)
            out += EscPos::doubleSize(true);
        out += encodeText(line.text, page);
        // Both looks are switched off before the line feed, so the next line starts plain.
        if (line.doubleSize)
            out += EscPos::doubleSize(false);
        if (line.bold)
            out += EscPos::bold(false);
        out += '\n';
    }
    if (cut)
        out += EscPos::feedAndCut();
    return out;
}

QList<PrintLine> fitToColumns(const QList<PrintLine>& lines, int columns)
{
    QList<PrintLine> fitted;
    for (const PrintLine& line : lines) {
        for (const QString& part : line.text.split(u'\n')) {
            QString rest = part;
            // Runs at least once, so an empty line stays an empty line. Needs columns of at least
            // 1, or rest would not get shorter.
            do {
                qsizetype cut = rest.size();
                if (cut > columns) {
                    // A blank at index columns counts too, as the text before it just fills the
                    // line: "Table 12 extra" at 8 columns gives "Table 12" and "extra".
                    cut = rest.lastIndexOf(u' ', columns);
                    if (cut <= 0)
                        cut = columns;
                }
                PrintLine piece = line;
                piece.picture = QImage();
                piece.text = rest.left(cut).trimmed();
                fitted << piece;
                rest = rest.mid(cut).trimmed();
            } while (!rest.isEmpty());
        }
    }
    return fitted;
}
