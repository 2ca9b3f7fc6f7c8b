/*
 * Builds the span of dates a report covers and turns it into the bounds its queries compare with.
 * A period starts out running from midnight to midnight; inBusinessDays then moves both ends to
 * the hall's opening hours, and the stored bounds and the caption follow from that.
 */
#include "reports/reportperiod.h"

#include <QLocale>

#include "core/businessday.h"
#include "data/typedtext.h"

ReportPeriod ReportPeriod::around(Kind kind, const QDate& day)
{
    switch (kind) {
    case Kind::Day:
    case Kind::Range:
        return {day, day};
    case Kind::Week: {
        // Qt counts Monday as 1 and Sunday as 7: a Thursday goes back 1 - 4 = -3 days, a Monday
        // stays.
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        return {monday, monday.addDays(6)};
    }
    case Kind::Month: {
        const QDate firstDay(day.year(), day.month(), 1);
        // The day before the next month's first, so the month's length and leap years need no
        // table.
        return {firstDay, firstDay.addMonths(1).addDays(-1)};
    }
    }
    return {day, day};
}

// Written out as text: in a zone whose clock skips midnight a date-time at 00:00 would move.
QString ReportPeriod::storedFrom() const
{
    return first.toString(Qt::ISODate) + u' ' + from.toString(QStringLiteral("HH:mm:ss"));
}

QString ReportPeriod::storedTo() const
{
    return last.addDays(1).toString(Qt::ISODate) + u' ' + to.toString(QStringLiteral("HH:mm:ss"));
}

QString ReportPeriod::text() const
{
    const QString dates = first == last
                              ? dateText(first)
                              : dateText(first) + QStringLiteral(" - ") + dateText(last);
    if (from == QTime(0, 0) && to == QTime(0, 0))
        return dates;
    const QString hours = QStringLiteral("%1 to %2").arg(from.toString(QStringLiteral("HH:mm")),
                                                         to.toString(QStringLiteral("HH:mm")));
    if (first == last)
        return QStringLiteral("%1 %2, %3")
            .arg(QLocale::c().dayName(first.dayOfWeek()), dates, hours);
    return QStringLiteral("%1, %2").arg(dates, hours);
}

ReportPeriod inBusinessDays(ReportPeriod period, const std::array<OpeningHours, 7>& hours)
{
    if (!period.isValid())
        return period;
    // The end is the start of the day after last, so neighbouring periods meet without gap or
    // overlap. The dates stay as they are, so converting a period again with the same hours
    // changes nothing.
    period.from = businessDayStart(period.first, hours);
    period.to = businessDayStart(period.last.addDays(1), hours);
    return period;
}

ReportPeriod inBusinessDays(Database& db, const ReportPeriod& period)
{
    return inBusinessDays(period, readOpeningHours(db));
}
