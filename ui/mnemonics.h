#pragma once

#include <QChar>
#include <QString>

// The caption with its Alt letter marked: "&" before the first `letter` in it (either case).
// A translated caption without that letter gets it after it in brackets ("Datei (&F)"), so
// the key stays the same in every language; one that marks a letter already is kept.
QString withMnemonic(const QString& caption, QChar letter);
