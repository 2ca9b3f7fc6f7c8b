/*
 * Checks how closed-till records are listed and picked for reprinting, from the plain list lines
 * and the typed report number up to the panel with its paged list. The small tests close tills
 * through closeTill under a clock set by hand, so record numbers follow the order of closing while
 * the dates jump about. The panel test writes its rows straight into tblClosedTill and walks them
 * with key presses, because rows are loaded only as the list is moved through.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "data/clock.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdb.h"
#include "tests/support/testservices.h"
#include "till/tillclosing.h"
#include "till/reprintlist.h"
#include "till/reprintpanel.h"
#include "ui/pagedlistview.h"

namespace {

// Sets the clock before closing, since the closing time is taken from it; the time may lie before
// that of the previous call. The count holds nothing but the till number, which is enough to get a
// record.
qint32 closeAt(Database& db, ManualClock& clock, const QDateTime& when, const QString& till)
{
    clock.set(when);
    TillCount count;
    count.tillNumber = till;
    return closeTill(db, clock, count).recordNumber;
}

} // namespace

TEST(ReprintList, FifteenCalendarDaysBackWithAMovedClock)
{
    TestDatabase t;
    fixtureTill(t.db(), QStringLiteral("A1"));
    fixtureTill(t.db(), QStringLiteral("7"));
    // Starts without a valid time; closeAt sets one before each closing.
    ManualClock clock{QDateTime()};
    const QDate today(2026, 12, 22);
    // Report numbers 1 to 4, not in date order.
    const struct
    {
        int daysBack;
        QTime time;
        const char* till;
    } closings[] = {
        {16, QTime(23, 59, 59), "A1"},
        {15, QTime(0, 0, 0), "7"},
        {0, QTime(23, 59, 59), "A1"},
        {15, QTime(23, 59, 59), "7"},
    };
    for (const auto& c : closings) {
        closeAt(t.db(), clock, QDateTime(today.addDays(-c.daysBack), c.time),
                QString::fromLatin1(c.till));
    }

    // The clock stands at one second past midnight, yet the closing at 11:59:59 PM of the same day
    // is listed: whole calendar days count, not elapsed hours.
    clock.set(QDateTime(today, QTime(0, 0, 1)));
    EXPECT_EQ(reprintListLines(t.db(), clock, ReprintRange::Recent),
              (QStringList{
                  "RN = 2    Till Number = 7    Closed Date=12/07/2026 12:00:00 AM",
                  "RN = 3    Till Number = A1    Closed Date=12/22/2026 11:59:59 PM",
                  "RN = 4    Till Number = 7    Closed Date=12/07/2026 11:59:59 PM",
              }));
    const QStringList all = reprintListLines(t.db(), clock, ReprintRange::All);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.first(), "RN = 1    Till Number = A1    Closed Date=12/06/2026 11:59:59 PM");

    // A day later the records of the 7th have dropped out of the recent list.
    clock.set(QDateTime(today.addDays(1), QTime(12, 0)));
    // The range now begins on 12/08, so records 2 and 4 are out.
    EXPECT_EQ(reprintListLines(t.db(), clock, ReprintRange::Recent),
              QStringList{"RN = 3    Till Number = A1    Closed Date=12/22/2026 11:59:59 PM"});
}

TEST(ReprintList, NumberTypedIntoTheMaskedField)
{
    const struct
    {
        const char* text;
        std::optional<qint32> number;
    } cases[] = {
        {"__________", std::nullopt}, {"42________", 42},       {"_4_2______", 42},
        {"0000000000", 0},            {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"9999999999", std::nullopt}, {"0000000017", 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reprintNumberFromMaskText(QString::fromLatin1(c.text)), c.number) << c.text;
}

// More records than a page: both lists read on as they are walked, the recent one only
// through the records of its days, in number order.
TEST(ReprintList, PanelListsReadOnPastTheFirstPage)
{
    TestServices t;
    Database& db = t.database.db();
    {
        Transaction tx(db);
        // 450 records, every third one closed within the last days, the others long ago.
        db.write(QStringLiteral(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                     "INSERT INTO tblClosedTill (tillNumber, dateClosed) SELECT 'T' || i, "
                     "CASE WHEN i % 3 = 0 THEN datetime(?, '-' || (i % 10) || ' days') "
                     "ELSE datetime('2020-01-01', '+' || i || ' hours') END FROM n"),
                 {storedDateTime(t.clock.now())});
        tx.commit();
    }
    ReprintPanel panel(t.services, nullptr);
    panel.resize(600, 300);
    ASSERT_TRUE(panel.open());
    PagedListView& list = panel.list();
    list.setFocus();
    auto current = [&] { return list.currentIndex().data().toString(); };

    QStringList seen;
    QTest::keyClick(&list, Qt::Key_Home);
    // Key_Down on the last row leaves the current row where it is, so meeting the same text twice
    // means the end. The guard bounds the walk should that not happen.
    for (int guard = 0; guard < 450 && !current().isEmpty(); ++guard) {
        if (!seen.isEmpty() && seen.last() == current())
            break;
        seen << current();
        QTest::keyClick(&list, Qt::Key_Down);
    }
    ASSERT_EQ(seen.size(), 150);
    for (int k = 0; k < seen.size(); ++k)
        EXPECT_TRUE(seen[k].startsWith(QStringLiteral("RN = %1    ").arg(3 * (k + 1)))) << k;

    panel.findChild<QPushButton*>(QStringLiteral("cmdGetAll"))->click();
    // Fewer than 450 rows are loaded at this point, so the End key has to bring in the remaining
    // pages to reach record 450.
    EXPECT_LT(list.pagedModel().rowCount(), 450);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_TRUE(current().startsWith(QStringLiteral("RN = 450    Till Number = T450    ")));
}
