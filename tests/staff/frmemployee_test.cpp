/*
 * Drives the employee screen as a user would, by typing, pressing keys and clicking, and then
 * checks both the widgets and the rows in the database. The fixture stores two employees before it
 * opens the screen, and its helpers find controls by object name. Message boxes go to a test
 * double: a test sets the answer before the action that opens the box and reads the recorded kind,
 * title and text afterwards. Most flows go from idle through add, edit or delete and back to idle,
 * which expectIdle checks as one state. Refusals are checked by comparing the stored data or
 * counting an employee's rows.
 */
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "audit/audittrail.h"
#include "staff/employeestore.h"
#include "staff/frmemployee.h"
#include "staff/passwords.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/testservices.h"
#include "ui/controlarray.h"
#include "ui/focuscolors.h"

namespace {

using namespace EmpInfo;

const QString kStopEditing = QStringLiteral("Stop editing now?\n(All information will be lost)");

class EmployeeScreen : public ::testing::Test
{
protected:
    // Both employees are stored before the screen is built, since the first test expects the list
    // to be filled as soon as it opens. E1 keeps the sample's values; B7 gets a name and pay rate
    // of its own so the two can be told apart.
    EmployeeScreen()
    {
        addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
        EmployeeEntry other = sampleEmployee(QStringLiteral("B7"));
        other.fields[FirstName] = QStringLiteral("Cue");
        other.fields[LastName] = QStringLiteral("Ball");
        // Three decimals, so that loading and applying would show up any rounding to cents.
        other.fields[PayRate] = QStringLiteral("12.345");
        addEmployee(db(), anyStamp(), other);
        m_screen = std::make_unique<frmEmployee>(t.services, nullptr);
        m_screen->show();
        m_screen->activateWindow();
        // ASSERT macros contain a plain return, which a constructor does not allow, hence the
        // lambda. The wait matters because QApplication::focusWidget gives nothing while the
        // window is inactive, and many tests compare the focus.
        [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(m_screen.get(), 2000)); }();
    }

