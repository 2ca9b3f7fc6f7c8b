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
