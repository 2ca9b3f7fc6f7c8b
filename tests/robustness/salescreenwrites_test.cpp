/*
 * Each test drives the sale screen with SaleDriver up to an action that writes, then hands that
 * action to exerciseWriteFailures with the checks to make after a failed attempt. Once that
 * returns, the action has gone through, and the test checks what the tables, the till and the
 * screen hold. The fixture's small stock, players and open orders are the starting figures behind
 * the expected amounts. The last test arms a single failure itself, because there the screen
 * closes in spite of it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "core/handoff.h"
#include "sale/pendinglines.h"
#include "sale/frmpurchase.h"
#include "sale/salescreen.h"
#include "tests/support/saledriver.h"
#include "tests/support/faultinjection.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

// The sale screen's writing actions, each failed at every write in turn through the screen's
// own keys: a "Database Error" box, the file as before, the screen still at the same step,
// and the same key again completes the action.
namespace {

class SaleScreenWrites : public ::testing::Test
{
protected:
    // Player 1 owes 3.50 for one beer and player 2 owes 4.00 for two colas, and the open orders
    // below match these costs. Keep both in step when changing either, as the tests work out
    // totals from them. Beer has a stock of 1, so selling one uses it up.
    SaleScreenWrites()
    {
        fixtureTill(db(), QStringLiteral("1"));
        t.globals.assignedTill = QStringLiteral("1");
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
        fixtureItem(db(), QStringLiteral("BR"), QStringLiteral("Beer"), money(3.50), 1);
        fixturePoolTable(db(), 3);
        fixtureTableInUse(db(), 3, 2, 0);
        fixturePlayer(db(), 3, 1, true, money(6), money(3.5));
        fixturePlayer(db(), 3, 2, true, money(6), money(4));
        fixtureOpenOrder(db(), 11, QStringLiteral("CK"), 2, money(4), 3, 2);
        fixtureOpenOrder(db(), 12, QStringLiteral("BR"), 1, money(3.5), 3, 1);
    }
    // A closed screen may still be waiting for its deferred deletion. Both kinds are finished off
    // here, while the services and the database they refer to still exist; after the body the
    // members go.
    ~SaleScreenWrites() override
    {
        delete sale.screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Database& db() { return t.database.db(); }

    // Table 0 opens a plain sale; a table with player 0 brings in the orders of both its players,
    // and a player number only that player's. The hand-over is set on each call, so the function
    // can be repeated as an action. A failed ASSERT leaves only this function, not the calling
    // test.
    void open(qint16 table = 0, qint16 player = 0, Currency cost = Currency())
    {
        setHandOff(t.globals, {table, player, cost, Currency(), QString(), QDateTime(), {}, {}});
        openSaleScreen(t.services, nullptr);
        ASSERT_TRUE(sale.attach());
        t.screens.activate(sale.screen());
    }

    // What every failed attempt must show: one "Database Error" box, the screen still open.
    void expectReportedAndOpen(int n)
    {
        EXPECT_EQ(t.dialogs.count(), 1) << "write " << n;
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << n;
        EXPECT_FALSE(sale.closed()) << "write " << n;
        // Emptied so that the count of one box holds for the next attempt as well.
        t.dialogs.clear();
    }

    int count(const char* table) { return rowCount(db(), QString::fromLatin1(table)); }

    TestServices t;
    SaleDriver sale;
};

} // namespace

TEST_F(SaleScreenWrites, PostingAPlainSale)
{
    open();
    sale.sell({{"CK", "3"}, {"BR", "1"}});
    sale.toPayment();
    sale.pay(QStringLiteral("Check"), QStringLiteral("5"));
    sale.pay(QStringLiteral("Cash"), QStringLiteral("10"));
    ASSERT_TRUE(sale.isShown("lblCorrect"));

    const int points = exerciseWriteFailures(
        db(), [&] { sale.key(Qt::Key_Y); },
        [&](int n) {
            expectReportedAndOpen(n);
            EXPECT_TRUE(sale.isShown("lblCorrect")) << "write " << n;
            // Neither the main screen nor the listeners may hear of a sale that was not stored.
            EXPECT_TRUE(t.main.calls.isEmpty());
            EXPECT_TRUE(t.announced.isEmpty());
        });
    EXPECT_GE(points, 5);
    EXPECT_TRUE(sale.closed());
    // The sale took the only beer, so this box follows the successful posting.
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Out of Stock"));
    EXPECT_EQ(count("tblTransaction"), 1);
    EXPECT_EQ(count("tblLineItem"), 2);
    // The sale is 3 x 2.00 + 3.50 = 9.50. With 5 by check and 10 in cash the change is 5.50, which
    // leaves 4.50 of the cash in the till.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(4.50));
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), money(5));
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 7);
    EXPECT_EQ(count("tblOpenOrders"), 2); // only the orders left on table 3
    EXPECT_TRUE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

TEST_F(SaleScreenWrites, OpeningWithTableTimeAndOpenOrders)
{
    // A failed hand-over brings nothing in: the sale goes on as a plain one and closing it
    // leaves the players and their orders as they were.
    const int points = exerciseWriteFailures(
        db(), [&] { open(3, 0, money(12)); },
        [&](int n) {
            expectReportedAndOpen(n);
            EXPECT_FALSE(sale.screen()->tableTimeIncluded()) << n;
            EXPECT_TRUE(sale.bag().isEmpty()) << n;
            // The next attempt opens a screen of its own, so this one has to be gone first.
            sale.screen()->close();
            EXPECT_TRUE(sale.closed());
            EXPECT_EQ(t.dialogs.count(), 0) << "closing the plain sale failed";
        });
    EXPECT_GE(points, 3);
    EXPECT_TRUE(sale.screen()->tableTimeIncluded());
    EXPECT_EQ(sale.bag(), (QStringList{QStringLiteral("Cola x 2 = $4.00"),
                                       QStringLiteral("Beer x 1 = $3.50"),
                                       QStringLiteral("Table 3 Table Time = $12.00")}));
    EXPECT_EQ(sale.text("txtSubTotal"), QStringLiteral("$19.50"));
}

TEST_F(SaleScreenWrites, PostingTableTimeWithOpenOrders)
{
    open(3, 0, money(12));
    sale.sell({{"CK", "1"}});
    sale.toPayment();
    sale.pay(QStringLiteral("Cash"), QStringLiteral("25"));
    ASSERT_TRUE(sale.isShown("lblCorrect"));

    const int points = exerciseWriteFailures(
        db(), [&] { sale.key(Qt::Key_Y); },
        [&](int n) {
            expectReportedAndOpen(n);
            EXPECT_TRUE(sale.isShown("lblCorrect")) << "write " << n;
        });
    EXPECT_GE(points, 9);
    EXPECT_TRUE(sale.closed());
    EXPECT_EQ(count("tblPlayer"), 0);
    EXPECT_EQ(count("tblOpenOrders"), 0);
    // Cola and beer from the open orders, the table time and the cola sold here.
    EXPECT_EQ(count("tblLineItem"), 4);
    // 12.00 + 4.00 + 3.50 + 2.00 = 21.50; the 3.50 change from 25 does not stay in the till.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(21.50));
    EXPECT_EQ(t.announced, (QStringList{QStringLiteral("tablesChanged 3"),
                                        QStringLiteral("pricingChanged after sale")}));
    EXPECT_EQ(t.main.calls, QStringList{QStringLiteral("openDrawer")});
}

TEST_F(SaleScreenWrites, PostingOnePlayersTime)
{
    open(3, 1, money(6));
    // No items of its own: this only turns item entry on, which toPayment starts from.
    sale.sell({});
    sale.toPayment();
    // Exactly the 6.00 of time and player 1's beer at 3.50.
    sale.pay(QStringLiteral("Credit"), QStringLiteral("9.50"));
    ASSERT_TRUE(sale.isShown("lblCorrect"));

    exerciseWriteFailures(db(), [&] { sale.key(Qt::Key_Y); },
                          [&](int n) { expectReportedAndOpen(n); });
    EXPECT_TRUE(sale.closed());
    // Only player 1 is settled; player 2 keeps his place and his cost of 4.00.
    EXPECT_EQ(count("tblPlayer"), 1);
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(4));
    EXPECT_EQ(count("tblOpenOrders"), 1); // player 2's order stays with him
}

TEST_F(SaleScreenWrites, LeavingTheOrderOpen)
{
    open();
    sale.sell({{"CK", "2"}});
    sale.key(Qt::Key_Escape);
    sale.key(Qt::Key_C);
    ASSERT_EQ(SaleDriver::focused(), QStringLiteral("txtTableNo"));
    sale.type(QStringLiteral("3"));
    sale.key(Qt::Key_Return);
    sale.type(QStringLiteral("2"));
    sale.key(Qt::Key_Return);
    ASSERT_TRUE(sale.isShown("lblOpenCorrect"));

    const int points = exerciseWriteFailures(
        db(), [&] { sale.key(Qt::Key_Y); },
        [&](int n) {
            expectReportedAndOpen(n);
            EXPECT_TRUE(sale.isShown("picOpenOrder")) << n;
        });
    // An exact number, unlike the lower bounds above: adding a write to this action means changing
    // it.
    EXPECT_EQ(points, 2);
    EXPECT_TRUE(sale.closed());
    // The 4.00 player 2 already owed plus two colas at 2.00.
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(8));
    EXPECT_EQ(count("tblOpenOrders"), 3);
}

TEST_F(SaleScreenWrites, RemovingABroughtInOrderLine)
{
    open(3, 0, money(12));
    sale.key(Qt::Key_R);
    auto* list = sale.screen()->findChild<QListWidget*>(QStringLiteral("lstBag"));
    ASSERT_TRUE(list && list->isEnabled());

    const int points = exerciseWriteFailures(
        db(),
        [&] {
            // Chosen again on each attempt, so D meets the cola line whatever selection a failed
            // attempt left.
            list->setCurrentRow(0);
            sale.key(Qt::Key_D);
        },
        [&](int n) {
            expectReportedAndOpen(n);
            EXPECT_EQ(list->count(), 3) << n;
            EXPECT_EQ(sale.text("txtSubTotal"), QStringLiteral("$19.50")) << n;
        });
    // The player's cost, the row, the cost of a player left without open lines, and the
    // audit trail's row.
    EXPECT_EQ(points, 4);
    EXPECT_EQ(sale.bag(), (QStringList{QStringLiteral("Beer x 1 = $3.50"),
                                       QStringLiteral("Table 3 Table Time = $12.00")}));
    // 19.50 less the 4.00 for the two colas.
    EXPECT_EQ(sale.text("txtSubTotal"), QStringLiteral("$15.50"));
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), Currency());
}

TEST_F(SaleScreenWrites, QuittingASaleLeavesNothingOfItButTheOpenOrders)
{
    open(3, 2, money(6));
    sale.sell({{"CK", "1"}});
    const QList<PendingLine> lines = pendingLines(db(), sale.screen()->purchaseID());
    // Player 2's cola order, his table time and the cola just sold.
    ASSERT_EQ(lines.size(), 3);

    // The clean-up of a closing sale is one write; when it fails the box says so and the
    // screen still closes. Nothing was deleted, and the rows no other sale can reuse stay.
    const QString before = dumpAllTables(db());
    // Fails the first write from here on; the 0 after the close turns this off again, so that
    // later writes go through.
    db().failNthWrite(1);
    sale.screen()->close();
    db().failNthWrite(0);
    EXPECT_TRUE(sale.closed());
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_EQ(dumpAllTables(db()), before);

    t.dialogs.clear();
    open(3, 2, money(6));
    // The cola sold in the sale that was quit does not come back, though its row is still stored;
    // the open order does.
    EXPECT_EQ(sale.bag(), (QStringList{QStringLiteral("Cola x 2 = $4.00"),
                                       QStringLiteral("Table 3 Player 2 Table Time = $6.00")}));
    sale.screen()->close();
    EXPECT_TRUE(sale.closed());
    EXPECT_EQ(t.dialogs.count(), 0);
    // Quitting neither bills the brought-in order nor drops it from the player's cost.
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(4));
}
