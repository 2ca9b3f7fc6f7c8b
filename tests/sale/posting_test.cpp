/*
 * Exercises postSale against a fresh test database and a hand-set clock. A test puts pending rows
 * into tblOpenOrders under a purchase number, fills a SaleToPost with the till, payments and any
 * table time, posts it, then reads the tables back. Rows must exist before posting, because the
 * total is checked against them. Successful sales are checked for transaction, line items, till
 * sums, stock and players leaving the floor; refused or failed ones for leaving the stored data as
 * it was. The parameterised suites share the Posting fixture and take their cases from tables of
 * named structs.
 */
#include <gtest/gtest.h>

#include <functional>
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
#include "floor/moveplayers.h"
#include "floor/playeractions.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// The number the pending rows are entered under, not the transaction number, which the posting
// hands out. Tests that need a second sale use kPurchase + 1 so the two sets of rows stay apart.
constexpr qint32 kPurchase = 4711;

class Posting : public ::testing::Test
{
protected:
    // The time is fixed because the stored transactionDate is compared as text. Both members are
    // already constructed when the body runs, so db() can be used there.
    Posting() : clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)))
    {
        // The 100.00 given here is not part of what tillCash returns: after a 30.00 cash sale
        // CashExact expects 30.00, not 130.00.
        fixtureTill(db(), QStringLiteral("7"), money(100));
    }
    Database& db() { return t.db(); }

    // Only fills in the request and stores nothing. The caller must add rows under kPurchase that
    // come to the same total, or the posting answers NoLines or TotalChanged. Fields not set here,
    // such as the tax rate and the table, keep their defaults until a test sets them.
    SaleToPost sale(double total, double cash, double check = 0, double credit = 0)
    {
        SaleToPost s;
        s.purchaseID = kPurchase;
        s.till = QStringLiteral("7");
        s.saleTotal = money(total);
        s.paid[PaymentMethod::Cash] = money(cash);
        s.paid[PaymentMethod::Check] = money(check);
        s.paid[PaymentMethod::Credit] = money(credit);
        return s;
    }

    // Gives an empty list when there is no such transaction, so callers check the size before
    // indexing. The positions follow the column order of the SELECT; a column added in the middle
    // shifts the indexes used by the tests.
    QVariantList transactionRow(qint64 id)
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT transactionDate, empid, totalCost, "
                                               "amountPaidCash, amountPaidCheck, "
                                               "amountPaidCredit, \"Change\" FROM tblTransaction "
                                               "WHERE transactionID = ?"),
                                {id});
        QVariantList row;
        if (q.next()) {
            for (int i = 0; i < 7; ++i)
                row << q.value(i);
        }
        return row;
    }

    TestDatabase t;
    ManualClock clock;
};

// The payments are what the customer hands over, and cashGrowth is the cash less the change.
// CheckThenCash pays 50 in cash and 20 by check for 30: 70 less 30 gives 40 change, so the till
// keeps 10 of the cash and the whole check.
struct TillCase
{
    const char* name;
    double subTotal, taxRate; // the one line of the sale and the tax on it
    double total, cash, check, credit;
    double change, cashGrowth;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const TillCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingTill : public Posting, public ::testing::WithParamInterface<TillCase>
{
};

TEST_P(PostingTill, TransactionRowAndTillTotals)
{
    const TillCase& c = GetParam();
    // No item X is set up in this test, so the line is posted without a matching item row.
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("X"), 1, money(c.subTotal));
    SaleToPost s = sale(c.total, c.cash, c.check, c.credit);
    s.taxRate = c.taxRate;
    const PostedSale posted = postSale(db(), clock, s);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);

    const QVariantList row = transactionRow(posted.transactionID);
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[0].toString(), QStringLiteral("2026-12-22 10:00:00"));
    EXPECT_EQ(row[1].toString(), QStringLiteral("7"));
    // Amounts are compared as whole units, ten thousand to 1.00, which avoids comparing
    // floating-point values.
    EXPECT_EQ(row[2].toLongLong(), money(c.total).units());
    // The row keeps the cash as handed over, while the till sum below grows only by what remains
    // after change. For CashOver that is 50 in the row and 30 in the till.
    EXPECT_EQ(row[3].toLongLong(), money(c.cash).units());
    EXPECT_EQ(row[4].toLongLong(), money(c.check).units());
    EXPECT_EQ(row[5].toLongLong(), money(c.credit).units());
    EXPECT_EQ(row[6].toLongLong(), money(c.change).units());

    EXPECT_EQ(tillCash(db(), QStringLiteral("7")), money(c.cashGrowth));
    EXPECT_EQ(tillCheck(db(), QStringLiteral("7")), money(c.check));
    EXPECT_EQ(tillCredit(db(), QStringLiteral("7")), money(c.credit));
}

