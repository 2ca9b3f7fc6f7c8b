#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QAction;

// The caption with its Alt letter marked: "&" before the first `letter` in it (either case).
// A caption that marks a letter already is kept; while a translation is in use the caption is
// left as its translator wrote it, with the letters chosen for that language's screens.
QString withMnemonic(const QString& caption, QChar letter);

// The letter a caption marks ("&File" marks f), or a null QChar.
QChar mnemonicLetter(const QString& caption);

// Marks an Alt letter in every caption of these actions (the menus of one bar, or the items of
// one menu) that marks none: the first letter of a word no other of them uses, else any letter
// no other uses. A caption's own letter stays, and none is taken twice; a caption whose letters
// are all taken stays as it is.
void completeMnemonics(const QList<QAction*>& actions);

// While on, every menu bar and menu completes its captions' letters as it is shown: the menus
// of a translation, whose captions mark no letters, are reached by Alt as the English ones are.
void completeMnemonicsAsShown(bool on);
