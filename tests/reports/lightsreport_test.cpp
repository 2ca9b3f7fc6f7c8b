// The Lights report from a small log of what the floor and the lights did.
#include <gtest/gtest.h>

#include "reports/lightsreport.h"
#include "reports/reportrun.h"
#include "data/typedtext.h"
#include "tests/support/testdb.h"

namespace {

// kind, occupied, lit (known when not -1), wanted, empid, reason
void logRow(Database& db, int table, const char* at, const char* kind, int occupied, int lit,
            int wanted = 0, const char* empid = "", const char* reason = "")
{
    db.write(QStringLiteral("INSERT INTO tblLightLog (tableNo, logTime, kind, occupied, lit, "
                            "litKnown, wanted, empid, reason) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {table, QString::fromLatin1(at), QString::fromLatin1(kind), occupied,
              lit == 1 ? 1 : 0, lit == -1 ? 0 : 1, wanted, QString::fromLatin1(empid),
              QString::fromLatin1(reason)});
}

QString line(const LightsDayRow& r)
{
    return QStringLiteral("T%1 %2 lit %3 dark %4 [%5]")
        .arg(r.table)
        .arg(r.day.toString(Qt::ISODate))
        .arg(r.litUnplayedSeconds)
        .arg(r.playedDarkSeconds)
        .arg(r.manual.join(u';'));
}

} // namespace

TEST(LightsReport, LitWithoutPlayAndPlayInTheDarkPerTableAndDay)
{
    TestDatabase t;
    Database& db = t.db();
    // Table 1: played 19:00-20:00, the light confirmed on 2 s after the sign-in and off ten
    // minutes after the sale.
    logRow(db, 1, "2026-12-20 12:00:00", "light", 0, 0);
    logRow(db, 1, "2026-12-24 19:00:00", "floor", 1, 0);
    logRow(db, 1, "2026-12-24 19:00:02", "light", 1, 1);
    logRow(db, 1, "2026-12-24 20:00:00", "floor", 0, 1);
    logRow(db, 1, "2026-12-24 20:10:00", "light", 0, 0);
    // Table 2: switched on by hand at 23:30 for cleaning, off at 00:45 the next day.
    logRow(db, 2, "2026-12-24 23:30:00", "manual", 0, 0, 1, "7", "cleaning");
    logRow(db, 2, "2026-12-24 23:30:01", "light", 0, 1);
    logRow(db, 2, "2026-12-25 00:45:01", "light", 0, 0);
    // Table 3: signed in 18:00 while its light stayed confirmed off, until 18:40.
    logRow(db, 3, "2026-12-24 17:00:00", "light", 0, 0);
    logRow(db, 3, "2026-12-24 18:00:00", "floor", 1, 0);
    logRow(db, 3, "2026-12-24 18:40:00", "light", 1, 1);
    logRow(db, 3, "2026-12-24 19:00:00", "floor", 0, 1);
    logRow(db, 3, "2026-12-24 19:00:00", "light", 0, 0);
    // Table 4: lit without play since the day before the period, not known since 10:00.
    logRow(db, 4, "2026-12-23 22:00:00", "light", 0, 1);
    logRow(db, 4, "2026-12-24 10:00:00", "light", 0, -1);

    const LightsReport report =
        lightsReport(db, ReportPeriod::range(QDate(2026, 12, 24), QDate(2026, 12, 25)),
                     QDateTime(QDate(2026, 12, 25), QTime(12, 0)));
    QStringList lines;
    for (const LightsDayRow& r : report.rows)
        lines << line(r);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("T1 2026-12-24 lit 600 dark 2 []"),
                           QStringLiteral("T2 2026-12-24 lit 1799 dark 0 [%1 on by 7: cleaning]")
                               .arg(timeText(QTime(23, 30))),
                           QStringLiteral("T2 2026-12-25 lit 2701 dark 0 []"),
                           QStringLiteral("T3 2026-12-24 lit 0 dark 2400 []"),
                           QStringLiteral("T4 2026-12-24 lit 36000 dark 0 []")}));

    // Shown in whole minutes, with the manual switches.
    const ReportTable table = lightsReportTable(report);
    ASSERT_EQ(table.rows.size(), 5);
    EXPECT_EQ(table.rows.at(0).at(2).count, 10);
    EXPECT_EQ(table.rows.at(0).at(3).count, 0);
    EXPECT_EQ(table.rows.at(1).at(4).text,
              QStringLiteral("%1 on by 7: cleaning").arg(timeText(QTime(23, 30))));
    EXPECT_EQ(table.rows.at(1).at(1).text, dateText(QDate(2026, 12, 24)));
}

TEST(LightsReport, TheOpenStateRunsUntilNowAndTheReportIsOnTheScreensList)
{
    TestDatabase t;
    Database& db = t.db();
    logRow(db, 5, "2026-12-24 09:00:00", "light", 0, 1);
    const ReportPeriod day = ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 24));
    const ReportResult result = runReport(db, ReportKind::Lights, day, QDate(2026, 12, 24),
                                          QDateTime(QDate(2026, 12, 24), QTime(9, 30)));
    ASSERT_EQ(result.table.rows.size(), 1);
    EXPECT_EQ(result.table.rows.at(0).at(2).count, 30);
    EXPECT_EQ(reportCaptions().value(int(ReportKind::Lights)), QStringLiteral("Lights"));
    EXPECT_EQ(reportSlug(ReportKind::Lights), QStringLiteral("lights"));

    TestDatabase quiet;
    EXPECT_EQ(runReport(quiet.db(), ReportKind::Lights, day, QDate(2026, 12, 24)).table.notes,
              QStringList{QStringLiteral("Every light followed the floor.")});
}
