#include "ui/moneytext.h"

qint64 roundedCents(Currency amount)
{
    return amount.cents();
}

QString moneyText(Currency amount)
{
    return hallMoneyText(amount, hallFormat());
}

QString moneyText(Currency amount, const QLocale& locale)
{
    const qint64 cents = roundedCents(amount);
    const bool negative = cents < 0;
    // Magnitude as unsigned so the smallest int64 has one, too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents)
                                       : static_cast<quint64>(cents);

    // The number is written from integers; the locale's currency pattern (symbol place,
    // negative style) is taken from one unit in its own format and the number put in.
    QString number = locale.toString(static_cast<qulonglong>(magnitude / 100));
    const quint64 fraction = magnitude % 100;
    number += locale.decimalPoint();
    if (fraction < 10)
        number += locale.zeroDigit();
    number += locale.toString(static_cast<qulonglong>(fraction));

    const QString one = locale.toString(1.0, 'f', 2);
    QString text = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 2);
    const qsizetype at = text.indexOf(one);
    if (at < 0)
        return text; // not reached for any locale Qt knows
    text.replace(at, one.size(), number);
    return text;
}

QString quantityText(double quantity)
{
    QString text = QString::number(quantity, 'g', 12);
    if (hallFormat().decimalSeparator != u'.')
        text.replace(u'.', hallFormat().decimalSeparator);
    return text;
}

QString plainNumberText(Currency amount)
{
    const qint64 units = amount.units();
    const bool negative = units < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(units)
                                       : static_cast<quint64>(units);
    QString text = QString::number(magnitude / Currency::kScale);
    const quint64 fraction = magnitude % Currency::kScale;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += hallFormat().decimalSeparator + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}
