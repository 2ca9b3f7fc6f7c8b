/*
 * Turns the typed fields of a rate period into a rule, and a rule back into fields.
 * readRatePeriodInput reads field by field and stops at the first one it cannot read, naming that
 * field so the screen can point at it. Only when every field has been read is the rule checked as
 * a whole against the tables on the floor. A reading therefore carries either a period or a
 * refusal, not both.
 */
#include "tabletime/rateperiodinput.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>

#include "data/hallformat.h"
#include "data/typedtext.h"
#include "tabletime/rateperiodstore.h"
#include "tabletime/tablerates.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(rateperiodinput)
};

RatePeriodReading refuse(const QString& message, RatePeriodField field, int rate = 0,
                         int character = -1)
{
    RatePeriodReading r;
    r.refusal = RatePeriodRefusal{message, field, rate, character};
    return r;
}

} // namespace

// Numbers and ranges may come in any order and overlap: "5-7, 1, 6" gives 1, 5, 6, 7.
std::optional<QList<int>> readTableList(const QString& text)
{
    // Two digits at most keep a range within 0 to 99. An empty part, as in "1,,3" or an empty
    // text, does not match, so the whole list is refused.
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d{1,2})\\s*(?:-\\s*(\\d{1,2}))?\\s*$"));
    QList<int> tables;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QRegularExpressionMatch m = item.match(part);
        if (!m.hasMatch())
            return std::nullopt;
        const int from = m.captured(1).toInt();
        const int to = m.captured(2).isEmpty() ? from : m.captured(2).toInt();
        // A range written backwards, such as "7-5", is refused and not turned round.
        if (to < from)
            return std::nullopt;
        for (int t = from; t <= to; ++t) {
            if (!tables.contains(t))
                tables << t;
        }
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

// Ranges are not restored: "5-7" comes back as "5, 6, 7", which readTableList reads as the same
// tables.
QString tableListText(const QList<int>& tables)
{
    QStringList numbers;
    for (int t : tables)
        numbers << QString::number(t);
    return numbers.join(QStringLiteral(", "));
}

RatePeriodReading readRatePeriodInput(const RatePeriodInput& input,
                                      const QList<int>& tablesOnFloor)
{
    RatePeriod p;
    p.name = input.name.trimmed();
    if (p.name.isEmpty())
        return refuse(Texts::tr("The rate period needs a name."), RatePeriodField::Name);
    // Each chosen day adds its bit: Monday and Friday give 1 + 16 = 17.
    for (int d = 1; d <= 7; ++d) {
        if (input.days[static_cast<std::size_t>(d)])
            p.weekdays |= RatePeriod::dayBit(d);
    }
    p.start = timeOfDayFromText(input.start.trimmed());
    if (!p.start.isValid())
        return refuse(Texts::tr("Times of day are written HH:MM, from 00:00 to 23:59."),
                      RatePeriodField::Start);
    p.end = timeOfDayFromText(input.end.trimmed());
    if (!p.end.isValid())
        return refuse(Texts::tr("Times of day are written HH:MM, from 00:00 to 23:59."),
                      RatePeriodField::End);
    // An empty text succeeds and leaves the date invalid, which RatePeriod::onDay takes as no
    // limit on that side.
    const auto readDate = [](const QString& text, QDate& into) {
        if (text.trimmed().isEmpty())
            return true;
        const std::optional<QDate> d = readTypedDate(text.trimmed());
        if (d)
            into = *d;
        return d.has_value();
    };
    if (!readDate(input.firstDate, p.firstDate))
        return refuse(Texts::tr("The first date is not a date (%1).").arg(datePatternText(hallFormat().dateFormat, false)),
                      RatePeriodField::FirstDate);
    if (!readDate(input.lastDate, p.lastDate))
        return refuse(Texts::tr("The last date is not a date (%1).").arg(datePatternText(hallFormat().dateFormat, false)),
                      RatePeriodField::LastDate);
    p.allTables = input.allTables;
    // With all tables chosen the list is not read, so text left in that field cannot cause a
    // refusal.
    if (!p.allTables) {
        const std::optional<QList<int>> tables = readTableList(input.tables);
        if (!tables)
            return refuse(Texts::tr("List the tables by number, as in 1, 3, 5-7."),
                          RatePeriodField::Tables);
        p.tables = *tables;
    }
    p.membersOnly = input.membersOnly;
    p.usePercent = input.usePercent;
    // Only the chosen way of pricing is read. The other keeps its default, 100 percent or zero
    // rates, whatever its fields hold.
    if (p.usePercent) {
        const std::optional<qint64> percent =
            readTypedInteger(input.percent.trimmed(), 0, 1000);
        // A decimal point is refused here whatever readTypedInteger makes of the text.
        if (!percent || input.percent.trimmed().contains(QLatin1Char('.')))
            return refuse(Texts::tr("The percentage must be from 0 to 1000."),
                          RatePeriodField::Percent);
        p.percent = static_cast<int>(*percent);
    } else {
        for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n) {
            const QString& text = input.rates[static_cast<std::size_t>(n)];
            // The refusal carries both the head-count and the position of the character, enough to
            // find the exact spot among the nine fields.
            if (const std::optional<int> bad = firstDisallowedAmountCharacter(text))
                return refuse(Texts::tr("A rate holds only digits and one decimal point."),
                              RatePeriodField::Rate, n, *bad);
            p.rates[static_cast<std::size_t>(n)] = amountFieldValue(text);
        }
    }
    // This check needs the complete rule, so it comes after all the fields; its fault already
    // names the field to point at.
    if (const std::optional<RatePeriodFault> fault = ratePeriodFault(p, tablesOnFloor))
        return refuse(fault->message, fault->field);
    RatePeriodReading r;
    r.period = p;
    return r;
}

QString rateFieldText(Currency rate)
{
    // At least the cents, as an amount reads ("8.00"); a rate stored finer keeps its digits,
    // so storing the fields again changes nothing.
    const QString plain = plainNumberText(rate);
    const qsizetype dot = plain.indexOf(u'.');
    if (dot < 0)
        return plain + QStringLiteral(".00");
    // The difference is the number of decimals: "7.5" has size 3 and its point at 1, which leaves
    // one decimal, so a zero is added.
    if (plain.size() - dot - 1 == 1)
        return plain + u'0';
    return plain;
}

// The id and daysLeftOut have no field, so they do not pass through the input; a rule read back
// from it has both at their defaults.
RatePeriodInput ratePeriodInputOf(const RatePeriod& period)
{
    RatePeriodInput in;
    in.name = period.name;
    for (int d = 1; d <= 7; ++d)
        in.days[static_cast<std::size_t>(d)] = (period.weekdays & RatePeriod::dayBit(d)) != 0;
    in.start = timeOfDayText(period.start);
    in.end = timeOfDayText(period.end);
    // An invalid date becomes an empty field, which reads back as no date.
    in.firstDate = period.firstDate.isValid() ? dateText(period.firstDate) : QString();
    in.lastDate = period.lastDate.isValid() ? dateText(period.lastDate) : QString();
    in.allTables = period.allTables;
    in.tables = tableListText(period.tables);
    in.membersOnly = period.membersOnly;
    in.usePercent = period.usePercent;
    in.percent = QString::number(period.percent);
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        in.rates[static_cast<std::size_t>(n)] = rateFieldText(period.rates[static_cast<std::size_t>(n)]);
    return in;
}
