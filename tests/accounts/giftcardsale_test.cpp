// The sale screen as a new operator uses it for gift cards: G sells a card of an amount typed
// as a line of the sale, its code shown once and printed on the receipt; "Gift Card" pays
// from a card found by its code, never more than it holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "accounts/giftcards.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/salescreen.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

namespace {

class GiftCardSale : public ::testing::Test, public SaleDriver
{
protected:
    GiftCardSale()
    {
        fixtureTill(db(), QStringLiteral("1"));
        t.globals.assignedTill = QStringLiteral("1");
        t.globals.currentTaxRate = 10.0;
        t.globals.printReceipt = false; // the card's receipt prints all the same
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
    }
    ~GiftCardSale() override
    {
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Database& db() { return t.database.db(); }

    void open()
    {
        openSaleScreen(t.services, nullptr);
        ASSERT_TRUE(attach());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen(), 2000));
        t.screens.activate(screen());
    }
    void sellCard(const QString& amount)
    {
        t.dialogs.answerInput(amount);
        key(Qt::Key_G);
    }
    // The box that showed the codes of the cards sold: its text, empty when none showed.
    QString codesBox() const
    {
        for (const ShownBox& box : t.dialogs.shown) {
            if (box.title == QStringLiteral("Gift Card")
                && box.text.contains(QStringLiteral("kept nowhere else")))
                return box.text;
        }
        return QString();
    }

    TestServices t;
};

TEST_F(GiftCardSale, ACardIsSoldWithAColaAndThenPaysForTheNextSale)
{
    open();
    sellCard(QStringLiteral("25"));
    EXPECT_EQ(t.dialogs.shown.value(0).title, QStringLiteral("Sell Gift Card"));
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Gift card = $25.00")});
    sell({{"CK", "1"}});
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$27.00"));
    toPayment();
    EXPECT_EQ(text("txtTax"), QStringLiteral("$0.20")); // the cola's alone
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$27.20"));
    pay(QStringLiteral("Cash"), QStringLiteral("30"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());

    // The code is shown once, and printed on the receipt though receipts are off.
    const QRegularExpression codeIn(QStringLiteral("([0-9A-Z]{4}(-[0-9A-Z]{4}){4})"));
    const QRegularExpressionMatch m = codeIn.match(codesBox());
    ASSERT_TRUE(m.hasMatch()) << codesBox().toStdString();
    const QString code = m.captured(1);
    EXPECT_TRUE(codesBox().startsWith(QStringLiteral("Gift card 1 ($25.00): ") + code))
        << codesBox().toStdString();
    ASSERT_EQ(t.printer.count(), 1);
    EXPECT_TRUE(t.printer.lastTexts().join(u'\n').contains(code));
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(27.20));
    ASSERT_TRUE(findGiftCard(db(), code));
    EXPECT_EQ(findGiftCard(db(), code)->balance, money(25));

    // The next sale: three colas, $6.60, paid with the card typed in small letters.
    t.dialogs.clear();
    t.printer.clear();
    open();
    sell({{"CK", "3"}});
    toPayment();
    t.dialogs.answerInput(code.toLower());
    pay(QStringLiteral("gift card"), QStringLiteral("6.60"));
    EXPECT_EQ(t.dialogs.shown.value(0).title, QStringLiteral("Gift Card"));
    EXPECT_TRUE(control("lblAccount")->isVisible());
    EXPECT_EQ(text("lblAccount"), QStringLiteral("Gift card 1 \u00b7 balance $25.00"));
    EXPECT_EQ(text("lblTenders"), QStringLiteral("Gift Card $6.60 \u00b7 Change $0.00"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(findGiftCard(db(), code)->balance, money(18.40));
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(27.20)); // nothing into the drawer
    EXPECT_EQ(codesBox(), QString());
    EXPECT_EQ(t.printer.count(), 0); // receipts are off, and no card was sold
}

// The connection lost as the sale's commit went out, the sale stored or not: either way the
// card sold is on file once, under the code the box shows.
TEST_F(GiftCardSale, ACardSoldByASaleWhoseCommitWentUnansweredKeepsTheCodeShown)
{
    const QRegularExpression codeIn(QStringLiteral("([0-9A-Z]{4}(-[0-9A-Z]{4}){4})"));
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "not stored");
        t.dialogs.clear();
        open();
        sellCard(QStringLiteral("40"));
        sell({});
        toPayment();
        pay(QStringLiteral("Cash"), QStringLiteral("40"));
        db().loseConnectionAtCommit(stored);
        key(Qt::Key_Y);
        if (!stored) {
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
            EXPECT_EQ(codesBox(), QString());
            key(Qt::Key_Y);
        }
        EXPECT_TRUE(closed());
        const QRegularExpressionMatch m = codeIn.match(codesBox());
        ASSERT_TRUE(m.hasMatch()) << codesBox().toStdString();
        const std::optional<GiftCard> card = findGiftCard(db(), m.captured(1));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->balance, money(40));
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblGiftCard")), 2);
}

TEST_F(GiftCardSale, ACardIsRefusedBeyondWhatItHoldsAndTheRestIsPaidOtherwise)
{
    SaleToPost none; // a card of $1.50 sold earlier
    addGiftCardLine(db(), 500, money(1.50), QStringLiteral("1"));
    none.purchaseID = 500;
    none.till = QStringLiteral("1");
    none.saleTotal = money(1.50);
    none.paid[PaymentMethod::Cash] = money(1.50);
    const PostedSale sold = postSale(db(), t.clock, none);
    ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted);
    const QString code = sold.giftCards.value(0).code;

    open();
    sell({{"CK", "1"}});
    toPayment();
    // A code no card has is refused, and nothing is taken.
    t.dialogs.answerInput(QStringLiteral("AAAA-BBBB-CCCC-DDDD-EEEE"));
    pay(QStringLiteral("Gift Card"), QString());
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("No gift card has that code."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("No Match"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$2.20"));
    // What the card holds is offered; more is refused with what it has.
    t.dialogs.answerInput(code);
    pay(QStringLiteral("Gift Card"), QStringLiteral("2.20"));
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Gift card 1 holds $1.50; $2.20 cannot be taken from it."));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$2.20"));
    pay(QStringLiteral("Gift Card"), QStringLiteral("1.50"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$0.70"));
    pay(QStringLiteral("Cash"), QStringLiteral("1"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(findGiftCard(db(), code)->balance, Currency());

    // Emptied, the card pays nothing more.
    t.dialogs.clear();
    open();
    sell({{"CK", "1"}});
    toPayment();
    t.dialogs.answerInput(code);
    pay(QStringLiteral("Gift Card"), QString());
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Gift card 1 holds $0.00; $2.20 cannot be taken from it."));
    EXPECT_FALSE(control("lblAccount")->isVisible());
}

TEST_F(GiftCardSale, AnAmountThatIsNoGiftCardAddsNothingAndACardIsNeverLeftOpen)
{
    open();
    for (const char* amount : {"0", "-5", "12.345", "ten"}) {
        SCOPED_TRACE(amount);
        sellCard(QString::fromLatin1(amount));
        EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("is no gift card amount")))
            << t.dialogs.lastMessageText().toStdString();
    }
    EXPECT_TRUE(bag().isEmpty());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 0);

    sellCard(QStringLiteral("10"));
    key(Qt::Key_C);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Open-Order Error"));
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
}

} // namespace
