#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "data/backupretention.h"

namespace {

// Thursday 2026-12-24, noon; the week began on Monday the 21st.
const QDateTime kNow(QDate(2026, 12, 24), QTime(12, 0));
constexpr qint64 kMB = 1000 * 1000;
constexpr qint64 kPlenty = qint64(1) << 50;

// A year of a busy hall: fourteen copies a day (one an hour from 10:00 to 23:00) from New
// Year's Day up to now, each of one megabyte.
QList<BackupCopy> aYearOfCopies()
{
    QList<BackupCopy> copies;
    for (QDate day(2026, 1, 1); day <= kNow.date(); day = day.addDays(1)) {
        for (int hour = 10; hour <= 23; ++hour) {
            const QDateTime at(day, QTime(hour, 0));
            if (at <= kNow)
                copies.append({at.toString(QStringLiteral("yyyy-MM-dd HH:mm")), at, kMB});
        }
    }
    return copies;
}

QStringList namesOf(const QList<BackupCopy>& copies)
{
    QStringList names;
    for (const BackupCopy& c : copies)
        names << c.path;
    return names;
}

QStringList lastOfEach(const QStringList& days)
{
    QStringList names;
    for (const QString& day : days)
        names << day + QStringLiteral(" 23:00");
    return names;
}

const QStringList kToday = {QStringLiteral("2026-12-24 10:00"), QStringLiteral("2026-12-24 11:00"),
                            QStringLiteral("2026-12-24 12:00")};

} // namespace

// The default rule over a year: today's three copies, the last of each of the 7 days
// before, of each of this week and the 3 before (Sunday's), and of each month back to
// January; nothing else.
TEST(BackupRetention, AYearOfCopiesKeepsTodayThenDaysWeeksAndMonths)
{
    const RetentionOutcome out = applyRetention(aYearOfCopies(), kNow, BackupRetention{}, kPlenty);
    const QStringList months = lastOfEach({"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30",
                                           "2026-05-31", "2026-06-30", "2026-07-31", "2026-08-31",
                                           "2026-09-30", "2026-10-31", "2026-11-30"});
    const QStringList weeks = lastOfEach({"2026-12-06", "2026-12-13"});
    const QStringList days = lastOfEach({"2026-12-17", "2026-12-18", "2026-12-19", "2026-12-20",
                                         "2026-12-21", "2026-12-22", "2026-12-23"});
    EXPECT_EQ(namesOf(out.kept), months + weeks + days + kToday);
    EXPECT_EQ(out.kept.size() + out.removed.size(), aYearOfCopies().size());
    EXPECT_TRUE(out.ahead.isEmpty());
}

// Each setting on its own, and the newest copy kept whatever the rule says.
TEST(BackupRetention, EachSettingWidensOnlyItsOwnPeriods)
{
    const struct
    {
        const char* name;
        BackupRetention rule;
        qsizetype keptBeforeToday;
    } cases[] = {
        {"today only", {0, 0, 0, 25}, 0},
        {"3 days", {3, 0, 0, 25}, 3},
        {"2 weeks, this one included", {0, 2, 0, 25}, 1},    // Sunday the 20th
        {"3 months, this one included", {0, 0, 3, 25}, 2},   // October and November
        {"a year of days", {366, 0, 0, 25}, 357},            // every day since New Year
    };
    for (const auto& c : cases) {
        const RetentionOutcome out = applyRetention(aYearOfCopies(), kNow, c.rule, kPlenty);
        EXPECT_EQ(out.kept.size(), c.keptBeforeToday + kToday.size()) << c.name;
        EXPECT_EQ(out.kept.constLast().path, kToday.constLast()) << c.name;
    }

    // A hall that has not backed up for years keeps its one old copy.
    const QList<BackupCopy> old = {{QStringLiteral("old"), QDateTime(QDate(2023, 5, 1), QTime(9, 0)), kMB}};
    EXPECT_EQ(namesOf(applyRetention(old, kNow, BackupRetention{}, kPlenty).kept),
              QStringList{QStringLiteral("old")});
}

// The share: the copies with the one about to come stay within the share of (free space +
// the copies); the oldest go first, the newest never.
TEST(BackupRetention, TheShareOfTheDiskRemovesTheOldestFirst)
{
    const QList<BackupCopy> year = aYearOfCopies();
    const QList<BackupCopy> byAge = applyRetention(year, kNow, BackupRetention{}, kPlenty).kept;
    ASSERT_EQ(byAge.size(), 23);

    // 23 MB of copies and 77 MB free: a 10 % share of the 100 MB is 10 MB, so 9 copies and
    // the one to come.
    const BackupRetention tenPercent{7, 4, 12, 10};
    const RetentionOutcome tight = applyRetention(byAge, kNow, tenPercent, 77 * kMB, kMB);
    ASSERT_EQ(tight.kept.size(), 9);
    EXPECT_EQ(namesOf(tight.kept).constFirst(), QStringLiteral("2026-12-18 23:00"));
    EXPECT_EQ(tight.kept.constLast().path, kToday.constLast());
    EXPECT_EQ(tight.removed.size(), 14);

    // A disk where even one copy is over the share keeps the newest.
    const RetentionOutcome full = applyRetention(year, kNow, tenPercent, 0, 500 * kMB);
    EXPECT_EQ(namesOf(full.kept), QStringList{kToday.constLast()});
}

// Copies dated after now belong to no period, are never kept, and are named apart.
TEST(BackupRetention, CopiesDatedAheadAreRemovedAndNamed)
{
    QList<BackupCopy> copies = {
        {QStringLiteral("2030"), QDateTime(QDate(2030, 1, 1), QTime(10, 0)), kMB},
        {QStringLiteral("in an hour"), kNow.addSecs(3600), kMB},
        {QStringLiteral("this morning"), kNow.addSecs(-3600), kMB},
    };
    const RetentionOutcome out = applyRetention(copies, kNow, BackupRetention{}, kPlenty);
    EXPECT_EQ(namesOf(out.kept), QStringList{QStringLiteral("this morning")});
    EXPECT_EQ(namesOf(out.ahead), (QStringList{QStringLiteral("in an hour"), QStringLiteral("2030")}));
    EXPECT_EQ(namesOf(out.removed), namesOf(out.ahead));

    // Only copies dated ahead: none of them is kept as "the newest".
    copies.removeLast();
    EXPECT_TRUE(applyRetention(copies, kNow, BackupRetention{}, kPlenty).kept.isEmpty());
}
