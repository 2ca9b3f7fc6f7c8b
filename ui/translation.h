#pragma once

#include <QString>
#include <QStringList>

// The languages the program is translated into, besides its own English: "de", "es", "fr".
QStringList translatedLanguages();

// The language the program speaks: the hall's setting when it names one ("en", "de", "es",
// "fr"), else the first of the desktop's languages that it is translated into, else English.
QString languageToSpeak(const QString& hallSetting, const QStringList& desktopLanguages);

// The folder the translations are read from: share/tavoro/translations beside the installed
// program, or translations/ of the build tree.
QString translationFolder();

// Speaks the language from now on: installs its translation of the program's texts and Qt's
// own (the standard buttons), replacing any installed before; English installs none. False
// when the translation of the program's texts cannot be read (the texts stay English).
bool speakLanguage(const QString& language);
// A translation of the program's texts is in use (not the English they are written in).
bool translationInUse();
