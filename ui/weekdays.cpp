/*
 * Converts weekday numbers and sets to translated text, and typed text back to numbers and sets.
 * Both directions draw on one table of abbreviations, so a changed short form alters what is shown
 * and what is accepted. In a set, day d is bit d - 1. Numbers outside 1..7 give an empty string,
 * and unrecognised input gives 0.
 */
#include "ui/weekdays.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(weekdays)
};

// Indexed by weekday - 1, so Monday must stay first.
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("weekdays", "Monday"),   QT_TRANSLATE_NOOP("weekdays", "Tuesday"),
    QT_TRANSLATE_NOOP("weekdays", "Wednesday"), QT_TRANSLATE_NOOP("weekdays", "Thursday"),
    QT_TRANSLATE_NOOP("weekdays", "Friday"),   QT_TRANSLATE_NOOP("weekdays", "Saturday"),
    QT_TRANSLATE_NOOP("weekdays", "Sunday")};

const char* const kAbbreviations[] = {
    QT_TRANSLATE_NOOP("weekdays", "Mon"), QT_TRANSLATE_NOOP("weekdays", "Tue"),
    QT_TRANSLATE_NOOP("weekdays", "Wed"), QT_TRANSLATE_NOOP("weekdays", "Thu"),
    QT_TRANSLATE_NOOP("weekdays", "Fri"), QT_TRANSLATE_NOOP("weekdays", "Sat"),
    QT_TRANSLATE_NOOP("weekdays", "Sun")};

bool isWeekday(int weekday)
{
    return weekday >= 1 && weekday <= 7;
}

// Lower case, without accents and closing points: what two spellings of one word share.
QString folded(const QString& word)
{
    // Decomposing splits an accented letter into its base and a combining mark, which the loop
    // drops: "Mié." becomes "mie".
    QString out;
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    while (out.endsWith(u'.'))
        out.chop(1);
    return out;
}

} // namespace

QString weekdayName(int weekday)
{
    return isWeekday(weekday) ? Texts::tr(kNames[weekday - 1]) : QString();
}

QString weekdayAbbreviation(int weekday)
{
    return isWeekday(weekday) ? Texts::tr(kAbbreviations[weekday - 1]) : QString();
}

QString weekdaysText(int weekdays, const QString& separator)
{
    QStringList days;
    for (int d = 1; d <= 7; ++d) {
        if (weekdays & (1 << (d - 1)))
            days << weekdayAbbreviation(d);
    }
    return days.join(separator);
}

int weekdayTyped(const QString& word)
{
    const QString typed = folded(word.trimmed());
    if (typed.isEmpty())
        return 0;
    int found = 0;
    for (int d = 1; d <= 7; ++d) {
        // The operator's short form and the English one the screens showed before.
        for (const QString& shortForm :
             {folded(weekdayAbbreviation(d)), folded(QLatin1String(kAbbreviations[d - 1]))}) {
            // An empty short form would be a prefix of every word.
            if (shortForm.isEmpty() || !typed.startsWith(shortForm))
                continue;
            // Both forms may match the same day; a match on a second day makes the word ambiguous.
            if (found != 0 && found != d)
                return 0;
            found = d;
        }
    }
    return found;
}

int weekdaysTyped(const QString& text)
{
    static const QRegularExpression between(QStringLiteral("[,\\s]+"));
    int days = 0;
    for (const QString& word : text.split(between, Qt::SkipEmptyParts)) {
        const int d = weekdayTyped(word);
        // One bad word rejects the whole text, so no partial set is returned.
        if (d == 0)
            return 0;
        // "Mon,Thu" gives 1 | 8 = 9; a repeated day changes nothing.
        days |= 1 << (d - 1);
    }
    return days;
}
