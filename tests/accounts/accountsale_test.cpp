// The sale screen as a new operator uses it for members' accounts: T tops an account up as a
// line of the sale, and "Account" pays from a member's balance, chosen by his number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>

#include "accounts/ledger.h"
#include "sale/salescreen.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

namespace {

// Drives the sale screen through keys and scripted dialog answers, then checks both what the
// screen shows and what the database holds. The fixture sets up one till, one item and one member;
// a test opens the screen, fills the bag, goes to payment and posts with Y. Answers are queued
// before the key or tender that asks for them, in the order the boxes appear. Database, clock and
// dialogs belong to the fixture, so a second sale in one test starts from the balance and drawer
// the first one left.
class AccountSale : public ::testing::Test, public SaleDriver
{
protected:
    AccountSale()
    {
        fixtureTill(db(), QStringLiteral("1"));
        t.globals.assignedTill = QStringLiteral("1");
        t.globals.currentTaxRate = 10.0;
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
        fixtureMember(db(), QStringLiteral("ZM00001"), QStringLiteral("Doe"),
                      QStringLiteral("Jane"));
        // Without a WHERE this sets every member on file, so it has to follow fixtureMember. The
        // top-up box shows the date as 12/31/2027.
        db().write(QStringLiteral("UPDATE tblMember SET expiration = '2027-12-31 00:00:00'"));
    }
    ~AccountSale() override
    {
        // The screen works on the services inside t, and t is destroyed only after this body ends.
        // Deleting the screen and flushing pending deleteLater calls here keeps either from
        // running against services already gone.
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Database& db() { return t.database.db(); }

    void open()
    {
        openSaleScreen(t.services, nullptr);
        // A failed ASSERT returns from open() alone; the calling test still runs on.
        ASSERT_TRUE(attach());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen(), 2000));
        t.screens.activate(screen());
    }

    void topUp(const QString& member, const QString& amount)
    {
        t.dialogs.answerInput(member);
        t.dialogs.answerInput(amount);
        key(Qt::Key_T);
    }

    TestServices t;
};

TEST_F(AccountSale, ATopUpIsSoldUntaxedAndTheAccountThenPaysForACola)
{
    open();
    topUp(QStringLiteral("zm00001"), QStringLiteral("50"));
    // Stops the test before shown[0] and shown[1] are read from a shorter list.
    ASSERT_GE(t.dialogs.count(), 2);
    EXPECT_EQ(t.dialogs.shown[0].title, QStringLiteral("Top Up Account"));
    // The amount's box names the member, his standing and his balance.
    EXPECT_TRUE(t.dialogs.shown[1].text.startsWith(
        QStringLiteral("Jane Doe (ZM00001) \u00b7 member until 12/31/2027 \u00b7 balance $0.00")))
        << t.dialogs.shown[1].text.toStdString();
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Top-up ZM00001 Jane Doe = $50.00")});
    sell({{"CK", "1"}});
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$52.00"));
    toPayment();
    // 10 % of the cola's $2.00; taxing the top-up as well would give $5.20.
    EXPECT_EQ(text("txtTax"), QStringLiteral("$0.20"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$52.20"));
    pay(QStringLiteral("Cash"), QStringLiteral("60"));
    EXPECT_EQ(text("txtChange"), QStringLiteral("$7.80"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(50));
    // The drawer gains the total, not the $60 handed over: 60.00 - 7.80 change = 52.20.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(52.20));

    // The next sale: a cola paid from the account.
    t.dialogs.clear();
    open();
    sell({{"CK", "1"}});
    toPayment();
    t.dialogs.answerInput(QStringLiteral("ZM00001"));
    pay(QStringLiteral("account"), QStringLiteral("2.20"));
    EXPECT_TRUE(control("lblAccount")->isVisible());
    // The label still shows the full $50.00 because nothing is posted until Y; afterwards the
    // balance is 50.00 - 2.20 = 47.80.
    EXPECT_TRUE(text("lblAccount").contains(QStringLiteral("balance $50.00 \u00b7 available $50.00")))
        << text("lblAccount").toStdString();
    EXPECT_TRUE(control("lblCorrect")->isVisible());
    EXPECT_EQ(text("lblTenders"), QStringLiteral("Account $2.20 \u00b7 Change $0.00"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(47.80));
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(52.20)); // nothing into the drawer
}

TEST_F(AccountSale, AnAccountIsRefusedBeyondItsBalanceAndTheRestIsPaidOtherwise)
{
    AccountEntry paidIn;
    paidIn.memberID = QStringLiteral("ZM00001");
    paidIn.at = t.clock.now();
    paidIn.kind = AccountEntryKind::topUp;
    paidIn.amount = money(1.50);
    // Written straight to the ledger rather than sold, so this $1.50 never passes through the till
    // and the drawer check below counts only this sale's cash.
    appendAccountEntry(db(), paidIn);
    open();
    sell({{"CK", "1"}});
    toPayment();
    t.dialogs.answerInput(QStringLiteral("ZM00001"));
    // What the account can pay is offered; more is refused with what it has.
    pay(QStringLiteral("Account"), QStringLiteral("2.20"));
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The account of Jane Doe (ZM00001) has $1.50 available; $2.20 "
                             "cannot be taken from it."));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$2.20"));
    // Only one member number was queued for both tries, so the member chosen must survive the
    // refusal.
    pay(QStringLiteral("Account"), QStringLiteral("1.50"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$0.70"));
    pay(QStringLiteral("Cash"), QStringLiteral("1"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), Currency());
    // 2.20 - 1.50 from the account leaves 0.70 due; the $1 tendered gives back 0.30.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(0.70));
}

TEST_F(AccountSale, AnUnknownMemberOrAnAmountThatIsNoTopUpAddsNothing)
{
    open();
    topUp(QStringLiteral("ZM99999"), QString());
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Member number ZM99999 not on file."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("No Match"));
    t.dialogs.clear();
    // Zero, a negative, a fraction of a cent and a word: each must be turned down.
    for (const char* amount : {"0", "-5", "12.345", "ten"}) {
        SCOPED_TRACE(amount);
        topUp(QStringLiteral("ZM00001"), QString::fromLatin1(amount));
        EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("is no top-up")));
    }
    EXPECT_TRUE(bag().isEmpty());
    // The bag is also kept as rows in the database, so a refused top-up must leave none there
    // either.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 0);

    // A top-up in the bag cannot be left open on a player.
    topUp(QStringLiteral("ZM00001"), QStringLiteral("10"));
    key(Qt::Key_C);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Open-Order Error"));
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
}

} // namespace
