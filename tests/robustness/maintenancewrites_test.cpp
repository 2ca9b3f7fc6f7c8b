/*
 * Works the employee, till count, member and inventory screens by clicks and keys while their
 * database writes fail in turn. A shared base fixture owns the test services and an owner widget,
 * and supplies the lookups by object name, the retyping and the one-box check; derived fixtures
 * add a stored record and an open screen. What is typed before the fault helper runs must survive
 * a failure, since the action is then only the final click or key. Where a failure sends the
 * screen back to its start, the action includes choosing the record again. Exact write counts pin
 * down how many writes each action makes.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "sale/frminventory.h"
#include "sale/inventoryscreen.h"
#include "staff/employeestore.h"
#include "staff/frmaddmember.h"
#include "staff/frmemployee.h"
#include "staff/frmmembermanagement.h"
#include "staff/memberrecords.h"
#include "staff/memberscreens.h"
#include "till/frmtillcountdown.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/faultinjection.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"

// The maintenance screens' writing actions, each failed at every write in turn through the
// screen: a box tells the operator, the file is as before, and doing it again stores it.
namespace {

class MaintenanceWrites : public ::testing::Test
{
protected:
    Database& db() { return t.database.db(); }

    // One box per failed attempt, with a title; then the slate is wiped for the next one.
    void expectOneBox(int n)
    {
        EXPECT_EQ(t.dialogs.messageTexts().size(), 1) << "write " << n;
        // EXPECT lets the test run on, so last() is guarded for the case where no box came at all.
        if (t.dialogs.count() > 0) {
            EXPECT_FALSE(t.dialogs.last().title.isEmpty()) << "write " << n;
        }
        t.dialogs.clear();
    }

    // gtest's ASSERT macros need a function returning void, so a wrong name is reported with
    // EXPECT and the pointer is returned as found.
    static QPushButton* button(QWidget* screen, const char* name)
    {
        auto* b = screen->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    static QLineEdit* edit(QWidget* screen, const QString& name)
    {
        auto* e = screen->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e;
    }
    // With everything selected, the first key replaces the old text. An empty text types no key,
    // so the field then keeps what it had.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Declared before the owner widget, and members are destroyed in reverse order, so screens
    // that are children of the owner go while the services still exist.
    TestServices t;
    QWidget owner;
};

class EmployeeWrites : public MaintenanceWrites
{
protected:
    // E1 is stored before the screen is built, so the record is there from the start for the tests
    // that edit or delete it.
    EmployeeWrites()
    {
        addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
        screen = std::make_unique<frmEmployee>(t.services, nullptr);
        screen->show();
    }
    // The index starts at 1 and matches EmployeeEntry::fields, so info(i) is the box for
    // fields[i].
    QLineEdit* info(int i)
    {
        return edit(screen.get(), indexedName(QStringLiteral("txtEmpInfo"), i));
    }
    // Picks the record for an edit or delete: the command button brings up the id box, and Enter
    // there confirms the typed id.
    void choose(const char* command, const QString& id)
    {
        button(screen.get(), command)->click();
        QLineEdit* toGet = edit(screen.get(), QStringLiteral("txtEmployeeToGet"));
        QTest::keyClicks(toGet, id);
        QTest::keyClick(toGet, Qt::Key_Return);
    }

    std::unique_ptr<frmEmployee> screen;
};

} // namespace

TEST_F(EmployeeWrites, AddingAnEmployee)
{
    button(screen.get(), "cmdAddNewEmployee")->click();
    const EmployeeEntry e = sampleEmployee(QStringLiteral("N1"));
    for (int i = 1; i <= EmpInfo::kCount; ++i)
        QTest::keyClicks(info(i), e.fields[i]);
    QTest::keyClicks(edit(screen.get(), QStringLiteral("txtPassword")), QStringLiteral("pw"));

    // Only the click is repeated. The entries are typed once, so a failed attempt has to leave
    // them in place, which the check samples through the id box.
    const int points = exerciseWriteFailures(
        db(), [&] { button(screen.get(), "cmdAdd")->click(); },
        [&](int n) {
            expectOneBox(n);
            EXPECT_TRUE(button(screen.get(), "cmdAdd")->isVisible()) << n;
            EXPECT_EQ(info(EmpInfo::Id)->text(), QStringLiteral("N1")) << n;
        });
    EXPECT_EQ(points, 3); // the rows and the audit trail's row
    EXPECT_EQ(securityRows(db(), u"N1"), 1);
    EXPECT_EQ(personalRows(db(), u"N1"), 1);
}

TEST_F(EmployeeWrites, ChangingAnEmployee)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    retype(info(EmpInfo::Id), QStringLiteral("E9"));
    retype(info(EmpInfo::City), QStringLiteral("Juneau"));
    QTest::keyClicks(edit(screen.get(), QStringLiteral("txtPassword")), QStringLiteral("pw"));

    const int points = exerciseWriteFailures(
        db(), [&] { button(screen.get(), "cmdApply")->click(); },
        [&](int n) {
            expectOneBox(n);
            EXPECT_TRUE(button(screen.get(), "cmdApply")->isVisible()) << n;
            // The id box already reads E9, but nothing has been stored under it. The screen must
            // go on holding E1 as the record being edited, or the retry would have no stored row
            // to change.
            EXPECT_EQ(screen->editingEmployeeId(), QStringLiteral("E1")) << n;
        });
    EXPECT_EQ(points, 3); // the rows and the audit trail's row
    // ASSERT rather than EXPECT, because the next check dereferences the result.
    ASSERT_TRUE(loadEmployee(db(), QStringLiteral("E9")));
    EXPECT_EQ(loadEmployee(db(), QStringLiteral("E9"))->fields[EmpInfo::City],
              QStringLiteral("Juneau"));
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
}

TEST_F(EmployeeWrites, DeletingAnEmployee)
{
    const int points = exerciseWriteFailures(
        db(),
        [&] {
            // A failed delete ends back at the command buttons, so each attempt picks E1 again and
            // gets its own Yes.
            choose("cmdDeleteEmployee", QStringLiteral("E1"));
            t.dialogs.answerMessage(DialogButton::Yes);
            button(screen.get(), "cmdDelete")->click();
        },
        [&](int n) {
            EXPECT_EQ(t.dialogs.count(), 2) << "the question and the error, write " << n;
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << n;
            t.dialogs.clear();
            EXPECT_TRUE(button(screen.get(), "cmdDeleteEmployee")->isEnabled()) << n;
        });
    EXPECT_EQ(points, 3); // the rows and the audit trail's row
    EXPECT_EQ(personalRows(db(), u"E1"), 0);
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
}

TEST_F(MaintenanceWrites, ConfirmingATillCount)
{
    fixtureTill(db(), QStringLiteral("A1"));
    fixtureTill(db(), QStringLiteral("3"), money(100));
    // The amounts are bound as units(), which are ten-thousandths of a dollar: money(250) goes in
    // as 2500000.
    db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ? "
                              "WHERE empid = '3'"),
               {static_cast<qlonglong>(money(250).units()),
                static_cast<qlonglong>(money(40).units())});
    // The assigned till, A1, is not the one being counted, which is till 3.
    t.globals.assignedTill = QStringLiteral("A1");
    frmTillCountDown screen(t.services, nullptr);
    screen.showScreen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    // Looks up the focused widget for each key, because Enter moves the entry on to another box.
    auto typeEnter = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    typeEnter(QStringLiteral("3"));
    ASSERT_EQ(screen.phase(), frmTillCountDown::Phase::Counting);
    // Thirteen entries, a 3 in the first and bare Enter in the others. The 40 and one more bare
    // Enter then bring the screen to its confirming phase.
    for (int i = 0; i < 13; ++i)
        typeEnter(i == 0 ? QStringLiteral("3") : QString());
    typeEnter(QStringLiteral("40"));
    typeEnter(QString());
    ASSERT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming);

    const int points = exerciseWriteFailures(
        db(), [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y); },
        [&](int n) {
            expectOneBox(n);
            // Staying in the confirming phase is what lets a single Y serve as the next attempt.
            EXPECT_EQ(screen.phase(), frmTillCountDown::Phase::Confirming) << n;
            // The report may come out only once the count is stored. A sheet printed by a failed
            // attempt would be caught here, and the total after success must be exactly one.
            EXPECT_EQ(t.printer.count(), 0) << n;
        });
    EXPECT_EQ(points, 4); // the day closes' counter, the rows and the audit trail's row
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblClosedTill")), 1);
    EXPECT_EQ(tillCash(db(), QStringLiteral("3")), Currency());
    EXPECT_EQ(t.printer.count(), 1);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(MaintenanceWrites, AddingAMember)
{
    t.services.main = nullptr;
    openAddMember(t.services, &owner);
    // A QPointer turns null when its object is deleted, so it tells an open screen from one that
    // has closed and gone.
    QPointer<frmAddMember> add = owner.findChild<frmAddMember*>();
    ASSERT_TRUE(add);
    const QStringList texts = {" Ann ", "B", "Carter", "", "12 Elm St", "", "Dayton",
                               "OH", "45402", "07/04/85", "F"};
    // Boxes count from 1 and the list from 0. The eleven texts fill boxes 1 to 11, and box 12, the
    // member number, is left for the Enter that stores the record.
    for (int i = 1; i <= texts.size(); ++i)
        retype(edit(add, indexedName(QStringLiteral("txtMemberInfo"), i)), texts[i - 1]);
    QLineEdit* number = edit(add, indexedName(QStringLiteral("txtMemberInfo"), 12));

    const int points = exerciseWriteFailures(
        db(), [&] { QTest::keyClick(number, Qt::Key_Return); },
        [&](int n) {
            expectOneBox(n);
            // deleteLater() acts only when deferred deletions are delivered. Forcing them here
            // exposes a screen that closed itself on a failure; without this the pointer would
            // still look alive.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(add) << "the screen closed on a failed store";
            // The same number must still be offered, so failed attempts do not use up member
            // numbers.
            EXPECT_EQ(number->text(), QStringLiteral("00001"));
        });
    EXPECT_EQ(points, 1);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblMember")), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(add.isNull());
}

TEST_F(MaintenanceWrites, ChangingAMember)
{
    fixtureMember(db(), QStringLiteral("ZM00002"), QStringLiteral("Baker"), QStringLiteral("Al"));
    openMemberManagement(t.services, &owner);
    auto* m = owner.findChild<frmMemberManagement*>();
    ASSERT_NE(m, nullptr);
    auto field = [&](int i) { return edit(m, indexedName(QStringLiteral("txtMemberInfo"), i)); };
    button(m, "cmdEditMember")->click();
    // Box 12 takes the number of the member to load. The first name can be retyped only after
    // Enter has brought the record in.
    retype(field(12), QStringLiteral("ZM00002"));
    QTest::keyClick(field(12), Qt::Key_Return);
    retype(field(1), QStringLiteral("Alan"));

    const int points = exerciseWriteFailures(
        db(), [&] { button(m, "cmdApplyChanges")->click(); },
        [&](int n) {
            expectOneBox(n);
            EXPECT_EQ(field(1)->text(), QStringLiteral("Alan")) << n;
            EXPECT_FALSE(button(m, "cmdApplyChanges")->isHidden()) << n;
        });
    EXPECT_EQ(points, 1);
    // kFirstName counts from 1 like the boxes, while at() counts from 0.
    EXPECT_EQ(findMember(db(), QStringLiteral("ZM00002"))->at(kFirstName - 1),
              QStringLiteral("Alan"));
}

namespace {

class InventoryWrites : public MaintenanceWrites
{
protected:
    void SetUp() override
    {
        fixtureItem(db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"), money(1.25), 10);
        openInventory(t.services, &owner);
        s = owner.findChild<frmInventory*>();
        ASSERT_NE(s, nullptr);
    }
    // Brings CHIPS into the screen for editing. The Remove button showing is taken as the sign
    // that the item was found. As in any helper, a failed ASSERT here returns to the caller and
    // does not stop the test.
    void load()
    {
        button(s, "cmdEdit")->click();
        QTest::keyClicks(s->field(0), QStringLiteral("CHIPS"));
        QTest::keyClick(s->field(0), Qt::Key_Return);
        ASSERT_FALSE(button(s, "cmdRemove")->isHidden());
    }

    // Not owned here: the screen is a child of the owner widget, which deletes it.
    frmInventory* s = nullptr;
};

} // namespace

TEST_F(InventoryWrites, AddingAnItem)
{
    button(s, "cmdAdd")->click();
    const QStringList texts = {"NACHO", "Nachos", "Food", "1.10", "12", "2.75", "40"};
    for (int k = 0; k < 7; ++k)
        retype(s->field(k), texts[k]);
    // Enter in the last field stores the item, so that one key is the whole attempt.
    const int points = exerciseWriteFailures(
        db(), [&] { QTest::keyClick(s->field(6), Qt::Key_Return); },
        [&](int n) {
            expectOneBox(n);
            EXPECT_EQ(s->field(1)->text(), QStringLiteral("Nachos")) << n;
        });
    EXPECT_EQ(points, 2); // the item and the audit trail's row
    EXPECT_EQ(stockOf(db(), QStringLiteral("NACHO")), 40);
}

TEST_F(InventoryWrites, RestockingChangingAndRemoving)
{
    load();
    const int restocks = exerciseWriteFailures(
        db(),
        [&] {
            // Each attempt asks for the quantity again and needs its own answer. The stock shown
            // must stay at 10 after a failure, so that the attempt that lands gives 10 + 5 = 15
            // and not a sum of several tries.
            t.dialogs.answerInput(QStringLiteral("5"));
            button(s, "cmdInvAdd")->click();
        },
        [&](int n) {
            EXPECT_EQ(t.dialogs.countOf(MessageKind::Warning), 1) << n;
            EXPECT_EQ(s->field(6)->text(), QStringLiteral("10")) << n;
            t.dialogs.clear();
        });
    EXPECT_EQ(s->field(6)->text(), QStringLiteral("15"));
    // Applying the loaded item must keep the stock at 15. A screen that added the 5 again would
    // store 20, and one that wrote back the old figure would store 10.
    button(s, "cmdApplyChanges")->click();
    EXPECT_EQ(stockOf(db(), QStringLiteral("CHIPS")), 15);

    // After a failed change or removal the screen starts over, so each attempt loads again.
    const int changes = exerciseWriteFailures(
        db(),
        [&] {
            load();
            retype(s->field(5), QStringLiteral("1.50"));
            button(s, "cmdApplyChanges")->click();
        },
        [&](int n) { expectOneBox(n); });
    const int removals = exerciseWriteFailures(
        db(),
        [&] {
            load();
            t.dialogs.answerMessage(DialogButton::Yes);
            button(s, "cmdRemove")->click();
        },
        [&](int n) {
            EXPECT_EQ(t.dialogs.count(), 2) << "the question and the error, write " << n;
            t.dialogs.clear();
        });
    // Each with its audit trail row; a removal takes the item's barcodes with it.
    EXPECT_EQ(restocks + changes + removals, 7);
    // CHIPS was the only item, so an empty table shows that the removal went through.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblItem")), 0);
}
