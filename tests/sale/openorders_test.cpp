/*
 * Checks what becomes of orders left open on a pool table's player, from ringing them up until a
 * sale settles them. A test rings up lines under one purchase number and leaves them open through
 * leaveOrderOpen; bringInTableTime then moves them to another purchase number and puts a
 * table-time row after them. From there the sale is abandoned, posted or has a line removed.
 * Results are read back from the database through pendingLines and openOrderCostOf, and
 * dumpAllTables compares whole states where nothing may change.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/openorders.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// Table 3 with players 1 and 2 signed in, a till, and two items on file.
class OpenOrders : public ::testing::Test
{
protected:
    OpenOrders()
    {
        fixtureTill(db(), QStringLiteral("1"));
        fixturePoolTable(db(), 3);
        fixturePlayer(db(), 3, 1);
        fixturePlayer(db(), 3, 2);
        fixtureTableInUse(db(), 3, 2, 0);
        // leaveOpen repeats these two prices, so a change here has to be made there as well.
        fixtureItem(db(), QStringLiteral("BR"), QStringLiteral("Beer"), money(2.50));
        fixtureItem(db(), QStringLiteral("CH"), QStringLiteral("Chips"), money(1.25));
    }
    Database& db() { return t.db(); }

    // Rings up lines under a purchase and leaves them open for a player at the given tax.
    bool leaveOpen(qint32 purchase, std::vector<std::pair<QString, int>> lines, int player,
                   double taxRate = 0.0)
    {
        Currency subTotal;
        for (const auto& [code, qty] : lines) {
            // Any code other than BR gets the price of the chips, so a third item needs its own
            // case here.
            const Currency price = code == QLatin1String("BR") ? money(2.50) : money(1.25);
            // The line is stored with the price of its whole quantity, not of one piece: 3 chips
            // go in as 3.75.
            addItemLine(db(), purchase, code, qty, price * qty, QStringLiteral("1"));
            subTotal += price * qty;
        }
        // Tax is worked out once on the sum of the lines, and only this total carries it; the
        // lines keep their untaxed prices.
        return leaveOrderOpen(db(), purchase, 3, qint16(player), saleTotalFor(subTotal, taxRate));
    }

    // Keeps the sequence in which the orders came in, so a comparison checks order as well as
    // content. The amount is printed in raw units of a ten-thousandth, which makes two beers at
    // 2.50 read "Beer x 2 = 50000".
    std::vector<QString> descriptions(const BroughtIn& in)
    {
        std::vector<QString> out;
        for (const auto& line : in.openOrders)
            out.push_back(openOrderBagText(line, QString::number(line.linePrice.units())));
        return out;
    }

    // gtest builds the fixture anew for each test, so tests can reuse purchase numbers such as 100
    // and 700.
    TestDatabase t;
};

TEST(TableTime, DescriptionForTableAndPlayer)
{
    // Player 0 means the table as a whole, and the text then leaves the player out.
    EXPECT_EQ(tableTimeDescription(3, 0), QStringLiteral("Table 3 Table Time"));
    EXPECT_EQ(tableTimeDescription(3, 2), QStringLiteral("Table 3 Player 2 Table Time"));
    // "Table 99 " and "Player 9 " take 9 characters each and "Table Time" takes 10, which makes
    // 28.
    EXPECT_EQ(tableTimeDescription(99, 9).size(), 28); // the widest one the column must hold
}

TEST_F(OpenOrders, TableTimeAloneIsOneRowAndTheSubTotal)
{
    const BroughtIn in = bringInTableTime(db(), 500, QStringLiteral("1"), 3, 0, money(12.50));
    EXPECT_EQ(in.description, QStringLiteral("Table 3 Table Time"));
    EXPECT_TRUE(in.openOrders.empty());
    EXPECT_EQ(in.subTotal, money(12.50));
    const QList<PendingLine> rows = pendingLines(db(), 500);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].isTable);
    // A table-time row has no item code; its itemID holds the description instead.
    EXPECT_EQ(rows[0].itemID, in.description);
    EXPECT_EQ(rows[0].quantity, 1.0);
    EXPECT_EQ(rows[0].linePrice, money(12.50));
    // The row is for table 3 but its table field stays 0; the number shows only in the
    // description.
    EXPECT_EQ(rows[0].table, 0);

    // A table-time amount of 0 still gives its line.
    bringInTableTime(db(), 501, QStringLiteral("1"), 3, 1, Currency());
    EXPECT_EQ(pendingLines(db(), 501).size(), 1);
}

TEST_F(OpenOrders, LeavingOpenAddsTotalWithTaxAndKeepsLinePrices)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 1}, {QStringLiteral("BR"), 1}}, 2, 10.0));
    // Two beers make 5.00, and 10 percent tax brings the player's cost to 5.50, while the rows
    // checked below stay at 2.50.
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(5.50));
    EXPECT_EQ(openOrderCostOf(db(), 3, 1), Currency());
    for (const PendingLine& row : pendingLines(db(), 100)) {
        EXPECT_EQ(row.linePrice, money(2.50));
        EXPECT_EQ(row.table, 3);
        EXPECT_EQ(row.player, 2);
    }
}

TEST_F(OpenOrders, NoSuchPlayerChangesNothing)
{
    addItemLine(db(), 100, QStringLiteral("BR"), 1, money(2.50), QStringLiteral("1"));
    // Taken after the line is rung up, so the dump includes that line and shows it stays
    // unassigned when the call is refused.
    const QString before = dumpAllTables(db());
    // None of these pairs is a signed-in player: the fixture has only players 1 and 2, both at
    // table 3. Player 0, which bringInTableTime takes as the whole table, is refused here because
    // an order needs one player.
    for (const auto& [table, player] : {std::pair{3, 5}, {0, 1}, {3, 0}, {4, 1}})
        EXPECT_FALSE(leaveOrderOpen(db(), 100, qint16(table), qint16(player), money(2.5)));
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(OpenOrders, OrdersLeftTwiceComeBackIntoThePlayersSaleBeforeTableTime)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 2}}, 2));
    ASSERT_TRUE(leaveOpen(101, {{QStringLiteral("CH"), 1}}, 1)); // the other player's
    ASSERT_TRUE(leaveOpen(102, {{QStringLiteral("CH"), 3}, {QStringLiteral("BR"), 1}}, 2));
    // Both visits add up on the player: 5.00 from purchase 100 and 6.25 from purchase 102 make
    // 11.25. Player 1's chips are not in it.
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(5.00 + 3.75 + 2.50));

    const BroughtIn in = bringInTableTime(db(), 700, QStringLiteral("1"), 3, 2, money(9));
    // The earlier purchase comes first, and within a purchase the lines keep the order in which
    // they were rung up. The two beer lines are not merged.
    EXPECT_EQ(descriptions(in), (std::vector<QString>{QStringLiteral("Beer x 2 = 50000"),
                                                      QStringLiteral("Chips x 3 = 37500"),
                                                      QStringLiteral("Beer x 1 = 25000")}));
    EXPECT_EQ(in.subTotal, money(9 + 5.00 + 3.75 + 2.50));
    const QList<PendingLine> rows = pendingLines(db(), 700);
    // Three orders and the table-time row.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.last().isTable); // table time last, as in the bag
    EXPECT_EQ(pendingLines(db(), 101).size(), 1); // player 1's order stays his
}

TEST_F(OpenOrders, WholeTableBringsEveryPlayersOrders)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 1}}, 1));
    ASSERT_TRUE(leaveOpen(101, {{QStringLiteral("CH"), 1}}, 2));
    // Player 0 asks for the whole table, so the orders of both players come in, and the table-time
    // row makes the third.
    const BroughtIn in = bringInTableTime(db(), 700, QStringLiteral("1"), 3, 0, money(9));
    EXPECT_EQ(in.openOrders.size(), 2);
    EXPECT_EQ(pendingLines(db(), 700).size(), 3);
}

TEST_F(OpenOrders, QuittingKeepsOrdersOpenAndTheNextSaleBringsThemAgain)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 2}}, 2));
    bringInTableTime(db(), 700, QStringLiteral("1"), 3, 2, money(9));
    // Abandoning drops what belongs to this sale alone. The order stays under purchase 700, still
    // marked for player 2, which is where the next sale finds it.
    abandonPendingLines(db(), anyClock(), 700);

    const QList<PendingLine> kept = pendingLines(db(), 700);
    ASSERT_EQ(kept.size(), 1); // the table-time row went, the order stayed
    EXPECT_FALSE(kept[0].isTable);
    EXPECT_EQ(kept[0].player, 2);
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(5));

    const BroughtIn again = bringInTableTime(db(), 800, QStringLiteral("1"), 3, 2, money(10));
    EXPECT_EQ(again.openOrders.size(), 1);
    // The new table time of 10 plus the order of 5; the 9 from the abandoned sale is not carried
    // over.
    EXPECT_EQ(again.subTotal, money(15));
}

TEST_F(OpenOrders, BringingInIsWholeOrNothing)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 2}, {QStringLiteral("CH"), 1}}, 2));
    const QString before = dumpAllTables(db());
    // Makes the first, second and third write fail in turn. The dump is compared inside the loop
    // because each pass must start from the same untouched state.
    for (int failAt = 1; failAt <= 3; ++failAt) {
        db().failNthWrite(failAt);
        EXPECT_THROW(bringInTableTime(db(), 700, QStringLiteral("1"), 3, 2, money(9)), DbError) << failAt;
        EXPECT_EQ(dumpAllTables(db()), before) << failAt;
    }
    db().failNthWrite(0);
}

TEST_F(OpenOrders, PostingTheSaleSettlesTheOrdersForGood)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 2}}, 2));
    const BroughtIn in = bringInTableTime(db(), 700, QStringLiteral("1"), 3, 2, money(9));
    SaleToPost s;
    s.purchaseID = 700;
    s.till = QStringLiteral("1");
    // Table time of 9 and beers of 5 make 14, untaxed; the same amount is paid in cash, so the
    // sale is settled exactly.
    s.saleTotal = in.subTotal;
    s.paid[PaymentMethod::Cash] = in.subTotal;
    s.tableTimeIncluded = true;
    s.saleTable = 3;
    s.salePlayer = 2;
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(11, 0)));
    postSale(db(), clock, s);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 0);
    // Asks for the whole table, so an order left behind on either player would show up here.
    EXPECT_TRUE(bringInTableTime(db(), 800, QStringLiteral("1"), 3, 0, money(1)).openOrders.empty());
}

TEST_F(OpenOrders, RemovingABroughtInLineLowersThePlayersCost)
{
    ASSERT_TRUE(leaveOpen(100, {{QStringLiteral("BR"), 2}, {QStringLiteral("CH"), 1}}, 2));
    bringInTableTime(db(), 700, QStringLiteral("1"), 3, 2, money(9));
    // The bag now holds beer, chips and table time; index 0 is the beer line at 5.00. Taking it
    // off lowers the player's cost from 6.25 to 1.25.
    const RemovedLine removed = removeBagLine(db(), anyClock(), 700, 0);
    EXPECT_EQ(removed.outcome, RemovedLine::Outcome::Removed);
    EXPECT_EQ(removed.linePrice, money(5));
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(1.25));
    // After the removal the table-time row has moved up from index 2 to 1. It cannot be taken off
    // this way, so both remaining rows stay.
    EXPECT_EQ(removeBagLine(db(), anyClock(), 700, 1).outcome, RemovedLine::Outcome::TableTime);
    EXPECT_EQ(pendingLines(db(), 700).size(), 2);
}

TEST(OpenOrderFields, TableAndPlayerTexts)
{
    // One or two digits pass, leading zeros included. This judges only the form of the text: table
    // 0 passes here, though leaveOrderOpen refuses it.
    for (const char* ok : {"0", "7", "07", "00", "10", "99"})
        EXPECT_TRUE(isOpenOrderTableText(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", "007", "100", "7a", " 7", "-1", "1.5"})
        EXPECT_FALSE(isOpenOrderTableText(QString::fromLatin1(bad))) << bad;
    for (const char* ok : {"1", "5", "9"})
        EXPECT_TRUE(isOpenOrderPlayerText(QString::fromLatin1(ok))) << ok;
    // A player is a single digit from 1 to 9; 0 is not a player of his own.
    for (const char* bad : {"", "0", "10", "a", " "})
        EXPECT_FALSE(isOpenOrderPlayerText(QString::fromLatin1(bad))) << bad;
}

} // namespace
