// The sale screen as a new operator sells packages of hours: H sells one to a member as a
// line of the sale, untaxed, and a member's table time comes in with what his packages cover
// already taken off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "core/handoff.h"
#include "data/audit.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "sale/salescreen.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"

namespace {

const QString kJane = QStringLiteral("ZM00001");

class PackageSale : public ::testing::Test, public SaleDriver
{
protected:
    PackageSale()
    {
        fixtureTill(db(), QStringLiteral("1"));
        t.globals.assignedTill = QStringLiteral("1");
        t.globals.currentTaxRate = 10.0;
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00));
        fixtureMember(db(), kJane, QStringLiteral("Doe"), QStringLiteral("Jane"));
        db().write(QStringLiteral("UPDATE tblMember SET expiration = '2027-12-31 00:00:00'"));
        storePackages(db(), {t.clock.now(), QStringLiteral("boss")},
                      {{0, QStringLiteral("Ten Hours"), 36000, money(80), 90},
                       {0, QStringLiteral("Evening"), 7200, money(15), 1}});
    }
    ~PackageSale() override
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
    // Enter on the empty code of a sale not yet entering lines goes to the payment.
    void payNow()
    {
        if (!screen()->entryMode())
            key(Qt::Key_Return);
        toPayment();
    }
    void sellPackage(const QString& member, const QString& choice)
    {
        t.dialogs.answerInput(member);
        t.dialogs.answerInput(choice);
        key(Qt::Key_H);
    }

    TestServices t;
};

TEST_F(PackageSale, APackageIsSoldUntaxedBesideAColaAndHoldsItsHours)
{
    open();
    // The help band names the key.
    QStringList help;
    for (const QLabel* l : control("fraGeneral")->findChildren<QLabel*>())
        help << l->text();
    EXPECT_TRUE(help.contains(QStringLiteral("H = Package of Hours"))) << help.join(u'|').toStdString();
    sellPackage(QStringLiteral("zm00001"), QStringLiteral("2"));
    ASSERT_GE(t.dialogs.count(), 2);
    EXPECT_EQ(t.dialogs.shown[0].title, QStringLiteral("Package of Hours"));
    // The choice names the member and lists the packages, by name, with their numbers.
    const QString prompt = t.dialogs.shown[1].text;
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Jane Doe (ZM00001)"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("1 = Evening: 2:00 h for $15.00, valid 1 day")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("2 = Ten Hours: 10:00 h for $80.00, valid 90 days")));
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Ten Hours for ZM00001 Jane Doe = $80.00")});
    sell({{"CK", "1"}});
    toPayment();
    EXPECT_EQ(text("txtTax"), QStringLiteral("$0.20"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$82.20"));
    pay(QStringLiteral("Cash"), QStringLiteral("100"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(82.20));
    const QList<HeldPackage> held = heldPackages(db(), kJane);
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].name, QStringLiteral("Ten Hours"));
    EXPECT_EQ(held[0].secondsLeft, 36000);
    EXPECT_EQ(held[0].heldLeft, money(80));
    EXPECT_EQ(held[0].expires, QDateTime(QDate(2027, 3, 22), QTime(0, 0)));
    EXPECT_EQ(accountBalance(db(), kJane), Currency());
}

TEST_F(PackageSale, AnUnknownMemberOrAChoiceNotOnTheListAddsNothing)
{
    open();
    t.dialogs.answerInput(QStringLiteral("ZM99999"));
    key(Qt::Key_H);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Member number ZM99999 not on file."));
    for (const char* choice : {"3", "0", "Twelve Hours"}) {
        SCOPED_TRACE(choice);
        sellPackage(kJane, QString::fromLatin1(choice));
        EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("is not on the list")));
    }
    EXPECT_TRUE(bag().isEmpty());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 0);
    // A package in the bag cannot be left open on a player.
    sellPackage(kJane, QStringLiteral("evening"));
    ASSERT_EQ(bag().size(), 1);
    key(Qt::Key_C);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Open-Order Error"));
}

// Jane holds "Evening"; she plays two and a half hours at $8: the sale brings in the half
// hour her package did not cover, and posting it uses the package up.
TEST_F(PackageSale, TheTableTimeComesInWithWhatThePackagesCoverTakenOff)
{
    open();
    sellPackage(kJane, QStringLiteral("1"));
    payNow();
    pay(QStringLiteral("Cash"), QStringLiteral("15"));
    key(Qt::Key_Y);
    ASSERT_TRUE(closed());
    ASSERT_EQ(heldPackages(db(), kJane).size(), 1);
    t.dialogs.clear();

    fixturePoolTable(db(), 1, {8});
    t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(19, 0)));
    ASSERT_EQ(signInTable(db(), t.clock, 1, {PlayerEntry{kJane, QStringLiteral("Jane")}},
                          PendingAlarm()),
              SignInOutcome::Stored);
    t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(21, 30)));
    setHandOff(t.globals, wholeTableHandOff(db(), t.clock.now(), 1));
    open();
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Table 1 Table Time = $4.00")});
    payNow();
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$4.40"));
    pay(QStringLiteral("Cash"), QStringLiteral("5"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(heldPackages(db(), kJane).isEmpty());
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(19.40));
}

} // namespace
