#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "data/currency.h"

// Readers for what the operator types.

// Text as a text column holds it: a null text becomes empty text, because a null QString is
// bound as NULL and text columns never hold NULL (a box nothing was typed into stores "").
QString columnText(const QString& text);

// The leading-number value: the number at the start of the text. Blanks are skipped,
// reading stops at the first character that cannot continue the number, and a text with no
// number at its start reads as 0. An optional sign, digits, and one decimal point; no
// exponent ("12abc" is 12, "1e3" is 1, "-.5x" is -0.5, "abc" is 0).
double leadingNumber(const QString& text);
// The same reading kept exactly to four decimals (ties to even past the fourth), saturating
// at the largest amount the currency type holds.
Currency leadingAmount(const QString& text);
// The leading whole number, or nothing when it does not fit in 32 bits (or there is none).
std::optional<qint32> leadingInt32(const QString& text);

// A number as a screen stores it "as typed": blanks around it, an optional sign, an
// optional leading currency sign, digits with the thousands separators the screen itself
// shows, an optional decimal point with digits ("$1,234.50", "5.", "-3"). Nothing else:
// "1e3", "12abc", "" and "1,23" are refused.
std::optional<Currency> readTypedAmount(const QString& text);
// The position of the first character an amount box may not hold: anything but the digits
// and one decimal point (no sign, no blanks, no separators). None when the text passes; an
// empty text passes.
std::optional<int> firstDisallowedAmountCharacter(const QString& text);
std::optional<double> readTypedNumber(const QString& text);
// A whole number in [min, max]; a fraction is rounded half to even first.
std::optional<qint64> readTypedInteger(const QString& text, qint64 min, qint64 max);

// A date typed as month/day/year with a two- or four-digit year (two-digit years read as
// 1930..2029), separated by "/" or "-", or as YYYY-MM-DD. It must be a real calendar date.
std::optional<QDate> readTypedDate(const QString& text);
// A date-time: a date as above, optionally followed by a time "h:mm[:ss]" with an optional
// AM/PM.
std::optional<QDateTime> readTypedDateTime(const QString& text);

// Month/day/year date text with a four-digit year: "09/01/1976".
QString dateText(const QDate& date);
// The general date text: short date, then the time with seconds: "09/01/1976 2:05:09 PM".
QString generalDateText(const QDateTime& moment);

// The moment a stored local time names when it is read at `to`: in the hour a clock change
// repeats, of its two readings the later one that is not after `to` (stored times are read
// back soon after they were written, or the interval is closed at the change).
QDateTime momentNotAfter(const QDateTime& from, const QDateTime& to);

// Whole seconds of real elapsed time from one local moment to another, never below 0.
// Computed through the time zone, so a clock change neither adds nor removes an hour; a
// from-time in the hour the clock repeats counts as its later reading not after `to`.
qint64 elapsedSeconds(const QDateTime& from, const QDateTime& to);
