/*
 * Feeds thousands of generated strings to the readers of numbers, amounts and dates and compares
 * the results with independently computed ones. Each test mixes input whose right answer is known
 * with input that may be nonsense, and for pure junk it checks only what the reader chose to
 * accept. The generators start from fixed seeds, so a failure comes back on the next run with the
 * same standard library.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <QRegularExpression>

#include "data/typedtext.h"

// Randomised input to the readers of typed text, each against a small reference model that
// is written differently from the reader.

namespace {

constexpr int kCases = 5000;

// Both ends of the length range are included, so empty strings turn up as well. The alphabet must
// not be empty, or the range of pick would be invalid.
QString randomText(std::mt19937& rng, const QString& alphabet, int maxLength)
{
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    QString s;
    for (int i = length(rng); i > 0; --i)
        s += alphabet[pick(rng)];
    return s;
}

// Leading number by hand: drop blanks, then take sign, digits and one point from the front.
double referenceLeading(const QString& text)
{
    std::string kept;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            kept += static_cast<char>(c.toLatin1());
    }
    // For example, "- 12.5.3" gives -12.5 because the second point ends the number, "1e5" gives 1,
    // and "$5" gives 0 because nothing numeric stands in front.
    std::size_t i = 0;
    std::string number;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-'))
        number += kept[i++];
    bool point = false;
    bool digits = false;
    for (; i < kept.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(kept[i]))) {
            number += kept[i];
            digits = true;
        } else if (kept[i] == '.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digits and counts as 0. Since only a sign, digits and one point
    // are collected, strtod never sees an exponent or a hex prefix.
    return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}

} // namespace

TEST(BadInput, LeadingNumberMatchesTheReference)
{
    std::mt19937 rng(20261222);
    const QString alphabet = QStringLiteral("0123456789 .-+$,eE_aZ\t");
    for (int n = 0; n < kCases; ++n) {
        const QString text = randomText(rng, alphabet, 14);
        const double expected = referenceLeading(text);
        EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << text.toStdString();
        const Currency amount = leadingAmount(text);
        // An amount is held in ten-thousandths, so the tolerance is half a unit and demands
        // rounding to the nearest: 1.23456 must become 1.2346, as 1.2345 would be 0.00006 off.
        // Larger numbers are left out of this comparison.
        if (std::fabs(expected) < 1e12) {
            EXPECT_NEAR(amount.toDouble(), expected, 0.00005) << text.toStdString();
        }
    }
}

TEST(BadInput, TypedAmountsReadExactlyOrAreRefused)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<qint64> units(-9'999'999'999, 9'999'999'999);
    // Well-formed texts made from a known amount in the forms a screen shows.
    for (int n = 0; n < kCases; ++n) {
        // The division drops everything below a cent. For example, -12345678 becomes -12345600,
        // giving whole 1234 and cents 56, and so the texts "-$1,234.56" and " -1234.56 ".
        const qint64 u = units(rng) / 100 * 100; // whole cents
        const qint64 whole = std::llabs(u) / 10000;
        const qint64 cents = (std::llabs(u) % 10000) / 100;
        QString grouped = QString::number(whole);
        // Commas go in from the right, so an insertion never shifts a position still to be
        // visited. Stopping above 0 avoids a leading comma, as in "123,456".
        for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3)
            grouped.insert(at, u',');
        const QString sign = u < 0 ? QStringLiteral("-") : QString();
        const QString forms[] = {
            sign + u'$' + grouped + u'.' + QString::number(cents).rightJustified(2, u'0'),
            u' ' + sign + QString::number(whole) + u'.' + QString::number(cents).rightJustified(2, u'0') + u' ',
        };
        for (const QString& text : forms) {
            const auto read = readTypedAmount(text);
            ASSERT_TRUE(read.has_value()) << text.toStdString();
            EXPECT_EQ(read->units(), u) << text.toStdString();
        }
    }
    // Junk: whatever the reader accepts must hold only the characters a screen shows and
    // read back as the number the same characters mean.
    static const QRegularExpression shown(QStringLiteral(R"(^\s*[-+]?\s*\$?\s*[-+]?[\d,]*\.?\d*\s*$)"));
    // The letters are there because "1e5" and "0x1" are numbers to many parsers but must be
    // refused here.
    const QString alphabet = QStringLiteral("0123456789 .-$,eEx");
    for (int n = 0; n < kCases; ++n) {
        const QString text = randomText(rng, alphabet, 10);
        const auto read = readTypedAmount(text);
        // Refusing junk is a valid outcome; only accepted texts are held to the rules below.
        if (!read)
            continue;
        EXPECT_TRUE(shown.match(text).hasMatch()) << text.toStdString();
        EXPECT_FALSE(text.contains(u'e') || text.contains(u'E') || text.contains(u'x'));
        QString plain = text;
        plain.remove(u'$').remove(u',').remove(u' ');
        EXPECT_NEAR(read->toDouble(), plain.toDouble(), 0.00005) << text.toStdString();
    }
}

TEST(BadInput, DatesAreReadOnlyWhenTheCalendarHasThem)
{
    std::mt19937 rng(99);
    // Months and days run past both ends of the calendar, so impossible dates such as month 0 or
    // day 33 occur regularly.
    std::uniform_int_distribution<int> month(0, 14);
    std::uniform_int_distribution<int> day(0, 33);
    std::uniform_int_distribution<int> year(0, 2100);
    std::uniform_int_distribution<int> form(0, 2);
    for (int n = 0; n < kCases; ++n) {
        const int m = month(rng);
        const int d = day(rng);
        int y = year(rng);
        QString text;
        int fullYear = y;
        switch (form(rng)) {
        case 0: // two-digit year
            y %= 100;
            // Two-digit years turn at 30: 29 means 2029 and 30 means 1930.
            fullYear = y < 30 ? 2000 + y : 1900 + y;
            text = QStringLiteral("%1/%2/%3").arg(m).arg(d).arg(y, 2, 10, QLatin1Char('0'));
            break;
        case 1:
            // Since y is at most 2100, this gives 1000 to 3100, so the year has four digits and
            // cannot be taken for the short form.
            y = 1000 + y % 9000;
            fullYear = y;
            text = QStringLiteral("%1/%2/%3").arg(m, 2, 10, QLatin1Char('0')).arg(d).arg(y);
            break;
        default:
            y = 1000 + y % 9000;
            fullYear = y;
            text = QStringLiteral("%1-%2-%3").arg(y).arg(m, 2, 10, QLatin1Char('0'))
                       .arg(d, 2, 10, QLatin1Char('0'));
            break;
        }
        // The chrono type stores the three parts without correcting them, and ok() tells whether
        // such a day exists: 2/29/2024 does, 2/29/2023 does not. This keeps the expected answer
        // independent of QDate.
        const std::chrono::year_month_day ymd{std::chrono::year(fullYear),
                                              std::chrono::month(static_cast<unsigned>(m)),
                                              std::chrono::day(static_cast<unsigned>(d))};
        const auto read = readTypedDate(text);
        EXPECT_EQ(read.has_value(), ymd.ok()) << text.toStdString();
        if (read && ymd.ok()) {
            EXPECT_EQ(*read, QDate(fullYear, m, d)) << text.toStdString();
        }
    }
    // Random characters have no known right answer, so the only demand is that an accepted text
    // yields a real date.
    const QString alphabet = QStringLiteral("0123456789/-. aZ");
    for (int n = 0; n < kCases; ++n) {
        const QString text = randomText(rng, alphabet, 12);
        if (const auto read = readTypedDate(text)) {
            EXPECT_TRUE(read->isValid()) << text.toStdString();
        }
    }
}
