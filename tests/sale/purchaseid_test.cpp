/*
 * Checks drawPurchaseID through two kinds of source: scripted fractions, where the number drawn
 * can be worked out by hand, and a clock, where only the range and the absence of repeats can be
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/clock.h"
#include "data/database.h"
#include "sale/purchaseid.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

std::function<double()> scripted(std::vector<double> fractions)
{
    // The position is shared, so copies of the returned function go on along one script. A draw
    // beyond the script makes at() throw, which fails the test.
    auto next = std::make_shared<size_t>(0);
    return [fractions, next] { return fractions.at((*next)++); };
}

TEST(PurchaseID, DrawsUntilNoRowAndNoOpenScreenHoldsTheNumber)
{
    TestDatabase t;
    const struct
    {
        const char* name;
        std::vector<qint32> rows;
        QSet<qint32> screens;
        std::vector<double> fractions;
        // A fraction is scaled by 100000 and rounded. In HeldByBoth 50000 is held, 25000 is held,
        // 50000 is still held, and 0.00001 gives 1.
        qint32 drawn;
    } cases[] = {
        {"EmptyTableFirstDraw", {}, {}, {0.5}, 50000},
        {"RoundsToNearest", {}, {}, {0.123456}, 12346},
        {"TopOfTheRange", {}, {}, {0.999996}, 100000},
        {"HeldByARow", {50000}, {}, {0.5, 0.25}, 25000},
        {"HeldByAnOpenScreen", {}, {25000}, {0.25, 0.75}, 75000},
        {"HeldByBoth", {50000}, {25000}, {0.5, 0.25, 0.5, 0.00001}, 1},
    };
    for (const auto& c : cases) {
        t.db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
        for (qint32 id : c.rows)
            fixtureOpenOrder(t.db(), id, QStringLiteral("X"), 1, money(1));
        EXPECT_EQ(drawPurchaseID(t.db(), scripted(c.fractions), c.screens), c.drawn) << c.name;
    }
}

TEST(PurchaseID, ClockSeededDrawsAvoidEachOther)
{
    TestDatabase t;
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0)));
    QSet<qint32> held;
    for (int i = 0; i < 20; ++i) {
        const qint32 id = drawPurchaseID(t.db(), clock, held);
        EXPECT_GE(id, 0);
        EXPECT_LE(id, kLargestPurchaseID);
        EXPECT_FALSE(held.contains(id));
        held.insert(id);
    }
}

} // namespace
