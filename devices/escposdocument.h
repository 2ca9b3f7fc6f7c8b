#pragma once

#include <QByteArray>
#include <QList>

#include "devices/escposcodepage.h"
#include "ui/reportprinter.h"

// Lines already laid out for the roll's columns as one ESC/POS document: the printer reset,
// the character table chosen, each line in its table's bytes (bold and double size as the
// line asks), and, when cut, the paper fed past the cutter and cut. A line's picture is not
// printed; its text is.
QByteArray escPosDocument(const QList<PrintLine>& lines, CodePage page, bool cut = true);

// Lines written for a page as lines of a roll of that many columns: a text holding line breaks
// becomes one line for each, and a line too long goes on over the next ones, broken at its
// last blank that fits (or, with none, at the column); each piece keeps its line's look.
QList<PrintLine> fitToColumns(const QList<PrintLine>& lines, int columns);
