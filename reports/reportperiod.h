#pragma once

#include <array>

#include <QDate>
#include <QString>
#include <QTime>

#include "core/settings.h"

class Database;

// The days a report covers, first to last, both included. A day is a business day
// (core/businessday.h): from midnight to midnight as the hall's clock shows it (a
// clock-change day is 23 or 25 hours long) unless the day before runs past midnight, and
// then from its closing time on; to the next day's start.
struct ReportPeriod
{
    enum class Kind { Day, Week, Month, Range };

    QDate first;
    QDate last;
    QTime from{0, 0}; // where the first day begins, on `first`
    QTime to{0, 0};   // where the last day ends, on the date after `last`

    // The day, its week (Monday to Sunday) or its month.
    static ReportPeriod around(Kind kind, const QDate& day);
    static ReportPeriod range(const QDate& first, const QDate& last) { return {first, last}; }

    bool isValid() const { return first.isValid() && last.isValid() && first <= last; }
    bool contains(const QDate& day) const { return day >= first && day <= last; }
    int days() const { return static_cast<int>(first.daysTo(last)) + 1; }
    // The stored moments that bound it: `from` on first and `to` on the date after last; a
    // row is in the period when from <= its moment < to.
    QString storedFrom() const;
    QString storedTo() const;
    // "12/24/2026", or "12/21/2026 - 12/27/2026"; business days that do not run from
    // midnight say so: "Saturday 12/26/2026, 02:00 to 02:00".
    QString text() const;
    bool operator==(const ReportPeriod&) const = default;
};

// The same dates as business days by the hall's opening hours (Monday first).
ReportPeriod inBusinessDays(ReportPeriod period, const std::array<OpeningHours, 7>& hours);
// The same by the opening hours on file. Throws DbError.
ReportPeriod inBusinessDays(Database& db, const ReportPeriod& period);
