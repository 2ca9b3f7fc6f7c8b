/*
 * Turns an hourly pay rate into the hall's money text and back. payRateText hands each candidate
 * text to payRateFromText and accepts it when exactly the same double comes back, so a change to
 * the reading side also changes how many decimals are shown. Reading tries the hall's currency
 * form first, then a number as typed, then the number the text begins with.
 */
#include "staff/payrate.h"

#include <cmath>
#include <optional>


#include "data/currency.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// Where the group separators stand is not checked, so "1,2,3" passes and is later read as 123. A
// sign, a letter or a second decimal separator fails the text.
bool onlyDigitsAndSeparators(const QString& number, const HallFormat& hall)
{
    bool point = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number[i].isDigit())
            continue;
        if (!hall.groupSeparator.isEmpty() && !point
            && number.mid(i).startsWith(hall.groupSeparator)) {
            i += hall.groupSeparator.size() - 1;
        } else if (number[i] == hall.decimalSeparator && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return !number.isEmpty();
}

// The number inside the hall's currency format, when text has that format.
std::optional<double> fromCurrencyForm(const QString& text, const HallFormat& hall)
{
    const QString marker = QStringLiteral("1");
    for (const bool negative : {true, false}) {
        const QString pattern = hallCurrencyForm(marker, negative, hall);
        const qsizetype at = pattern.indexOf(marker);
        // With a negative form of ($1) the prefix is "($" and the suffix ")", so ($7.25) leaves
        // 7.25 and gives -7.25. Trimming both makes blanks beside the digits optional.
        const QString prefix = pattern.left(at).trimmed();
        const QString suffix = pattern.mid(at + marker.size()).trimmed();
        if (!text.startsWith(prefix) || !text.endsWith(suffix)
            || text.size() <= prefix.size() + suffix.size()) {
            continue;
        }
        QString number =
            text.mid(prefix.size(), text.size() - prefix.size() - suffix.size()).trimmed();
        if (!onlyDigitsAndSeparators(number, hall))
            continue;
        // Grouping must go first because the group separator may itself be a point: 1.234,50
        // becomes 1234,50 and then 1234.50.
        if (!hall.groupSeparator.isEmpty())
            number.remove(hall.groupSeparator);
        number.replace(hall.decimalSeparator, u'.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (ok)
            return negative ? -value : value;
    }
    return std::nullopt;
}

// The rate in the hall's currency form with the given number of decimals.
QString withDecimals(double rate, int decimals, const HallFormat& hall)
{
    const QString digits = QString::number(std::fabs(rate), 'f', decimals);
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    QString number = hallGroupedDigits(whole.toULongLong(), hall);
    if (point >= 0)
        number += hall.decimalSeparator + digits.mid(point + 1);
    return hallCurrencyForm(number, std::signbit(rate) && rate != 0.0, hall);
}

} // namespace

QString payRateText(double rate)
{
    if (std::isfinite(rate) && std::fabs(rate) < 1e12) {
        const QString cents = moneyText(Currency::roundFromDouble(rate));
        if (payRateFromText(cents) == rate)
            return cents;
    }
    QString text;
    // A rate of 12.345 fails the test with cents and is shown with three decimals. When no count
    // reads back equal, the text with 17 decimals stands.
    for (int decimals = 3; decimals <= 17; ++decimals) {
        text = withDecimals(rate, decimals, hallFormat());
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
    if (const auto shown = fromCurrencyForm(t, hallFormat()))
        return *shown;
    if (const auto typed = readTypedNumber(t))
        return *typed;
    return leadingNumber(t);
}
