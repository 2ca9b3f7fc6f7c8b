#include "data/typedtext.h"

#include <cmath>
#include <limits>

#include <QRegularExpression>
#include <QTimeZone>

#include "data/hallformat.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// "." is a decimal point in every hall; the hall's own decimal separator is one, too.
bool isDecimalMark(QChar c)
{
    return c == u'.' || c == hallFormat().decimalSeparator;
}

// A hall that writes "," for the point types amounts either way; there a second mark is no
// number to read a part of ("1.234,50" is not 1.234).
bool markIsTwoWays()
{
    return hallFormat().decimalSeparator != u'.';
}

// The digits of a decimal number split at its point, with its sign.
struct DecimalDigits
{
    bool negative = false;
    // Either part may be empty (".5", "5."), and both empty means no digit was found. Leading
    // zeros are kept, so a length check on them counts zeros too.
    QString whole;
    QString fraction;
};

// Scans the leading number of text (blanks skipped).
DecimalDigits scanLeading(const QString& text)
{
    DecimalDigits d;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        d.negative = text[i] == u'-';
        ++i;
        skipBlanks();
    }
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isBlank(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            (point ? d.fraction : d.whole).append(c);
        } else if (isDecimalMark(c) && !point) {
            point = true;
        } else if (isDecimalMark(c) && markIsTwoWays()) {
            return DecimalDigits{};
        } else {
            break;
        }
    }
    return d;
}

// Exact decimal digits to ten-thousandths, ties to even; saturates.
Currency digitsToCurrency(const DecimalDigits& d)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    QString whole = d.whole;
    // Leading zeros go first so that the length test below counts significant digits; one digit
    // stays, so "000" becomes "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    QString frac = d.fraction;
    // Padding on the right gives the digits their place value: ".5" becomes "5000", that is 5000
    // ten-thousandths.
    const QString first4 = frac.left(4).leftJustified(4, u'0');
    const QString rest = frac.mid(4);

    // 922337203685477 whole units is the most the type holds; beyond that saturate.
    if (whole.size() > 15)
        return Currency::fromUnits(d.negative ? -kMax : kMax);
    const std::int64_t w = whole.isEmpty() ? 0 : whole.toLongLong();
    // Stopping one whole unit short of the quotient leaves room for the fraction and a rounding
    // carry, so the sum below cannot overflow.
    if (w > kMax / Currency::kScale - 1)
        return Currency::fromUnits(d.negative ? -kMax : kMax);
    std::int64_t units = w * Currency::kScale + first4.toLongLong();

    if (!rest.isEmpty()) {
        const QChar firstDropped = rest[0];
        // A dropped 5 is a tie only if nothing but zeros follows it. 0.00025 stays at 2
        // ten-thousandths, 0.00035 goes to 4, and 0.000251 goes to 3.
        const bool moreAfter = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (firstDropped > u'5' || (firstDropped == u'5' && moreAfter))
            ++units;
        else if (firstDropped == u'5' && (units % 2) != 0)
            ++units;
    }
    // Rounding works on the magnitude and the sign comes last, so -x always mirrors x.
    return Currency::fromUnits(d.negative ? -units : units);
}

// The pattern of a typed number in the hall's way (see scanStrict); captures the two signs
// (1, 3), the currency symbol before and after (2, 6), the whole digits (4) and the
// fraction (5).
QString strictPattern(const HallFormat& hall)
{
    const QString symbol = QRegularExpression::escape(hall.currencySymbol);
    const QString before = hall.symbolAfter ? QString() : symbol;
    const QString after = hall.symbolAfter ? symbol : QString();
    QString number;
    if (hall.decimalSeparator != u'.')
        number = QStringLiteral(R"((\d*)(?:[.,](\d*))?)");
    else if (hall.groupSeparator == u",")
        number = QStringLiteral(R"(((?:\d{1,3}(?:,\d{3})+)|\d*)(?:\.(\d*))?)");
    else
        number = QStringLiteral(R"((\d*)(?:\.(\d*))?)");
    return QStringLiteral(R"(^\s*([-+]?)\s*((?:%1)?)\s*([-+]?)\s*%2\s*((?:%3)?)\s*$)")
        .arg(before.isEmpty() ? QStringLiteral("(?!)") : before, number,
             after.isEmpty() ? QStringLiteral("(?!)") : after);
}

