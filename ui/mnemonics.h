#pragma once

#include <QChar>
#include <QString>

// The caption with its Alt letter marked: "&" before the first `letter` in it (either case).
// A caption that marks a letter already is kept; a translated one without that letter is left
// unmarked, so it cannot take a key the screen's translated buttons use.
QString withMnemonic(const QString& caption, QChar letter);
