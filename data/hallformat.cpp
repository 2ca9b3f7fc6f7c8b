/*
 * Turns amounts, numbers, dates and times into text by a set of customs, and derives such a set
 * from a locale. One process-wide format is held here and handed out by reference, but the text
 * functions use only the format passed to them. Money runs from cents through grouping of the
 * whole part to the currency form, which places the symbol and the sign last. Locales are read by
 * formatting sample amounts and by looking at the order of letters in their date and time
 * patterns.
 */
#include "data/hallformat.h"

#include <cmath>

#include <QCoreApplication>

namespace {

HallFormat g_hall;
// Empty means that the system's locale is asked afresh at each call of workstationLocale.
std::optional<QLocale> g_override;

struct DateFormatWord
{
    DateFormat format;
    const char* word;
};

// The first row doubles as the fallback of dateFormatWord, so its place matters.
constexpr DateFormatWord kDateWords[] = {
    {DateFormat::MonthDayYear, "MM/DD/YYYY"},
    {DateFormat::DayMonthYear, "DD/MM/YYYY"},
    {DateFormat::DayMonthYearDots, "DD.MM.YYYY"},
    {DateFormat::YearMonthDay, "YYYY-MM-DD"},
};

// Digits of a non-negative whole number in groups of three.
QString grouped(quint64 whole, const QString& separator)
{
    QString digits = QString::number(whole);
    if (separator.isEmpty())
        return digits;
    // Works from the right so that the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at 0 keeps a separator from leading a number such as
    // 123.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits;
}

bool endsInLetter(const QString& symbol)
{
    return !symbol.isEmpty() && symbol.back().isLetter();
}

} // namespace

QString dateFormatWord(DateFormat format)
{
    for (const DateFormatWord& w : kDateWords) {
        if (w.format == format)
            return QString::fromLatin1(w.word);
    }
    return QString::fromLatin1(kDateWords[0].word);
}

QString dateOrderWords(DateFormat format)
{
    switch (format) {
    case DateFormat::DayMonthYear:
        return QCoreApplication::translate("HallFormat", "day/month/year");
    case DateFormat::DayMonthYearDots:
        return QCoreApplication::translate("HallFormat", "day.month.year");
    case DateFormat::YearMonthDay:
        return QCoreApplication::translate("HallFormat", "year-month-day");
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case DateFormat::MonthDayYear:
        break;
    }
    return QCoreApplication::translate("HallFormat", "month/day/year");
}

QString datePatternText(DateFormat format, bool twoDigitYear)
{
    QString pattern = dateFormatWord(format);
    if (twoDigitYear)
        pattern.replace(QStringLiteral("YYYY"), QStringLiteral("YY"));
    return pattern;
}

std::optional<DateFormat> dateFormatFromWord(const QString& word)
{
    for (const DateFormatWord& w : kDateWords) {
        // Letter case is ignored, but surrounding spaces are not: "dd/mm/yyyy" matches, "
        // DD/MM/YYYY" does not.
        if (word.compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0)
            return w.format;
    }
    return std::nullopt;
}

HallFormat HallFormat::moneyOfLocale(const QLocale& locale)
{
    HallFormat f;
    if (locale.language() == QLocale::C)
        return f;
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    // A locale without a currency keeps the whole default, so that its separators are never paired
    // with a dollar sign it did not choose.
    if (code.isEmpty() || symbol.isEmpty())
        return f;
    f.currencyCode = code;
    f.currencySymbol = symbol;
    const QString positive = locale.toCurrencyString(1.0, symbol, 2);
    const QString one = locale.toString(1.0, 'f', 2);
    // The symbol's side is read off a sample: in "1,00 €" the symbol stands at 5 and the number at
    // 0, so it comes after; in "$1.00" it stands at 0 and the number at 1.
    f.symbolAfter = positive.indexOf(symbol) > positive.indexOf(one);
    f.negativeInParentheses = locale.toCurrencyString(-1.0, symbol, 2).startsWith(u'(');
    // Only two marks are supported; any decimal point other than a comma becomes a dot.
    f.decimalSeparator = locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.';
    f.groupSeparator = locale.groupSeparator();
    // The mark chosen above can coincide with the locale's group separator; grouping is then
    // dropped, as 1.234.50 would be ambiguous.
    if (f.groupSeparator == QString(f.decimalSeparator))
        f.groupSeparator.clear();
    return f;
}

