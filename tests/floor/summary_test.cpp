/*
 * Checks the list that shows one line for each table, from the text of a single line up to the
 * timer that renews it. buildSummary bills the time since the last rebuild, lists the tables and
 * has the shell test the alarms of the busy ones. RecordingShell stands in for the main screen and
 * notes those calls, while the last test uses the real screen because the timer lives there.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/recordingshell.h"
#include "tests/support/testservices.h"
#include "floor/summary.h"
#include "floor/summarypanel.h"

TEST(SummaryLine, PlayersPartStartsAtTheEleventhCharacter)
{
    struct Case
    {
        int tableNo, active, inactive;
        // Amounts are in units of 1/10000 and are rounded to cents for display: 1334 gives $0.13
        // and 12345678 gives $1,234.57.
        qint64 totalUnits;
        const char* line;
    };
    const Case cases[] = {
        {9, 2, 0, 125000, "Table 9   2      $12.50"},
        {10, 2, 0, 125000, "Table 10  2      $12.50"},
        {12, 3, 1, 40000, "Table 12  3(1)   $4.00"},
        {3, 0, 2, 1334, "Table 3   0(2)   $0.13"}, // only paused players
        {7, 0, 0, 0, "Table 7   Idle"},
        {99, 9, 0, 12345678, "Table 99  9      $1,234.57"},
    };
    for (const Case& c : cases) {
        const QString line =
            summaryLine(c.tableNo, c.active, c.inactive, Currency::fromUnits(c.totalUnits));
        EXPECT_EQ(line.toStdString(), c.line);
        // Index 10 is the eleventh character. "Table 9" is filled up with three blanks and "Table
        // 10" with two, so the players part lines up.
        EXPECT_NE(line.at(10), u' ') << c.line;
        EXPECT_EQ(line.at(9), u' ') << c.line;
    }
}

TEST(SummaryPanel, AccruesThenListsEveryTableAndTestsBusyTablesAlarms)
{
    TestServices t;
    Database& db = t.database.db();
    RecordingShell shell;
    SummaryPanel panel(t.services, shell, nullptr);

    panel.buildSummary();
    EXPECT_TRUE(panel.lines().isEmpty()); // no tables
    EXPECT_TRUE(shell.calls.isEmpty());

    for (int table = 1; table <= 3; ++table)
        fixturePoolTable(db, table, {12.0, 8.0});
    fixtureSignIn(db, t.clock, 1, 2);
    fixtureSignIn(db, t.clock, 3, 2);
    fixturePause(db, t.clock, 3, 1);
    fixturePause(db, t.clock, 3, 2);
    // Open orders count in the total: table 3 has no time to bill, both its players being paused
    // at once, and still shows $2.00.
    db.write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = 20000 WHERE tableNo = 3 "
                            "AND playerNo = 2"));
    t.clock.advanceSeconds(60);
    panel.buildSummary();
    EXPECT_EQ(panel.lines(), QStringList({QStringLiteral("Table 1   2      $0.13"),
                                          QStringLiteral("Table 2   Idle"),
                                          QStringLiteral("Table 3   0(2)   $2.00")}));
    // The idle table 2 is not tested, but table 3 is, although all its players are paused. The
    // second number is the total in units: 2 x 667 = 1334.
    EXPECT_EQ(shell.calls, QStringList({QStringLiteral("checkAlarm 1 1334"),
                                        QStringLiteral("checkAlarm 3 20000")}));

    // Each rebuild adds the minute since the last one before listing.
    t.clock.advanceSeconds(60);
    panel.buildSummary();
    EXPECT_EQ(panel.lines().first(), QStringLiteral("Table 1   2      $0.27"));
}

TEST(SummaryPanel, ARebuildDuringAnAlarmBoxLeavesOneList)
{
    TestServices t;
    RecordingShell shell;
    SummaryPanel panel(t.services, shell, nullptr);
    for (int table = 1; table <= 3; ++table) {
        fixturePoolTable(t.database.db(), table);
        fixtureSignIn(t.database.db(), t.clock, table, 1);
    }
    // The flag lets the callback rebuild once. Without it each rebuild would start another at
    // table 1 without end.
    bool nested = false;
    shell.onCheckAlarm = [&](int tableNo) {
        if (tableNo == 1 && !nested) {
            nested = true;
            panel.buildSummary();
        }
    };
    panel.buildSummary();
    // The inner rebuild has already listed all three tables. If the outer one then added its
    // remaining lines, there would be more than three.
    EXPECT_EQ(panel.lines().size(), 3);
    EXPECT_EQ(panel.lines().last(), QStringLiteral("Table 3   1      $0.00"));
}

TEST(SummaryPanel, RepopulateRestartsTheMinute)
{
    MainScreenFixture f(2);
    fixtureSignIn(f.db(), f.t.clock, 1, 1);
    QTimer& timer = f.main().summaryTimer();
    ASSERT_TRUE(timer.isActive());
    timer.setTimerType(Qt::PreciseTimer); // so remainingTime() can be compared closely
    timer.start();
    // The timer runs on real time, not on the fake clock. After 300 ms it must be at 59800 or
    // less, so a value above that further down proves a restart.
    QTest::qWait(300);
    EXPECT_LE(timer.remainingTime(), 59800);
    f.t.clock.advanceSeconds(60);
    f.main().repopulateSummary();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 60000);
    EXPECT_GT(timer.remainingTime(), 59800);
    // Repopulating bills as well: the minute on the fake clock is already in the amount.
    EXPECT_EQ(f.main().summary().lines().first(), QStringLiteral("Table 1   1      $0.13"));
}
