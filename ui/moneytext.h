#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "data/currency.h"
#include "data/hallformat.h"

// Money text: the amount rounded to cents (half away from zero) in the hall's currency
// format with two decimals, "$1,234.50"; negatives in that format's negative style.
QString moneyText(Currency amount);
// The same in a locale's own currency format.
QString moneyText(Currency amount, const QLocale& locale);

// The amount as a plain number: no currency sign, no grouping, the hall's decimal separator
// and no trailing zeros ("7.5", "8", "0.0667", "-2.25"; "7,5" where the hall writes ",").
QString plainNumberText(Currency amount);

// A quantity sold (stored as a double): up to twelve significant digits, no trailing zeros,
// the hall's decimal separator ("2", "1.5", "0.333333333333"; "1,5"), enough for any typed quantity and for sums of them whose
// binary remainders would otherwise show.
QString quantityText(double quantity);

// The amount rounded to whole cents, half away from zero: 0.125 -> 0.13, -0.125 -> -0.13.
qint64 roundedCents(Currency amount);