    Database& db() { return t.database.db(); }
    template <typename T>
    T* find(const QString& name)
    {
        // A control that is missing or of another type is reported by name here, so a failure
        // shows which one was sought.
        T* w = m_screen->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Takes the same numbers as the EmpInfo constants, starting at 1, so info(City) is the box for
    // fields[City].
    QLineEdit* info(int i)
    {
        return find<QLineEdit>(indexedName(QStringLiteral("txtEmpInfo"), i));
    }
    // Boxes count from 1 but the stored rights from 0: right(4) shows rights[3].
    QCheckBox* right(int i)
    {
        return find<QCheckBox>(indexedName(QStringLiteral("chkSecurity"), i));
    }
    QLineEdit* password() { return find<QLineEdit>(QStringLiteral("txtPassword")); }
    QLineEdit* toGet() { return find<QLineEdit>(QStringLiteral("txtEmployeeToGet")); }
    QFrame* chooser() { return find<QFrame>(QStringLiteral("picChooseEmployee")); }
    QString heading() { return find<QLabel>(QStringLiteral("lblWhatEmployee"))->text(); }
    void click(const char* name) { find<QPushButton>(QString::fromLatin1(name))->click(); }
    // A widget counts as visible only if its parents are too, so this is false for each control
    // while the screen itself is hidden.
    bool shown(const char* name) { return find<QWidget>(QString::fromLatin1(name))->isVisible(); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // Goes through the chooser by keyboard: opens it with the command, types the ID and accepts
    // with Return. For an ID that exists, the screen is left with that employee loaded, ready to
    // be edited or deleted.
    void choose(const char* command, const QString& id)
    {
        click(command);
        QTest::keyClicks(toGet(), id);
        QTest::keyClick(toGet(), Qt::Key_Return);
    }

    // The state the screen must return to after a finished, cancelled or abandoned action: no
    // action button or chooser showing, the four commands usable, and the boxes empty, disabled
    // and white. The editing ID must be empty too, because a leftover one would let the next new
    // employee pass as the one edited before.
    void expectIdle()
    {
        for (const char* name : {"cmdAdd", "cmdApply", "cmdDelete", "shpAdd", "shpApply",
                                 "shpDelete", "picChooseEmployee"}) {
            EXPECT_FALSE(shown(name)) << name;
        }
        for (const char* name :
             {"cmdClose", "cmdAddNewEmployee", "cmdDeleteEmployee", "cmdEditEmployee"}) {
            EXPECT_TRUE(find<QPushButton>(QString::fromLatin1(name))->isEnabled()) << name;
        }
        for (int i = 1; i <= kCount; ++i) {
            EXPECT_TRUE(info(i)->text().isEmpty()) << i;
            EXPECT_FALSE(info(i)->isEnabled()) << i;
            EXPECT_EQ(fieldBackground(info(i)), kWhite) << i;
        }
        for (int i = 1; i <= kRightCount; ++i) {
            EXPECT_FALSE(right(i)->isChecked()) << i;
            EXPECT_FALSE(right(i)->isEnabled()) << i;
        }
        EXPECT_TRUE(password()->text().isEmpty());
        EXPECT_FALSE(password()->isEnabled());
        EXPECT_TRUE(toGet()->text().isEmpty());
        EXPECT_TRUE(m_screen->editingEmployeeId().isEmpty());
    }

    // Returns the lines in the order shown, so comparing the whole list checks sorting as well as
    // content.
    QStringList listLines()
    {
        QStringList lines;
        auto* list = find<QListWidget>(QStringLiteral("lstEmployee"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    TestServices t;
    std::unique_ptr<frmEmployee> m_screen;
};

TEST_F(EmployeeScreen, OpensIdleWithTheListFilledAndAPasswordBoxThatCutsNothing)
{
    EXPECT_EQ(m_screen->objectName(), QStringLiteral("frmEmployee"));
    EXPECT_EQ(m_screen->windowTitle(), QStringLiteral("Employee Management"));
    expectIdle();
    // B7 comes first although it was added second, so the list is not in the order of storing.
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("B7  Ball, Cue"),
                                        QStringLiteral("E1  Fats, Minnie")}));
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
    // The box must let an overlong password through whole, so that it can be refused; a short
    // limit would cut it without a word.
    EXPECT_GT(password()->maxLength(), 1000);
    EXPECT_EQ(info(PayRate)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// "Refunds and Corrections" is the last box of the column, after "System Settings", and the
// keys walk into it and out of it to the password box like every other right.
TEST_F(EmployeeScreen, TheRefundsRightFollowsSystemSettings)
{
    EXPECT_EQ(right(kRightCount - 1)->text(), QStringLiteral("System Settings"));
    EXPECT_EQ(right(kRightCount)->text(), QStringLiteral("Refunds and Corrections"));
    // Each box must sit lower than the one before, so the numbering matches the column on screen.
    for (int i = 2; i <= kRightCount; ++i)
        EXPECT_GT(right(i)->y(), right(i - 1)->y()) << i;

    // The boxes are disabled while idle, and a disabled widget takes no focus, so an employee has
    // to be loaded first.
    choose("cmdEditEmployee", QStringLiteral("B7"));
    right(kRightCount - 1)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(focused(), right(kRightCount));
    // Space ticks the focused box, while Return and the arrows only move on.
    QTest::keyClick(focused(), Qt::Key_Space);
    QTest::keyClick(focused(), Qt::Key_Down);
    ASSERT_EQ(focused(), password());
    QTest::keyClick(password(), Qt::Key_Up);
    ASSERT_EQ(focused(), right(kRightCount));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(password(), QStringLiteral("chalk"));
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();

    const auto stored = loadEmployee(db(), QStringLiteral("B7"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->rights[kRightCount - 1]);
    const QList<AuditRow> rows = auditRows(db());
    // Searches the whole trail, as storing the employees in the fixture may have left rows of its
    // own.
    EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(), [](const AuditRow& row) {
        return row.detail.contains(QStringLiteral("granted: Refunds and Corrections"));
    }));
}

// Fills in a new employee without the mouse. Return has to carry the focus through each box in
// order, so one box out of place would put the later texts into the wrong fields.
TEST_F(EmployeeScreen, AddingByKeyboardStoresBothRows)
{
    click("cmdAddNewEmployee");
    EXPECT_TRUE(shown("cmdAdd") && shown("shpAdd"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("cmdEditEmployee"))->isEnabled());
    ASSERT_EQ(focused(), info(Id));
    EXPECT_EQ(fieldBackground(info(Id)), kFocusGreen);

    // One text for each box in the order of the fields; an empty one means only Return is pressed.
    // "N12345" is one character too long and arrives as N1234, "b" and "m" come out as capitals,
    // and the empty hire, termination and last raise dates are left for validation to fill.
    const char* typed[kCount] = {"N12345", "Eight", "b", "Ball", "1 Slate Rd", "", "Nome",
                                 "AK", "99762", "", "", "m", "02/29/80", "", "", "012345678",
                                 "$1,000.25", ""};
    for (int i = 1; i <= kCount; ++i) {
        // Types into whatever has the focus instead of a box by number, which is what makes this a
        // test of the order.
        QTest::keyClicks(focused(), QString::fromUtf8(typed[i - 1]));
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    ASSERT_EQ(focused(), right(1));
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Space); // Inventory Maintenance
    // Starts at 2 because Down has already moved from the first box to the second, where Space
    // ticked it.
    for (int i = 2; i <= kRightCount; ++i)
        QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(focused(), password());
    // The blanks around it are dropped: the stored password must match "felt".
    QTest::keyClicks(password(), QStringLiteral(" felt "));
    QTest::keyClick(password(), Qt::Key_Return);

    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    const auto stored = loadEmployee(db(), QStringLiteral("N1234"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->fields[MiddleInitial], QStringLiteral("B"));
    EXPECT_EQ(stored->fields[Gender], QStringLiteral("M"));
    // Dates are stored with four-digit years: 02/29/80 becomes 02/29/1980, a leap day that exists,
    // and the default 01/01/00 becomes 01/01/2000.
    EXPECT_EQ(stored->fields[DateOfBirth], QStringLiteral("02/29/1980"));
    EXPECT_EQ(stored->fields[DateOfHire], QStringLiteral("12/22/2026"));
    EXPECT_EQ(stored->fields[DateOfTermination], QStringLiteral("01/01/2000"));
    EXPECT_EQ(stored->fields[LastRaise], QStringLiteral("12/22/2026"));
    EXPECT_EQ(stored->fields[PayRate], QStringLiteral("$1,000.25"));
    // Only the second box was ticked, which is index 1 here.
    EXPECT_EQ(stored->rights, (EmployeeRights{false, true, false, false, false, false}));
    EXPECT_TRUE(verifyPassword(QStringLiteral("felt"), storedPassword(db(), u"N1234")));
    EXPECT_EQ(securityRows(db(), u"N1234"), 1);
    EXPECT_TRUE(listLines().contains(QStringLiteral("N1234  Ball, Eight")));
    expectIdle();
}

TEST_F(EmployeeScreen, RefusedFieldGetsTheFocusAndKeepsTheFills)
{
    click("cmdAddNewEmployee");
    EmployeeEntry e = sampleEmployee(QStringLiteral("N1"));
    e.fields[MiddleInitial] = QStringLiteral("q");
    e.fields[DateOfHire].clear();
    e.fields[DateOfTermination].clear();
    // The only rule broken, and one that comes after the middle initial, hire date and termination
    // date, so their fills are already made when the refusal arrives.
    e.fields[Ssn] = QStringLiteral("12-345");
    for (int i = 1; i <= kCount; ++i)
        QTest::keyClicks(info(i), e.fields[i]);
    QTest::keyClicks(password(), QStringLiteral("x"));
    // Taken just before the click, so the later comparisons prove that a refusal writes to no
    // table at all.
    const QString before = dumpAllTables(db());
    click("cmdAdd");

    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Plain);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Data Error"));
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Please enter a valid SSN.\nFormat is 9 digits, no delimiters\n"
                             "(ex: 123456789)"));
    EXPECT_EQ(focused(), info(Ssn));
    // The whole typed text is selected, so typing again replaces it.
    EXPECT_EQ(info(Ssn)->selectedText(), QStringLiteral("12-345"));
    EXPECT_EQ(info(MiddleInitial)->text(), QStringLiteral("Q"));
    EXPECT_EQ(info(DateOfHire)->text(), QStringLiteral("12/22/2026"));
    EXPECT_EQ(info(DateOfTermination)->text(), QStringLiteral("01/01/00"));
    // The blanks the sample name carries stay in the box; a refusal puts back the capitals and
    // dates but does not trim what was typed.
    EXPECT_EQ(info(FirstName)->text(), QStringLiteral(" Minnie "));
    EXPECT_TRUE(shown("cmdAdd"));
    EXPECT_EQ(dumpAllTables(db()), before);

    // An ID another employee has, in other letter case.
    info(Ssn)->setText(QStringLiteral("123456789"));
    // Blanks and letter case do not make a new ID: this is still E1, and it is refused with the
    // blank left in the box.
    info(Id)->setText(QStringLiteral(" e1"));
    click("cmdAdd");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("This employee ID is already being taken.\n"
                             "Please choose a different one."));
    EXPECT_EQ(focused(), info(Id));
    EXPECT_EQ(info(Id)->selectedText(), QStringLiteral(" e1"));
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(EmployeeScreen, LoadingAndApplyingUnchangedKeepsTheEmployee)
{
    // The rows as stored before the screen touches them, to be compared after an apply that
    // changes nothing.
    const QString before = storedRows(db(), QStringLiteral("B7"));
    click("cmdEditEmployee");
    EXPECT_TRUE(shown("picChooseEmployee"));
    EXPECT_TRUE(shown("cmdApply") && shown("shpApply"));
    EXPECT_EQ(heading(), QStringLiteral("What employee do you want to edit?"));
    EXPECT_EQ(focused(), toGet());
    QTest::keyClicks(toGet(), QStringLiteral(" b7 "));
    QTest::keyClick(toGet(), Qt::Key_Return);

    EXPECT_FALSE(shown("picChooseEmployee"));
    // The editing ID is what was typed, without its blanks but in its own case, whereas the ID box
    // shows the stored spelling. Later steps must therefore not rely on the two being equal letter
    // by letter.
    EXPECT_EQ(m_screen->editingEmployeeId(), QStringLiteral("b7"));
    EXPECT_EQ(focused(), info(Id));
    EXPECT_EQ(info(Id)->text(), QStringLiteral("B7"));
    EXPECT_EQ(info(PayRate)->text(), QStringLiteral("$12.345"));
    EXPECT_EQ(info(DateOfBirth)->text(), QStringLiteral("09/01/1976"));
    EXPECT_TRUE(right(1)->isChecked() && right(3)->isChecked() && right(6)->isChecked());
    EXPECT_FALSE(right(2)->isChecked());
    EXPECT_TRUE(right(2)->isEnabled() && info(Ssn)->isEnabled());
    // The password is not shown after loading, so it has to be typed again before the employee can
    // be applied.
    EXPECT_TRUE(password()->text().isEmpty());

    QTest::keyClicks(password(), QStringLiteral("chalk"));
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    // Equality covers the pay rate with its three decimals, the dates and the rights, so an edit
    // that changes nothing must not reformat or round them.
    EXPECT_EQ(storedRows(db(), QStringLiteral("B7")), before);
    expectIdle();

    // The edited employee's ID is free for no one after the screen went back to idle.
    click("cmdAddNewEmployee");
    QTest::keyClicks(info(Id), QStringLiteral("B7"));
    click("cmdAdd");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("This employee ID is already being taken.\n"
                             "Please choose a different one."));
}

