#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>

#include "data/currency.h"

// Readers for what the operator types.

// Text as a text column holds it: a null text becomes empty text, because a null QString is
// bound as NULL and text columns never hold NULL (a box nothing was typed into stores "").
QString columnText(const QString& text);

// The leading-number value: the number at the start of the text. Blanks are skipped,
// reading stops at the first character that cannot continue the number, and a text with no
// number at its start reads as 0. An optional sign, digits, and one decimal point; no
// exponent ("12abc" is 12, "1e3" is 1, "-.5x" is -0.5, "abc" is 0). The decimal point is
// "." or the hall's decimal separator; in a hall that writes "," a second one makes the
// whole text read as 0 ("1.234,50"), so no part of an amount is silently taken for it.
double leadingNumber(const QString& text);
// The same reading kept exactly to four decimals (ties to even past the fourth), saturating
// at the largest amount the currency type holds.
Currency leadingAmount(const QString& text);
// The leading whole number, or nothing when it does not fit in 32 bits (or there is none).
std::optional<qint32> leadingInt32(const QString& text);

// A number as a screen stores it "as typed": blanks around it, an optional sign, the hall's
// currency symbol in its place, digits, an optional decimal point with digits ("$1,234.50",
// "5.", "-3"). A hall that writes "." for the point takes the "," grouping its screens show
// ("1,23" is refused there); one that writes "," takes "." or "," as the point and no
// grouping ("7,25 €", "7.25"; "1.234,50" is refused). "1e3", "12abc" and "" are refused.
std::optional<Currency> readTypedAmount(const QString& text);
// The position of the first character an amount box may not hold: anything but the digits
// and one decimal point, "." or the hall's decimal separator (no sign, no blanks, no
// separators). None when the text passes; an
// empty text passes.
std::optional<int> firstDisallowedAmountCharacter(const QString& text);
std::optional<double> readTypedNumber(const QString& text);
// A whole number in [min, max]; a fraction is rounded half to even first.
std::optional<qint64> readTypedInteger(const QString& text, qint64 min, qint64 max);

// A date typed in the hall's order (month/day/year, day/month/year, day.month.year) with a
// two- or four-digit year (two-digit years read as 1930..2029), separated by "/" or "-" (or
// "." in a hall that writes dots), or as YYYY-MM-DD. It must be a real calendar date.
std::optional<QDate> readTypedDate(const QString& text);
// A date-time: a date as above, optionally followed by a time "h:mm[:ss]" with an optional
// AM/PM.
std::optional<QDateTime> readTypedDateTime(const QString& text);

// The date in the hall's format with a four-digit year: "09/01/1976", "01.09.1976".
QString dateText(const QDate& date);
// The time on the hall's clock: "2:05 PM" or "14:05"; with seconds "2:05:09 PM", "14:05:09".
QString timeText(const QTime& time);
QString timeTextWithSeconds(const QTime& time);
// The general date text: the date, then the time with seconds: "09/01/1976 2:05:09 PM".
QString generalDateText(const QDateTime& moment);

// The moment a stored local time names when it is read at `to`: in the hour a clock change
// repeats, of its two readings the later one that is not after `to` (stored times are read
// back soon after they were written, or the interval is closed at the change).
QDateTime momentNotAfter(const QDateTime& from, const QDateTime& to);

// Whole seconds of real elapsed time from one local moment to another, never below 0.
// Computed through the time zone, so a clock change neither adds nor removes an hour; a
// from-time in the hour the clock repeats counts as its later reading not after `to`.
qint64 elapsedSeconds(const QDateTime& from, const QDateTime& to);
