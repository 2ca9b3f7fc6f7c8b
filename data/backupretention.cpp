/*
 * Sorts backup copies by the moment in their names, marks by index those the calendar rule keeps,
 * then gives up the oldest marked ones until the share of the disk is met. Nothing is deleted
 * here: the result lists what stays and what goes. The date helpers turn days into values that can
 * be subtracted, so a period is known by its distance from today.
 */
#include "data/backupretention.h"

#include <algorithm>
#include <set>

namespace {

QDate weekStart(const QDate& day)
{
    // Monday is day 1, so a Wednesday moves by 1 - 3 = -2 days.
    return day.addDays(1 - day.dayOfWeek());
}

int monthIndex(const QDate& day)
{
    // December 2024 gives 24299 and January 2025 gives 24300, so months stay neighbours across a
    // new year.
    return day.year() * 12 + day.month() - 1;
}

} // namespace

RetentionOutcome applyRetention(const QList<BackupCopy>& copies, const QDateTime& now,
                                const BackupRetention& rule, qint64 freeSpace, qint64 incoming)
{
    QList<BackupCopy> sorted = copies;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BackupCopy& a, const BackupCopy& b) { return a.moment < b.moment; });

    RetentionOutcome out;
    QList<BackupCopy> past;
    for (const BackupCopy& c : sorted)
        (c.moment > now ? out.ahead : past).append(c);

    const QDate today = now.date();
    std::set<qsizetype> keep;
    if (!past.isEmpty())
        keep.insert(past.size() - 1);
    // Walking newest first, the first copy met in a period is that period's last one.
    std::set<qint64> daysSeen, weeksSeen, monthsSeen;
    for (qsizetype i = past.size() - 1; i >= 0; --i) {
        const QDate day = past[i].moment.date();
        const qint64 daysBack = day.daysTo(today);
        const qint64 weeksBack = weekStart(day).daysTo(weekStart(today)) / 7;
        const int monthsBack = monthIndex(today) - monthIndex(day);
        if (daysBack == 0)
            keep.insert(i);
        if (daysBack >= 1 && daysBack <= rule.days && daysSeen.insert(daysBack).second)
            keep.insert(i);
        if (weeksBack < rule.weeks && weeksSeen.insert(weeksBack).second)
            keep.insert(i);
        if (monthsBack < rule.months && monthsSeen.insert(monthsBack).second)
            keep.insert(i);
    }

    // The share: the total of free space and copies stays what it is whichever copies go.
    qint64 keptSize = 0;
    for (const qsizetype i : keep)
        keptSize += past[i].size;
    qint64 total = std::max<qint64>(freeSpace, 0);
    for (const BackupCopy& c : sorted)
        total += c.size;
    // Dividing first avoids overflow; the second term restores the remainder: 250 at 25 percent is
    // 50 + 12 = 62.
    const qint64 allowed = total / 100 * std::clamp(rule.diskSharePercent, 1, 100)
                           + total % 100 * std::clamp(rule.diskSharePercent, 1, 100) / 100;
    // The set is ordered, so its beginning is the oldest copy kept.
    for (auto it = keep.begin(); keptSize + incoming > allowed && it != keep.end();) {
        if (*it == past.size() - 1)
            break; // the newest stays
        keptSize -= past[*it].size;
        it = keep.erase(it);
    }

    for (qsizetype i = 0; i < past.size(); ++i)
        (keep.count(i) ? out.kept : out.removed).append(past[i]);
    out.removed = out.ahead + out.removed;
    return out;
}