TEST_F(EmployeeScreen, EditingMovesTheEmployeeToANewId)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    // Typing adds to the text already there, so the old ID has to be selected to be replaced.
    info(Id)->selectAll();
    QTest::keyClicks(info(Id), QStringLiteral("B7"));
    QTest::keyClicks(password(), QStringLiteral("pw"));
    click("cmdApply");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("This employee ID is already being taken.\n"
                             "Please choose a different one."));

    info(Id)->selectAll();
    QTest::keyClicks(info(Id), QStringLiteral("Z2"));
    // The password is not typed again: a refused apply leaves it in its box.
    click("cmdApply");
    // A changed ID is a move, not a copy: both tables must lose E1 and gain exactly one Z2 row.
    EXPECT_EQ(personalRows(db(), u"E1"), 0);
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
    EXPECT_EQ(personalRows(db(), u"Z2"), 1);
    EXPECT_EQ(securityRows(db(), u"Z2"), 1);
    EXPECT_TRUE(listLines().contains(QStringLiteral("Z2  Fats, Minnie")));
    expectIdle();
}

TEST_F(EmployeeScreen, ChooserRefusesUnknownIdsAndCancels)
{
    click("cmdDeleteEmployee");
    EXPECT_EQ(heading(), QStringLiteral("What employee do you want to Delete?"));
    // Return on an empty box is refused in the heading, and the chooser stays open.
    QTest::keyClick(toGet(), Qt::Key_Return);
    EXPECT_EQ(heading(), QStringLiteral("Please enter a valid Employee ID."));
    // The box holds ten characters, so the text is cut to "NOBODY-AT-" before the lookup. The OK
    // button must refuse it just as Return does.
    QTest::keyClicks(toGet(), QStringLiteral("NOBODY-AT-ALL"));
    click("cmdOK");
    EXPECT_EQ(heading(), QStringLiteral("Please enter a valid Employee ID."));
    EXPECT_TRUE(shown("picChooseEmployee"));
    EXPECT_EQ(focused(), toGet());
    EXPECT_EQ(toGet()->selectedText(), QStringLiteral("NOBODY-AT-"));
    // The chooser reports its refusals only in its own heading and never opens a message box.
    EXPECT_EQ(t.dialogs.count(), 0);

    click("cmdCancel");
    expectIdle();
    click("cmdEditEmployee");
    QTest::keyClicks(toGet(), QStringLiteral("E1"));
    // Esc in the chooser ends at once without asking, as nothing has been edited yet.
    QTest::keyClick(toGet(), Qt::Key_Escape);
    expectIdle();
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(EmployeeScreen, EscAsksBeforeThrowingAwayTheEdit)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    QTest::keyClicks(info(City), QStringLiteral("X"));
    // The answer has to be set before the key press, because the box is opened and answered within
    // it.
    t.dialogs.answerMessage(DialogButton::Cancel);
    QTest::keyClick(info(City), Qt::Key_Escape);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::WarningOkCancel);
    EXPECT_EQ(t.dialogs.last().text, kStopEditing);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Stop Editing?"));
    // Cancel must leave both the typed text and the editing ID in place, so that the edit can
    // simply go on.
    EXPECT_EQ(info(City)->text(), QStringLiteral("AnchorageX"));
    EXPECT_EQ(m_screen->editingEmployeeId(), QStringLiteral("E1"));

    t.dialogs.answerMessage(DialogButton::Ok);
    // Pressed on a right this time: the question must come from the boxes of both kinds, not just
    // the text fields.
    QTest::keyClick(right(2), Qt::Key_Escape);
    EXPECT_EQ(t.dialogs.count(), 2);
    expectIdle();
    EXPECT_EQ(loadEmployee(db(), QStringLiteral("E1"))->fields[City], QStringLiteral("Anchorage"));
}

