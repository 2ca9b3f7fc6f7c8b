#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// The character tables of a thermal printer that hold a currency sign besides the dollar:
// which one the printer is told to use (ESC t n) and how text becomes its bytes. The lower
// half of every table is ASCII.
enum class CodePage { Pc437, Pc850, Pc858, Wpc1252 };

const QList<CodePage>& allCodePages();

// The n of ESC t n that selects the table on the common printers.
int escPosTableNumber(CodePage page);
std::optional<CodePage> codePageOfTable(int tableNumber);

// The table's name with the currency signs it holds, for choosing one.
QString codePageName(CodePage page);

// Every character of text is in the table (control characters are not).
bool canEncode(const QString& text, CodePage page);

// The text in the table's bytes; a character the table lacks prints as "?".
QByteArray encodeText(const QString& text, CodePage page);
QString decodeText(const QByteArray& bytes, CodePage page);
