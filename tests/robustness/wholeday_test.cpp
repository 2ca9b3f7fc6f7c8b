#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "data/typedtext.h"
#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"
#include "tests/support/saledriver.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "floor/floorplan.h"
#include "floor/signinpanel.h"
#include "floor/statuspanel.h"
#include "floor/summarypanel.h"
#include "ui/controlarray.h"
#include "ui/maskedfield.h"

// One table's whole day through the real screens, from the first key on the main screen to
// the printed till report: sign-in with members, names and a cost alarm; an order left open
// on a player; play with the summary ticking every minute; a pause and a resume; the table
// handed to the sale, items rung up, paid by check and cash and posted; the till signed out,
// counted down and closed.
namespace {

class WholeDay : public ::testing::Test
{
protected:
    WholeDay()
    {
        fixtureTill(db(), QStringLiteral("2"));
        fixtureRates(db(), 7, {10.0, 8.0});
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
        fixtureItem(db(), QStringLiteral("BR"), QStringLiteral("Beer"), money(3.50), 5);
    }

    Database& db() { return f.db(); }
    QString label(QWidget* screen, const char* name)
    {
        auto* l = screen->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<no label>");
    }
    QString field(const QString& name)
    {
        auto* e = f.find<QLineEdit>(name);
        return e ? e->text() : QStringLiteral("<no field>");
    }
    // The minute timer's work, once a minute of the manual clock.
    void play(int minutes)
    {
        for (int m = 0; m < minutes; ++m) {
            f.t.clock.advanceSeconds(60);
            f.main().buildSummary();
        }
    }
    // Makes the window the active one itself, not only by way of its owner.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 500))
            QApplication::setActiveWindow(window);
        ASSERT_EQ(QApplication::activeWindow(), window);
    }
    void backToMain() { activate(f.screen.get()); }
    void typeInto(QWidget* w, const QString& text, bool enter = true)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
        if (enter)
            QTest::keyClick(w, Qt::Key_Return);
    }

    MainScreenFixture f{10};
};

} // namespace