TEST_F(EmployeeScreen, DeleteAsksAndRemovesBothRowsOnlyOnYes)
{
    // Typed in lower case; the question below still names the employee as stored, E1.
    choose("cmdDeleteEmployee", QStringLiteral("e1"));
    EXPECT_TRUE(shown("cmdDelete") && shown("shpDelete"));
    EXPECT_EQ(info(FirstName)->text(), QStringLiteral("Minnie"));
    // The employee is shown only to be recognised before deletion, so nothing can be changed.
    EXPECT_FALSE(info(FirstName)->isEnabled());
    EXPECT_FALSE(right(1)->isEnabled());

    t.dialogs.answerMessage(DialogButton::No);
    click("cmdDelete");
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::QuestionYesNo);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Delete Employee"));
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Are you sure you want to remove\n"
                             "employee E1 (Minnie Fats) from the database?"));
    // Answering No also ends the deletion, so the employee has to be chosen again for the second
    // attempt.
    expectIdle();
    EXPECT_EQ(securityRows(db(), u"E1"), 1);

    choose("cmdDeleteEmployee", QStringLiteral("E1"));
    t.dialogs.answerMessage(DialogButton::Yes);
    click("cmdDelete");
    expectIdle();
    EXPECT_EQ(personalRows(db(), u"E1"), 0);
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("B7  Ball, Cue")});
}

