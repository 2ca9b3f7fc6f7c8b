/*
 * Works out a report's first and last day and writes them as the text bounds that queries compare
 * with stored moments.
 */
#include "reports/reportperiod.h"

#include "data/typedtext.h"

ReportPeriod ReportPeriod::around(Kind kind, const QDate& day)
{
    switch (kind) {
    case Kind::Day:
    case Kind::Range:
        return {day, day};
    case Kind::Week: {
        // Monday is day 1, so Thursday 12/24/2026 goes back 3 days to 12/21.
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        return {monday, monday.addDays(6)};
    }
    case Kind::Month: {
        const QDate firstDay(day.year(), day.month(), 1);
        // Stepping back from the next month's first day gets month lengths and leap years right.
        return {firstDay, firstDay.addMonths(1).addDays(-1)};
    }
    }
    return {day, day};
}

// Written out as text: in a zone whose clock skips midnight a date-time at 00:00 would move.
QString ReportPeriod::storedFrom() const
{
    return first.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

QString ReportPeriod::storedTo() const
{
    return last.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

QString ReportPeriod::text() const
{
    if (first == last)
        return dateText(first);
    return dateText(first) + QStringLiteral(" - ") + dateText(last);
}
