// The cash drawer on the receipt printer: a posted sale opens it only when it took cash or
// gave change, "No Sale" opens it for a reason kept in the audit trail behind its right, and
// the count-down opens it as the count begins. The printer is a fake on the loopback that
// reads the bytes as a printer does.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>

#include "data/audit.h"
#include "devices/counterdevices.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/fakeescpos.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/money.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"

namespace {

struct CounterFixture : MainScreenFixture
{
    CounterFixture() : MainScreenFixture(4)
    {
        CounterSetup setup;
        setup.receiptPrinter = printer.address();
        devices = std::make_unique<CounterDevices>(setup);
        t.services.counter = devices.get();
        fixtureItem(db(), QStringLiteral("C1"), QStringLiteral("Cola"), money(2.50));
    }
    ~CounterFixture() { t.services.counter = nullptr; }

    // Everything sent so far has reached the printer: a marker line sent after it is there.
    void drain()
    {
        bool done = false;
        devices->printOnReceiptPrinter({PrintLine{QStringLiteral("marker")}},
                                       [&](const PrintOutcome&) { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done && printer.printout().texts().contains("marker"); }));
    }

    QStringList auditDetails(const QString& action)
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT detail FROM tblAudit WHERE action = ? "
                                               "ORDER BY auditID"),
                                {action});
        QStringList details;
        while (q.next())
            details << q.value(0).toString();
        return details;
    }

    FakeNetworkPrinter printer;
    std::unique_ptr<CounterDevices> devices;
};

struct TenderCase
{
    const char* name;
    QList<std::pair<const char*, const char*>> tenders; // method, amount
    bool kick;
};

class DrawerAfterSale : public ::testing::TestWithParam<TenderCase>
{
};

} // namespace

TEST_P(DrawerAfterSale, OpensOnlyForCashOrChange)
{
    const TenderCase c = GetParam();
    CounterFixture f;
    f.type(QStringLiteral("\n"));
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());
    sale.sell({{"C1", "2"}});
    sale.toPayment();
    for (const auto& [method, amount] : c.tenders)
        sale.pay(QString::fromLatin1(method), QString::fromLatin1(amount));
    ASSERT_TRUE(sale.isShown("lblCorrect"));
    sale.key(Qt::Key_Y);
    EXPECT_EQ(f.main().traceLine().text(), QStringLiteral("openDrawer()"));
    f.drain();
    EXPECT_EQ(f.printer.printout().drawerKicks, c.kick ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tenders, DrawerAfterSale,
    ::testing::Values(TenderCase{"ExactCash", {{"Cash", "5"}}, true},
                      TenderCase{"CashWithChange", {{"Cash", "20"}}, true},
                      TenderCase{"CreditOnly", {{"Credit", "5"}}, false},
                      TenderCase{"CheckThenCash", {{"Check", "3"}, {"Cash", "10"}}, true},
                      TenderCase{"CheckAndCredit", {{"Check", "3"}, {"Credit", "2"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// "N" on the idle main screen: the login for "Open All Cash Drawers", the reason, its row in the
// audit trail, then the pulse. Someone without the right, or no reason, opens nothing.
TEST(NoSale, OpensTheDrawerForAReasonBehindItsRight)
{
    CounterFixture f;
    fixtureLoginEmployee(f.db(), QStringLiteral("E1"), QStringLiteral("chalk"),
                         {Right::openAllCashDrawers});
    fixtureLoginEmployee(f.db(), QStringLiteral("E2"), QStringLiteral("cue"), {Right::settings});

    const auto noSale = [&](const QString& empid, const QString& password) {
        BoxAnswerer answer([&](QWidget* box) { logInOn(box, empid, password); });
        f.type(QStringLiteral("N"));
        EXPECT_TRUE(answer.answered());
    };

    // Without the right: the login refuses and nothing is asked or opened.
    noSale(QStringLiteral("E2"), QStringLiteral("cue"));
    const int boxesAfterRefusal = f.t.dialogs.count();

    f.t.dialogs.answerInput(QStringLiteral("   "));
    noSale(QStringLiteral("E1"), QStringLiteral("chalk"));
    EXPECT_EQ(f.t.dialogs.count(), boxesAfterRefusal + 1); // the reason asked, nothing more

    f.t.dialogs.answerInput(QStringLiteral("  change for the jukebox "));
    noSale(QStringLiteral("E1"), QStringLiteral("chalk"));
    EXPECT_EQ(f.t.dialogs.last().title, QStringLiteral("No Sale"));
    EXPECT_EQ(f.t.dialogs.last().type, ShownBox::Type::Input);

    f.drain();
    EXPECT_EQ(f.printer.printout().drawerKicks, 1);
    EXPECT_EQ(f.auditDetails(AuditAction::noSale), QStringList{"change for the jukebox"});
    QSqlQuery who = f.db().read(QStringLiteral("SELECT empid FROM tblAudit WHERE action = ?"),
                                {AuditAction::noSale});
    ASSERT_TRUE(who.next());
    EXPECT_EQ(who.value(0).toString(), QStringLiteral("E1"));
}

// A desk with no thermal printer has no drawer to open: said so, no login asked.
TEST(NoSale, ADeskWithoutADrawerSaysSo)
{
    MainScreenFixture f(2);
    auto* action = f.main().findChild<QAction*>(QStringLiteral("mnuNoSale"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(f.t.dialogs.count(), 1);
    EXPECT_TRUE(f.t.dialogs.lastMessageText().startsWith(
        QStringLiteral("No cash drawer is connected to this workstation.")));
    QSqlQuery rows = f.db().read(QStringLiteral("SELECT COUNT(*) FROM tblAudit WHERE action = ?"),
                                 {AuditAction::noSale});
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 0);
}