// Strict form of a typed number: see readTypedAmount. A hall that writes "." for the point
// also takes its amounts grouped by "," as its screens show them; a hall that writes ","
// takes either mark as the point and no grouping, since "1.234" would be read both ways.
std::optional<DecimalDigits> scanStrict(const QString& raw)
{
    thread_local QString lastPattern;
    thread_local QRegularExpression form;
    const QString pattern = strictPattern(hallFormat());
    if (pattern != lastPattern) {
        form = QRegularExpression(pattern);
        lastPattern = pattern;
    }
    const auto m = form.match(raw);
    if (!m.hasMatch())
        return std::nullopt;
    const QString sign1 = m.captured(1);
    const QString sign2 = m.captured(3);
    if (!sign1.isEmpty() && !sign2.isEmpty())
        return std::nullopt;
    DecimalDigits d;
    d.negative = sign1 == u"-" || sign2 == u"-";
    d.whole = m.captured(4);
    d.whole.remove(u',');
    d.fraction = m.captured(5);
    if (d.whole.isEmpty() && d.fraction.isEmpty())
        return std::nullopt;
    return d;
}

double digitsToDouble(const DecimalDigits& d)
{
    const QString text = (d.negative ? QStringLiteral("-") : QString())
                         + (d.whole.isEmpty() ? QStringLiteral("0") : d.whole)
                         + QStringLiteral(".") + (d.fraction.isEmpty() ? QStringLiteral("0")
                                                                       : d.fraction);
    return text.toDouble();
}

// The window turns at 30: 29 gives 2029 and 30 gives 1930.
int twoDigitYear(int yy)
{
    return yy < 30 ? 2000 + yy : 1900 + yy;
}

} // namespace

double leadingNumber(const QString& text)
{
    const DecimalDigits d = scanLeading(text);
    if (d.whole.isEmpty() && d.fraction.isEmpty())
        return 0.0;
    return digitsToDouble(d);
}

Currency leadingAmount(const QString& text)
{
    return digitsToCurrency(scanLeading(text));
}

std::optional<qint32> leadingInt32(const QString& text)
{
    DecimalDigits d = scanLeading(text);
    // Digits after the point are ignored: "12.9" gives 12, while ".5" has no whole part and gives
    // nothing.
    if (d.whole.isEmpty())
        return std::nullopt;
    while (d.whole.size() > 1 && d.whole.startsWith(u'0'))
        d.whole.remove(0, 1);
    // Ten digits always fit in 64 bits, so the conversion cannot overflow before the 32-bit range
    // is checked.
    if (d.whole.size() > 10)
        return std::nullopt;
    const qint64 v = (d.negative ? -1 : 1) * d.whole.toLongLong();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(v);
}

std::optional<Currency> readTypedAmount(const QString& text)
{
    const auto d = scanStrict(text);
    if (!d)
        return std::nullopt;
    if (d->whole.size() > 15)
        return std::nullopt;
    return digitsToCurrency(*d);
}

std::optional<double> readTypedNumber(const QString& text)
{
    const auto d = scanStrict(text);
    if (!d)
        return std::nullopt;
    const double v = digitsToDouble(*d);
    if (!std::isfinite(v))
        return std::nullopt; // 400 nines are no number the program can keep
    return v;
}

std::optional<qint64> readTypedInteger(const QString& text, qint64 min, qint64 max)
{
    const auto d = scanStrict(text);
    // At most 18 whole digits keeps the value within what the final cast to 64 bits can hold.
    if (!d || d->whole.size() > 18)
        return std::nullopt;
    // Rounding comes before the range check, so "10.4" passes a maximum of 10. With the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double v = std::nearbyint(digitsToDouble(*d));
    if (v < static_cast<double>(min) || v > static_cast<double>(max))
        return std::nullopt;
    return static_cast<qint64>(v);
}