TEST_F(EmployeeScreen, CloseOnlyHidesAndTheEditSurvives)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    QTest::keyClicks(info(State), QStringLiteral("Z"));
    // Closing asks nothing and discards nothing: the same screen object is shown again with its
    // edit still open, including the changed state and the editing ID.
    click("cmdClose");
    EXPECT_FALSE(m_screen->isVisible());
    m_screen->show();
    EXPECT_EQ(info(State)->text(), QStringLiteral("AKZ"));
    EXPECT_TRUE(shown("cmdApply"));
    EXPECT_EQ(m_screen->editingEmployeeId(), QStringLiteral("E1"));
    EXPECT_EQ(info(DateOfBirth)->text(), QStringLiteral("09/01/1976"));
}

TEST_F(EmployeeScreen, ApplyAfterTheRowsVanishedCancelsTheEdit)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    QTest::keyClicks(password(), QStringLiteral("pw"));
    // Only one of the two rows goes. The apply must still fail as a whole instead of storing half
    // an employee, and since the employee it was editing is no longer complete, the screen gives
    // up the edit.
    db().write(QStringLiteral("DELETE FROM tblEmployeeSecurity WHERE empid = 'E1'"));
    click("cmdApply");
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Database Error"));
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("A database error has occured. Editing will be cancelled."));
    expectIdle();
}

TEST_F(EmployeeScreen, ApplyOverAChangeFromAnotherDeskIsRefusedAndShowsTheEmployeeAsStored)
{
    choose("cmdEditEmployee", QStringLiteral("E1"));
    // Another workstation gives E1 a new city and a right while he is on this screen.
    EmployeeEntry there = *loadEmployee(db(), QStringLiteral("E1"));
    there.fields[City] = QStringLiteral("Nome");
    // Index 1 is the second box, checked as right(2) further down.
    there.rights[1] = true;
    there.fields.password = QStringLiteral("there");
    ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), there));
    // Taken after the other desk's change, so that a match later shows that this desk's apply
    // wrote nothing over it.
    const QString afterThere = dumpAllTables(db());

    // A change of this desk's own, so that there is something to lose if the apply went through.
    QTest::keyClicks(info(Phone2), QStringLiteral("9"));
    QTest::keyClicks(password(), QStringLiteral("here"));
    click("cmdApply");
    ASSERT_EQ(t.dialogs.count(), 1) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Employee Changed"));
    EXPECT_EQ(t.dialogs.last().text,
              QStringLiteral("Employee E1 was changed at another workstation after you opened "
                             "it.\nNothing was stored; the employee is shown as it is now."));
    EXPECT_EQ(dumpAllTables(db()), afterThere);
    // The refusal reloads the employee: the other desk's city and right appear, and the password
    // is cleared along with this desk's changes. The edit itself stays open on the same ID.
    EXPECT_EQ(info(City)->text(), QStringLiteral("Nome"));
    EXPECT_TRUE(right(2)->isChecked());
    EXPECT_TRUE(password()->text().isEmpty());
    EXPECT_TRUE(shown("cmdApply"));
    EXPECT_EQ(m_screen->editingEmployeeId(), QStringLiteral("E1"));

    // Applied again over what is shown now, the change lands and keeps the other desk's.
    QTest::keyClicks(info(Phone2), QStringLiteral("9"));
    // The password must be typed a second time because the reload emptied the box.
    QTest::keyClicks(password(), QStringLiteral("here"));
    click("cmdApply");
    // Still the one box from the first apply, so the second was accepted without a message.
    EXPECT_EQ(t.dialogs.count(), 1) << t.dialogs.lastMessageText().toStdString();
    const auto stored = loadEmployee(db(), QStringLiteral("E1"));
    EXPECT_EQ(stored->fields[City], QStringLiteral("Nome"));
    EXPECT_TRUE(stored->fields[Phone2].endsWith(u'9'));
    EXPECT_TRUE(stored->rights[1]);
    expectIdle();
}

