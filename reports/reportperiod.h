#pragma once

#include <QDate>
#include <QString>

// The days a report covers, first to last, both included; a day runs from midnight to
// midnight as the hall's clock shows it (a clock-change day is 23 or 25 hours long).
struct ReportPeriod
{
    enum class Kind { Day, Week, Month, Range };

    QDate first;
    QDate last;

    // The day, its week (Monday to Sunday) or its month.
    static ReportPeriod around(Kind kind, const QDate& day);
    static ReportPeriod range(const QDate& first, const QDate& last) { return {first, last}; }

    bool isValid() const { return first.isValid() && last.isValid() && first <= last; }
    bool contains(const QDate& day) const { return day >= first && day <= last; }
    int days() const { return static_cast<int>(first.daysTo(last)) + 1; }
    // The stored moments that bound it: first's midnight and the midnight after last; a row
    // is in the period when from <= its moment < to.
    QString storedFrom() const;
    QString storedTo() const;
    // "12/24/2026", or "12/21/2026 - 12/27/2026".
    QString text() const;

    bool operator==(const ReportPeriod&) const = default;
};