TEST_F(WholeDay, TheRoadOfOneTable)
{
    FloorPlan& floor = f.main().floor();
    SignInPanel& signIn = f.main().signIn();
    const QDateTime opened = f.t.clock.now();

    // 7, two players, their member numbers and names, a cost alarm of $4.50, Y.
    f.type(QStringLiteral("7\n2"));
    ASSERT_TRUE(signIn.playerPanelVisible());
    f.type(QStringLiteral("M00101\n00102\n"));
    f.type(QStringLiteral("CAnn\nBob\n"));
    f.type(QStringLiteral("A\n4.50\nY"));
    ASSERT_TRUE(f.main().pendingAlarm().set);
    f.type(QStringLiteral("Y"));
    ASSERT_TRUE(f.main().isIdle());

    StoredTable table = storedTable(db(), 7);
    EXPECT_EQ(table.playersActive, 2);
    EXPECT_TRUE(table.costSet);
    EXPECT_EQ(table.costAlarm, money(4.50));
    const StoredPlayer ann = storedPlayer(db(), 7, 1);
    const StoredPlayer bob = storedPlayer(db(), 7, 2);
    EXPECT_EQ(ann.memberID, QStringLiteral("00101"));
    EXPECT_EQ(ann.name, QStringLiteral("Ann"));
    EXPECT_EQ(bob.memberID, QStringLiteral("00102"));
    EXPECT_EQ(bob.name, QStringLiteral("Bob"));
    EXPECT_EQ(ann.timeIn, opened);
    EXPECT_EQ(ann.tableCost, Currency());
    EXPECT_EQ(floor.buttonColor(7), QColor(255, 0, 0));
    EXPECT_EQ(floor.redPlayer(7)->text(), QStringLiteral("Plyr=2"));
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 7   2      $0.00")));

    // Ann orders two colas and leaves them open: Enter opens a sale, C charges her.
    f.type(QStringLiteral("\n"));
    SaleDriver sale;
    ASSERT_TRUE(sale.attach());

    sale.sell({{"CK", "2"}});
    sale.key(Qt::Key_Escape);
    sale.key(Qt::Key_C);
    sale.type(QStringLiteral("7"));
    sale.key(Qt::Key_Return);
    sale.type(QStringLiteral("1"));
    sale.key(Qt::Key_Return);
    sale.key(Qt::Key_Y);
    ASSERT_TRUE(sale.closed());
    EXPECT_EQ(openOrderCostOf(db(), 7, 1), money(4));
    backToMain();

    // Half an hour, the summary ticking every minute: each player is charged his half of
    // the two-player rate for the half hour, $2.00, however often it was accrued. The table total passes $4.50 within minutes and
    // the alarm is announced once and disarmed.
    f.t.dialogs.clear();
    play(30);
    EXPECT_EQ(f.t.dialogs.messageTexts(), QStringList{QStringLiteral("Table 7's time is up.")});
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Alarm"));
    table = storedTable(db(), 7);
    EXPECT_FALSE(table.alarmSet);
    EXPECT_FALSE(table.costSet);
    EXPECT_EQ(storedPlayerCost(db(), 7, 1), money(2.00));
    EXPECT_EQ(storedPlayerCost(db(), 7, 2), money(2.00));
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 7   2      $8.00")));

    // The status panel; Bob pauses for ten minutes while Ann plays alone at $10 an hour.
    QTest::mouseClick(floor.tableButton(7), Qt::LeftButton);
    ASSERT_TRUE(f.main().status().isShown());
    auto* rate = f.find<QLabel>(QStringLiteral("lblCurrentRate"));
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->text(), QStringLiteral("$8.00/Hour"));
    EXPECT_EQ(field(indexedName(QStringLiteral("txtMemNo"), 1)), QStringLiteral("00101"));
    EXPECT_EQ(field(indexedName(QStringLiteral("txtPlayerAmount"), 1)), QStringLiteral("$6.00"));
    f.type(QStringLiteral("P2Y"));
    EXPECT_EQ(field(indexedName(QStringLiteral("txtActInact"), 2)), QStringLiteral("I"));
    EXPECT_EQ(floor.redPlayer(7)->text(), QStringLiteral("Plyr=1"));
    play(10);
    f.type(QStringLiteral("P2Y"));
    EXPECT_EQ(field(indexedName(QStringLiteral("txtActInact"), 2)), QStringLiteral("A"));
    EXPECT_EQ(floor.redPlayer(7)->text(), QStringLiteral("Plyr=2"));
    play(5);
    // Exactly rate x time, each stretch rounded once: $10 alone for ten minutes, then the
    // two-player share again.
    EXPECT_EQ(storedPlayerCost(db(), 7, 1), money(2.00 + 1.6667 + 0.3333));
    EXPECT_EQ(storedPlayerCost(db(), 7, 2), money(2.00 + 0.3333));

    // T: the whole table to a new sale, which brings Ann's colas in before the table time.
    f.main().showTableStatus(7);
    f.type(QStringLiteral("T"));
    ASSERT_TRUE(sale.attach());
    EXPECT_TRUE(sale.screen()->tableTimeIncluded());
    EXPECT_EQ(sale.bag(), (QStringList{QStringLiteral("Cola x 2 = $4.00"),
                                       QStringLiteral("Table 7 Table Time = $6.33")}));
    sale.sell({{"BR", "1"}});
    EXPECT_EQ(sale.text("txtSubTotal"), QStringLiteral("$13.83"));
    sale.toPayment();
    sale.pay(QStringLiteral("Check"), QStringLiteral("5"));
    EXPECT_EQ(sale.text("txtNewTotal"), QStringLiteral("$8.83"));
    sale.pay(QStringLiteral("Cash"), QStringLiteral("20"));
    EXPECT_EQ(sale.text("txtChange"), QStringLiteral("$11.17"));
    ASSERT_TRUE(sale.isShown("lblCorrect"));
    sale.key(Qt::Key_Y);
    ASSERT_TRUE(sale.closed());

    // Posted: the sale with its three lines, the till, the stock; table 7 free again.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), 3);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblOpenOrders")), 0);
    // 13.8333 is settled as the 13.83 shown: the cash drawer holds whole cents.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(8.83));
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), money(5));
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 8);
    EXPECT_EQ(stockOf(db(), QStringLiteral("BR")), 4);
    table = storedTable(db(), 7);
    EXPECT_EQ(table.playersActive, 0);
    EXPECT_EQ(table.playersInactive, 0);
    EXPECT_FALSE(table.alarmSet);
    EXPECT_TRUE(floor.redPlayer(7)->isHidden());
    EXPECT_EQ(floor.buttonColor(7), QColor(0, 192, 0));
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 7   Idle")));
    backToMain();

    // The till is signed out (the workstation goes on with till 2) and counted down:
    // $8.83 in the drawer and the $5.00 check.
    f.find<QAction>(QStringLiteral("mnuTillManagement"))->trigger();
    auto* tills = f.main().findChild<frmTillManagement*>();
    ASSERT_NE(tills, nullptr);
    ASSERT_TRUE(tills->isVisible());
    f.t.screens.activate(tills);
    EXPECT_EQ(label(tills, "lblCurrentTill"), QStringLiteral("1"));
    EXPECT_EQ(label(tills, "lblCurrentSales"), QStringLiteral("$13.83"));
    f.t.dialogs.clear();
    f.t.dialogs.answerInput(QStringLiteral("2"));
    tills->findChild<QPushButton*>(QStringLiteral("cmdSignOut"))->click();
    EXPECT_EQ(f.t.globals.assignedTill, QStringLiteral("2"));
    tills->findChild<QPushButton*>(QStringLiteral("cmdCountDown"))->click();
    frmTillCountDown& count = tills->countDown();
    ASSERT_TRUE(count.isVisible());
    activate(&count);
    typeInto(QApplication::focusWidget(), QStringLiteral("1"));
    ASSERT_EQ(count.phase(), frmTillCountDown::Phase::Counting);
    //                    $100 $50 $20 $10 $5 $2 $1 c$1 .50 .25 .10 .05 .01
    const int quantities[] = {0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 3};
    for (int q : quantities) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<MaskedField*>(box), nullptr);
        typeInto(box, QString::number(q));
    }
    typeInto(QApplication::focusWidget(), QStringLiteral("5"));
    typeInto(QApplication::focusWidget(), QString());
    ASSERT_EQ(count.phase(), frmTillCountDown::Phase::Confirming);
    EXPECT_EQ(label(&count, "lblCashCounted"), QStringLiteral("$8.83"));
    EXPECT_EQ(label(&count, "lblVariance"), QStringLiteral("$0.00"));
    QTest::keyClick(&count, Qt::Key_Y);
    EXPECT_FALSE(count.isVisible());

    // The printed report.
    ASSERT_EQ(f.t.printer.count(), 1);
    const QStringList page = f.t.printer.lastTexts();
    ASSERT_GE(page.size(), 36);
    EXPECT_EQ(page[0], f.t.globals.businessHeader);
    EXPECT_EQ(page[2], QStringLiteral("Till Number = 1\n"));
    EXPECT_EQ(page[3], QStringLiteral("Z Number = 1\n"));
    EXPECT_EQ(page[5], QStringLiteral("$100's x 0= $0.00"));
    EXPECT_EQ(page[9], QStringLiteral("$5's x 1= $5.00"));
    EXPECT_EQ(page[10], QStringLiteral("$2's x 1= $2.00"));
    EXPECT_EQ(page[13], QStringLiteral("Half Dollars x 1= $0.50"));
    EXPECT_EQ(page[17], QStringLiteral("Pennies x 3= $0.03\n\n"));
    const QStringList totals = page.mid(18);
    EXPECT_EQ(totals.count(QStringLiteral("Total Cash = $8.83\n")), 2);
    EXPECT_EQ(totals.count(QStringLiteral("Total Checks = $5.00")), 2);
    EXPECT_EQ(totals.count(QStringLiteral("Till Total = $13.83")), 2);
    EXPECT_EQ(totals.count(QStringLiteral("Total Sales = $13.83")), 2);
    EXPECT_TRUE(totals.contains(QStringLiteral("Variance = $0.00\n")));
    EXPECT_EQ(page.constLast(),
              QStringLiteral("Date Closed = ") + generalDateText(f.t.clock.now()));

    // The closed-till row and the till's totals back at zero.
    QSqlQuery closed = db().read(QStringLiteral(
        "SELECT tillNumber, fives, pennies, cashCounted, checkCounted, cashTotal, checkTotal, "
        "variance FROM tblClosedTill"));
    ASSERT_TRUE(closed.next());
    EXPECT_EQ(closed.value(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(closed.value(1).toInt(), 1);
    EXPECT_EQ(closed.value(2).toInt(), 3);
    EXPECT_EQ(closed.value(3).toLongLong(), money(8.83).units());
    EXPECT_EQ(closed.value(4).toLongLong(), money(5).units());
    EXPECT_EQ(closed.value(5).toLongLong(), money(8.83).units());
    EXPECT_EQ(closed.value(6).toLongLong(), money(5).units());
    EXPECT_EQ(closed.value(7).toLongLong(), 0); // an exact count is no variance at all
    EXPECT_FALSE(closed.next());
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(tillCredit(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(storedTable(db(), 7).playersActive, 0);
}
