#pragma once

#include <QByteArray>
#include <QString>

#include "devices/escposcodepage.h"

// A two-line, twenty-column customer display of the ESC/POS display command set: what it is
// sent to show two lines.
constexpr int kDisplayColumns = 20;

// The display reset (ESC @), its character table chosen (ESC t n), cleared (FF), then each
// line written at the start of its row (US $ 1 row), cut or padded to the twenty columns.
QByteArray customerDisplayBytes(const QString& top, const QString& bottom, CodePage page);

// A line of the display with text on the left and an amount on the right; the left text is
// cut to leave a blank between them.
QString displayLine(const QString& left, const QString& right = QString());
