#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "data/currency.h"

// The workstation's locale for money and numbers; the C/POSIX locale (no regional settings)
// stands for US English.
QLocale workstationLocale();
// Replaces the system's locale for the rest of the process (tests pin one so the texts they
// expect do not depend on the machine); nullopt goes back to the system's.
void overrideWorkstationLocale(std::optional<QLocale> locale);

// Money text: the amount rounded to cents (half away from zero) in the workstation's
// currency format with two decimals, "$1,234.50"; negatives in that format's negative style.
QString moneyText(Currency amount);
QString moneyText(Currency amount, const QLocale& locale);

// The amount as a plain number: no currency sign, no grouping, "." as decimal point and no
// trailing zeros ("7.5", "8", "0.0667", "-2.25").
QString plainNumberText(Currency amount);

// A quantity sold (stored as a double): up to twelve significant digits, no trailing zeros
// ("2", "1.5", "0.333333333333"), enough for any typed quantity and for sums of them whose
// binary remainders would otherwise show.
QString quantityText(double quantity);

// The amount rounded to whole cents, half away from zero: 0.125 -> 0.13, -0.125 -> -0.13.
qint64 roundedCents(Currency amount);
