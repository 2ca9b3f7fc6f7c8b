#include "reports/reporttable.h"

#include <QLocale>

#include "ui/moneytext.h"

namespace {

QString twoDecimals(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    // The sign is taken off first because -5 / 100 is 0 and would lose it; -5 becomes -0.05.
    const qint64 magnitude = negative ? -hundredths : hundredths;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100)
           + u'.' + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// A figure written with "." in the hall's decimal separator.
QString withPoint(QString figure, QChar point)
{
    if (point != u'.')
        figure.replace(u'.', point);
    return figure;
}

} // namespace

QString csvAmount(Currency amount)
{
    return twoDecimals(amount.cents());
}

QString hoursText(qint64 seconds)
{
    // Hundredths of an hour, half away from zero.
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    // Adding 1800, half the divisor, rounds: 18 seconds give 3600 / 3600 = 1, or 0.01 hours, and
    // 17 give 0.
    const qint64 hundredths = (magnitude * 100 + 1800) / 3600;
    return twoDecimals(seconds < 0 ? -hundredths : hundredths);
}

QString ReportCell::shown() const
{
    const QChar point = hallFormat().decimalSeparator;
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Count:
        return QString::number(count);
    case Kind::Money:
        return moneyText(money);
    case Kind::Hours:
        return withPoint(hoursText(count), point);
    case Kind::Percent:
        return withPoint(QString::number(number * 100.0, 'f', 1), point) + QStringLiteral(" %");
    case Kind::Quantity:
        return withPoint(quantityText(number), point);
    case Kind::Average:
        return withPoint(QString::number(number, 'f', 2), point);
    case Kind::NotAvailable:
        return QStringLiteral("n/a");
    }
    return text;
}

QString ReportCell::csv(QChar decimalSeparator) const
{
    // As shown, but amounts without the currency sign, shares without the sign of percent and
    // a figure not available as an empty field; numbers with the file's decimal separator.
    switch (kind) {
    case Kind::Money:
        return withPoint(csvAmount(money), decimalSeparator);
    case Kind::Percent:
        return withPoint(QString::number(number * 100.0, 'f', 1), decimalSeparator);
    case Kind::Hours:
        return withPoint(hoursText(count), decimalSeparator);
    case Kind::Quantity:
        return withPoint(quantityText(number), decimalSeparator);
    case Kind::Average:
        return withPoint(QString::number(number, 'f', 2), decimalSeparator);
    case Kind::NotAvailable:
        return QString();
    default:
        return shown();
    }
}