TEST_F(EmployeeScreen, AFailedWriteKeepsTheScreenAsTyped)
{
    click("cmdAddNewEmployee");
    const EmployeeEntry e = sampleEmployee(QStringLiteral("N1"));
    for (int i = 1; i <= kCount; ++i)
        QTest::keyClicks(info(i), e.fields[i]);
    QTest::keyClicks(password(), QStringLiteral("pw"));
    const QString before = dumpAllTables(db());
    // Adding writes to two tables. Failing the second write leaves the first already done, so the
    // unchanged dump below shows that it was taken back.
    db().failNthWrite(2);
    click("cmdAdd");
    // Turns the failure off again, so the second click can store the employee.
    db().failNthWrite(0);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical);
    EXPECT_EQ(t.dialogs.last().title, QStringLiteral("Database Error"));
    EXPECT_EQ(dumpAllTables(db()), before);
    EXPECT_TRUE(shown("cmdAdd"));
    EXPECT_EQ(info(Id)->text(), QStringLiteral("N1"));

    // Works without typing anything again, which shows that the failed attempt kept every box, the
    // password included.
    click("cmdAdd");
    EXPECT_EQ(securityRows(db(), u"N1"), 1);
    expectIdle();
}

TEST_F(EmployeeScreen, ArrowsAndEnterWalkTheBoxesAndOnlyThePasswordAndDatesTakeMore)
{
    click("cmdAddNewEmployee");
    // There is no box above the first, so Up leaves the focus where it is instead of wrapping
    // round.
    QTest::keyClick(info(Id), Qt::Key_Up);
    EXPECT_EQ(focused(), info(Id));
    QTest::keyClick(info(Id), Qt::Key_Down);
    EXPECT_EQ(focused(), info(FirstName));
    EXPECT_EQ(fieldBackground(info(Id)), kWhite);
    QTest::keyClick(info(FirstName), Qt::Key_Up);
    EXPECT_EQ(focused(), info(Id));
    // Jumps straight to the last text box to test the step across to the column of rights, in both
    // directions.
    info(LastRaise)->setFocus();
    QTest::keyClick(info(LastRaise), Qt::Key_Down);
    EXPECT_EQ(focused(), right(1));
    EXPECT_EQ(right(1)->palette().color(QPalette::Window), kFocusGreen);
    QTest::keyClick(right(1), Qt::Key_Up);
    EXPECT_EQ(focused(), info(LastRaise));
    // The green follows the focus, so a box that has lost it must give up the colour.
    EXPECT_NE(right(1)->palette().color(QPalette::Window), kFocusGreen);
    right(kRightCount)->setFocus();
    QTest::keyClick(right(kRightCount), Qt::Key_Down);
    EXPECT_EQ(focused(), password());
    QTest::keyClick(password(), Qt::Key_Up);
    EXPECT_EQ(focused(), right(kRightCount));
    QTest::keyClick(right(kRightCount), Qt::Key_Up);
    EXPECT_EQ(focused(), right(kRightCount - 1));

    // Typing stops at each box's length; the date boxes take a four-digit year, and the
    // password box takes the whole text, so a long password is refused rather than cut.
    QTest::keyClicks(info(Id), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(info(Id)->text(), QStringLiteral("ABCDE"));
    QTest::keyClicks(info(Gender), QStringLiteral("MF"));
    EXPECT_EQ(info(Gender)->text(), QStringLiteral("M"));
    // The eleventh character is dropped: "12/01/20261" becomes "12/01/2026", leaving room for a
    // full four-digit year and no more.
    for (int box : {DateOfBirth, DateOfHire, DateOfTermination, LastRaise}) {
        QTest::keyClicks(info(box), QStringLiteral("12/01/20261"));
        EXPECT_EQ(info(box)->text(), QStringLiteral("12/01/2026")) << box;
    }
    // Twelve characters stay in the box although a password may have at most ten; the limit is
    // enforced when the employee is stored, with a message.
    QTest::keyClicks(password(), QStringLiteral("0123456789AB"));
    EXPECT_EQ(password()->text(), QStringLiteral("0123456789AB"));
}

} // namespace

