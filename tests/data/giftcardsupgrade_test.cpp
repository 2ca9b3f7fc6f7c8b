// The step that adds gift cards: every row of a file of the version before stays as it was,
// the older sales took nothing from a card, and the upgraded file sells a card and takes it as
// a tender at once.
#include <gtest/gtest.h>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "data/clock.h"
#include "data/database.h"
#include "reports/dayreport.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 24;

} // namespace

TEST(GiftCardsUpgrade, KeepsEveryRowAndTheUpgradedFileSellsAndTakesACard)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        db.setWorkstation(QStringLiteral("Desk 1")); // the desk that holds till 1 there

        // The older file's sale, its pending tab and the member's top-up keep their figures.
        const DayReport before = dayReport(
            db, ReportPeriod::range(QDate(2026, 12, 24), QDate(2026, 12, 24)), QDate(2026, 12, 24));
        EXPECT_EQ(before.sales, 1);
        EXPECT_EQ(before.giftCardsSold, Currency());
        EXPECT_EQ(before.tendered[PaymentMethod::GiftCard], Currency());
        EXPECT_EQ(pendingHeldTotal(db, 77), Currency());
        EXPECT_EQ(accountBalance(db, QStringLiteral("M1")), Currency::fromWhole(20));

        // A card of $25 sold for cash, then $12.50 paid with it.
        ManualClock clock(QDateTime(QDate(2026, 12, 24), QTime(21, 0)));
        addGiftCardLine(db, 900, Currency::fromWhole(25), QStringLiteral("1"));
        SaleToPost sell;
        sell.purchaseID = 900;
        sell.till = QStringLiteral("1");
        sell.taxRate = 7.25;
        sell.saleTotal = Currency::fromWhole(25);
        sell.paid[PaymentMethod::Cash] = Currency::fromWhole(25);
        const PostedSale sold = postSale(db, clock, sell);
        ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted) << sold.refusal.toStdString();
        ASSERT_EQ(sold.giftCards.size(), 1);
        const std::optional<GiftCard> card = findGiftCard(db, sold.giftCards[0].code);
        ASSERT_TRUE(card);
        addItemLine(db, 901, QStringLiteral("C1"), 1, Currency::fromCents(1250),
                    QStringLiteral("1"));
        SaleToPost spend;
        spend.purchaseID = 901;
        spend.till = QStringLiteral("1");
        spend.saleTotal = Currency::fromCents(1250);
        spend.paid[PaymentMethod::GiftCard] = Currency::fromCents(1250);
        spend.giftCardID = card->cardID;
        ASSERT_EQ(postSale(db, clock, spend).outcome, PostedSale::Outcome::Posted);
        EXPECT_EQ(giftCardByID(db, card->cardID)->balance, Currency::fromCents(1250));
    }
    const OlderFileAndCopy untouched(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(untouched.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    }
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
