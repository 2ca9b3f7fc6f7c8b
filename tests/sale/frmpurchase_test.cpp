/*
 * Checks the sale screen by pressing keys and clicking as an operator would, then comparing what
 * it shows with the rows, till amounts, boxes and announcements a sale leaves behind. The
 * SaleScreen fixture stores a till and items, open() brings the screen up, and sell(), toPayment()
 * and pay() walk it from item entry to the question, where Y posts. Sold lines wait in
 * tblOpenOrders under the purchase number until posting turns them into a transaction with line
 * items. Tax rate and hand-off live in the shared globals and are set before the screen opens;
 * answers to boxes are queued before the key that raises them. TableTimeSale adds a table with
 * players and open orders, and the SaleHandOff tests start from the main screen instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "core/workstationtill.h"
#include "core/handoff.h"
#include "app/frmtimekeeping.h"
#include "sale/items.h"
#include "sale/pendinglines.h"
#include "tabletime/accrual.h"
#include "floor/signout.h"
#include "sale/discounts.h"
#include "sale/frmpurchase.h"
#include "staff/authorization.h"
#include "data/audit.h"
#include "tests/support/loginfixture.h"
#include "sale/salescreen.h"
#include "till/tillclosing.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"
#include "ui/qtdialogs.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/qtprinters.h"
#include "tests/support/saledriver.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"

namespace {

// A workstation with till 1 assigned, tax 0 unless a test sets it, and three items on file.
class SaleScreen : public ::testing::Test, public SaleDriver
{
protected:
    SaleScreen()
    {
        // The till row and the assigned till must name the same number, or the screen refuses to
        // open. Cola has 10 in stock and Beer 1, while Chips is given no stock and so sells any
        // quantity without a question. The blanks in " 42 " and "Chips " are deliberate: later
        // tests check where they are kept and where they are dropped.
        fixtureTill(db(), QStringLiteral("1"));
        t.globals.assignedTill = QStringLiteral("1");
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
        fixtureItem(db(), QStringLiteral(" 42 "), QStringLiteral("Chips "), money(1.25));
        fixtureItem(db(), QStringLiteral("BR"), QStringLiteral("Beer"), money(3.50), 1);
    }
    ~SaleScreen() override
    {
        // A destructor's body runs before the members are destroyed, so the screen goes while the
        // services and database in t still exist. Screens that only scheduled their own deletion
        // are then flushed, since no event loop is running here to do it before the next test.
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Database& db() { return t.database.db(); }

    // Opens the screen as the main screen would and makes it the active window.
    void open()
    {
        // The ASSERT macros need a void function, and a failing one leaves only this helper, not
        // the test that called it. Globals and fixtures a test depends on have to be in place
        // before this call.
        openSaleScreen(t.services, nullptr);
        ASSERT_TRUE(attach());
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen(), 2000));
        // Tells the screen registry which screen is in front. Tests about moving away later
        // activate another screen there, which only means leaving the sale if the sale was the
        // active one.
        t.screens.activate(screen());
    }

    // A sale of table time handed over by the main screen.
    void openWithTableTime(qint16 table, qint16 player, Currency cost)
    {
        // Must come before open(), because the screen takes the hand-off while it opens and clears
        // it from the globals. Player 0 stands for the whole table.
        setHandOff(t.globals, {table, player, cost, Currency(), QString(), QDateTime(), {}, {}});
        open();
    }

    // Counts the rows of every purchase, not just this screen's, so orders that players left open
    // earlier are included in the number.
    int pendingRows() { return rowCount(db(), QStringLiteral("tblOpenOrders")); }

    TestServices t;
};

TEST_F(SaleScreen, StartsWithEveryControlAndAPlainSale)
{
    // No hand-off is set, so this is the state of a sale without table time: browsing the item
    // list, with code box and bag disabled.
    open();
    // The remaining tests find the controls by these object names, so renaming a control in the
    // screen means changing them here as well.
    for (const char* name :
         {"lstBag", "lstItems", "txtDescription", "lblIndex", "txtCode", "txtQuantity",
          "lblPricePer", "lblQuantityTotal", "txtSubTotal", "txtTax", "txtTotal", "cboDiscount",
          "txtDiscount", "cboPaymentType", "txtAmountPaid", "txtNewTotal", "txtChange",
          "lblPurchaseID", "cmdLookup", "fraKeyCommands", "fraGeneral", "lblCorrect",
          "picOpenOrder", "txtTableNo", "txtPlayerNo", "lblOpenCorrect"})
        control(name);
    // A timer and an action are not widgets, so they are looked up by type and name rather than
    // through the helper used for the controls.
    EXPECT_NE(screen()->findChild<QTimer*>(QStringLiteral("Timer1")), nullptr);
    auto* quit = screen()->findChild<QAction*>(QStringLiteral("mnuQuit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(quit->text(), QStringLiteral("&Quit"));
    auto* file = screen()->findChild<QMenu*>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_TRUE(file->actions().contains(quit));
    EXPECT_EQ(screen()->windowTitle(), QStringLiteral("Purchase"));
    EXPECT_EQ(control<QPushButton>("cmdLookup")->text(), QStringLiteral("&Look Up Member"));
    EXPECT_EQ(control<QGroupBox>("fraKeyCommands")->title(), QStringLiteral("Keyboard Commands"));
    EXPECT_EQ(control<QLabel>("lblCorrect")->text(),
              QStringLiteral("Is the information entered correct? (Y/N)"));
    // The labels come back in the order they were put into the frame, so the expected list fixes
    // their order as well as their wording, including the second Ctrl+Q label with its leading
    // blank.
    QStringList keyLabels;
    for (const QLabel* l : control("fraGeneral")->findChildren<QLabel*>())
        keyLabels << l->text();
    EXPECT_EQ(keyLabels, QStringList({"Enter=Sell Item", "Enter on an empty Product Code = Payment",
                                      "C = Charge To Player", "T = Top Up Account",
                                      "G = Sell Gift Card", "H = Package of Hours",
                                      "Ctrl+Q = Quit", "R = Remove Item",
                                      " Ctrl^Q= Quit"}));

    EXPECT_EQ(text("lblPurchaseID"),
              QStringLiteral("Purchase ID = ") + QString::number(screen()->purchaseID()));
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$0.00"));
    EXPECT_EQ(text("lblPricePer"), QStringLiteral("$0.00"));
    EXPECT_EQ(control<QComboBox>("cboPaymentType")->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(control<QComboBox>("cboDiscount")->currentText(), QStringLiteral("No Discount"));
    auto* items = control<QListWidget>("lstItems");
    // The items were stored as Cola, Chips, Beer, and by code " 42 " would come first; Beer on top
    // shows that the list is ordered by description. Description and code are joined untrimmed, so
    // "Chips " and " 42 " give "Chips  ( 42 )".
    ASSERT_EQ(items->count(), 3);
    EXPECT_EQ(items->item(0)->text(), QStringLiteral("Beer (BR)"));
    EXPECT_EQ(items->item(1)->text(), QStringLiteral("Chips  ( 42 )"));
    EXPECT_TRUE(bag().isEmpty());
    EXPECT_FALSE(control("txtCode")->isEnabled());
    EXPECT_FALSE(control("lstBag")->isEnabled());
    EXPECT_FALSE(control("lblCorrect")->isVisible());
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("lstItems"));
}

TEST_F(SaleScreen, NoTillOnFileRefusesTheSaleAndStillTakesTheHandOff)
{
    // Till 5 has no row on file, while a hand-off for table 3 is already waiting when the screen
    // is asked for.
    fixturePoolTable(db(), 3);
    t.globals.assignedTill = QStringLiteral("5");
    setHandOff(t.globals, {3, 1, money(4), Currency(), QString(), QDateTime(), {}, {}});
    openSaleScreen(t.services, nullptr);
    // A refused screen may only be scheduled for deletion, so the deferred deletes are run before
    // the top-level widgets are searched for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmPurchase*>(w), nullptr);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("A till must be set up for 5 before any\n"
                             "transactions can be processed."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    // The hand-off is used up even though the sale was refused; left in place, it would be picked
    // up by the next sale that opens.
    EXPECT_FALSE(t.globals.saleHandOff);
    EXPECT_EQ(pendingRows(), 0); // nothing of the refused sale is left behind
}

TEST_F(SaleScreen, ItemEntryByCodeAndQuantity)
{
    open();
    // The first Enter leaves browsing and starts item entry, which puts the focus in the code box.
    key(Qt::Key_Return);
    EXPECT_TRUE(screen()->entryMode());
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));
    // The look-up ignores blanks around the typed code and its letter case: "  ck " finds CK. Down
    // looks the code up just as Enter does.
    type(QStringLiteral("  ck "));
    key(Qt::Key_Down);
    EXPECT_EQ(text("txtDescription"), QStringLiteral("Cola"));
    EXPECT_EQ(text("lblPricePer"), QStringLiteral("$2.00"));
    EXPECT_EQ(text("txtQuantity"), QStringLiteral("1"));
    // The proposed quantity of 1 is selected, so typing 3 replaces it. Without the selection the 3
    // would join the 1 and the line would not be Cola x 3.
    EXPECT_EQ(control<QLineEdit>("txtQuantity")->selectedText(), QStringLiteral("1"));
    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 3")});
    EXPECT_EQ(text("lblQuantityTotal"), QStringLiteral("$6.00"));
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$6.00"));
    // Adding the line resets the entry: the code is empty, the quantity is disabled and the focus
    // is back for the next code.
    EXPECT_EQ(text("txtCode"), QString());
    EXPECT_FALSE(control("txtQuantity")->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));

    // A code stored with blanks around it; the description keeps its own blanks off the line.
    sell({{"42", "2"}});
    EXPECT_EQ(bag(), (QStringList{QStringLiteral("Cola x 3"), QStringLiteral("Chips x 2")}));
    const QList<PendingLine> rows = pendingLines(db(), screen()->purchaseID());
    ASSERT_EQ(rows.size(), 2);
    // The row keeps the code as the item file has it, blanks included, although 42 was typed; 2 at
    // 1.25 gives the line price of 2.50.
    EXPECT_EQ(rows[1].itemID, QStringLiteral(" 42 "));
    EXPECT_EQ(rows[1].quantity, 2.0);
    EXPECT_EQ(rows[1].linePrice, money(2.50));
    EXPECT_FALSE(rows[1].isTable);
    // Table 0 marks a line that belongs to no table, as in a plain sale.
    EXPECT_EQ(rows[1].table, 0);
    // 6.00 for the three Colas and 2.50 for the two Chips.
    EXPECT_EQ(screen()->subTotal(), money(8.50));
}

TEST_F(SaleScreen, UnknownCodeShowsItemNotFoundForOneSecond)
{
    // The message stands in the description field and is taken away by the screen's timer; the
    // focus goes back to the code, so the operator can correct it at once.
    open();
    key(Qt::Key_Return);
    type(QStringLiteral("ZZ"));
    key(Qt::Key_Return);
    EXPECT_EQ(text("txtDescription"), QStringLiteral("Item Not Found"));
    EXPECT_TRUE(control("txtQuantity")->isEnabled());
    EXPECT_EQ(text("txtQuantity"), QStringLiteral("1"));
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));
    auto* timer = screen()->findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    // Waits up to two seconds for a timer set to one, and continues as soon as the text is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("txtDescription").isEmpty(); }, 2000));
    EXPECT_FALSE(timer->isActive());

    // Enter in the code box looks the (corrected) code up again; nothing was added.
    control<QLineEdit>("txtCode")->selectAll();
    // The wrong code was selected just before, so typing replaces ZZ instead of adding to it.
    type(QStringLiteral("BR"));
    key(Qt::Key_Return);
    EXPECT_EQ(text("txtDescription"), QStringLiteral("Beer"));
    EXPECT_EQ(focused(), QStringLiteral("txtQuantity"));
    EXPECT_EQ(pendingRows(), 0);
}

TEST_F(SaleScreen, LeavingTheCodeBoxWithTheMouseLooksTheCodeUp)
{
    open();
    // Selling a line first leaves the screen in item entry with the focus in an empty code box,
    // which is where the next code is typed.
    sell({{"CK", "1"}});
    type(QStringLiteral("BR"));
    // The sold line disabled the quantity field, and a disabled field cannot take the focus. It is
    // enabled by hand so that the click moves the focus out of the code box.
    auto* quantity = control<QLineEdit>("txtQuantity");
    quantity->setEnabled(true); // as after an earlier look-up
    QTest::mouseClick(quantity, Qt::LeftButton);
    // Polled rather than checked at once, because the look-up need not be finished when the click
    // returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("txtDescription") == "Beer"; }, 1000));
    EXPECT_EQ(text("lblPricePer"), QStringLiteral("$3.50"));
}

TEST_F(SaleScreen, AClickInTheCodeBoxStartsItemEntryAsEnterDoes)
{
    open();
    auto* code = control<QLineEdit>("txtCode");
    // The code box is disabled while the operator browses, and a disabled widget does not handle a
    // mouse press itself, so the screen has to act on the click and enable the box.
    QTest::mouseClick(code, Qt::LeftButton);
    EXPECT_TRUE(screen()->entryMode());
    EXPECT_TRUE(code->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));
    // The newcomer's way on: a code, its quantity, then Enter on the empty code to pay.
    type(QStringLiteral("CK"));
    // The first Enter looks CK up and moves to the quantity with its proposed 1; the second
    // accepts that 1 and adds the line.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 1")});
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("cboDiscount"));

    // Where Enter would not start item entry, neither does a click.
    key(Qt::Key_Escape);
    // Esc first returns to browsing, because during item entry R would be a letter of the code.
    // Removing lines is then one of the two states in which a click must not start entry; the
    // open-order panel is the other.
    key(Qt::Key_R);
    ASSERT_TRUE(control("lstBag")->isEnabled());
    QTest::mouseClick(code, Qt::LeftButton);
    EXPECT_FALSE(screen()->entryMode());
    EXPECT_FALSE(code->isEnabled());
    key(Qt::Key_Escape);
    key(Qt::Key_C);
    ASSERT_TRUE(control("picOpenOrder")->isVisible());
    QTest::mouseClick(code, Qt::LeftButton);
    EXPECT_FALSE(screen()->entryMode());
    EXPECT_FALSE(code->isEnabled());
}

TEST_F(SaleScreen, RemovingEndsWhenTheBagLosesTheFocus)
{
    // Leaving the bag with the mouse must end removing just as Esc does, or the screen would stay
    // in a state whose keys the operator no longer expects.
    open();
    sell({{"CK", "1"}});
    key(Qt::Key_Escape);
    key(Qt::Key_R);
    ASSERT_TRUE(control("lstBag")->isEnabled());
    // A list widget receives its mouse events through its viewport, so the click is sent there.
    QTest::mouseClick(control<QListWidget>("lstItems")->viewport(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !control("lstBag")->isEnabled(); }, 1000));
    key(Qt::Key_Return); // browsing again: Enter starts item entry
    EXPECT_TRUE(screen()->entryMode());
}

TEST_F(SaleScreen, QuantityRules)
{
    open();
    key(Qt::Key_Return);
    type(QStringLiteral("CK"));
    key(Qt::Key_Return);
    // The 2 is accepted, then the x empties the field, so no half-typed number such as 2 is left
    // to be sold by the next Enter.
    type(QStringLiteral("2x"));
    EXPECT_EQ(text("txtQuantity"), QString()); // a non-digit clears the whole text
    key(Qt::Key_Return);                         // empty: nothing
    key(Qt::Key_Down);
    // With the quantity empty even Esc keeps the focus here: a code that has been looked up needs
    // a quantity before the screen moves on.
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), QStringLiteral("txtQuantity"));
    EXPECT_TRUE(bag().isEmpty());
    // Zero is a quantity the screen accepts: the line is added and stored with a price of 0.
    type(QStringLiteral("0"));
    key(Qt::Key_Return);
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 0")});
    ASSERT_EQ(pendingLines(db(), screen()->purchaseID()).size(), 1);
    EXPECT_EQ(pendingLines(db(), screen()->purchaseID())[0].linePrice, Currency());
}

TEST_F(SaleScreen, EmptyCodeWithEmptyBagStaysInTheCodeBox)
{
    open();
    // The first Enter starts item entry; the second falls on an empty code, which would mean
    // payment, but with an empty bag there is nothing to pay for.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtCode"));
    EXPECT_FALSE(control("txtQuantity")->isEnabled());
    EXPECT_FALSE(control("cboDiscount")->isEnabled());
}

TEST_F(SaleScreen, LetterCommandsAreCodeCharactersDuringEntry)
{
    // The code RC is made of two command letters, R for removing and C for charging to a player,
    // so typing it shows whether the commands are off during entry.
    fixtureItem(db(), QStringLiteral("RC"), QStringLiteral("Root beer"), money(1));
    open();
    key(Qt::Key_R); // empty bag: nothing
    EXPECT_FALSE(control("lstBag")->isEnabled());
    key(Qt::Key_3, Qt::KeypadModifier); // keypad 3 starts item entry as Enter does
    EXPECT_TRUE(screen()->entryMode());
    EXPECT_EQ(text("txtCode"), QString());
    type(QStringLiteral("RC"));
    EXPECT_EQ(text("txtCode"), QStringLiteral("RC"));
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
    // C as a command on an empty bag brings up a message, so a count of 0 shows that the typed C
    // went into the code and did nothing else.
    EXPECT_EQ(t.dialogs.count(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(text("txtDescription"), QStringLiteral("Root beer"));
}

TEST_F(SaleScreen, RemovingLinesKeepsBagAndRowsInStep)
{
    open();
    // Queued before the sale because Beer has 1 in stock and 2 are sold. Without an answer
    // waiting, the question counts as No and the line would be missing.
    t.dialogs.answerMessage(DialogButton::Yes); // two beers of the one in stock
    sell({{"CK", "1"}, {"BR", "2"}, {"42", "3"}});
    key(Qt::Key_Escape);
    EXPECT_FALSE(screen()->entryMode());
    key(Qt::Key_R);
    auto* list = control<QListWidget>("lstBag");
    ASSERT_TRUE(list->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("lstBag"));
    key(Qt::Key_D); // nothing selected yet
    EXPECT_EQ(list->count(), 3);
    // Row numbers count from 0, so this is the Beer line; the index label then shows the removed
    // row as " 1", with its leading blank.
    list->setCurrentRow(1);
    key(Qt::Key_D);
    EXPECT_EQ(text("lblIndex"), QStringLiteral(" 1"));
    EXPECT_EQ(bag(), (QStringList{QStringLiteral("Cola x 1"), QStringLiteral("Chips x 3")}));
    // What is left is 2.00 for the Cola and 3 at 1.25 for the Chips, together 5.75.
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$5.75"));
    // After the Beer went, Chips moved up from row 2 to row 1, so the same number now selects
    // another line.
    list->setCurrentRow(1);
    key(Qt::Key_Delete);
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 1")});
    const QList<PendingLine> rows = pendingLines(db(), screen()->purchaseID());
    // The stored rows are checked besides the bag: posting adds up the rows, so a line removed
    // only from the list would still be charged.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].itemID, QStringLiteral("CK"));
    // The bag stays enabled after a removal, so several lines can be taken out one after the other
    // until Esc ends it.
    EXPECT_TRUE(list->isEnabled());
    list->setCurrentRow(0);
    key(Qt::Key_D);
    EXPECT_TRUE(bag().isEmpty());
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$0.00"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(list->isEnabled());
}

TEST_F(SaleScreen, PaymentOfTheTotalInWholeCentsAcrossMethodsThenPostingOnY)
{
    // Set before the screen opens; the rate is a percentage, so 7.25 adds 0.0725 of the sub-total.
    t.globals.currentTaxRate = 7.25;
    open();
    sell({{"CK", "3"}, {"42", "1"}}); // 6.00 + 1.25 = 7.25
    toPayment();
    EXPECT_EQ(text("txtTax"), QStringLiteral("$0.53")); // 0.525625
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$7.78"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$7.78"));
    EXPECT_EQ(screen()->payment().saleTotal(), money(7.78)); // 7.775625 settled in cents
    EXPECT_FALSE(control("txtCode")->isEnabled());

    pay("check", "5");
    // 7.78 less the check of 5.00 leaves 2.78. The focus returns to the method for the next
    // tender, and the question waits until nothing is due.
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$2.78"));
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    EXPECT_EQ(text("txtAmountPaid"), QStringLiteral("5"));
    EXPECT_FALSE(control("lblCorrect")->isVisible());
    // The method is recognised whatever its letter case and the blanks around it. Only 2.78 was
    // still due, so 10 in cash gives 7.22 back.
    pay(" CASH ", "10");
    EXPECT_EQ(text("txtChange"), QStringLiteral("$7.22"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$0.00"));
    EXPECT_TRUE(control("lblCorrect")->isVisible());
    EXPECT_FALSE(control("fraGeneral")->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("cmdLookup"));
    // Once the question is up every input is disabled, so a stray key cannot change a sale that is
    // waiting for Y or N.
    for (const char* name : {"lstItems", "txtCode", "txtQuantity", "cboDiscount",
                             "txtDiscount", "cboPaymentType", "txtAmountPaid"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;

    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    QSqlQuery q = db().read(QStringLiteral("SELECT totalCost, amountPaidCash, amountPaidCheck, "
                                           "\"Change\", empid FROM tblTransaction"));
    ASSERT_TRUE(q.next());
    // Amounts are stored in ten-thousandths: 77800 is $7.78 and one cent is 100. Cash is stored as
    // handed over, 10.00, with the change of 7.22 beside it.
    EXPECT_EQ(q.value(0).toLongLong(), 77800);
    EXPECT_EQ(q.value(1).toLongLong(), 100000);
    EXPECT_EQ(q.value(2).toLongLong(), 50000);
    EXPECT_EQ(q.value(3).toLongLong(), 72200);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("1"));
    // The till keeps what stays in the drawer: 10.00 taken less 7.22 given back.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(2.78));
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), money(5));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), 2);
    // Posting moves the lines on: two line items are stored and no pending row is left. The stock
    // of Cola falls from 10 by the 3 sold.
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 7);
    // A sale without table time changes no table of the floor; the summary is priced again.
    EXPECT_EQ(t.announced, QStringList{QStringLiteral("pricingChanged after sale")});
    EXPECT_EQ(t.main.calls, QStringList{QStringLiteral("openDrawer")});
}

// Sales at awkward tax rates and sub-cent prices, each paid through the screen: the total
// shown is the amount due, so a check or a card for exactly that text is taken, and the
// till grows by whole cents. Counting the day's drawer, checks and slips exactly then gives
// no variance.
TEST_F(SaleScreen, TheShownTotalIsWhatIsDueAndADayOfSalesCountsDownExactly)
{
    // The prices are chosen to be awkward: 1.005 is not a whole cent by itself, and 10.05 and 3.35
    // give fractions of a cent once tax is added.
    fixtureItem(db(), QStringLiteral("T1"), QStringLiteral("Table snack"), money(10.05));
    fixtureItem(db(), QStringLiteral("HC"), QStringLiteral("Chalk"), money(1.005));
    fixtureItem(db(), QStringLiteral("SD"), QStringLiteral("Soda"), money(3.35));
    struct Tender
    {
        const char* method;
        const char* amount;
    };
    // Each total is rounded once, from the exact sum. Three sodas at 3.35 are 10.05; at 8.875
    // percent that is 10.9419, shown as $10.94. One chalk at 1.005 without tax becomes $1.01. One
    // T1 and one HC are 11.055; taxed at 8.875 percent they come to 12.0361, shown as $12.04,
    // which 5 by check and 7.04 by credit pay exactly.
    const struct
    {
        const char* name;
        double ratePercent;
        std::vector<std::pair<const char*, const char*>> lines;
        const char* total; // as the Total field shows it
        std::vector<Tender> tenders;
    } sales[] = {
        {"CreditForTheShownTotal", 7.25, {{"T1", "1"}}, "$10.78", {{"Credit", "10.78"}}},
        {"CheckForTheShownTotal", 8.875, {{"SD", "3"}}, "$10.94", {{"Check", "10.94"}}},
        {"SubCentPriceByCheck", 0, {{"HC", "1"}}, "$1.01", {{"Check", "1.01"}}},
        {"SubCentPricesTaxedInCash", 7.25, {{"HC", "4"}}, "$4.31", {{"Cash", "5"}}},
        {"CheckThenCreditMixed", 8.875, {{"T1", "1"}, {"HC", "1"}}, "$12.04",
         {{"Check", "5"}, {"Credit", "7.04"}}},
        {"CashThenCheckForTheRest", 7.25, {{"SD", "2"}, {"HC", "3"}}, "$10.42",
         {{"Cash", "4"}, {"Check", "6.42"}}},
        // Four sales of 10.05 at 7.25 % in cash, the change shown handed back each time.
        {"CashWithChange1", 7.25, {{"T1", "1"}}, "$10.78", {{"Cash", "20"}}},
        {"CashWithChange2", 7.25, {{"T1", "1"}}, "$10.78", {{"Cash", "11"}}},
        {"CashWithChange3", 7.25, {{"T1", "1"}}, "$10.78", {{"Cash", "10.80"}}},
        {"CashWithChange4", 7.25, {{"T1", "1"}}, "$10.78", {{"Cash", "50"}}},
    };

    // By the end the drawer should hold 51.43: 4.31 kept from the 5 handed over, 4.00 from the
    // mixed sale and four times 10.78. The checks come to 23.37 and the slips to 17.82.
    Currency drawer, checks, slips; // what the operator holds at the end, counted by hand
    for (const auto& sale : sales) {
        // The rate has to be set before each open(). The till is not reset between sales, because
        // the amounts of the whole day are compared at the end.
        t.globals.currentTaxRate = sale.ratePercent;
        t.dialogs.clear();
        open();
        for (const auto& [code, quantity] : sale.lines)
            sell({{code, quantity}});
        toPayment();
        EXPECT_EQ(text("txtTotal"), QString::fromLatin1(sale.total)) << sale.name;
        for (const Tender& tender : sale.tenders) {
            pay(tender.method, tender.amount);
            // The star takes the value without testing that the text could be read, so every
            // amount in the table must be a valid one.
            const Currency amount = *readTypedAmount(QString::fromLatin1(tender.amount));
            const QString method = QString::fromLatin1(tender.method);
            if (method == QLatin1String("Cash"))
                drawer += amount;
            else if (method == QLatin1String("Check"))
                checks += amount;
            else
                slips += amount;
        }
        // A refused tender would have brought up a box, so no message means each amount was taken
        // as typed.
        EXPECT_TRUE(t.dialogs.messageTexts().isEmpty()) << sale.name;
        ASSERT_TRUE(control("lblCorrect")->isVisible()) << sale.name;
        // The change is read back from the field rather than calculated, so the hand count follows
        // what the operator saw. For 20 paid on 10.78 it takes 9.22 out again.
        drawer -= *readTypedAmount(text("txtChange")); // handed back as shown
        key(Qt::Key_Y);
        ASSERT_TRUE(closed()) << sale.name;
        // A cent is 100 units, so a remainder shows a fraction of a cent left in the till.
        // Checking after each sale names the one that caused it.
        for (const Currency amount : {tillCash(db(), QStringLiteral("1")),
                                      tillCheck(db(), QStringLiteral("1")),
                                      tillCredit(db(), QStringLiteral("1"))})
            EXPECT_EQ(amount.units() % 100, 0) << sale.name;
    }
    QSqlQuery totals = db().read(QStringLiteral("SELECT totalCost FROM tblTransaction"));
    while (totals.next())
        EXPECT_EQ(totals.value(0).toLongLong() % 100, 0);

    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), drawer);
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), checks);
    EXPECT_EQ(tillCredit(db(), QStringLiteral("1")), slips);
    // The hand-counted sums are entered as the count of the till. Closing compares them with what
    // the till expects, so a single stray unit would show up as a variance.
    TillCount count;
    count.tillNumber = QStringLiteral("1");
    count.counted[PaymentMethod::Cash] = drawer;
    count.counted[PaymentMethod::Check] = checks;
    count.counted[PaymentMethod::Credit] = slips;
    closeTill(db(), t.clock, count);
    QSqlQuery variance = db().read(QStringLiteral("SELECT variance FROM tblClosedTill"));
    ASSERT_TRUE(variance.next());
    EXPECT_EQ(variance.value(0).toLongLong(), 0);
}

// The posting sums the purchase's rows itself: when they no longer make the total the
// payment was taken for, the sale is refused, nothing is stored, and the screen shows the
// sub-total the rows make, ready to take the payment again.
TEST_F(SaleScreen, RowsChangedUnderThePaymentAreRefusedAndTheSubTotalIsReadAgain)
{
    open();
    sell({{"CK", "2"}, {"42", "1"}}); // 4.00 + 1.25
    toPayment();
    pay("Cash", "5.25");
    ASSERT_TRUE(control("lblCorrect")->isVisible());
    // 10000 units are $1.00, so the two Colas now cost 1.00 instead of 4.00 and the rows add up to
    // 2.25, while the payment was taken for 5.25.
    db().write(QStringLiteral("UPDATE tblOpenOrders SET linePrice = 10000 WHERE itemID = 'CK'"));
    // Taken after the change above, so the comparison covers just what the refused posting might
    // have written.
    const QString before = dumpAllTables(db());
    key(Qt::Key_Y);
    EXPECT_FALSE(closed());
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Transaction Error"));
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
        QStringLiteral("The lines of this sale on file come to $2.25, not the $5.25")));
    EXPECT_FALSE(control("lblCorrect")->isVisible());
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$2.25"));

    // The refusal put the screen back to browsing, so Enter starts item entry again before
    // toPayment() can use the empty code.
    key(Qt::Key_Return); // item entry again, then the empty code: payment from the rows
    toPayment();
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$2.25"));
    pay("Cash", "2.25");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(2.25));
}

TEST_F(SaleScreen, MethodOtherThanTheThreeIsRefusedWithTheFocusKept)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    auto* combo = control<QComboBox>("cboPaymentType");
    // The field holds the proposed Cash; selecting it lets the typed text replace it.
    combo->lineEdit()->selectAll();
    type(QStringLiteral("Visa"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    // The refused text stays selected, so the operator can type the right method straight over it.
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("Visa"));

    // Reaching the amount by other means still books nothing under an unknown method.
    control("txtAmountPaid")->setFocus();
    type(QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    // The sale was 2.00 and is still fully due, so the 2 typed under the unknown method was not
    // counted.
    EXPECT_EQ(screen()->payment().amountDue(), money(2));
    EXPECT_FALSE(control("lblCorrect")->isVisible());
}

TEST_F(SaleScreen, CheckOverTheAmountDueIsRefused)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    // One cent above the $2.00 due is enough. Cash may go over because it gives change; a check or
    // a card cannot.
    pay("Check", "2.01");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Checks and Credit Cards must be less than\n"
                             "or equal to the total. No change can be given."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Transaction Error"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Information);
    // The refused amount is cleared and the focus goes back to the method, so the next try may use
    // another one.
    EXPECT_EQ(text("txtAmountPaid"), QString());
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$2.00"));
    EXPECT_TRUE(screen()->isVisible()); // its own box does not close the screen
}

// The total is in whole cents, and so is every amount taken toward it: a fraction of a
// cent is refused before it reaches the drawer or the slips.
TEST_F(SaleScreen, AnAmountPaidBeyondWholeCentsIsRefused)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    // In units these are 10050, 10 and 20001, and none divides by 100. The last is also more than
    // the $2.00 due, yet the whole-cents message is the one shown, so that rule is tested first.
    for (const char* amount : {"1.005", "0.001", "2.0001"}) {
        SCOPED_TRACE(amount);
        t.dialogs.clear();
        pay("Check", amount);
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Transaction Error"));
        EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
            QStringLiteral("Amounts paid are taken in whole cents")));
        EXPECT_EQ(screen()->payment().amountDue(), money(2));
        EXPECT_EQ(screen()->payment().paid()[PaymentMethod::Check], Currency());
        // Unlike a check that is too large, an amount with a fraction of a cent keeps the focus in
        // the amount field, as the method itself was fine.
        EXPECT_EQ(focused(), QStringLiteral("txtAmountPaid"));
    }
    t.dialogs.clear();
    // 1.500 is 15000 units, a whole number of cents, so the digits typed do not matter, just the
    // value; 0.50 of the $2.00 stays due.
    pay("Check", "1.500"); // trailing zeros are whole cents
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_EQ(screen()->payment().amountDue(), money(0.50));
}

TEST_F(SaleScreen, AmountFieldTakesDigitsAndOnePoint)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    // Enter accepts the proposed Cash and moves to the amount.
    key(Qt::Key_Return);
    type(QStringLiteral("1.5"));
    EXPECT_EQ(text("txtAmountPaid"), QStringLiteral("1.5"));
    // A second point empties the whole field, as a letter does, instead of leaving 1.5 behind.
    type(QStringLiteral("."));
    EXPECT_EQ(text("txtAmountPaid"), QString());
    type(QStringLiteral("3a"));
    EXPECT_EQ(text("txtAmountPaid"), QString());
    key(Qt::Key_Return); // empty: nothing
    // The due amount shows that Enter on the empty field booked nothing. A lone point, in
    // contrast, is accepted as 0 and sends the focus back to the method.
    EXPECT_EQ(screen()->payment().amountDue(), money(2));
    type(QStringLiteral("."));
    key(Qt::Key_Return); // "." is a payment of 0
    EXPECT_EQ(screen()->payment().amountDue(), money(2));
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
}

TEST_F(SaleScreen, EscDropsAPartialPaymentAndKeepsTheBag)
{
    open();
    sell({{"CK", "5"}});
    toPayment();
    // 10.00 less the check of 4.00 leaves 6.00, so Esc is pressed in the middle of a payment that
    // has already begun.
    pay("Check", "4");
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$6.00"));
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), QStringLiteral("lstItems"));
    EXPECT_FALSE(screen()->entryMode());
    // The check is forgotten as well as its display; kept, it would be counted again when payment
    // starts over and the full $10.00 would not be due.
    EXPECT_EQ(screen()->payment().paid()[PaymentMethod::Check], Currency());
    EXPECT_EQ(text("txtNewTotal"), QString());
    EXPECT_EQ(control<QComboBox>("cboPaymentType")->currentText(), QStringLiteral("Cash"));
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 5")});
    key(Qt::Key_Return);
    toPayment();
    EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$10.00"));
}

TEST_F(SaleScreen, DiscountTypeOpensTheAmountWhichChangesNothing)
{
    open();
    sell({{"CK", "1"}});
    // Enter on the empty code stops at the discount type, where this test needs to be; toPayment()
    // would go on past it.
    key(Qt::Key_Return);
    auto* discount = control<QComboBox>("cboDiscount");
    discount->lineEdit()->selectAll();
    // In lower case this is not taken as the "No Discount" entry, so the amount field opens. It
    // matches no discount on file either, so the 50 typed there takes nothing off.
    type(QStringLiteral("no discount")); // letter case counts
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtDiscount"));
    type(QStringLiteral("50"));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$2.00"));

    // Esc resets the discount type and its amount with the rest of the payment.
    key(Qt::Key_Escape);
    EXPECT_EQ(discount->currentText(), QStringLiteral("No Discount"));
    EXPECT_FALSE(discount->isEnabled());
    EXPECT_TRUE(text("txtDiscount").isEmpty());
    EXPECT_TRUE(text("txtTotal").isEmpty());
    key(Qt::Key_Return);
    toPayment(); // "No Discount" goes straight on to the method
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$2.00"));
    pay("Cash", "2");
    EXPECT_EQ(text("txtChange"), QStringLiteral("$0.00"));
}

// The hall's discounts by keyboard: a percent of the items shows what it takes off and the
// total follows with the tax on what is left; a typed amount beyond the items is refused; a
// comp asks the login of Refunds and Corrections and a reason, and is posted with both.
TEST_F(SaleScreen, DiscountsFromTheListChangeTheTotalAndACompAsksLoginAndReason)
{
    // The discounts have to be on file before the screen opens, and the tax rate of 10 percent
    // makes it visible that tax is worked out after the discount.
    t.globals.currentTaxRate = 10.0;
    Discount happy;
    happy.name = QStringLiteral("Happy hour");
    // Percentages are held in hundredths, so 2500 is 25 percent. On items of 6.00 that takes off
    // 1.50.
    happy.percentHundredths = 2500;
    happy.scope = DiscountScope::Items;
    Discount manager;
    manager.name = QStringLiteral("Manager");
    // Without a percentage the amount is typed at the sale, and its upper limit is the value of
    // the items.
    manager.isPercent = false;
    manager.scope = DiscountScope::Items;
    Discount comp;
    comp.name = QStringLiteral("Comp");
    comp.comp = true;
    storeDiscounts(db(), AuditStamp{t.clock.now(), {}}, {happy, manager, comp});
    // The comp needs someone who holds this right; the login below is given as boss although the
    // employee is stored as BOSS.
    fixtureLoginEmployee(db(), QStringLiteral("BOSS"), QStringLiteral("rack"),
                         {Right::refundsAndCorrections});

    open();
    sell({{"CK", "3"}}); // 6.00
    key(Qt::Key_Return);
    auto* discount = control<QComboBox>("cboDiscount");
    // The three discounts on file come after the built-in "No Discount".
    EXPECT_EQ(discount->count(), 4);
    EXPECT_EQ(discount->itemText(0), QStringLiteral("No Discount"));
    EXPECT_EQ(discount->itemText(1), QStringLiteral("Happy hour"));
    discount->lineEdit()->selectAll();
    // A discount from the list is found whatever its letter case, unlike "No Discount", where case
    // counts.
    type(QStringLiteral("happy hour"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtDiscount"));
    EXPECT_EQ(text("txtDiscount"), QStringLiteral("$1.50"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    // 6.00 less 1.50 leaves 4.50; ten percent of that is 0.45, so the total is 4.95. Taxing the
    // full 6.00 would have given 0.60.
    EXPECT_EQ(text("txtTax"), QStringLiteral("$0.45"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$4.95"));

    // Back up to the type: a typed amount beyond the items is refused and changes nothing.
    control("cboDiscount")->setFocus();
    discount->lineEdit()->selectAll();
    type(QStringLiteral("Manager"));
    key(Qt::Key_Return);
    // One cent more than the 6.00 of the items. After the refusal the total still shows 4.95, the
    // result of the discount accepted before.
    type(QStringLiteral("6.01"));
    key(Qt::Key_Return);
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("more than the $6.00")))
        << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(focused(), QStringLiteral("txtDiscount"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$4.95"));

    // The comp: the login, then the reason; the whole sale is taken off.
    control("cboDiscount")->setFocus();
    discount->lineEdit()->selectAll();
    type(QStringLiteral("Comp"));
    key(Qt::Key_Return);
    EXPECT_EQ(text("txtDiscount"), QStringLiteral("$6.00"));
    // The reason is asked through the recorded dialogs and can be queued, but the login is a real
    // box. Its answerer has to exist before Enter is pressed, because the key does not return
    // until the box has been answered.
    t.dialogs.answerInput(QStringLiteral("Birthday of a league captain"));
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), QStringLiteral("rack")); });
    key(Qt::Key_Return);
    EXPECT_TRUE(login.answered());
    // The login box took the activation, and the focus checks and further keys need the sale to be
    // the active window again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen(), 2000));
    EXPECT_EQ(focused(), QStringLiteral("cboPaymentType"));
    EXPECT_EQ(text("txtTotal"), QStringLiteral("$0.00"));
    // Nothing is due, yet an amount still has to be entered to bring up the question, so 0 is
    // paid.
    pay("Cash", "0");
    key(Qt::Key_Y);

    QSqlQuery row = db().read(QStringLiteral("SELECT totalCost, discountName, discountAmount, "
                                             "discountReason, discountBy FROM tblTransaction"));
    ASSERT_TRUE(row.next());
    // The transaction keeps a total of 0 beside a discount of 6.00, so the value given away, the
    // reason and the person who allowed it stay on record.
    EXPECT_EQ(row.value(0).toLongLong(), 0);
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("Comp"));
    EXPECT_EQ(row.value(2).toLongLong(), money(6.00).units());
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("Birthday of a league captain"));
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("BOSS"));
}

TEST_F(SaleScreen, NoAtTheQuestionReturnsToBrowsingAndQuitDeletesTheRows)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "2");
    // N drops the payment but not the sale: the line is still in the bag and its row still on
    // file.
    key(Qt::Key_N);
    EXPECT_FALSE(control("lblCorrect")->isVisible());
    EXPECT_TRUE(control("fraGeneral")->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("lstItems"));
    EXPECT_EQ(bag().size(), 1);
    EXPECT_EQ(pendingRows(), 1);
    // Leaving the screen deletes the pending row, so nothing is left behind under a purchase
    // number no one will use again.
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(closed());
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 0);
    EXPECT_FALSE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

TEST_F(SaleScreen, OutOfStockBoxComesAfterTheSaleIsStored)
{
    open();
    t.dialogs.answerMessage(DialogButton::Yes); // sell 3 of the 1 in stock
    sell({{"BR", "3"}});
    toPayment();
    pay("Cash", "20");
    // Starts at -1, a count no table can have, so a box that is not shown cannot pass for one
    // shown before anything was stored.
    int transactionsWhenShown = -1;
    // The rows are counted at the moment a box appears. A count of 1 means the sale was stored
    // before the operator was kept waiting by the message.
    t.dialogs.setOnShow([&](const ShownBox&) {
        transactionsWhenShown = rowCount(db(), QStringLiteral("tblTransaction"));
    });
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("There are no more Beer in inventory. Go to inventory management\n"
                             "to add more to inventory."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Out of Stock"));
    EXPECT_EQ(transactionsWhenShown, 1);
    // 1 in stock less 3 sold: the stock may go below zero, since the operator agreed to sell more
    // than was there.
    EXPECT_EQ(stockOf(db(), QStringLiteral("BR")), -2);
    EXPECT_TRUE(closed());
}

TEST_F(SaleScreen, FailedPostingStoresNothingAndKeepsTheSaleToRetry)
{
    open();
    sell({{"CK", "2"}});
    toPayment();
    pay("Cash", "5");
    const QString before = dumpAllTables(db());
    // The third write fails, so two writes of the posting have gone through before it. The equal
    // dumps show that these were rolled back too.
    db().failNthWrite(3);
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_FALSE(closed());
    // The question and the payment stay, so Y alone tries again; no drawer was opened and no other
    // screen was told of a sale that does not exist.
    EXPECT_TRUE(control("lblCorrect")->isVisible());
    EXPECT_TRUE(t.main.calls.isEmpty());
    EXPECT_TRUE(t.announced.isEmpty());

    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
    // The 5 handed over less 1 in change, counted once although Y was pressed twice.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(4));
    EXPECT_TRUE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

// The connection lost during the posting's commit, the sale stored or not: the screen looks
// and either finishes the sale as posted or keeps it to post again, never storing it twice.
TEST_F(SaleScreen, APostingWhoseCommitWentUnansweredIsLookedUp)
{
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "not stored");
        // Both rounds use one database, so the first round's transaction and cash are removed; the
        // counts below expect to start at 0.
        db().write(QStringLiteral("DELETE FROM tblTransaction"));
        db().write(QStringLiteral("UPDATE tblTill SET currentCash = 0"));
        open();
        sell({{"CK", "2"}});
        toPayment();
        pay("Cash", "5");
        // The flag says whether the commit took effect before the connection went. The posting
        // code sees the same failure either way and has to look at the database to tell the cases
        // apart.
        db().loseConnectionAtCommit(stored);
        key(Qt::Key_Y);
        EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), stored ? 1 : 0);
        if (stored) {
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Sale Stored"));
            EXPECT_TRUE(closed());
        } else {
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
            EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(
                QStringLiteral("The sale could not be posted; nothing of it was stored.")));
            EXPECT_FALSE(closed());
            // Nothing was stored, so a second Y posts the sale. In the other round the sale was
            // found and the screen closed by itself.
            key(Qt::Key_Y);
            EXPECT_TRUE(closed());
        }
        EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
        EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(4));
        EXPECT_EQ(pendingRows(), 0);
        EXPECT_TRUE(t.main.calls.contains(QStringLiteral("openDrawer")));
        // The closed screen is removed and the recorded calls are cleared, so the second round
        // opens a new screen and its drawer check cannot be met by the first.
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.main.calls.clear();
    }
}

// The connection lost during the posting's commit, and the server not to be reached when the
// screen looks whether the sale was stored: the operator is told it is unknown, confirming
// again while the server is away posts nothing, and once it is back the sale is looked up
// and posted once.
TEST_F(SaleScreen, APostingLostAtItsCommitWhileTheServerIsAwayIsPostedOnceItIsBack)
{
    if (!testsRunOnServer())
        GTEST_SKIP() << "a connection lost at the commit needs the shared server";
    // The name is needed because the commands below run on connections of their own and have to
    // say which database they mean.
    QSqlQuery named = db().read(QStringLiteral("SELECT current_database()"));
    ASSERT_TRUE(named.next());
    const QString hall = named.value(0).toString();
    // Runs from the postgres database, since a closed database could not be connected to in order
    // to open it again. Disallowing connections stops new ones, while those already open keep
    // working.
    const auto letIn = [&](bool allowed) {
        ScratchServerDatabase::execOn(
            QStringLiteral("postgres"),
            QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                .arg(hall, allowed ? QStringLiteral("true") : QStringLiteral("false")));
    };
    // At the commit of a posting the server ends this desk's connection, before it stores.
    ScratchServerDatabase::execOn(
        hall, QStringLiteral("CREATE FUNCTION lose_at_commit() RETURNS trigger LANGUAGE plpgsql "
                             "AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
                             "PERFORM pg_sleep(5); RETURN NULL; END $$"));
    // A deferred constraint trigger runs at the commit, not at the insert, so the whole posting
    // has been sent by the time the function ends the connection.
    ScratchServerDatabase::execOn(
        hall, QStringLiteral("CREATE CONSTRAINT TRIGGER lose_at_commit AFTER INSERT ON "
                             "tblTransaction DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE "
                             "FUNCTION lose_at_commit()"));
    // Serves as a guard: a shared pointer calls its deleter even when it holds null, so the
    // database is opened again when the test ends, also after a failed ASSERT.
    const std::shared_ptr<void> letInAtTheEnd(nullptr, [&](void*) { letIn(true); });

    open();
    sell({{"CK", "2"}});
    toPayment();
    pay("Cash", "5");
    // Closed just before the posting. The desk's open connection still carries it up to the
    // commit, and once the trigger has cut that connection no new one can be made.
    letIn(false);
    key(Qt::Key_Y);
    const QString unknown = QStringLiteral("It is not known whether the sale was stored");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(unknown))
        << t.dialogs.lastMessageText().toStdString();
    EXPECT_FALSE(closed());

    // Confirmed again while the server is still away: told the same, nothing tried.
    const int boxes = t.dialogs.count();
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.count(), boxes + 1);
    EXPECT_TRUE(t.dialogs.lastMessageText().startsWith(unknown));
    EXPECT_FALSE(closed());

    // Connections come first, because dropping the trigger needs one to this database. The trigger
    // has to go, or the next commit would be cut off in the same way.
    letIn(true);
    ScratchServerDatabase::execOn(hall,
                                  QStringLiteral("DROP TRIGGER lose_at_commit ON tblTransaction"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed()) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(4));
    EXPECT_EQ(pendingRows(), 0);
    EXPECT_TRUE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

TEST_F(SaleScreen, TillSignedOutWhileTheSaleWasOpenRefusesThePosting)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "2");
    // The till existed when the sale opened and is gone when it is posted, so the check made at
    // opening is not enough and posting has to look again.
    db().write(QStringLiteral("DELETE FROM tblTill"));
    const QString before = dumpAllTables(db());
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_FALSE(closed());
}

// The sale posts into the till it began on, though this desk signs that till out meanwhile
// and takes another; while it is open, no other desk may take its till.
TEST_F(SaleScreen, ASalePostsIntoTheTillItBeganOnWhichNoOtherDeskMayTake)
{
    // The desk needs a name so that the refusal given to the other desk can say where the sale is
    // in progress.
    db().setWorkstation(QStringLiteral("COUNTER"));
    fixtureTill(db(), QStringLiteral("2"));
    fixtureSettings(db(), QStringLiteral("1"));
    open();
    sell({{"CK", "1"}});
    // An empty text means the till was assigned; a refusal comes back as the message to show.
    ASSERT_EQ(assignTill(db(), t.clock.now(), QStringLiteral("2")), QString());
    t.globals.assignedTill = QStringLiteral("2");
    db().setWorkstation(QStringLiteral("BAR"));
    EXPECT_EQ(assignTill(db(), t.clock.now(), QStringLiteral("1")),
              QStringLiteral("Till 1 has a sale in progress at workstation COUNTER."));
    db().setWorkstation(QStringLiteral("COUNTER"));
    toPayment();
    pay("Cash", "2");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    // The 2.00 goes into till 1 although the globals now name till 2: the sale keeps the till it
    // had when it opened.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(2));
    EXPECT_EQ(tillCash(db(), QStringLiteral("2")), money(0));
}

// Another desk took the sale's till before it was posted (a till it held no line on yet):
// the posting is refused naming that desk, nothing is stored and the sale stays to be quit.
TEST_F(SaleScreen, ATillAnotherDeskTookRefusesThePostingNamingThatDesk)
{
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "2");
    // Written straight into the table, because assigning the till in the regular way is refused
    // while a line of this sale is pending on it.
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', '1')"));
    const QString before = dumpAllTables(db());
    key(Qt::Key_Y);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Till 1 is assigned to workstation BAR.\nThis sale cannot be posted "
                             "into it."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_FALSE(closed());
}

// Table 3: players 1 and 2; player 2 left two orders open earlier, player 1 one.
class TableTimeSale : public SaleScreen
{
protected:
    // The base constructor has already stored the till and the items. The 9.00 given for player 2
    // is the sum of his two orders, 4.00 and 5.00, and player 1's order of 3.50 lies between them,
    // so taking the wrong player's rows would show.
    TableTimeSale()
    {
        fixturePoolTable(db(), 3);
        fixturePlayer(db(), 3, 1, true, money(6));
        fixturePlayer(db(), 3, 2, true, money(6), money(9));
        fixtureTableInUse(db(), 3, 2, 0);
        fixtureOpenOrder(db(), 11, QStringLiteral("CK"), 2, money(4), 3, 2);
        fixtureOpenOrder(db(), 12, QStringLiteral("BR"), 1, money(3.5), 3, 1);
        fixtureOpenOrder(db(), 13, QStringLiteral("42"), 4, money(5), 3, 2);
    }
};

TEST_F(TableTimeSale, BringsTheOrdersInBeforeTheTableTimeLine)
{
    // Player 2's orders join this sale: 4.00, 5.00 and the table time of 6.00 make 15.00. The
    // second order is stored as 42 without the blanks of the item's code, and its line shows that
    // code instead of a description.
    openWithTableTime(3, 2, money(6));
    EXPECT_EQ(bag(), (QStringList{QStringLiteral("Cola x 2 = $4.00"),
                                  QStringLiteral("42 x 4 = $5.00"),
                                  QStringLiteral("Table 3 Player 2 Table Time = $6.00")}));
    EXPECT_EQ(text("txtDescription"), QStringLiteral("Table 3 Player 2 Table Time"));
    EXPECT_EQ(text("lblQuantityTotal"), QStringLiteral("$6.00"));
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$15.00"));
    EXPECT_FALSE(t.globals.saleHandOff);
    // All three rows now carry this sale's purchase number; the orders were taken over from
    // purchases 11 and 13, not copied.
    EXPECT_EQ(pendingLines(db(), screen()->purchaseID()).size(), 3);
    EXPECT_EQ(pendingLines(db(), 12).size(), 1); // player 1's order stays his
}

TEST_F(TableTimeSale, WholeTableTakesEveryPlayersOrders)
{
    // Player 0 is the whole table, so the line names no player. 4.00, 3.50 and 5.00 of orders with
    // 12.50 of time make 25.00.
    openWithTableTime(3, 0, money(12.50));
    EXPECT_EQ(bag().size(), 4);
    EXPECT_EQ(bag().last(), QStringLiteral("Table 3 Table Time = $12.50"));
    EXPECT_EQ(text("txtSubTotal"), QStringLiteral("$25.00"));
}

TEST_F(TableTimeSale, TableTimeCannotBeRemovedNorLeftOpen)
{
    // Player 1 has one order, so row 0 of the bag is his Beer and row 1 the table time.
    openWithTableTime(3, 1, money(6));
    key(Qt::Key_C);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("You cannot leave an order open\n"
                             "that has table time included in it."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Open-Order Error"));
    EXPECT_FALSE(control("picOpenOrder")->isVisible());

    key(Qt::Key_R);
    auto* list = control<QListWidget>("lstBag");
    list->setCurrentRow(1);
    key(Qt::Key_D);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("You cannot remove table-time."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Remove Error"));
    EXPECT_EQ(bag().size(), 2);
    EXPECT_TRUE(screen()->isVisible());

    list->setCurrentRow(0); // player 1's open order: removed for good
    key(Qt::Key_D);
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Table 3 Player 1 Table Time = $6.00")});
    // Four rows were on file, the three orders and the table time. Removing the Beer leaves player
    // 2's two orders and the table time of this sale.
    EXPECT_EQ(pendingRows(), 3);
}

TEST_F(TableTimeSale, MovingToAnotherScreenAbandonsItAndKeepsTheOrdersOpen)
{
    QWidget mainScreen;
    t.screens.registerScreen(&mainScreen, {});
    openWithTableTime(3, 2, money(6));
    const qint32 purchase = screen()->purchaseID();
    // Stands for the operator turning to the main screen. Table time goes on running there, so a
    // sale holding an older charge is closed rather than left waiting.
    t.screens.activate(&mainScreen);
    EXPECT_TRUE(closed());
    // The two orders are still found under this sale's purchase number but belong to player 2, so
    // his next sale can pick them up; just the table-time row was deleted.
    const QList<PendingLine> kept = pendingLines(db(), purchase);
    ASSERT_EQ(kept.size(), 2);
    for (const PendingLine& line : kept)
        EXPECT_EQ(line.player, 2);
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(9));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), 2);
    EXPECT_FALSE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

TEST_F(SaleScreen, PlainSaleStaysOpenWhenTheOperatorMovesAway)
{
    // The counterpart to the table-time sale: with no running charge in the bag, moving away
    // closes nothing and the line stays pending.
    QWidget mainScreen;
    t.screens.registerScreen(&mainScreen, {});
    open();
    sell({{"CK", "1"}});
    t.screens.activate(&mainScreen);
    EXPECT_FALSE(closed());
    EXPECT_EQ(pendingRows(), 1);
}

TEST_F(TableTimeSale, PostingSignsThePlayerOutAndSettlesHisOrders)
{
    openWithTableTime(3, 2, money(6));
    // A sale with table time opens in browsing, so Enter has to start item entry before
    // toPayment() can use the empty code.
    key(Qt::Key_Return);
    toPayment();
    pay("Cash", "15");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblPlayer")), 1);
    EXPECT_EQ(pendingRows(), 1); // only player 1's order is left
    QSqlQuery q = db().read(QStringLiteral("SELECT itemID FROM tblLineItem ORDER BY rowid"));
    QStringList sold;
    while (q.next())
        sold << q.value(0).toString();
    // The lines are stored in the order of the bag, the earlier orders first and the table time
    // last.
    EXPECT_EQ(sold, (QStringList{QStringLiteral("CK"), QStringLiteral("42"),
                                 QStringLiteral("Table 3 Player 2 Table Time")}));
    // Table 3 is announced because a player left it; a sale without table time announces the
    // pricing change alone.
    EXPECT_EQ(t.announced, (QStringList{QStringLiteral("tablesChanged 3"),
                                        QStringLiteral("pricingChanged after sale")}));
    EXPECT_EQ(t.main.calls, QStringList{QStringLiteral("openDrawer")});
}

TEST_F(SaleScreen, LeavingTheOrderOpenForAPlayer)
{
    fixturePoolTable(db(), 3);
    fixturePlayer(db(), 3, 2);
    fixtureTableInUse(db(), 3, 1, 0);
    t.globals.currentTaxRate = 10.0;
    open();
    // With an empty bag C is refused with a message, the one box this test expects; the count
    // further down relies on it.
    key(Qt::Key_C);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("You must have at least one item in the order\n"
                             "if you want to leave it open."));
    sell({{"42", "2"}});
    // The letter lands in the code box as typed. Esc then leaves entry and the same key opens the
    // panel.
    key(Qt::Key_C); // during entry: part of the code
    EXPECT_EQ(text("txtCode"), QStringLiteral("c"));
    key(Qt::Key_Escape);
    key(Qt::Key_C);
    ASSERT_TRUE(control("picOpenOrder")->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("txtTableNo"));
    EXPECT_FALSE(control("lblOpenCorrect")->isVisible());

    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtPlayerNo"));
    // The number is well formed, so the panel goes on to its question; whether such a player is at
    // the table is checked on Y.
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_TRUE(control("lblOpenCorrect")->isVisible());
    key(Qt::Key_Y); // no player 5: asked again without a message
    EXPECT_EQ(text("txtTableNo"), QString());
    EXPECT_EQ(text("txtPlayerNo"), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtTableNo"));
    EXPECT_TRUE(control("picOpenOrder")->isVisible());
    EXPECT_EQ(t.dialogs.count(), 1);

    // "03" is read as the number 3, and Down moves on as Enter does. Y also confirms straight from
    // the player field without an Enter before it.
    type(QStringLiteral("03"));
    key(Qt::Key_Down);
    type(QStringLiteral("2"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    // The player's tab grows by the taxed amount, 2.50 plus 10 percent, while the stored line
    // keeps its price of 2.50 before tax.
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(2.75));
    QSqlQuery q = db().read(
        QStringLiteral("SELECT \"table\", player, linePrice FROM tblOpenOrders"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toLongLong(), money(2.50).units());
    EXPECT_FALSE(t.main.calls.contains(QStringLiteral("openDrawer")));
}

// A tab adds the total the screen would have shown: settled in whole cents.
TEST_F(SaleScreen, ATabAddsItsTotalInWholeCents)
{
    fixtureItem(db(), QStringLiteral("T1"), QStringLiteral("Table snack"), money(10.05));
    fixturePoolTable(db(), 3);
    fixturePlayer(db(), 3, 2);
    fixtureTableInUse(db(), 3, 1, 0);
    t.globals.currentTaxRate = 7.25;
    open();
    sell({{"T1", "1"}});
    // Esc is needed first: after sell() the screen is still in item entry, where C would go into
    // the code box.
    key(Qt::Key_Escape);
    key(Qt::Key_C);
    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    type(QStringLiteral("2"));
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(openOrderCostOf(db(), 3, 2), money(10.78)); // 10.7786 before it is settled
}

TEST_F(SaleScreen, OpenOrderPanelFieldRules)
{
    open();
    sell({{"CK", "1"}});
    key(Qt::Key_Escape);
    // F7 opens the same panel as C.
    key(Qt::Key_F7);
    ASSERT_TRUE(control("picOpenOrder")->isVisible());
    type(QStringLiteral("7a"));
    key(Qt::Key_Return); // not a table number: cleared, focus stays
    EXPECT_EQ(text("txtTableNo"), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtTableNo"));
    type(QStringLiteral("07"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtPlayerNo"));
    // Q goes nowhere near quitting without Ctrl; in this field it just empties what was typed.
    type(QStringLiteral("4"));
    key(Qt::Key_Q); // any other key empties the field
    EXPECT_EQ(text("txtPlayerNo"), QString());
    type(QStringLiteral("0"));
    key(Qt::Key_Up); // player 0 does not pass
    EXPECT_EQ(text("txtPlayerNo"), QString());
    EXPECT_EQ(focused(), QStringLiteral("txtPlayerNo"));
    // Up on an empty player field goes back to the table, whose number is selected so it can be
    // typed over. With the 0 still in the field the same key had merely cleared it.
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), QStringLiteral("txtTableNo"));
    EXPECT_EQ(control<QLineEdit>("txtTableNo")->selectedText(), QStringLiteral("07"));

    key(Qt::Key_N); // back to browsing with the bag intact
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
    EXPECT_EQ(focused(), QStringLiteral("lstItems"));
    EXPECT_EQ(bag().size(), 1);
    key(Qt::Key_C);
    key(Qt::Key_Escape);
    EXPECT_FALSE(control("picOpenOrder")->isVisible());
    EXPECT_EQ(pendingRows(), 1);
}

TEST_F(SaleScreen, TwoOpenScreensNeverShareAPurchaseID)
{
    open();
    const qint32 first = screen()->purchaseID();
    // The same clock second seeds the same draw; the second screen must step past it.
    QPointer<frmPurchase> other = new frmPurchase(t.services, nullptr);
    // load() draws the purchase number, so the second screen need not be shown to be compared. No
    // fixture owns it, which is why the test deletes it.
    ASSERT_TRUE(other->load());
    EXPECT_NE(other->purchaseID(), first);
    delete other.data();
}

QList<QWidget*> visibleScreens(const char* className)
{
    // Matches by class name, so a screen can be found without including its header. Hidden ones
    // are passed over, since a closed screen may still exist until its deletion runs. The pointers
    // belong to the caller to delete where a test leaves a screen open.
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(className))
            found << w;
    }
    return found;
}

TEST_F(SaleScreen, LookUpMemberOpensTheMemberListBesideAPlainSale)
{
    open();
    // Opening another screen is a way of moving away, which a plain sale survives.
    QTest::mouseClick(control("cmdLookup"), Qt::LeftButton);
    const QList<QWidget*> lists = visibleScreens("frmMemberList");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_FALSE(closed());
    delete lists.first();
}

TEST_F(TableTimeSale, LookUpMemberAbandonsATableTimeSaleButKeepsTheList)
{
    openWithTableTime(3, 2, money(6));
    // The same click with table time in the bag closes the sale. The list must not go down with
    // it, so it is searched for after the sale has closed.
    QTest::mouseClick(control("cmdLookup"), Qt::LeftButton);
    EXPECT_TRUE(closed());
    const QList<QWidget*> lists = visibleScreens("frmMemberList");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(pendingRows(), 3); // the open orders stay, the table-time row went
    delete lists.first();
}

// With real boxes and real window activation: the sale's own box comes and goes without
// closing it; the operator moving to the main screen closes it.
TEST_F(TableTimeSale, OwnBoxesKeepItOpenMovingAwayClosesIt)
{
    // The fixture's dialogs just record what they are asked, so they never take the activation.
    // This test replaces them with real windows and keeps the rest of the fixture's services.
    QtDialogs boxes(t.ticks);
    Services real{db(), t.clock, boxes, t.printer, t.globals, t.screens, t.ticks, &t.main};
    QWidget mainScreen;
    t.screens.registerScreen(&mainScreen, {});
    mainScreen.show();
    // Set by hand rather than through openWithTableTime(), because that would open the sale on the
    // recorded dialogs.
    setHandOff(t.globals, {3, 2, money(6), Currency(), QString(), QDateTime(), {}, {}});
    QPointer<frmPurchase> sale = new frmPurchase(real, &mainScreen);
    ASSERT_TRUE(sale->load());
    sale->show();
    sale->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sale, 2000));
    // Window activation arrives through posted events; they are delivered now so that the registry
    // knows the sale is in front.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(t.screens.activeScreen(), sale.data());

    // Points the driver's key and text helpers at this screen, which was not opened through
    // open().
    setScreen(sale);
    key(Qt::Key_Return);
    toPayment();
    auto* combo = control<QComboBox>("cboPaymentType");
    combo->lineEdit()->selectAll();
    type(QStringLiteral("Credit"));
    key(Qt::Key_Return);
    // The sale comes to 15.00, so 99 on a card is refused, and that refusal is the box this test
    // needs.
    type(QStringLiteral("99"));
    QString shown;
    // Has to exist before the Enter that raises the box, since that key press does not return
    // until the box is answered.
    BoxAnswerer answer([&](QWidget* box) {
        shown = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    key(Qt::Key_Return);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(shown, QStringLiteral("Transaction Error"));
    sale->activateWindow();
    // A wrong close would come from events handled a moment later, so they get 50 milliseconds to
    // arrive before the sale is found still open.
    QTest::qWait(50);
    EXPECT_FALSE(closed());

    mainScreen.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed(); }, 2000));
    EXPECT_EQ(pendingRows(), 3); // the open orders stay with their players
}

TEST(SaleHandOff, EnterOnTheIdleMainScreenOpensASaleWithoutTableTime)
{
    // No fixture class here, so the test builds its own services. They are declared before the
    // main screen and therefore outlive it.
    TestServices t;
    fixtureTill(t.database.db(), QStringLiteral("1"));
    fixtureSettings(t.database.db(), QStringLiteral("1"));
    frmTimeKeeping main(t.services);
    ASSERT_TRUE(main.load());
    main.show();
    QTest::keyClick(&main, Qt::Key_Return);
    const QList<QWidget*> sales = visibleScreens("frmPurchase");
    ASSERT_EQ(sales.size(), 1);
    auto* sale = static_cast<frmPurchase*>(sales.first());
    EXPECT_FALSE(sale->tableTimeIncluded());
    // The sale is a child of the main screen and still a window of its own. It is deleted here,
    // before the main screen and the services go.
    EXPECT_EQ(sale->parentWidget(), &main);
    EXPECT_TRUE(sale->isWindow());
    delete sale;
}

TEST(SaleHandOff, WholeTableFromTheMainScreenIsPaidAndTheTableFreed)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    fixtureSettings(db, QStringLiteral("1"));
    fixturePoolTable(db, 3);
    // Player 1 is active with 4.50 and player 2 inactive with 3.00, so the whole-table charge has
    // to include someone who is not playing.
    fixturePlayer(db, 3, 1, true, money(4.50));
    fixturePlayer(db, 3, 2, false, money(3.00));
    fixtureTableInUse(db, 3, 1, 1);
    frmTimeKeeping main(t.services);
    ASSERT_TRUE(main.load());
    main.show();

    const HandOff handOff = wholeTableHandOff(db, t.clock.now(), 3);
    // The exact charge is not fixed here, just that it is above the 7.50 the two players carry.
    // The later checks compare with handOff.tableCost itself.
    ASSERT_GT(handOff.tableCost, money(7.50));
    setHandOff(t.globals, handOff);
    main.startTransaction();
    const QList<QWidget*> sales = visibleScreens("frmPurchase");
    ASSERT_EQ(sales.size(), 1);
    QPointer<QWidget> sale = sales.first();
    // Asks for the focus widget at every press, because each key may move the focus to another
    // field.
    auto press = [&](Qt::Key k) { QTest::keyClick(sale->focusWidget(), k); };
    EXPECT_EQ(sale->findChild<QListWidget*>(QStringLiteral("lstBag"))->item(0)->text(),
              QStringLiteral("Table 3 Table Time = ") + moneyText(handOff.tableCost));
    // The minute's accrual bills on while the sale is open; the sale keeps the charge
    // history as it stood at the hand-off.
    t.clock.advanceSeconds(60);
    // Runs after the sale opened, so the players now owe more than the sale shows. Billing the
    // newer amount would make the comparisons below fail.
    accrueTableTime(db, t.clock);
    press(Qt::Key_Return); // item entry
    press(Qt::Key_Return); // empty code: payment
    press(Qt::Key_Return); // discount type
    press(Qt::Key_Return); // method Cash
    QTest::keyClicks(sale->focusWidget(), QStringLiteral("100"));
    press(Qt::Key_Return);
    press(Qt::Key_Y);
    // The sale closes itself on Y; running the deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sale.isNull());
    EXPECT_EQ(rowCount(db, QStringLiteral("tblPlayer")), 0);
    // 100 was handed over, but the till grows by the charge alone, the change having been taken
    // off.
    EXPECT_EQ(tillCash(db, QStringLiteral("1")), handOff.tableCost);
    QSqlQuery steps = db.read(QStringLiteral("SELECT SUM(amount) FROM tblPostedStep"));
    // The charge history stored with the sale adds up to what was paid, without the minute accrued
    // while it was open.
    ASSERT_TRUE(steps.next());
    EXPECT_EQ(Currency::fromUnits(steps.value(0).toLongLong()), handOff.tableCost);
    // Ends the first read before the next query is started.
    steps.finish();
    QSqlQuery table = db.read(QStringLiteral("SELECT playersActive + playersInactive "
                                             "FROM tblPoolTable WHERE tableNo = 3"));
    ASSERT_TRUE(table.next());
    EXPECT_EQ(table.value(0).toInt(), 0);
    EXPECT_EQ(main.traceLine().text(), QStringLiteral("openDrawer()"));
}

// The status panel's digit hands one player's time over; paying it signs only him out.
TEST(SaleHandOff, OnePlayerFromTheStatusPanelLeavesTheOtherPlaying)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    fixtureSettings(db, QStringLiteral("1"));
    fixturePoolTable(db, 3);
    fixturePlayer(db, 3, 1, true, money(4.50));
    fixturePlayer(db, 3, 2, true, money(3.00));
    fixtureTableInUse(db, 3, 2, 0);
    frmTimeKeeping main(t.services);
    ASSERT_TRUE(main.load());
    main.show();
    // The status panel has to show table 3 first, because the digit is then taken as a player of
    // that table.
    main.showTableStatus(3);
    QTest::keyClick(&main, Qt::Key_2);
    const QList<QWidget*> sales = visibleScreens("frmPurchase");
    ASSERT_EQ(sales.size(), 1);
    auto* sale = static_cast<frmPurchase*>(sales.first());
    ASSERT_TRUE(sale->tableTimeIncluded());
    EXPECT_TRUE(sale->findChild<QListWidget*>(QStringLiteral("lstBag"))
                    ->item(0)
                    ->text()
                    .startsWith(QStringLiteral("Table 3 Player 2 Table Time = ")));
    // The sale deletes itself after posting, so the raw pointer must not be used from then on; the
    // QPointer tells whether it has gone.
    QPointer<QWidget> alive = sale;
    auto press = [&](Qt::Key k) { QTest::keyClick(sale->focusWidget(), k); };
    // Four times Enter: item entry, empty code to payment, past the discount type, and the
    // proposed Cash.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    QTest::keyClicks(sale->focusWidget(), QStringLiteral("100"));
    press(Qt::Key_Return);
    press(Qt::Key_Y);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    QSqlQuery left = db.read(QStringLiteral("SELECT playerNo FROM tblPlayer"));
    ASSERT_TRUE(left.next());
    EXPECT_EQ(left.value(0).toInt(), 1);
    // The second next() shows that player 1 is the only one left: paying for one player did not
    // clear the table.
    EXPECT_FALSE(left.next());
}

} // namespace

// The receipt printed after the sale: player 2's tab and table time, a beer, tax, a check
// and then cash with change, read back from the posted rows.
TEST_F(TableTimeSale, ThePostedSalesReceiptIsPrintedAfterTheCommit)
{
    // The lines come to 4.00, 5.00, 6.00 and 3.50, together 18.50. Tax is 1.34125, so the total is
    // 19.84; 30.00 was paid and 10.16 goes back.
    t.globals.currentTaxRate = 7.25;
    t.globals.printReceipt = true;
    t.globals.businessHeader = QStringLiteral("Cue Club\n12 Main St\nSpringfield, IL 62701\n");
    // The clock is set because the receipt prints date and time; 21:05:30 appears as 9:05:30 PM.
    t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(21, 5, 30)));
    openWithTableTime(3, 2, money(6));
    // Beer has exactly 1 in stock, so this sells without a question and no answer needs to be
    // queued.
    sell({{"BR", "1"}});
    toPayment();
    pay("Check", "10");
    pay("Cash", "20");
    key(Qt::Key_Y);
    ASSERT_TRUE(closed());
    ASSERT_EQ(t.printer.count(), 1);
    EXPECT_EQ(t.printer.targets.first(), (PrintTarget{}));
    // Every line fits 32 columns, with amounts set to the right. A single piece has its price
    // beside the name, larger quantities get a line of their own, and a table-time name too long
    // for its price pushes it to the next line. Cash is printed before Check although the check
    // was paid first.
    const QStringList expected = {
        "            Cue Club",
        "           12 Main St",
        "     Springfield, IL 62701",
        "--------------------------------",
        "Transaction                    1",
        "Date       12/22/2026 9:05:30 PM",
        "Till                           1",
        "--------------------------------",
        "Cola",
        "  Qty 2                    $4.00",
        "42",
        "  Qty 4                    $5.00",
        "Table 3 Player 2 Table Time",
        "                           $6.00",
        "Beer                       $3.50",
        "--------------------------------",
        "Sub-Total                 $18.50",
        "Tax                        $1.34",
        "Total                     $19.84",
        "Cash                      $20.00",
        "Check                     $10.00",
        "Change                    $10.16",
        "--------------------------------",
        "           Thank you!",
    };
    // Compared as one joined text, so a failure shows the whole receipt rather than one differing
    // entry.
    EXPECT_EQ(t.printer.lastTexts().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
}

// A printer that fails after the commit leaves the sale stored once and says how to get
// the receipt.
TEST_F(SaleScreen, AReceiptThatCannotBePrintedLeavesTheSaleStoredOnce)
{
    t.globals.printReceipt = true;
    // The printer fails after the sale is committed, so the error must not lead the operator to
    // post it a second time; the message says that it is stored.
    t.printer.failWith(QStringLiteral("Out of paper"));
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "5");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("The sale is stored, but its receipt could not be printed:\n"
                             "Out of paper\nIt can be printed again from the Sales Journal."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Receipt"));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 1);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), 1);
    // The 5 handed over less 3 in change, booked once.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(2));
    EXPECT_EQ(pendingRows(), 0);
}

// A receipt written as a PDF file is told in the main screen's status line, not in a box
// that would cost a key on every sale.
TEST_F(SaleScreen, AReceiptWrittenToAFileIsToldInTheStatusLine)
{
    t.globals.printReceipt = true;
    t.globals.alwaysPdf = true;
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "5");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    // No box of this kind may appear; the one trace of the receipt is the recorded call to the
    // main screen.
    EXPECT_EQ(t.dialogs.countOf(MessageKind::Information), 0);
    ASSERT_EQ(t.printer.count(), 1);
    // Calls to the main screen are recorded as text with their arguments, so the message can be
    // picked out by its opening words.
    const QStringList said = t.main.calls.filter(QStringLiteral("showStatusMessage("));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("showStatusMessage(The receipt was written to ")));
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(".pdf)")));
}

TEST_F(SaleScreen, NoReceiptUnlessTheSettingAsksForOne)
{
    // printReceipt is left as the fixture has it, and the sale posts without touching the printer.
    open();
    sell({{"CK", "1"}});
    toPayment();
    pay("Cash", "2");
    key(Qt::Key_Y);
    EXPECT_TRUE(closed());
    EXPECT_EQ(t.printer.count(), 0);
}

// A sale of 8.01 paid 5.00 cash, then either the rest by card, or (Down past the method, as
// the keys allow) the same 5.00 of cash again: before the question the screen lists what
// posting will store, and the amount kept in the field is selected, so typing replaces it.
TEST_F(SaleScreen, TheTendersTakenAreListedAboveTheQuestion)
{
    // Both cases start with 5.00 in cash on 8.01, leaving 3.01. A second 5.00 in cash is added to
    // the first, 10.00 in one entry with 1.99 change; 3.01 by card settles it exactly and is
    // listed separately.
    const struct
    {
        const char* method; // empty: Down from the method, keeping "Cash"
        const char* amount;
        const char* listed;
    } cases[] = {
        {"", "5.00", "Cash $10.00 \u00b7 Change $1.99"},
        {"Credit", "3.01", "Cash $5.00 \u00b7 Credit $3.01 \u00b7 Change $0.00"},
    };
    fixtureItem(db(), QStringLiteral("CU"), QStringLiteral("Cue tip"), money(8.01));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        open();
        sell({{"CU", "1"}});
        toPayment();
        pay(QStringLiteral("Cash"), QStringLiteral("5.00"));
        EXPECT_EQ(text("txtNewTotal"), QStringLiteral("$3.01"));
        ASSERT_EQ(focused(), QStringLiteral("cboPaymentType"));
        // Tests the first character, so an empty text leaves the proposed Cash alone and goes
        // straight down to the amount.
        if (*c.method) {
            control<QComboBox>("cboPaymentType")->lineEdit()->selectAll();
            type(QString::fromLatin1(c.method));
        }
        key(Qt::Key_Down);
        ASSERT_EQ(focused(), QStringLiteral("txtAmountPaid"));
        // The amount of the first tender is still there but selected. If it were not, typing 3.01
        // would run on after 5.00 instead of replacing it.
        EXPECT_EQ(control<QLineEdit>("txtAmountPaid")->selectedText(), QStringLiteral("5.00"));
        type(QString::fromLatin1(c.amount));
        EXPECT_EQ(text("txtAmountPaid"), QString::fromLatin1(c.amount));
        key(Qt::Key_Return);
        ASSERT_TRUE(control("lblCorrect")->isVisible());
        EXPECT_TRUE(control("lblTenders")->isVisible());
        // Read as UTF-8 because the dot between the entries is not an ASCII character and takes
        // two bytes.
        EXPECT_EQ(text("lblTenders"), QString::fromUtf8(c.listed));
        // N withdraws the payment, so the list of tenders has to disappear with the question.
        key(Qt::Key_N);
        EXPECT_FALSE(control("lblTenders")->isVisible());
        // The sale is quit instead of posted, and the screen is removed, so the second case starts
        // with a new one.
        key(Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(closed());
        delete screen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A code scanned while the quantity waits is refused whole, naming what came in; a quantity
// above a tracked stock is asked about (No back to the quantity, Yes sells), counting what
// the sale already holds; an untracked item sells any quantity without a question.
TEST_F(SaleScreen, AQuantityIsNeverAScanAndAboveTheStockIsAskedFirst)
{
    open();
    sell({{"CK", "6"}}); // 10 in stock
    ASSERT_EQ(focused(), QStringLiteral("txtCode"));
    type(QStringLiteral("CK"));
    key(Qt::Key_Return);
    // All thirteen characters are digits, so the rule that a non-digit clears the field does not
    // stop them; the quantity itself has to be refused.
    type(QStringLiteral("4006381333931"));
    key(Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
    EXPECT_TRUE(t.dialogs.lastMessageText().contains(QStringLiteral("4006381333931")))
        << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(focused(), QStringLiteral("txtQuantity"));
    // The refused digits stay selected, so the real quantity typed next replaces them.
    EXPECT_EQ(control<QLineEdit>("txtQuantity")->selectedText(), QStringLiteral("4006381333931"));
    EXPECT_EQ(bag(), QStringList{QStringLiteral("Cola x 6")});

    // Each half is covered by itself, but 6 in the bag and 6 more are 12 against 10 in stock, so
    // the lines already in the sale have to be counted.
    type(QStringLiteral("6"));
    key(Qt::Key_Return); // nothing queued: the question is answered No
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Only 10 in stock, 6 of them in this sale already. Sell 6 more? "
                             "(Y/N)"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionDefaultNo);
    EXPECT_EQ(focused(), QStringLiteral("txtQuantity"));
    EXPECT_EQ(control<QLineEdit>("txtQuantity")->selectedText(), QStringLiteral("6"));
    EXPECT_EQ(bag().size(), 1);
    // The quantity is still in place after the No, so a queued Yes and another Enter are enough.
    t.dialogs.answerMessage(DialogButton::Yes);
    key(Qt::Key_Return);
    // The second six become a line and a row of their own; they are not merged with the first.
    EXPECT_EQ(bag(), (QStringList{QStringLiteral("Cola x 6"), QStringLiteral("Cola x 6")}));
    EXPECT_EQ(pendingRows(), 2);

    // Remembered to show that 9999 Chips raise no further box.
    const int boxes = t.dialogs.count();
    sell({{"42", "9999"}}); // not tracked
    EXPECT_EQ(t.dialogs.count(), boxes);
    EXPECT_EQ(bag().last(), QStringLiteral("Chips x 9999"));
}

TEST(OverStock, AskedOnlyWhenATrackedStockDoesNotCoverTheQuantity)
{
    const struct
    {
        // A stock of 0 or less counts as not tracked, so the last two cases ask nothing even for
        // 9999.
        int inStock;
        // The stock has to cover both together: with 10 in stock and 6 in the sale, 4 more are
        // just covered and 5 more are asked about. The question mentions the sale only when it
        // already holds some.
        qint64 inSale, quantity;
        const char* question; // empty: none
    } cases[] = {
        {50, 0, 4006, "Only 50 in stock. Sell 4006? (Y/N)"},
        {50, 0, 50, ""},
        {50, 0, 51, "Only 50 in stock. Sell 51? (Y/N)"},
        {10, 6, 4, ""},
        {10, 6, 5, "Only 10 in stock, 6 of them in this sale already. Sell 5 more? (Y/N)"},
        {0, 0, 9999, ""},
        {-2, 0, 9999, ""},
    };
    // No question is an empty optional, which becomes the empty text the table uses; the three
    // numbers are printed on failure to tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(overStockQuestion(c.inStock, c.inSale, c.quantity).value_or(QString()),
                  QString::fromLatin1(c.question))
            << c.inStock << " " << c.inSale << " " << c.quantity;
}
