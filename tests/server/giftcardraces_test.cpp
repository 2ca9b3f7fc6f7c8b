// Two desks of one hall spending the same gift card at the same moment: desk A holds its
// posting open, desk B runs into it, A commits; B finds what A took and is refused what the
// card no longer holds. The card never goes below nothing.
#include <gtest/gtest.h>

#include "accounts/giftcards.h"
#include "data/clock.h"
#include "data/database.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

const QDateTime kNow(QDate(2027, 1, 8), QTime(21, 0));

void seedHall(Database& db)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    fixtureTill(db, QStringLiteral("1"));
    fixtureTill(db, QStringLiteral("2"));
    issueGiftCard(db, kNow.addDays(-1), Currency::fromWhole(20), 0, QStringLiteral("1"));
}

// A sale of one line of `amount` rung up at a desk, paid whole with the card.
SaleToPost cardSale(Database& db, qint32 purchase, const QString& till, Currency amount)
{
    addItemLine(db, purchase, QStringLiteral("CK"), 1, amount, till);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = till;
    s.saleTotal = amount;
    s.paid[PaymentMethod::GiftCard] = amount;
    s.giftCardID = 1;
    return s;
}

QString outcome(const PostedSale& p)
{
    return p.outcome == PostedSale::Outcome::Posted ? QStringLiteral("posted") : p.refusal;
}

struct Race
{
    const char* name;
    int atA, atB; // what each desk takes of the $20 on the card
    const char* outcomeB;
    int balanceAfter;
};

const Race kRaces[] = {
    {"TogetherTheyWouldTakeMoreThanItHolds", 15, 10,
     "Gift card 1 holds $5.00; $10.00 cannot be taken from it.", 5},
    {"TogetherTheyTakeItToNothing", 15, 5, "posted", 0},
};

class GiftCardRace : public ::testing::TestWithParam<Race>
{
};

} // namespace

TEST_P(GiftCardRace, TheSecondDeskSpendsOnlyWhatTheFirstLeft)
{
    REQUIRE_TEST_SERVER();
    const Race& race = GetParam();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    auto deskA = Database::openServer(hall.config());
    auto watcher = Database::openServer(hall.config());
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr) << watcher.problem.toStdString();
    Database& a = *deskA.db;
    const SaleToPost saleA = cardSale(a, 1, QStringLiteral("1"), Currency::fromWhole(race.atA));
    const SaleToPost saleB = cardSale(a, 2, QStringLiteral("2"), Currency::fromWhole(race.atB));

    const HeldRace run = runHeldRace(
        hall.config(), a, *watcher.db,
        [&](Database& db) {
            ManualClock clock(kNow);
            return outcome(postSale(db, clock, saleA));
        },
        [&](Database& db) {
            ManualClock clock(kNow);
            return outcome(postSale(db, clock, saleB));
        });
    EXPECT_EQ(run.errorB, QString());
    EXPECT_TRUE(run.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(run.outcomeA, QStringLiteral("posted"));
    EXPECT_EQ(run.outcomeB, QString::fromLatin1(race.outcomeB));
    EXPECT_EQ(giftCardByID(a, 1)->balance, Currency::fromWhole(race.balanceAfter));
    EXPECT_EQ(hallProblems(a), QString());
}

INSTANTIATE_TEST_SUITE_P(Races, GiftCardRace, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });
