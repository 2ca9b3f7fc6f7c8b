#pragma once

#include <QChar>
#include <QString>

// The caption with its Alt letter marked: "&" before the first `letter` in it (either case).
// A caption that marks a letter already is kept; while a translation is in use the caption is
// left as its translator wrote it, with the letters chosen for that language's screens.
QString withMnemonic(const QString& caption, QChar letter);