std::optional<QDate> readTypedDate(const QString& text)
{
    // The hall's order of day and month, separated by "/" or "-" (or "." where the hall
    // writes dots); YYYY-MM-DD is read in every hall.
    static const QRegularExpression slashes(
        QStringLiteral(R"(^\s*(\d{1,2})([/-])(\d{1,2})\2(\d{2}|\d{4})\s*$)"));
    static const QRegularExpression dotsOrSlashes(
        QStringLiteral(R"(^\s*(\d{1,2})([/.-])(\d{1,2})\2(\d{2}|\d{4})\s*$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})\s*$)"));
    const DateFormat order = hallFormat().dateFormat;
    const QRegularExpression& dayMonth =
        order == DateFormat::DayMonthYearDots ? dotsOrSlashes : slashes;
    int y = 0;
    int m = 0;
    int d = 0;
    if (const auto mi = iso.match(text); mi.hasMatch()) {
        y = mi.captured(1).toInt();
        m = mi.captured(2).toInt();
        d = mi.captured(3).toInt();
    } else if (const auto mu = dayMonth.match(text);
               mu.hasMatch() && order != DateFormat::YearMonthDay) {
        const bool dayFirst = order != DateFormat::MonthDayYear;
        m = mu.captured(dayFirst ? 3 : 1).toInt();
        d = mu.captured(dayFirst ? 1 : 3).toInt();
        const QString year = mu.captured(4);
        y = year.size() == 2 ? twoDigitYear(year.toInt()) : year.toInt();
    } else {
        return std::nullopt;
    }
    if (!QDate::isValid(y, m, d))
        return std::nullopt;
    return QDate(y, m, d);
}

std::optional<QDateTime> readTypedDateTime(const QString& text)
{
    static const QRegularExpression split(QStringLiteral(
        R"(^\s*(\S+)(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = split.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto date = readTypedDate(m.captured(1));
    if (!date)
        return std::nullopt;
    if (m.captured(2).isEmpty())
        return QDateTime(*date, QTime(0, 0));
    int h = m.captured(2).toInt();
    const int min = m.captured(3).toInt();
    const int s = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const QString ampm = m.captured(5).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // 12 counts as 0 before the PM half is added: 12:05 AM is hour 0, 12:05 PM hour 12, 2:05
        // PM hour 14.
        h = (h % 12) + (ampm == u"PM" ? 12 : 0);
    }
    if (!QTime::isValid(h, min, s))
        return std::nullopt;
    return QDateTime(*date, QTime(h, min, s));
}

QString dateText(const QDate& date)
{
    return hallDateText(date, hallFormat());
}

QString timeText(const QTime& time)
{
    return hallTimeText(time, false, hallFormat());
}

QString timeTextWithSeconds(const QTime& time)
{
    return hallTimeText(time, true, hallFormat());
}

QString generalDateText(const QDateTime& moment)
{
    return dateText(moment.date()) + u' ' + timeTextWithSeconds(moment.time());
}

// In the hour a clock change repeats, a local time names two moments; a stored time is read
// back as one of them. The moment meant is the later one that is not after `to`: stored
// times are read back soon after they were written.
QDateTime momentNotAfter(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return from;
    // Compares the UTC offsets twelve hours either side to find a nearby clock change and its
    // size; offsets of -4 and -5 hours give 3600 seconds.
    const int shift = std::abs(from.addSecs(43200).offsetFromUtc()
                               - from.addSecs(-43200).offsetFromUtc());
    if (shift == 0)
        return from;
    QDateTime best = from;
    for (const int direction : {1, -1}) {
        const QDateTime other = from.addSecs(direction * shift);
        // Outside the repeated hour a shifted moment shows another wall time and is rejected. With
        // `from` at the first 1:30 and `to` at the second 1:10, the second 1:30 lies after `to`,
        // so the first stands and 40 minutes have passed.
        if (other.date() == from.date() && other.time() == from.time() && other <= to
            && other > best)
            best = other;
    }
    return best;
}

qint64 elapsedSeconds(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // secsTo() counts real seconds across offsets; a `from` later than `to` gives 0.
    return std::max<qint64>(0, momentNotAfter(from, to).secsTo(to));
}

std::optional<int> firstDisallowedAmountCharacter(const QString& text)
{
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (isDecimalMark(c) && !point) {
            point = true;
            continue;
        }
        return i;
    }
    return std::nullopt;
}

QString columnText(const QString& text)
{
    // The test must be isNull(), since isEmpty() does not tell null from empty text.
    return text.isNull() ? QStringLiteral("") : text;
}