HallFormat HallFormat::fromLocale(const QLocale& locale)
{
    HallFormat f = moneyOfLocale(locale);
    if (locale.language() == QLocale::C)
        return f;
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = date.indexOf(u'd');
    const qsizetype month = date.indexOf(u'M');
    const qsizetype year = date.indexOf(u'y');
    // Only the order of the parts counts, except that a dot tells the two day-first forms apart.
    // "dd.MM.yy" has day 0 before month 3 and a dot, giving DayMonthYearDots; "M/d/yy" has month 0
    // before day 2 and falls to the last branch. A year-first pattern with slashes still ends up
    // with dashes.
    if (year >= 0 && year < month)
        f.dateFormat = DateFormat::YearMonthDay;
    else if (day >= 0 && day < month)
        f.dateFormat = date.contains(u'.') ? DateFormat::DayMonthYearDots
                                           : DateFormat::DayMonthYear;
    else
        f.dateFormat = DateFormat::MonthDayYear;
    // An A or a in the time pattern is its AM/PM marker; without one the clock runs to 24.
    f.clock24 = !locale.timeFormat(QLocale::ShortFormat).contains(u'A', Qt::CaseInsensitive);
    return f;
}

const HallFormat& hallFormat()
{
    // A reference, not a copy: one held across setHallFormat shows the new format, which is why
    // ScopedHallFormat stores a value.
    return g_hall;
}

void setHallFormat(const HallFormat& format)
{
    g_hall = format;
}

void overrideWorkstationLocale(std::optional<QLocale> locale)
{
    g_override = std::move(locale);
}

QLocale workstationLocale()
{
    const QLocale desk = g_override ? *g_override : QLocale::system();
    // Tested after the override is applied, so a pinned C locale also becomes US English.
    if (desk.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return desk;
}

QString hallAmountText(Currency amount, const HallFormat& format)
{
    const qint64 cents = amount.cents();
    const bool negative = cents < 0;
    // Magnitude as unsigned so the smallest int64 has one, too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents)
                                       : static_cast<quint64>(cents);
    // The sign is written apart because the whole part can be zero: -75 cents give 0 and 75, hence
    // "-0.75". Padding turns 5 cents into "05". A leading minus is used even where the format asks
    // for parentheses.
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100)
           + format.decimalSeparator
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QString hallMoneyText(Currency amount, const HallFormat& format)
{
    const qint64 cents = amount.cents();
    const bool negative = cents < 0;
    // Unsigned subtraction wraps to the magnitude, which negating the smallest int64 as a signed
    // value could not hold.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents)
                                       : static_cast<quint64>(cents);
    return hallCurrencyForm(hallGroupedDigits(magnitude / 100, format) + format.decimalSeparator
                                + QString::number(magnitude % 100).rightJustified(2, u'0'),
                            negative, format);
}

QString hallGroupedDigits(quint64 whole, const HallFormat& format)
{
    return grouped(whole, format.groupSeparator);
}

// number must come without a sign, since negative alone decides whether one is added.
QString hallCurrencyForm(const QString& number, bool negative, const HallFormat& format)
{
    // A symbol after the amount stands apart from it, as one made of letters ("CHF 12.50")
    // does before it; the space does not break.
    const QChar apart(0x00A0);
    QString text;
    if (format.symbolAfter)
        text = number + apart + format.currencySymbol;
    else if (endsInLetter(format.currencySymbol))
        text = format.currencySymbol + apart + number;
    else
        text = format.currencySymbol + number;
    if (!negative)
        return text;
    // The sign encloses or precedes the symbol as well: "($12.50)", "-$12.50", and "-12,50 €" with
    // the symbol behind.
    return format.negativeInParentheses ? u'(' + text + u')' : u'-' + text;
}

QString hallNumberText(double value, const HallFormat& format)
{
    // Trailing zeros are dropped, and a value of eleven or more whole digits turns to exponent
    // form: 12345678901 gives "1.23456789e+10".
    QString text = QString::number(value, 'g', 10);
    if (format.decimalSeparator != u'.')
        text.replace(u'.', format.decimalSeparator);
    return text;
}

QString hallDateText(const QDate& date, const HallFormat& format)
{
    switch (format.dateFormat) {
    case DateFormat::DayMonthYear:
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    case DateFormat::DayMonthYearDots:
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    case DateFormat::YearMonthDay:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    case DateFormat::MonthDayYear:
        break;
    }
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString hallTimeText(const QTime& time, bool seconds, const HallFormat& format)
{
    if (!time.isValid())
        return QString();
    if (format.clock24)
        return time.toString(seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    // Fixed to US English so that the marker reads AM or PM whatever the desk's language; 21:05
    // gives "9:05 PM".
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(time, seconds ? QStringLiteral("h:mm:ss AP")
                                          : QStringLiteral("h:mm AP"));
}
