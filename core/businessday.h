#pragma once

#include <array>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "core/settings.h"

class Clock;
class Database;

// A business day by the hall's opening hours: a day whose closing time is earlier than its
// opening time (16:00-02:00) runs to that closing time on the next date, and the next
// business day begins there. Every other day, open round the clock (equal times) included,
// and every closed day is a calendar day that ends at midnight. The reports and the sales
// journal count a day so.

// Where the business day of `day` begins, on that date: the closing time of the day before
// when that one runs past midnight, else 00:00. Hours are Monday first.
QTime businessDayStart(const QDate& day, const std::array<OpeningHours, 7>& hours);

// The business date a moment belongs to: its own date, or the day before when it falls
// before the start of its date's business day (01:00 after a 16:00-02:00 evening).
QDate businessDateOf(const QDate& date, const QTime& time,
                     const std::array<OpeningHours, 7>& hours);

// The business date the clock's now belongs to by the opening hours on file: the day the
// reports and the sales journal open on. The calendar date when the hours cannot be read
// (the screen that reads the day then says why).
QDate businessToday(Database& db, const Clock& clock);

// The moments that bound the business days first..last, as the file stores moments
// ("YYYY-MM-DD HH:MM:SS"): a sale is in them when from <= its moment < to. Written out as
// text, so a zone whose clock skips midnight cannot move them.
struct BusinessDays
{
    QString from;
    QString to;
};
BusinessDays businessDays(const QDate& first, const QDate& last,
                          const std::array<OpeningHours, 7>& hours);
