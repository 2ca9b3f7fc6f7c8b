// The minimum charge per player, applied at the hand-off when the hall turns it on: the
// sale's line is raised and says so, the players' stored costs are not, an abandoned sale
// leaves everything as it was, and the posted history shows what the minimum added.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "tabletime/chargehistory.h"
#include "floor/playeractions.h"
#include "tabletime/chargesteps.h"
#include "floor/signout.h"

namespace {

// Table 1 at 12.00 for one, 16.00 for two, 18.00 for three, minimum 5.00 a player; two sign
// in at 19:00, a third joins at 19:50; handed over at 20:20: players 1 and 2 owe 50 minutes
// at 8.00 and 30 at 6.00 (9.6667), player 3 owes 30 minutes at 6.00 (3.00).
class MinimumCharge : public ::testing::Test
{
protected:
    MinimumCharge()
    {
        fixtureTill(db(), QStringLiteral("1"));
        db().write(QStringLiteral("UPDATE tblSettings SET currentTill = '1'"));
        fixturePoolTable(db(), 1, {12, 16, 18});
        db().write(QStringLiteral("UPDATE tblPoolTableSettings SET minChargePerPlayer = 50000"));
        t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(19, 0)));
        fixtureSignIn(db(), t.clock, 1, 2);
        t.clock.advanceSeconds(50 * 60);
        addPlayer(db(), t.clock, 1, QString(), QStringLiteral("Late"));
        t.clock.advanceSeconds(30 * 60);
    }
    Database& db() { return t.database.db(); }
    void applyMinimum(bool on)
    {
        db().write(QStringLiteral("UPDATE tblSettings SET applyMinimumCharge = ?"), {on ? 1 : 0});
    }
    TestServices t;
};

const Currency kEarly = Currency::fromUnits(96667); // 50 min at 8.00 + 30 at 6.00, rounded
const Currency kLate = Currency::fromUnits(30000);

} // namespace

TEST_F(MinimumCharge, OffByDefaultAndWhenTurnedOffNothingChanges)
{
    const HandOff table = wholeTableHandOff(db(), t.clock.now(), 1);
    EXPECT_EQ(table.tableCost, kEarly + kEarly + kLate);
    EXPECT_EQ(table.minimumCharge, Currency());
    const std::optional<HandOff> late = playerHandOff(db(), t.clock.now(), 1, 3);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->tableCost, kLate);
    EXPECT_EQ(tableTimeDescription(1, 3, late->minimumCharge > Currency()),
              QStringLiteral("Table 1 Player 3 Table Time"));
}

TEST_F(MinimumCharge, APlayerBelowTheMinimumPaysTheMinimumOnTheSaleAlone)
{
    applyMinimum(true);
    const std::optional<HandOff> early = playerHandOff(db(), t.clock.now(), 1, 1);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->tableCost, kEarly); // above the minimum
    EXPECT_EQ(early->minimumCharge, Currency());
    const HandOff table = wholeTableHandOff(db(), t.clock.now(), 1);
    EXPECT_EQ(table.minimumCharge, money(2.00));
    EXPECT_EQ(table.tableCost, kEarly + kEarly + money(5.00));
    EXPECT_EQ(storedPlayerCost(db(), 1, 3), kLate); // his own cost is not raised

    // The sale brings the line in as raised; abandoned, it leaves the table as it was.
    const QString before = dumpAllTables(db());
    const BroughtIn in = bringInTableTime(db(), 77, QStringLiteral("1"), 1, 0, table.tableCost, true);
    EXPECT_EQ(in.description, QStringLiteral("Table 1 Table Time (minimum charge)"));
    db().write(QStringLiteral("DELETE FROM tblOpenOrders WHERE lineItemID = 77"));
    EXPECT_EQ(dumpAllTables(db()), before);

    // Posted, the history under the line ends with what the minimum added for player 3.
    bringInTableTime(db(), 78, QStringLiteral("1"), 1, 0, table.tableCost, true);
    SaleToPost sale;
    sale.purchaseID = 78;
    sale.till = QStringLiteral("1");
    sale.saleTotal = saleTotalFor(table.tableCost, 0.0);
    sale.paid[PaymentMethod::Cash] = sale.saleTotal;
    sale.takeTableTime(table);
    const PostedSale posted = postSale(db(), t.clock, sale);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    Currency copied;
    for (int player = 1; player <= 3; ++player)
        copied += sumOfSteps(postedHistory(db(), posted.transactionID, player));
    EXPECT_EQ(copied, table.tableCost);
    const QList<ChargeStep> late = postedHistory(db(), posted.transactionID, 3);
    ASSERT_FALSE(late.isEmpty());
    EXPECT_EQ(late.last().reason, QStringLiteral("Minimum charge"));
    EXPECT_EQ(late.last().amount, money(2.00));
    EXPECT_EQ(postedHistory(db(), posted.transactionID, 1).last().reason,
              QStringLiteral("A player joined"));
}

// The posting writes the top-ups the hand-off worked out: the minimum raised at another desk
// while the sale screen is open, or the line's text worded otherwise, changes nothing of what
// the line bills or of the history under it.
TEST_F(MinimumCharge, PostingKeepsTheTopUpsOfTheHandOff)
{
    applyMinimum(true);
    const HandOff table = wholeTableHandOff(db(), t.clock.now(), 1);
    ASSERT_EQ(table.playerTopUps, (QMap<int, Currency>{{3, money(2.00)}}));
    bringInTableTime(db(), 79, QStringLiteral("1"), 1, 0, table.tableCost, true);
    db().write(QStringLiteral("UPDATE tblPoolTableSettings SET minChargePerPlayer = 120000"));
    db().write(QStringLiteral("UPDATE tblOpenOrders SET itemID = 'Pool, table 1' "
                              "WHERE lineItemID = 79 AND isTable <> 0"));

    SaleToPost sale;
    sale.purchaseID = 79;
    sale.till = QStringLiteral("1");
    sale.saleTotal = saleTotalFor(table.tableCost, 0.0);
    sale.paid[PaymentMethod::Cash] = sale.saleTotal;
    sale.takeTableTime(table);
    const PostedSale posted = postSale(db(), t.clock, sale);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    Currency copied;
    for (int player = 1; player <= 3; ++player) {
        const QList<ChargeStep> steps = postedHistory(db(), posted.transactionID, player);
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last().reason == StepReason::minimumCharge, player == 3) << player;
        copied += sumOfSteps(steps);
    }
    EXPECT_EQ(postedHistory(db(), posted.transactionID, 3).last().amount, money(2.00));
    EXPECT_EQ(copied, table.tableCost);
}