// AllThree runs through every column: 100 plus 5 % is 105, and 20 + 40 + 50 pays 110. The change
// of 5 comes out of the cash, so the till's cash grows by 15 while check and credit grow by their
// full amounts.
const TillCase kTillCases[] = {
    {"CashExact", 30, 0, 30, 30, 0, 0, 0, 30},
    {"CashOver", 30, 0, 30, 50, 0, 0, 20, 30},
    {"CheckThenCash", 30, 0, 30, 50, 20, 0, 40, 10},
    {"CreditOnly", 30, 0, 30, 0, 0, 30, 0, 0},
    // 10.05 at 7.25 % is 10.7786 before it is settled: the shown 10.78 is stored, and the
    // till grows by whole cents.
    {"TaxedTotalStoredInWholeCents", 10.05, 7.25, 10.78, 11, 0, 0, 0.22, 10.78},
    {"SubCentLinePriceTotalInWholeCents", 1.005, 0, 1.01, 1.01, 0, 0, 0, 1.01},
    {"AllThree", 100, 5, 105, 20, 40, 50, 5, 15},
};
// The case name becomes part of the test name, so within a table names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PostingTill, ::testing::ValuesIn(kTillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The till is stored as Ab1 and addressed as AB1 and then ab1. Both sales must land on the same
// row, 30 + 5 = 35, and till 7 must stay at zero.
TEST_F(Posting, TillIsLookedUpCaseInsensitivelyAndAddsToEarlierSales)
{
    fixtureTill(db(), QStringLiteral("Ab1"), money(50));
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("X"), 1, money(30));
    SaleToPost first = sale(30, 30);
    first.till = QStringLiteral("AB1");
    EXPECT_EQ(postSale(db(), clock, first).outcome, PostedSale::Outcome::Posted);
    fixtureOpenOrder(db(), kPurchase + 1, QStringLiteral("X"), 1, money(5));
    SaleToPost second = sale(5, 5);
    second.purchaseID = kPurchase + 1;
    second.till = QStringLiteral("ab1");
    EXPECT_EQ(postSale(db(), clock, second).outcome, PostedSale::Outcome::Posted);
    EXPECT_EQ(tillCash(db(), QStringLiteral("Ab1")), money(35));
    EXPECT_EQ(tillCash(db(), QStringLiteral("7")), Currency());
}

TEST_F(Posting, LinesCarryTheNumberTheTransactionGotAndPendingRowsGo)
{
    fixtureItem(db(), QStringLiteral("A"), QStringLiteral("Chips"), money(1.5));
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("A"), 2, money(3));
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("Table 3 Table Time"), 1, money(9), 0, 0,
                     true);
    fixtureOpenOrder(db(), 99, QStringLiteral("A"), 1, money(1.5)); // another sale
    // An earlier sale so the new number is not 1.
    db().write(QStringLiteral("INSERT INTO tblTransaction (totalCost) VALUES (1)"));

    // A pending price covers its whole line, so the quantity is not multiplied in again: two chips
    // for 3.00 and table time for 9.00 make the 12.00 paid.
    const PostedSale posted = postSale(db(), clock, sale(12, 12));
    EXPECT_EQ(posted.transactionID, 2);
    // Ordering by rowid returns the lines as they were inserted, so the comparison below also
    // checks that the posting keeps the order of the pending rows.
    QSqlQuery q = db().read(QStringLiteral("SELECT transactionID, itemID, quantity, linePrice, "
                                           "isTable FROM tblLineItem ORDER BY rowid"));
    std::vector<QString> lines;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toLongLong(), posted.transactionID);
        lines.push_back(q.value(1).toString() + u'|' + q.value(2).toString() + u'|'
                        + q.value(3).toString() + u'|' + q.value(4).toString());
    }
    // The table-time line is marked as such; the item is not.
    EXPECT_EQ(lines, (std::vector<QString>{QStringLiteral("A|2|30000|0"),
                                           QStringLiteral("Table 3 Table Time|1|90000|1")}));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 1); // only the other sale's
}

