// Numbered day closes: every count-down takes the next number of one sequence shared by all
// tills, a close that is refused or fails takes none, and the reports list the closes by it.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "reports/reportrun.h"
#include "till/closedtillrecord.h"
#include "till/tillclosing.h"
#include "till/tillreport.h"
#include "tests/support/money.h"
#include "tests/support/testdb.h"

namespace {

class ZNumbers : public ::testing::Test
{
protected:
    ZNumbers() : clock(QDateTime(QDate(2026, 12, 22), QTime(18, 0)))
    {
        fixtureTill(t.db(), QStringLiteral("A1"), money(100));
        fixtureTill(t.db(), QStringLiteral("B2"), money(50));
    }

    // Closes the till as counted exactly (its float in cash) an hour after the last close.
    TillClosing close(const QString& till, Currency startingCash)
    {
        clock.advanceSeconds(3600);
        TillCount count;
        count.tillNumber = till;
        count.startingCash = startingCash;
        count.counted[PaymentMethod::Cash] = startingCash;
        return closeTill(t.db(), clock, count);
    }

    QString column(const QString& sql)
    {
        QSqlQuery q = t.db().read(sql);
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        return values.join(u',');
    }

    TestDatabase t;
    ManualClock clock;
};

} // namespace

TEST_F(ZNumbers, TwoTillsShareOneSequenceAndWhatIsNotStoredTakesNoNumber)
{
    EXPECT_EQ(close(QStringLiteral("A1"), money(100)).zNumber, 1);

    // Every write of the next close fails in turn: none of them uses up a number.
    for (int failing = 1;; ++failing) {
        ASSERT_LT(failing, 20);
        t.db().failNthWrite(failing);
        try {
            const TillClosing closed = close(QStringLiteral("B2"), money(50));
            EXPECT_EQ(closed.zNumber, 2) << "after failing write " << failing - 1;
            break;
        } catch (const DbError&) {
        }
    }
    t.db().failNthWrite(0);

    // A till in use is refused, and a close rolled back with the action around it (the
    // counter raised, the row written, then undone) gives its number back.
    t.db().write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) "
                                "VALUES ('BAR', 'A1')"));
    EXPECT_EQ(close(QStringLiteral("A1"), money(100)).outcome, TillClosing::Outcome::InUse);
    t.db().write(QStringLiteral("DELETE FROM tblWorkstation"));
    {
        Transaction undone(t.db());
        EXPECT_EQ(close(QStringLiteral("A1"), money(100)).zNumber, 3);
    }
    const TillClosing third = close(QStringLiteral("A1"), money(100));
    EXPECT_EQ(third.zNumber, 3);
    EXPECT_EQ(close(QStringLiteral("B2"), money(50)).zNumber, 4);

    EXPECT_EQ(column(QStringLiteral("SELECT zNumber FROM tblClosedTill ORDER BY recordNumber")),
              QStringLiteral("1,2,3,4"));
    EXPECT_EQ(column(QStringLiteral("SELECT lastZNumber FROM tblZCounter")), QStringLiteral("4"));
    EXPECT_EQ(loadClosedTill(t.db(), third.recordNumber)->zNumber, 3);
    EXPECT_TRUE(column(QStringLiteral("SELECT detail FROM tblAudit WHERE action = "
                                      "'Till Counted Down' ORDER BY auditID"))
                    .endsWith(QStringLiteral("Z 4")));
}

TEST_F(ZNumbers, TheDayClosesReportListsThePeriodsClosesByNumber)
{
    // Two closes on the 22nd, one on the 23rd.
    close(QStringLiteral("B2"), money(50));
    close(QStringLiteral("A1"), money(100));
    clock.set(QDateTime(QDate(2026, 12, 23), QTime(2, 0)));
    TillCount shortCount;
    shortCount.tillNumber = QStringLiteral("B2");
    shortCount.startingCash = money(50);
    shortCount.counted[PaymentMethod::Cash] = money(47.5);
    ASSERT_EQ(closeTill(t.db(), clock, shortCount).zNumber, 3);

    const ReportResult day = runReport(
        t.db(), ReportKind::DayCloses,
        ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 22)), QDate(2026, 12, 23));
    ASSERT_EQ(day.table.rows.size(), 2);
    EXPECT_EQ(day.table.rows[0][0].count, 1);
    EXPECT_EQ(day.table.rows[0][1].text, QStringLiteral("B2"));
    EXPECT_EQ(day.table.rows[1][0].count, 2);
    EXPECT_EQ(day.table.rows[1][1].text, QStringLiteral("A1"));
    EXPECT_EQ(day.table.rows[1][3].money, money(100));

    const ReportResult week = runReport(
        t.db(), ReportKind::DayCloses,
        ReportPeriod::around(ReportPeriod::Kind::Week, QDate(2026, 12, 22)), QDate(2026, 12, 23));
    ASSERT_EQ(week.table.rows.size(), 3);
    EXPECT_EQ(week.table.rows[2][5].money, money(-2.5));
    EXPECT_EQ(week.table.notes,
              QStringList{QStringLiteral("Z numbers 1 to 3; the variance of them all is ($2.50).")});
    EXPECT_EQ(reportCaptions().value(int(ReportKind::DayCloses)), QStringLiteral("Day Closes"));

    const ReportResult none = runReport(
        t.db(), ReportKind::DayCloses,
        ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 24)), QDate(2026, 12, 24));
    EXPECT_TRUE(none.table.rows.isEmpty());
    EXPECT_EQ(none.table.notes,
              QStringList{QStringLiteral("No till was counted down in this period.")});
}
