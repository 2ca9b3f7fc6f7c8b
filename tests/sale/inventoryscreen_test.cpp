/*
 * Drives the inventory form through its own widgets, keys and menu actions, then checks both what
 * the form shows and what the item table holds. SetUp stores one item, opens the form through
 * openInventory and makes it the active screen. From there load() takes it from idle to having an
 * item loaded, and expectIdle and expectLoaded describe those two states. Dialogs are scripted: an
 * answer has to be queued before the click that opens the box, because the click returns only once
 * the box has been dealt with. One test swaps in the real Qt dialogs to check window activation.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "sale/frminventory.h"
#include "data/recordset.h"
#include "sale/inventoryscreen.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/qtprinters.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"
#include "ui/qtdialogs.h"
#include "ui/twips.h"

namespace {

// One text is expected whether the amount was cancelled, not a whole number, or too large for the
// stock.
const QString kStockError = QStringLiteral("An error has occurred. Please try again.");

// The tests count from the item stored in SetUp: price 1.25 and stock 10. A stock of 15 or -5
// further down is worked from that 10.
class InventoryScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A second screen to move to. Its callback is empty, so activating it shows only how the
        // inventory form reacts.
        t.screens.registerScreen(&elsewhere, [] {});
        fixtureItem(t.database.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"),
                    money(1.25), 10);
        openInventory(t.services, &owner);
        // The form is reached through its parent, which owns it. A form that closes is deleted,
        // and this plain pointer would then dangle, so tests that may close it watch it through a
        // QPointer.
        s = owner.findChild<frmInventory*>();
        ASSERT_NE(s, nullptr);
        t.screens.activate(s);
    }
    // Runs before the members are destroyed, so the screen list does not keep a pointer to a
    // widget that is gone.
    void TearDown() override { t.screens.unregisterScreen(&elsewhere); }

    // Fields run from 0 to 6 in the order of the columns of tblItem: 0 is the code, 1 the
    // description, 5 the price and 6 the stock.
    QLineEdit* field(int k) { return s->field(k); }
    // Looks the widget up by its object name. findChild gives null for a name that does not exist,
    // so a renamed button stops the tests that use it.
    QPushButton* button(const char* name)
    {
        return s->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QAction* menu(const char* name) { return s->findChild<QAction*>(QString::fromLatin1(name)); }
    // Works from idle only: click() does nothing on a disabled button, and cmdEdit is disabled
    // once an item is loaded. It does not check the outcome, so it also serves for codes that find
    // nothing.
    void load(const QString& code)
    {
        button("cmdEdit")->click();
        QTest::keyClicks(field(0), code);
        QTest::keyClick(field(0), Qt::Key_Return);
    }
    // The state before any action and after each finished or cancelled one: fields empty and
    // locked, Add and Edit offered, and nothing that would act on a loaded item.
    void expectIdle()
    {
        for (int k = 0; k < 7; ++k) {
            EXPECT_TRUE(field(k)->text().isEmpty()) << "field " << k;
            EXPECT_FALSE(field(k)->isEnabled()) << "field " << k;
        }
        EXPECT_TRUE(button("cmdAdd")->isEnabled());
        EXPECT_TRUE(button("cmdEdit")->isEnabled());
        EXPECT_FALSE(button("cmdInvAdd")->isEnabled());
        EXPECT_FALSE(button("cmdInvSub")->isEnabled());
        // isHidden() asks whether the button itself was hidden. isVisible() would also be false
        // whenever the window is not shown.
        EXPECT_TRUE(button("cmdApplyChanges")->isHidden());
        EXPECT_TRUE(button("cmdRemove")->isHidden());
        EXPECT_FALSE(s->editMode());
    }
    // The code stays locked while an item is loaded, since it says which row is edited. The stock
    // is locked too and changes through the add and subtract actions, so only fields 1 to 5 accept
    // typing.
    void expectLoaded()
    {
        EXPECT_FALSE(field(0)->isEnabled());
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(field(k)->isEnabled()) << "field " << k;
        EXPECT_FALSE(field(6)->isEnabled());
        EXPECT_TRUE(button("cmdInvAdd")->isEnabled());
        EXPECT_TRUE(button("cmdInvSub")->isEnabled());
        EXPECT_FALSE(button("cmdApplyChanges")->isHidden());
        EXPECT_FALSE(button("cmdRemove")->isHidden());
        EXPECT_FALSE(button("cmdAdd")->isEnabled());
        EXPECT_FALSE(button("cmdEdit")->isEnabled());
    }

    // Members are destroyed in reverse order, so owner deletes the form while the services it uses
    // still exist. Declaring t after owner would break that.
    TestServices t;
    QWidget owner;
    QWidget elsewhere;
    frmInventory* s = nullptr;
};

// A stock typed as -1 must reach the table as -1, and storing the item returns the form to idle
// without a box.
TEST_F(InventoryScreen, OpensIdleAndAddsAnUntrackedItemFromTheKeyboard)
{
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Inventory"));
    expectIdle();
    menu("mnuAdd")->trigger();
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(field(k)->isEnabled());
    EXPECT_FALSE(button("cmdAdd")->isEnabled());
    const QStringList typed = {"COLA", "Cola", "D", "0.45", "24", "1.50", "-1"};
    for (int k = 0; k < 7; ++k) {
        QTest::keyClicks(field(k), typed[k]);
        // Down is pressed in fields 1, 3 and 5 and Return in the others, so both keys are used on
        // the way. The Return in field 6 is what stores the item, as no button is clicked.
        QTest::keyClick(field(k), k % 2 ? Qt::Key_Down : Qt::Key_Return);
    }
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_EQ(stockOf(t.database.db(), QStringLiteral("COLA")), -1);
    expectIdle();
}

// The word in field 3 cannot be read as an amount, so the add fails. The entries have to survive,
// or the operator would type seven fields again to correct one.
TEST_F(InventoryScreen, RefusedItemKeepsTheEntries)
{
    button("cmdAdd")->click();
    const QStringList typed = {"COLA", "Cola", "D", "cheap", "24", "1.50", "5"};
    for (int k = 0; k < 7; ++k)
        QTest::keyClicks(field(k), typed[k]);
    QTest::keyClick(field(6), Qt::Key_Return);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().text, QStringLiteral("Error adding item."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Add Error"));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(field(k)->text(), typed[k]);
    // The one row is the item from SetUp; the refused one left nothing behind.
    EXPECT_EQ(rowCount(t.database.db(), QStringLiteral("tblItem")), 1);
}

// The code is typed in lower case and still finds CHIPS, so the lookup ignores case.
TEST_F(InventoryScreen, LoadsAnItemForEditing)
{
    load(QStringLiteral("chips"));
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_EQ(field(1)->text(), QStringLiteral("Chips"));
    EXPECT_EQ(field(5)->text(), QStringLiteral("1.25"));
    EXPECT_EQ(field(6)->text(), QStringLiteral("10"));
    expectLoaded();
    // Asks the form for its own focus widget, which is set even when the window is not the active
    // one.
    EXPECT_EQ(s->focusWidget(), field(1));
}

// Blanks count in the comparison: a code with one at its end finds nothing, and the form keeps
// waiting for a code instead of going back to idle.
TEST_F(InventoryScreen, CodeWithATrailingBlankIsNoMatchAndStaysChoosing)
{
    load(QStringLiteral("CHIPS "));
    ASSERT_EQ(t.dialogs.count(), 1);
    // Two blanks stand after CHIPS, one typed with the code and one belonging to the message.
    EXPECT_EQ(t.dialogs.last().text, QStringLiteral("Item code CHIPS  not on file."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("No Match"));
    EXPECT_TRUE(field(0)->isEnabled());
    EXPECT_FALSE(field(1)->isEnabled());
    // The failed code is left selected, so the next typing replaces it.
    EXPECT_EQ(field(0)->selectedText(), QStringLiteral("CHIPS "));
    EXPECT_TRUE(s->editMode());
}

// Stock may go below zero: 10 + 5 = 15, then 15 - 20 = -5, stored without a warning. Each change
// is written at once, with no need for Apply, and the item stays loaded.
TEST_F(InventoryScreen, AddFiveToTenThenSubtractTwenty)
{
    load(QStringLiteral("CHIPS"));
    t.dialogs.answerInput(QStringLiteral("5"));
    button("cmdInvAdd")->click();
    EXPECT_EQ(t.dialogs.last().text, QStringLiteral("Enter the amount to add to inventory:"));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Add To Inventory"));
    EXPECT_EQ(t.dialogs.last().defaultText, QStringLiteral("0"));
    EXPECT_EQ(field(6)->text(), QStringLiteral("15"));

    t.dialogs.answerInput(QStringLiteral("20"));
    menu("mnuSubtractFrom")->trigger();
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Enter the amount to subtract from inventory:"));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Subtract From Inventory"));
    EXPECT_EQ(field(6)->text(), QStringLiteral("-5"));
    EXPECT_EQ(stockOf(t.database.db(), QStringLiteral("CHIPS")), -5);
    EXPECT_EQ(t.dialogs.countOf(MessageKind::Warning), 0);
    expectLoaded();
}

// Each refused answer must leave the stock at 10, both on the form and on file. The value 40000 is
// itself above 32767, the largest signed 16-bit number, while 32767 is refused for its sum: 10 +
// 32767 = 32777.
TEST_F(InventoryScreen, BadAnswersInTheInputBoxChangeNothing)
{
    load(QStringLiteral("CHIPS"));
    const struct
    {
        const char* button;
        std::optional<QString> answer; // none: Cancel
    } cases[] = {{"cmdInvAdd", std::nullopt}, {"cmdInvAdd", QStringLiteral("lots")},
                 {"cmdInvSub", QStringLiteral("2.5")}, {"cmdInvAdd", QStringLiteral("40000")},
                 {"cmdInvAdd", QStringLiteral("32767")}};
    for (const auto& c : cases) {
        // Forgets the boxes of the case before, so an error box found below belongs to this
        // answer.
        t.dialogs.clear();
        if (c.answer)
            t.dialogs.answerInput(*c.answer);
        else
            t.dialogs.answerInputCancel();
        button(c.button)->click();
        EXPECT_EQ(t.dialogs.lastMessageText(), kStockError)
            << c.answer.value_or("Cancel").toStdString();
        EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Add To Inventory Error"));
        EXPECT_EQ(field(6)->text(), QStringLiteral("10"));
        EXPECT_EQ(stockOf(t.database.db(), QStringLiteral("CHIPS")), 10);
    }
}

TEST_F(InventoryScreen, ApplyChangesStoresAndResets)
{
    load(QStringLiteral("CHIPS"));
    // Typing goes in at the cursor, so the old text is selected first to be replaced.
    field(1)->selectAll();
    QTest::keyClicks(field(1), QStringLiteral("Crisps"));
    field(5)->selectAll();
    QTest::keyClicks(field(5), QStringLiteral("1.75"));
    // Return in the price field, the last one open for typing, applies the changes just as
    // cmdApplyChanges does.
    QTest::keyClick(field(5), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.count(), 0);
    // The table holds a single row, so the record set stands on the edited item without a search.
    RecordSet rs = RecordSet::onTable(t.database.db(), QStringLiteral("tblItem"));
    EXPECT_EQ(rs.field(1).toText(), QStringLiteral("Crisps"));
    EXPECT_EQ(rs.field(5).toCurrency(), money(1.75));
    EXPECT_EQ(rs.field(6).toInt(), 10);
    expectIdle();
}

// Covers two ways an edit can fail: a value that cannot be stored, and a row deleted since it was
// loaded. Unlike a refused add, both return the form to idle and drop the entries.
TEST_F(InventoryScreen, ApplyRefusedOrGoneShowsItsBoxAndResets)
{
    load(QStringLiteral("CHIPS"));
    field(4)->selectAll();
    QTest::keyClicks(field(4), QStringLiteral("many"));
    const QString before = dumpAllTables(t.database.db());
    button("cmdApplyChanges")->click();
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Error editing item."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Edit Error"));
    EXPECT_EQ(dumpAllTables(t.database.db()), before);
    expectIdle();

    load(QStringLiteral("CHIPS"));
    // Deletes the row behind the form's back, as another desk could. The form finds out when it
    // applies the changes.
    t.database.db().write(QStringLiteral("DELETE FROM tblItem"));
    QTest::keyClick(field(5), Qt::Key_Down);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Item code CHIPS not on file."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("No Match"));
    expectIdle();
}

// The question names the item by its description, not its code. No must leave form and table as
// they were; Yes deletes the row and returns to idle.
TEST_F(InventoryScreen, RemoveAnsweredNoKeepsTheItemLoadedYesRemoves)
{
    load(QStringLiteral("CHIPS"));
    t.dialogs.answerMessage(DialogButton::No);
    button("cmdRemove")->click();
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Are you sure you want to\nremove Chips from the menu."));
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Remove Item"));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionYesNo);
    EXPECT_EQ(field(1)->text(), QStringLiteral("Chips"));
    expectLoaded();
    EXPECT_EQ(rowCount(t.database.db(), QStringLiteral("tblItem")), 1);

    t.dialogs.answerMessage(DialogButton::Yes);
    button("cmdRemove")->click();
    EXPECT_EQ(rowCount(t.database.db(), QStringLiteral("tblItem")), 0);
    expectIdle();
}

TEST_F(InventoryScreen, StockMenuWaitsForALoadedItemAddAndEditActAlways)
{
    // Shortcuts are delivered to the active window only, so without this wait the presses below
    // could go nowhere and the checks for "no box" would pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(s, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.dialogs.count(), 0);
    expectIdle();
    QTest::keyClick(s, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(s->editMode());
    // Leaves the choice of a code, so that cmdEdit is enabled again for load().
    QTest::keyClick(field(0), Qt::Key_Escape);

    load(QStringLiteral("CHIPS"));
    menu("mnuEditItem")->trigger(); // the Edit button is disabled here
    EXPECT_TRUE(field(0)->isEnabled());
    EXPECT_TRUE(s->editMode());
    // Add from the menu takes over while a code is being chosen: the fields open up empty and the
    // stock buttons are disabled.
    menu("mnuAdd")->trigger();
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(field(k)->isEnabled());
        EXPECT_TRUE(field(k)->text().isEmpty());
    }
    EXPECT_FALSE(button("cmdInvAdd")->isEnabled());
    QTest::keyClick(field(3), Qt::Key_Escape);
    expectIdle();
}

TEST_F(InventoryScreen, MenuShortcutsActWhileAFieldHasTheFocus)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // Sends the key to whatever widget has the focus, as a keyboard would, instead of to the form
    // itself.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };
    load(QStringLiteral("CHIPS"));
    ASSERT_EQ(QApplication::focusWidget(), field(1));
    t.dialogs.answerInput(QStringLiteral("5"));
    press(Qt::Key_D);
    EXPECT_EQ(field(6)->text(), QStringLiteral("15"));
    t.dialogs.answerInput(QStringLiteral("2"));
    press(Qt::Key_S);
    EXPECT_EQ(field(6)->text(), QStringLiteral("13"));
    // One box for each stock change: neither shortcut fired twice and no error box followed.
    EXPECT_EQ(t.dialogs.count(), 2);

    // A line edit takes Ctrl+A as "select all". Fields that come up empty and enabled show that
    // the menu's Add got the key instead.
    press(Qt::Key_A);
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(field(k)->isEnabled()) << "field " << k;
        EXPECT_TRUE(field(k)->text().isEmpty()) << "field " << k;
    }
    EXPECT_EQ(QApplication::focusWidget(), field(0));

    QTest::keyClick(field(0), Qt::Key_Escape);
    button("cmdAdd")->click();
    ASSERT_EQ(QApplication::focusWidget(), field(0));
    EXPECT_FALSE(s->editMode());
    press(Qt::Key_E);
    EXPECT_TRUE(s->editMode());
}

// A real input box takes the activation away from the form, and the form closes when the operator
// moves to another screen. It must not mistake its own box for such a move.
TEST_F(InventoryScreen, ItsOwnInputBoxDoesNotCloseIt)
{
    QtDialogs real(t.ticks);
    Services services{t.database.db(), t.clock, real, t.printer, t.globals, t.screens, t.ticks,
                      &t.main};
    openInventory(services, &owner);
    // The form from SetUp was made under the same owner before this one, so the last child is the
    // new one.
    QPointer<frmInventory> screen = owner.findChildren<frmInventory*>().constLast();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QTest::qWait(20);
    ASSERT_EQ(t.screens.activeScreen(), screen.data());
    screen->edit();
    QTest::keyClicks(screen->field(0), QStringLiteral("CHIPS"));
    QTest::keyClick(screen->field(0), Qt::Key_Return);
    // Has to be in place before the trigger below, which does not return until the box has been
    // answered.
    BoxAnswerer answer([](QWidget* box) {
        auto* input = qobject_cast<QInputDialog*>(box);
        ASSERT_NE(input, nullptr);
        input->setTextValue(QStringLiteral("5"));
        input->accept();
    });
    screen->findChild<QAction*>(QStringLiteral("mnuAddTo"))->trigger();
    EXPECT_TRUE(answer.answered());
    QTest::qWait(50);
    // Runs deletions that are still waiting. Had the form closed itself, the QPointer would be
    // null after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen->field(6)->text(), QStringLiteral("15"));
    delete screen.data(); // it holds these services
}

// The first search widens the window to make room for the list; a second one refills the list at
// the same width.
TEST_F(InventoryScreen, SearchListWidensTheWindowOnlyOnce)
{
    const int width = s->width();
    auto* list = s->findChild<QListWidget*>(QStringLiteral("lstItems"));
    EXPECT_TRUE(list->isHidden());
    button("cmdSearch")->click();
    EXPECT_EQ(s->width(), width + twipsToPixels(4000));
    EXPECT_FALSE(list->isHidden());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Chips"));

    fixtureItem(t.database.db(), QStringLiteral("BEER"), QStringLiteral("Beer"), money(3));
    button("cmdSearch")->click();
    EXPECT_EQ(s->width(), width + twipsToPixels(4000));
    // Two entries and not three: the list is emptied before it is filled. Beer comes first
    // although it was stored last, so the order is by description and not by entry.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Beer"));
}

// With no items the list shows one line saying so, which counts as an entry.
TEST_F(InventoryScreen, SearchWithNoItems)
{
    t.database.db().write(QStringLiteral("DELETE FROM tblItem"));
    button("cmdSearch")->click();
    auto* list = s->findChild<QListWidget*>(QStringLiteral("lstItems"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("No items in table"));
}

TEST_F(InventoryScreen, ClosesWhenTheOperatorMovesToAnotherScreen)
{
    QPointer<frmInventory> screen = s;
    load(QStringLiteral("CHIPS"));
    t.dialogs.answerInput(QStringLiteral("1"));
    button("cmdInvAdd")->click(); // its own input box is no move to another screen
    // Runs waiting deletions, so a form that had wrongly closed over its own input box would show
    // up here as a null pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());

    // This is a real move to another screen: the form closes itself and is gone once the waiting
    // deletion has run, even with an item loaded.
    t.screens.activate(&elsewhere);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

} // namespace
