/*
 * Writes an hourly rate as money text and reads such text back. The two directions depend on each
 * other: payRateText tries a text, reads it with payRateFromText and accepts it when the same
 * number comes back.
 */
#include "staff/payrate.h"

#include <cmath>
#include <optional>

#include <QLocale>

#include "data/currency.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

bool onlyDigitsAndSeparators(const QString& number, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number[i].isDigit())
            continue;
        if (number.mid(i).startsWith(group)) {
            // One less than the separator's length, as the loop adds the last step itself.
            i += group.size() - 1;
        } else if (number.mid(i).startsWith(point)) {
            i += point.size() - 1;
        } else {
            return false;
        }
    }
    return !number.isEmpty();
}

// The number inside the workstation's currency format, when text has that format.
std::optional<double> fromCurrencyForm(const QString& text, const QLocale& locale)
{
    // Formatting 1 and -1 shows where the locale puts its signs: "$1.00" around "1.00" gives the
    // prefix "$" and no suffix.
    const QString one = locale.toString(1.0, 'f', 2);
    for (const double sign : {-1.0, 1.0}) {
        const QString pattern = locale.toCurrencyString(sign, QString(), 2);
        const qsizetype at = pattern.indexOf(one);
        if (at < 0)
            continue;
        const QString prefix = pattern.left(at).trimmed();
        const QString suffix = pattern.mid(at + one.size()).trimmed();
        // The length test leaves at least one character for the number and keeps prefix and suffix
        // from claiming the same characters.
        if (!text.startsWith(prefix) || !text.endsWith(suffix)
            || text.size() <= prefix.size() + suffix.size()) {
            continue;
        }
        const QString number =
            text.mid(prefix.size(), text.size() - prefix.size() - suffix.size()).trimmed();
        if (!onlyDigitsAndSeparators(number, locale))
            continue;
        bool ok = false;
        const double value = locale.toDouble(number, &ok);
        if (ok)
            return sign * value;
    }
    return std::nullopt;
}

} // namespace

QString payRateText(double rate)
{
    // Not-a-number and infinity skip the rounding to cents, as do amounts from 1e12 up.
    if (std::isfinite(rate) && std::fabs(rate) < 1e12) {
        const QString cents = moneyText(Currency::roundFromDouble(rate));
        if (payRateFromText(cents) == rate)
            return cents;
    }
    const QLocale locale = workstationLocale();
    QString text;
    // 8.125 does not survive two decimals, so it is shown with three. When no text reads back
    // equal, the one with 17 decimals is returned.
    for (int decimals = 3; decimals <= 17; ++decimals) {
        text = locale.toCurrencyString(rate, QString(), decimals);
        if (payRateFromText(text) == rate)
            break;
    }
    return text;
}

double payRateFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // The strictest reading goes first; leadingNumber comes last because it also takes text that
    // merely starts with a number.
    if (const auto shown = fromCurrencyForm(t, workstationLocale()))
        return *shown;
    if (const auto typed = readTypedNumber(t))
        return *typed;
    return leadingNumber(t);
}
