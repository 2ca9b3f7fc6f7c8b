#pragma once

#include <optional>

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include "data/currency.h"

// How the hall writes dates.
enum class DateFormat
{
    MonthDayYear,     // MM/DD/YYYY
    DayMonthYear,     // DD/MM/YYYY
    DayMonthYearDots, // DD.MM.YYYY
    YearMonthDay,     // YYYY-MM-DD
};

// The stored word of a date format ("MM/DD/YYYY"), and back (nothing for another word).
QString dateFormatWord(DateFormat format);
// What a hint tells the operator of the hall's date format: the order in words
// ("month/day/year", translated), and the pattern ("MM/DD/YYYY"; "MM/DD/YY" with two-digit
// years).
QString dateOrderWords(DateFormat format);
QString datePatternText(DateFormat format, bool twoDigitYear);
std::optional<DateFormat> dateFormatFromWord(const QString& word);

// The hall's way of writing money, numbers, dates and times, and its CSV files. It belongs to
// the hall (tblSettings), not to the desktop account that runs the program, so every desk and
// every receipt of one hall write the same. The default is a US hall.
struct HallFormat
{
    QString currencyCode = QStringLiteral("USD"); // ISO 4217
    QString currencySymbol = QStringLiteral("$");
    bool symbolAfter = false;          // "12,50 €" rather than "$12.50"
    bool negativeInParentheses = true; // "($12.50)" rather than "-$12.50"
    QChar decimalSeparator = u'.';     // "." or ","
    QString groupSeparator = QStringLiteral(","); // empty: no grouping
    DateFormat dateFormat = DateFormat::MonthDayYear;
    bool clock24 = false;              // "21:05" rather than "9:05 PM"
    bool csvByteOrderMark = false;     // CSV files begin with the UTF-8 byte-order mark
    QString language;                  // "de", "es", "fr", "en"; empty: the desktop's

    bool operator==(const HallFormat&) const = default;

    // Where the decimal separator is a comma, a list in a spreadsheet's CSV is split by ";".
    QChar listSeparator() const { return decimalSeparator == u',' ? u';' : u','; }

    // The money, number and date customs of a locale (the currency, its symbol's place, the
    // separators, the date order and the clock), as a first start proposes them.
    static HallFormat fromLocale(const QLocale& locale);
    // Only the money customs of a locale; dates and times stay as a US hall writes them. An
    // older file takes these when it is upgraded: the money its desk showed until then.
    static HallFormat moneyOfLocale(const QLocale& locale);
};

// The hall format every text of the program follows; a US hall until the file's settings
// are read (core/settings.h sets it).
const HallFormat& hallFormat();
void setHallFormat(const HallFormat& format);

// While it lives, every text and reading of the program follows the given format: the
// format the operator is choosing is the one the amounts typed beside it are read in.
class ScopedHallFormat
{
public:
    explicit ScopedHallFormat(const HallFormat& format) : m_before(hallFormat())
    {
        setHallFormat(format);
    }
    ~ScopedHallFormat() { setHallFormat(m_before); }
    ScopedHallFormat(const ScopedHallFormat&) = delete;
    ScopedHallFormat& operator=(const ScopedHallFormat&) = delete;

private:
    HallFormat m_before;
};

// The workstation's locale; the C/POSIX locale (no regional settings) stands for US English.
// It only proposes the hall's format at a first start and at the upgrade of an older file.
QLocale workstationLocale();
// Replaces the system's locale for the rest of the process (tests pin one so the texts they
// expect do not depend on the machine); nullopt goes back to the system's.
void overrideWorkstationLocale(std::optional<QLocale> locale);

// The amount rounded to cents (half away from zero) in the hall's currency format, with its
// separators: "$1,234.50", "($0.75)", "1.234,50 €", "-0,75 €".
QString hallMoneyText(Currency amount, const HallFormat& format);
// A number already written with the hall's separators put into its currency form: the
// symbol in its place and the negative style.
QString hallCurrencyForm(const QString& number, bool negative, const HallFormat& format);
// Digits of a non-negative whole number in groups of three with the hall's separator.
QString hallGroupedDigits(quint64 whole, const HallFormat& format);
// A number with the hall's decimal separator and no grouping, "12,5" for 12.5 (ten
// significant digits at most).
QString hallNumberText(double value, const HallFormat& format);
// The amount with exactly two decimals and the hall's decimal separator, no grouping and no
// symbol: "1234,50", "-0,75".
QString hallAmountText(Currency amount, const HallFormat& format);

// The date in the hall's format with a four-digit year: "09/01/1976", "01.09.1976".
QString hallDateText(const QDate& date, const HallFormat& format);
// The time on the hall's clock: "2:05 PM" or "14:05"; with seconds "2:05:09 PM", "14:05:09".
QString hallTimeText(const QTime& time, bool seconds, const HallFormat& format);