// Stock is lowered only while it is above zero. A line that brings it to zero or below adds one
// entry to outOfStock, which outOfStockBoxes counts.
struct StockCase
{
    const char* name;
    int stockBefore;
    std::vector<int> quantities; // one pending line each
    int stockAfter;
    int outOfStockBoxes;
};

void PrintTo(const StockCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingStock : public Posting, public ::testing::WithParamInterface<StockCase>
{
};

TEST_P(PostingStock, TrackedStockFallsAndRunsOut)
{
    const StockCase& c = GetParam();
    fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2), c.stockBefore);
    double total = 0;
    for (int qty : c.quantities) {
        fixtureOpenOrder(db(), kPurchase, QStringLiteral("CK"), qty, money(2) * qty);
        total += 2.0 * qty;
    }
    // 100 in cash covers the total of each case, so the payment plays no part in the result.
    const PostedSale posted = postSale(db(), clock, sale(total, 100));
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), c.stockAfter);
    EXPECT_EQ(posted.outOfStock.size(), c.outOfStockBoxes);
    // The list carries the item's description for the operator, not its code CK.
    for (const QString& d : posted.outOfStock)
        EXPECT_EQ(d, QStringLiteral("Cola"));
    // Lines for the same item are not merged: each pending row becomes its own line item.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), int(c.quantities.size()));
}

