#pragma once

#include <QString>

class Database;

// Letter case as the file sees it. Key columns are COLLATE NOCASE, which folds the letters A
// to Z and nothing else: "JOE" and "joe" are one key, "JÉ1" and "Jé1" are two. Every look-up
// of a key in memory folds in exactly this way, so whatever the file accepts can be found.

// The text with A-Z made a-z, every other character as it is.
QString foldedKey(const QString& text);
// The text with a-z made A-Z, every other character as it is: "capitals" that still name the
// same key (an upper-cased "é" would name another one).
QString upperKey(const QString& text);
// Equal, or ordered, as COLLATE NOCASE compares them (-1, 0, 1).
bool sameKey(const QString& a, const QString& b);
int compareKeys(const QString& a, const QString& b);

// Two different keys to the file that a person would read as one: they differ only in the
// case of letters outside A-Z ("Jé1" and "JÉ1"). The second of such a pair is refused.
bool differOnlyInOtherLettersCase(const QString& a, const QString& b);

// The key of table.column (each trimmed) that differOnlyInOtherLettersCase from key, or empty
// text when none does. table and column are the program's own names, never typed text.
// Throws DbError.
QString keyTooCloseTo(Database& db, const QString& table, const QString& column,
                      const QString& key);