// Letters outside A-Z keep their case in the file: "Jé1" is found as "jé1" (at the chooser
// and at login) and "JÉ1" beside it is refused as a second ID everyone would read as the same.
TEST_F(EmployeeScreen, AccentedIdsAreFoundAsStoredAndANearTwinIsRefused)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("Jé1"), QStringLiteral("cue")));
    click("cmdEditEmployee");
    toGet()->setText(QStringLiteral("jé1")); // QTest types ASCII only
    QTest::keyClick(toGet(), Qt::Key_Return);
    EXPECT_EQ(info(Id)->text(), QStringLiteral("Jé1"));
    // Must be the password E given to the sample above, as the apply has to go through with
    // nothing else changed.
    QTest::keyClicks(password(), QStringLiteral("cue"));
    click("cmdApply");
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    expectIdle();

    click("cmdAddNewEmployee");
    EmployeeEntry twin = sampleEmployee(QStringLiteral("JÉ1"));
    // Set directly because the ID holds a letter outside ASCII, which QTest does not type.
    for (int i = 1; i <= kCount; ++i)
        info(i)->setText(twin.fields[i]);
    QTest::keyClicks(password(), QStringLiteral("pw"));
    click("cmdAdd");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("This employee ID differs from the employee ID \"Jé1\" only in the "
                             "case of a letter outside A to Z.\nPlease choose a different one."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
    EXPECT_EQ(personalRows(db(), u"JÉ1"), 0);
    EXPECT_EQ(focused(), info(Id));
}

// The only holder of Employee Management can neither delete himself nor untick it: nobody
// could open this screen again. Once another employee holds it, both go through.
TEST_F(EmployeeScreen, TheLastEmployeeManagerIsNeverRemoved)
{
    // Makes E1 the only holder; the sample employees do not have this right, so the first refusal
    // depends on this line.
    db().write(QStringLiteral("UPDATE tblEmployeeSecurity SET employeeManagement = 1 "
                              "WHERE empid = 'E1'"));
    const QString refusal = lastEmployeeManagementText(QStringLiteral("E1"));

    t.dialogs.answerMessage(DialogButton::Yes);
    choose("cmdDeleteEmployee", QStringLiteral("e1"));
    click("cmdDelete");
    EXPECT_EQ(t.dialogs.lastMessageText(), refusal);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Delete Employee"));
    EXPECT_EQ(personalRows(db(), u"E1"), 1);
    EXPECT_EQ(securityRows(db(), u"E1"), 1);
    expectIdle();

    choose("cmdEditEmployee", QStringLiteral("E1"));
    ASSERT_TRUE(right(4)->isChecked());
    // Box 4 is Employee Management. Unticking it would leave no holder, just as deleting E1 would.
    right(4)->setChecked(false);
    QTest::keyClicks(password(), QStringLiteral("chalk"));
    click("cmdApply");
    EXPECT_EQ(t.dialogs.lastMessageText(), refusal);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Data Error"));
    // The focus goes to the right that caused the refusal, as it does for a refused text box.
    EXPECT_EQ(focused(), right(4));
    EXPECT_TRUE(loadEmployee(db(), QStringLiteral("E1"))->rights[3]);

    // B7 now holds the right too, written past the screen while E1's edit is still open. The same
    // apply that was just refused must then succeed, with no need to load E1 or type the password
    // again.
    db().write(QStringLiteral("UPDATE tblEmployeeSecurity SET employeeManagement = 1 "
                              "WHERE empid = 'B7'"));
    const int boxes = t.dialogs.count();
    click("cmdApply");
    EXPECT_EQ(t.dialogs.count(), boxes) << t.dialogs.lastMessageText().toStdString();
    EXPECT_FALSE(loadEmployee(db(), QStringLiteral("E1"))->rights[3]);
    // E1 has given the right up, so the roles are reversed and B7 has become the last holder who
    // may not be deleted.
    t.dialogs.answerMessage(DialogButton::Yes);
    choose("cmdDeleteEmployee", QStringLiteral("B7"));
    click("cmdDelete");
    EXPECT_EQ(t.dialogs.lastMessageText(), lastEmployeeManagementText(QStringLiteral("B7")));
    EXPECT_EQ(personalRows(db(), u"B7"), 1);
}