// SecondLineUsesTheLast goes 3 - 2 = 1, then 1 - 1 = 0, and reports once.
// OnlyFirstLineCountsOnceUntracked goes 2 - 3 = -1 and reports; the stock is now negative and
// counts as untracked, so the second line's 4 leaves it at -1 and adds no second report.
const StockCase kStockCases[] = {
    {"OneInStockSoldThree", 1, {3}, -2, 1},
    {"NoneInStockNotTouched", 0, {2}, 0, 0},
    {"NegativeMeansNotTracked", -2, {1}, -2, 0},
    {"TwoLinesLowerTwice", 5, {2, 2}, 1, 0},
    {"SecondLineUsesTheLast", 3, {2, 1}, 0, 1},
    {"OnlyFirstLineCountsOnceUntracked", 2, {3, 4}, -1, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, PostingStock, ::testing::ValuesIn(kStockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A salePlayer of 0 sells the whole table. The active and inactive figures are the table's own
// counters after the sale, which must agree with the player rows that are left.
struct SignOutCase
{
    const char* name;
    std::vector<bool> playersActive; // players 1..n
    qint16 salePlayer;
    std::vector<int> playersLeft;
    int active, inactive;
    bool alarmKept;
};

void PrintTo(const SignOutCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingSignOut : public Posting, public ::testing::WithParamInterface<SignOutCase>
{
};

TEST_P(PostingSignOut, SoldTableTimeLeavesTheFloor)
{
    const SignOutCase& c = GetParam();
    fixturePoolTable(db(), 3);
    fixturePoolTable(db(), 4);
    int active = 0;
    for (size_t i = 0; i < c.playersActive.size(); ++i) {
        fixturePlayer(db(), 3, int(i) + 1, c.playersActive[i]);
        active += c.playersActive[i] ? 1 : 0;
    }
    // The table's counters are stored apart from the player rows, so the test has to set them to
    // match the players just added.
    fixtureTableInUse(db(), 3, active, int(c.playersActive.size()) - active);
    fixturePlayer(db(), 4, 1); // another table stays as it is
    fixtureTableInUse(db(), 4, 1, 0);

    fixtureOpenOrder(db(), kPurchase, QStringLiteral("Table 3 Table Time"), 1, money(10), 0, 0,
                     true);
    SaleToPost s = sale(10, 10);
    // These three fields say whose time was sold. salePlayers keeps its default here, unlike in
    // saleOfTime, and the players are still expected to leave.
    s.tableTimeIncluded = true;
    s.saleTable = 3;
    s.salePlayer = c.salePlayer;
    postSale(db(), clock, s);

    QSqlQuery players = db().read(
        QStringLiteral("SELECT playerNo FROM tblPlayer WHERE tableNo = 3 ORDER BY playerNo"));
    std::vector<int> left;
    while (players.next())
        left.push_back(players.value(0).toInt());
    EXPECT_EQ(left, c.playersLeft);
    QSqlQuery table = db().read(QStringLiteral("SELECT playersActive, playersInactive, "
                                               "alarmset, costAlarmSet FROM tblPoolTable "
                                               "WHERE tableNo = 3"));
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.value(0).toInt(), c.active);
    EXPECT_EQ(table.value(1).toInt(), c.inactive);
    // Both alarm flags stay while anybody is left at the table and are cleared when the last
    // player goes, so that the next party does not inherit them.
    EXPECT_EQ(table.value(2).toBool(), c.alarmKept);
    EXPECT_EQ(table.value(3).toBool(), c.alarmKept);
    // The extra row is the player at table 4, who must not be touched by a sale of table 3.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), int(c.playersLeft.size()) + 1);
}

// The counter that falls depends on the state of the player who leaves. In OnePausedPlayerOfTwo
// the counts go from 1 active and 1 inactive to 1 and 0, because the paused player 2 was sold.
const SignOutCase kSignOutCases[] = {
    {"OneActivePlayerOfTwo", {true, true}, 1, {2}, 1, 0, true},
    {"OnePausedPlayerOfTwo", {true, false}, 2, {1}, 1, 0, true},
    {"LastPlayerFreesTheTable", {false}, 1, {}, 0, 0, false},
    {"WholeTable", {true, false, true}, 0, {}, 0, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, PostingSignOut, ::testing::ValuesIn(kSignOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sale of table 3's time as handed over now (player 0: the whole table), its rows under
// purchase, paid exactly in cash into till 7.
SaleToPost saleOfTime(Database& db, const Clock& clock, qint32 purchase, qint16 player)
{
    // The single player's hand-off is dereferenced at once, so that player must be at table 3 when
    // this is called.
    const HandOff h = player == 0 ? wholeTableHandOff(db, clock.now(), 3)
                                  : *playerHandOff(db, clock.now(), 3, player);
    // This stores the pending rows under the purchase, so building the request already changes the
    // database. The rows stay if the sale is later refused.
    const BroughtIn in =
        bringInTableTime(db, purchase, QStringLiteral("7"), 3, player, h.tableCost);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = QStringLiteral("7");
    s.saleTotal = saleTotalFor(in.subTotal, 0.0);
    s.paid[PaymentMethod::Cash] = s.saleTotal;
    s.tableTimeIncluded = true;
    s.saleTable = 3;
    s.salePlayer = player;
    // The players as they stood at the hand-off travel with the sale. Table and number alone could
    // not tell Bob from Ed once Ed has taken over number 2.
    s.salePlayers = h.players;
    return s;
}

// Two sales of the same table time: each started from the floor while the time was still
// there (at two desks, or one left open on the screen), the second posted after whatever
// took the time away. The second must charge nothing and change nothing.
struct GoneCase
{
    const char* name;
    qint16 secondPlayer; // what the second sale sells (0: the whole table)
    std::function<void(Database&, ManualClock&)> meanwhile; // after both hand-offs
    // The default lets a case leave the outcome out; only those where the tab changed, and not the
    // time, name another one.
    PostedSale::Outcome outcome = PostedSale::Outcome::TimeGone;
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class PostingTimeGone : public Posting, public ::testing::WithParamInterface<GoneCase>
{
};

TEST_P(PostingTimeGone, TheSecondSaleIsRefusedAndStoresNothing)
{
    const GoneCase& c = GetParam();
    for (int table : {3, 4, 5})
        fixturePoolTable(db(), table);
    // The two sign-ins become players 1 and 2, the numbers the cases refer to. Tables 4 and 5 stay
    // free for the cases that move players.
    ASSERT_EQ(signInTable(db(), clock, 3, {{QString(), QStringLiteral("Ann")},
                                          {QString(), QStringLiteral("Bob")}},
                          PendingAlarm()),
              SignInOutcome::Stored);
    clock.advanceSeconds(40 * 60);
    // The second sale is built first, under purchase 2, while both players are still there. The
    // cases use purchases 1 and 9 for what happens meanwhile, so their rows never mix with these.
    const SaleToPost second = saleOfTime(db(), clock, 2, c.secondPlayer);
    clock.advanceSeconds(60);
    c.meanwhile(db(), clock);
    clock.advanceSeconds(60);

    // Taken after the event in between and again after the refused posting, so only what postSale
    // itself did could make a difference. The open-order count is included: a refused sale must
    // keep its pending rows.
    const auto state = [&] {
        QString rows;
        for (const char* table : {"tblPlayer", "tblPlayerStep", "tblPostedStep", "tblLineItem",
                                  "tblOpenOrders", "tblTransaction"})
            rows += QStringLiteral("%1 %2\n").arg(table).arg(rowCount(db(), table));
        // This t hides the fixture's test database inside the lambda; db() still reaches it.
        QSqlQuery t = db().read(QStringLiteral("SELECT tableNo, playersActive, playersInactive "
                                               "FROM tblPoolTable ORDER BY tableNo"));
        while (t.next())
            rows += QStringLiteral("table %1: %2 %3\n")
                        .arg(t.value(0).toInt())
                        .arg(t.value(1).toInt())
                        .arg(t.value(2).toInt());
        return rows + QString::number(tillCash(db(), QStringLiteral("7")).units());
    };
    const QString stored = state();
    EXPECT_EQ(postSale(db(), clock, second).outcome, c.outcome);
    EXPECT_EQ(state(), stored);
    const QString told = c.outcome == PostedSale::Outcome::TimeGone ? timeGoneText(second)
                                                                     : tabChangedText(second);
    // The single-player cases all sell player 2, so the number is written out here. A case for
    // another player needs this text to follow it.
    EXPECT_TRUE(told.contains(c.secondPlayer == 0 ? QStringLiteral("Table 3 ")
                                                  : QStringLiteral("Table 3 Player 2 ")))
        << told.toStdString();
}

// A failed ASSERT in one of these lambdas leaves only the lambda; the test body goes on to post
// the second sale, so the first failure reported is the one to read.
const GoneCase kGoneCases[] = {
    {"PlayerSoldFirst", 2,
     [](Database& db, ManualClock& clock) {
         ASSERT_EQ(postSale(db, clock, saleOfTime(db, clock, 1, 2)).outcome,
                   PostedSale::Outcome::Posted);
     }},
    {"WholeTableSoldThenANewPartySignedIn", 0,
     [](Database& db, ManualClock& clock) {
         ASSERT_EQ(postSale(db, clock, saleOfTime(db, clock, 1, 0)).outcome,
                   PostedSale::Outcome::Posted);
         // The new party also has two players, so the table's counters look just as they did at
         // the hand-off. A check by head count alone would let the old sale sign out Cy and Di.
         clock.advanceSeconds(60);
         ASSERT_EQ(signInTable(db, clock, 3, {{QString(), QStringLiteral("Cy")},
                                              {QString(), QStringLiteral("Di")}},
                               PendingAlarm()),
                   SignInOutcome::Stored);
     }},
    {"PlayerMovedAwayAndAnotherMovedIntoHisNumber", 2,
     [](Database& db, ManualClock& clock) {
         ASSERT_TRUE(movePlayers(db, clock, 3, 2, 4).moved);
         clock.advanceSeconds(60);
         ASSERT_EQ(signInTable(db, clock, 5, {{QString(), QStringLiteral("Ed")}},
                               PendingAlarm()),
                   SignInOutcome::Stored);
         // The pair reads old number, new number: Ed was player 1 at table 5 and gets number 2 at
         // table 3, which Bob's move had freed.
         ASSERT_EQ(movePlayers(db, clock, 5, 1, 3).numbers,
                   (QList<std::pair<int, int>>{{1, 2}}));
     }},
    {"PlayerSoldThenTheWholeTable", 0,
     [](Database& db, ManualClock& clock) {
         // Bob is still at the table, but the second sale also charges for Ann's time, which has
         // just been paid. The whole sale is refused, not only her share.
         ASSERT_EQ(postSale(db, clock, saleOfTime(db, clock, 1, 1)).outcome,
                   PostedSale::Outcome::Posted);
     }},
    {"AnotherPlayerJoinedTheTableSold", 0,
     [](Database& db, ManualClock& clock) {
         // Posting a whole-table sale takes every player off the table, so Flo would leave without
         // her time being charged.
         ASSERT_TRUE(addPlayer(db, clock, 3, QString(), QStringLiteral("Flo")).added);
     }},
    {"AnOrderLeftOpenForThePlayerSold", 2,
     [](Database& db, ManualClock&) {
         // The player's time is still there, but the new order is not among the lines of the sale.
         // Signing the player out now would leave 3.00 unpaid, hence TabChanged and not TimeGone.
         addItemLine(db, 9, QStringLiteral("X"), 1, money(3), QStringLiteral("7"));
         ASSERT_TRUE(leaveOrderOpen(db, 9, 3, 2, money(3)));
     },
     PostedSale::Outcome::TabChanged},
    {"AnOrderLeftOpenAtTheTableSold", 0,
     [](Database& db, ManualClock&) {
         // The order belongs to player 1 alone, yet it stops the whole-table sale, which must
         // cover the tabs of everyone at the table.
         addItemLine(db, 9, QStringLiteral("X"), 1, money(3), QStringLiteral("7"));
         ASSERT_TRUE(leaveOrderOpen(db, 9, 3, 1, money(3)));
     },
     PostedSale::Outcome::TabChanged},
    {"WholeTableMovedAway", 0,
     [](Database& db, ManualClock& clock) { ASSERT_TRUE(movePlayers(db, clock, 3, 0, 4).moved); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, PostingTimeGone, ::testing::ValuesIn(kGoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What tells, after a commit that went unanswered, whether the sale is on file: its pending
// rows, which the posting removes. Posting it again then stores nothing.
TEST_F(Posting, AStoredSaleIsKnownByItsPendingRowsAndIsNotStoredTwice)
{
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("X"), 1, money(3));
    fixtureOpenOrder(db(), kPurchase + 1, QStringLiteral("X"), 1, money(3));
    EXPECT_FALSE(saleWasStored(db(), kPurchase));
    // With true the commit takes effect and only its answer is lost; with false, further down,
    // nothing is stored. Both throw the same CommitUnknownError, so the caller can tell them apart
    // only by asking saleWasStored.
    db().loseConnectionAtCommit(true);
    EXPECT_THROW(postSale(db(), clock, sale(3, 5)), CommitUnknownError);
    EXPECT_TRUE(saleWasStored(db(), kPurchase));
    EXPECT_FALSE(saleWasStored(db(), kPurchase + 1)) << "another sale's rows are its own";
    const QString stored = dumpAllTables(db());
    EXPECT_EQ(postSale(db(), clock, sale(3, 5)).outcome, PostedSale::Outcome::NoLines);
    EXPECT_EQ(dumpAllTables(db()), stored);
    // The cash counted once: 5 handed over less 2 change. A second posting would have made it 6.
    EXPECT_EQ(tillCash(db(), QStringLiteral("7")), money(3));

    db().loseConnectionAtCommit(false);
    SaleToPost other = sale(3, 3);
    other.purchaseID = kPurchase + 1;
    EXPECT_THROW(postSale(db(), clock, other), CommitUnknownError);
    EXPECT_FALSE(saleWasStored(db(), kPurchase + 1));
    EXPECT_EQ(dumpAllTables(db()), stored);
}

TEST_F(Posting, MissingTillRefusesAndStoresNothing)
{
    // The row matches the amount paid, which leaves the unknown till as the only reason to refuse.
    fixtureOpenOrder(db(), kPurchase, QStringLiteral("X"), 1, money(30));
    const QString before = dumpAllTables(db());
    SaleToPost s = sale(30, 30);
    s.till = QStringLiteral("9"); // signed out or never set up
    EXPECT_EQ(postSale(db(), clock, s).outcome, PostedSale::Outcome::TillMissing);
    EXPECT_EQ(dumpAllTables(db()), before);
}

// The total is worked out again from the purchase's rows inside the posting: a purchase
// with no rows, or rows that come to another total than the payment was taken for, is
// refused and nothing is stored.
TEST_F(Posting, RowsThatDoNotMakeThePaidTotalAreRefusedAndNothingIsStored)
{
    // A seated player gives a wrongly accepted sale something to change on the floor, which the
    // dump comparison would then show.
    fixturePoolTable(db(), 3);
    fixturePlayer(db(), 3, 1, true, money(9));
    fixtureTableInUse(db(), 3, 1, 0);
    const struct
    {
        const char* name;
        std::vector<double> lines;
        double taxRate;
        double paidFor;
        PostedSale::Outcome outcome;
        // Compared only for TotalChanged; the other cases carry a value that is not read.
        double totalOnFile;
    } cases[] = {
        {"NoRows", {}, 0, 9, PostedSale::Outcome::NoLines, 0},
        {"ALineRemovedElsewhere", {9}, 0, 11.5, PostedSale::Outcome::TotalChanged, 9},
        {"TaxOnTheRowsDiffers", {9, 2.5}, 10, 11.5, PostedSale::Outcome::TotalChanged, 12.65},
        {"TheSameRowsPost", {9, 2.5}, 0, 11.5, PostedSale::Outcome::Posted, 11.5},
    };
    for (const auto& c : cases) {
        // A refused sale keeps its pending rows, so those of the previous case have to go first.
        db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
        for (double price : c.lines)
            fixtureOpenOrder(db(), kPurchase, QStringLiteral("X"), 1, money(price));
        const QString before = dumpAllTables(db());
        SaleToPost s = sale(c.paidFor, c.paidFor);
        s.taxRate = c.taxRate;
        s.tableTimeIncluded = true;
        s.saleTable = 3;
        const PostedSale posted = postSale(db(), clock, s);
        EXPECT_EQ(posted.outcome, c.outcome) << c.name;
        if (c.outcome == PostedSale::Outcome::Posted)
            continue;
        EXPECT_EQ(dumpAllTables(db()), before) << c.name;
        if (c.outcome == PostedSale::Outcome::TotalChanged) {
            EXPECT_EQ(posted.totalOnFile, money(c.totalOnFile)) << c.name;
        }
    }
}

// A failure at any write of the posting leaves the file exactly as it was, so the operator
// can post again without a transaction missing its lines or a till out of step.
TEST(PostingFailure, AnyFailedWriteLeavesTheDatabaseAsBefore)
{
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
    bool postedWhole = false;
    // Each round starts from a new database and lets a later write fail, until a round gets
    // through without a failure. The limit of 100 ends the loop should that never happen.
    for (int failAt = 1; !postedWhole && failAt < 100; ++failAt) {
        TestDatabase t;
        Database& db = t.db();
        fixtureTill(db, QStringLiteral("7"));
        fixturePoolTable(db, 3);
        fixturePlayer(db, 3, 1, true, money(9));
        fixturePlayer(db, 3, 2, true, money(9), money(2));
        fixtureTableInUse(db, 3, 2, 0);
        // Stock, a line from player 2's tab and table time are all present, so that the posting
        // has many kinds of writes to fail at. The rows come to 4 + 2 + 18 = 24, the amount paid.
        fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2), 1);
        fixtureOpenOrder(db, kPurchase, QStringLiteral("CK"), 2, money(4));
        fixtureOpenOrder(db, kPurchase, QStringLiteral("CK"), 1, money(2), 3, 2);
        fixtureOpenOrder(db, kPurchase, QStringLiteral("Table 3 Table Time"), 1, money(18), 0, 0,
                         true);
        const QString before = dumpAllTables(db);

        SaleToPost s;
        s.purchaseID = kPurchase;
        s.till = QStringLiteral("7");
        s.saleTotal = money(24);
        s.paid[PaymentMethod::Cash] = money(24);
        s.tableTimeIncluded = true;
        // salePlayer keeps its default, which sells the whole table; both players are expected to
        // be gone afterwards.
        s.saleTable = 3;
        // Set only after the fixtures are stored, so that the count applies to the posting's
        // writes and not to theirs.
        db.failNthWrite(failAt);
        try {
            postSale(db, clock, s);
            // Reached whenever postSale does not throw, which includes a refusal. The row counts
            // below show that the sale really was posted.
            postedWhole = true;
        } catch (const DbError&) {
            EXPECT_EQ(dumpAllTables(db), before) << "failing write " << failAt;
        }
        db.failNthWrite(0);
        if (postedWhole) {
            // failAt is the first round without a failure, so a value above 5 means at least five
            // separate writes were made to fail.
            EXPECT_GT(failAt, 5); // it did fail at each earlier write
            EXPECT_EQ(rowCount(db, QStringLiteral("tblOpenOrders")), 0);
            EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayer")), 0);
            EXPECT_EQ(rowCount(db, QStringLiteral("tblLineItem")), 3);
        }
    }
    EXPECT_TRUE(postedWhole);
}

} // namespace