// The other holder of Employee Management loses it (at another desk) while this desk's
// "Are you sure" box is open: the deletion is refused when it is stored, in the same words.
TEST_F(EmployeeScreen, TheLastManagerTakenAtAnotherDeskWhileTheBoxIsOpenIsNotRemoved)
{
    // No WHERE clause: both employees hold the right, so E1 may be deleted at the moment the
    // question opens.
    db().write(QStringLiteral("UPDATE tblEmployeeSecurity SET employeeManagement = 1"));
    // Runs when a box is shown, which places the write between the question and the deletion. It
    // acts only on the yes/no question, so the refusal box that follows does not trigger it again.
    t.dialogs.setOnShow([&](const ShownBox& box) {
        if (box.kind == MessageKind::QuestionYesNo)
            db().write(QStringLiteral("UPDATE tblEmployeeSecurity SET employeeManagement = 0 "
                                      "WHERE empid = 'B7'"));
    });
    t.dialogs.answerMessage(DialogButton::Yes);
    choose("cmdDeleteEmployee", QStringLiteral("E1"));
    click("cmdDelete");
    EXPECT_EQ(t.dialogs.lastMessageText(), lastEmployeeManagementText(QStringLiteral("E1")));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Delete Employee"));
    EXPECT_EQ(personalRows(db(), u"E1"), 1);
    EXPECT_EQ(securityRows(db(), u"E1"), 1);
    expectIdle();
}

// What is typed is what is stored: four-digit years in every date box, a password refused
// (never cut) beyond 10 characters, and a pay rate that is no hourly amount refused, each
// through the screen, with nothing stored on a refusal.
TEST_F(EmployeeScreen, TypedDatesPasswordsAndPayRatesAreStoredAsTypedOrRefused)
{
    // Starts a new employee and fills each box from the sample, apart from the password, which
    // each step of the test sets itself.
    const auto typeEmployee = [&](const QString& id) {
        click("cmdAddNewEmployee");
        const EmployeeEntry e = sampleEmployee(id);
        for (int i = 1; i <= kCount; ++i) {
            info(i)->clear();
            QTest::keyClicks(info(i), e.fields[i]);
        }
    };
    typeEmployee(QStringLiteral("N1"));
    for (const auto& [box, typed] : {std::pair{DateOfBirth, "03/15/1995"},
                                     std::pair{DateOfHire, "12/01/2026"},
                                     std::pair{DateOfTermination, "01/31/2027"},
                                     std::pair{LastRaise, "7/4/2025"}}) {
        info(box)->clear();
        QTest::keyClicks(info(box), QString::fromLatin1(typed));
    }
    // Fourteen characters, so it is over the limit of ten and must be refused whole; cutting it
    // would store a password the employee never chose.
    QTest::keyClicks(password(), QStringLiteral("LongPassword12"));
    click("cmdAdd");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("A password has at most 10 characters.\nPlease enter a shorter one."));
    EXPECT_EQ(focused(), password());
    EXPECT_EQ(personalRows(db(), u"N1"), 0);

    struct Rate
    {
        QString typed;
        bool refused;
    };
    // The long ones have 400 digits and more, far past what a double can hold (about 1.8e308).
    // $1,000,000.00 is one cent above the highest rate allowed. The accepted rate has to come
    // last, because it stores N1 and ends the adding.
    const Rate rates[] = {{QString(400, u'9'), true},
                          {QStringLiteral("1") + QString(400, u'0') + QStringLiteral(".5"), true},
                          {QStringLiteral("$1,000,000.00"), true},
                          {QStringLiteral("-12.50"), true},
                          {QStringLiteral("$999,999.99"), false}};
    // Exactly ten characters, the longest password accepted, so from here on only the pay rate can
    // be refused.
    password()->setText(QStringLiteral("Password12"));
    for (const Rate& r : rates) {
        // Cut to 20 characters so that a failure does not print hundreds of digits.
        SCOPED_TRACE(r.typed.left(20).toStdString());
        info(PayRate)->setText(r.typed);
        const int boxes = t.dialogs.count();
        click("cmdAdd");
        if (r.refused) {
            EXPECT_EQ(t.dialogs.lastMessageText(),
                      QStringLiteral("Please enter a valid pay rate.\n"
                                     "An hourly amount from $0.00 to $999,999.99"));
            EXPECT_EQ(focused(), info(PayRate));
            EXPECT_EQ(personalRows(db(), u"N1"), 0);
        } else {
            // No new box since the click means that the highest rate was stored without complaint.
            EXPECT_EQ(t.dialogs.count(), boxes) << t.dialogs.lastMessageText().toStdString();
        }
    }

    const auto stored = loadEmployee(db(), QStringLiteral("N1"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->fields[DateOfBirth], QStringLiteral("03/15/1995"));
    EXPECT_EQ(stored->fields[DateOfHire], QStringLiteral("12/01/2026"));
    EXPECT_EQ(stored->fields[DateOfTermination], QStringLiteral("01/31/2027"));
    EXPECT_EQ(stored->fields[LastRaise], QStringLiteral("07/04/2025"));
    EXPECT_EQ(stored->fields[PayRate], QStringLiteral("$999,999.99"));
    EXPECT_TRUE(verifyPassword(QStringLiteral("Password12"), storedPassword(db(), u"N1")));
}
