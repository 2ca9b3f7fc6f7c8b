/*
 * Drives the login dialog with simulated keys and mouse clicks, then checks what the operator
 * sees, what access is handed back and what reaches the audit trail. The fixture saves two
 * employees before a test runs and owns one dialog at a time; message boxes are recorded by the
 * test services instead of being answered by hand. A second suite calls the blocking authorize
 * function, so its helper that fills in the box has to exist before the call. Checks that follow a
 * focus change run the pending events first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "staff/authorization.h"
#include "staff/frmlogin.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/testservices.h"

namespace {

class LoginDialogTest : public testing::Test
{
public:
    void SetUp() override
    {
        // ab12 holds tableManagement and nothing else, so asking for that right is the granted
        // case and asking for another one is the refused case. cd34 holds no right at all.
        fixtureLoginEmployee(t.services.db, "ab12", "Secret 1", {Right::tableManagement});
        fixtureLoginEmployee(t.services.db, "cd34", "pw", {}, false);
    }

    frmLogin& open(qint16 right = Right::tableManagement)
    {
        // Assigning the new dialog destroys the one from an earlier call, so a reference returned
        // before is dead once open() runs again. Loops that open a dialog on each pass must take
        // the new reference.
        m_dialog = std::make_unique<frmLogin>(t.services, nullptr, right);
        m_dialog->show();
        m_dialog->activateWindow();
        // hasFocus() is true only in the active window, so the focus checks would fail if typing
        // began before the window became active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get(), 2000));
        return *m_dialog;
    }

    template <typename T>
    T* child(const char* name)
    {
        // The lookup goes by object name and type in the current dialog, so renaming a control in
        // the form breaks these tests at run time, not when they are compiled. The check below
        // reports the missing name but does not stop the test.
        auto* w = m_dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* userName() { return child<QLineEdit>("txtUserName"); }
    QLineEdit* password() { return child<QLineEdit>("txtPassword"); }
    QString errorLine() { return child<QLabel>("lblError")->text(); }

    // Lets the box that lost the focus finish with it.
    static void settle() { QCoreApplication::processEvents(); }

    // Types into the user-name box, moves on with the down arrow, types the password.
    void typeLogin(const QString& id, const QString& pw)
    {
        QTest::keyClicks(userName(), id);
        QTest::keyClick(userName(), Qt::Key_Down);
        // The keys below go straight to the password box, whichever box has the focus, so a
        // refused ID does not stop the password from being typed.
        settle();
        QTest::keyClicks(password(), pw);
    }

    // Must stay declared before m_dialog: members are destroyed in reverse order, so the dialog
    // goes first, while the services it was built with still exist.
    TestServices t;
    std::unique_ptr<frmLogin> m_dialog;
};

TEST_F(LoginDialogTest, OpensEmptyWithTheFocusInTheUserName)
{
    frmLogin& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), "Tavoro Login");
    EXPECT_TRUE(userName()->hasFocus());
    EXPECT_TRUE(userName()->text().isEmpty());
    EXPECT_TRUE(password()->text().isEmpty());
    EXPECT_TRUE(errorLine().isEmpty());
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
    // In a QDialog the default button is the one that Return or Enter presses, which is how the
    // other tests confirm the login.
    EXPECT_TRUE(child<QPushButton>("cmdOK")->isDefault());
}

TEST_F(LoginDialogTest, AHeldRightClosesAtOnceWithoutAMessage)
{
    frmLogin& dialog = open();
    // The ID is matched without regard to case or to the blanks around it, and the password is
    // accepted with a blank on either side.
    typeLogin("  AB12 ", " Secret 1 ");
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog is closed by now but not deleted, since the fixture owns it, so its result and
    // access can still be read.
    EXPECT_TRUE(dialog.access().granted);
    EXPECT_EQ(dialog.access().empid, "ab12"); // as stored, not as typed
    EXPECT_EQ(dialog.right(), Right::tableManagement);
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(LoginDialogTest, ARightNotHeldIsRefusedWithTheWarningAndCloses)
{
    for (const char* id : {"ab12", "cd34"}) {
        SCOPED_TRACE(id);
        // Empties the recorded boxes so that the count of 1 below belongs to this employee alone;
        // without it the second pass would count 2.
        t.dialogs.clear();
        frmLogin& dialog = open(Right::employeeManagement);
        typeLogin(id, QString::fromLatin1(id) == "ab12" ? "Secret 1" : "pw");
        QTest::keyClick(password(), Qt::Key_Enter);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.access().granted);
        // The ID and password were right, yet no ID is handed back: a caller gets an employee ID
        // only together with a granted access.
        EXPECT_EQ(dialog.access().empid, "");
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
        EXPECT_EQ(t.dialogs.last().text, "You do not have access to this area.");
        EXPECT_EQ(t.dialogs.last().title, "Access Denied");
    }
}

TEST_F(LoginDialogTest, AnUnknownIdIsRefusedOnLeavingTheBoxAndOnOk)
{
    open();
    QTest::keyClicks(userName(), "zz9999x");
    QTest::keyClick(userName(), Qt::Key_Down);
    settle();
    EXPECT_EQ(errorLine(), "Unknown Employee ID");
    EXPECT_TRUE(userName()->hasFocus());
    // Seven characters were typed and the selection holds the first six. Because the refused ID is
    // selected, the next key typed replaces it.
    EXPECT_EQ(userName()->selectedText(), "zz9999");

    // Wipes the message left by the first refusal, so the check below proves that OK sets it again
    // by itself.
    child<QLabel>("lblError")->clear();
    QTest::keyClick(userName(), Qt::Key_Return);
    EXPECT_EQ(errorLine(), "Unknown Employee ID");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(LoginDialogTest, AnEmptyIdIsUnknown)
{
    open();
    // Return with nothing typed takes the same path as a wrong ID: the message appears and the
    // dialog stays open.
    QTest::keyClick(userName(), Qt::Key_Return);
    EXPECT_EQ(errorLine(), "Unknown Employee ID");
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(LoginDialogTest, AKnownIdLeavesTheBoxQuietly)
{
    open();
    QTest::keyClicks(userName(), "AB12");
    QTest::keyClick(userName(), Qt::Key_Down);
    settle();
    EXPECT_TRUE(password()->hasFocus());
    EXPECT_TRUE(errorLine().isEmpty());
    // The arrow keys work both ways: down goes from the ID to the password, up goes back.
    QTest::keyClick(password(), Qt::Key_Up);
    EXPECT_TRUE(userName()->hasFocus());
}

TEST_F(LoginDialogTest, AWrongPasswordSelectsItAndTheDialogStaysForAnotherTry)
{
    open();
    typeLogin("ab12", "secret 1 and more");
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_EQ(errorLine(), "Incorrect Password");
    EXPECT_TRUE(password()->hasFocus());
    EXPECT_EQ(password()->selectionStart(), 0);
    // The typed text has 17 characters but the selection covers 10, from position 0, so the
    // password box keeps only the first ten.
    EXPECT_EQ(password()->selectionLength(), 10);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->access().granted);

    // The second try uses the same dialog and the ID already in it; only the password is typed
    // again.
    password()->clear();
    QTest::keyClicks(password(), "Secret 1");
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_TRUE(m_dialog->access().granted);
}

TEST_F(LoginDialogTest, CancelAfterAFailureLeavesAccessRefused)
{
    const struct
    {
        const char* name;
        // Takes the fixture as an argument so that the control is looked up when the case runs, in
        // the dialog opened for that pass. The lambdas reach the fixture's helpers through a base
        // class reference, which works only while those are public.
        std::function<void(LoginDialogTest&)> cancel;
    } cases[] = {
        {"escape", [](LoginDialogTest& f) { QTest::keyClick(f.password(), Qt::Key_Escape); }},
        {"cancel_button",
         [](LoginDialogTest& f) {
             QTest::mouseClick(f.child<QPushButton>("cmdCancel"), Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmLogin& dialog = open();
        typeLogin("ab12", "wrong");
        QTest::keyClick(password(), Qt::Key_Return);
        // Stops here if the failed try did not happen, since the case is about cancelling after
        // one.
        ASSERT_EQ(errorLine(), "Incorrect Password");
        c.cancel(*this);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.access().granted);
    }
}

TEST_F(LoginDialogTest, CancelStillWorksWhileTheIdIsUnknown)
{
    // Clicking Cancel takes the focus from the user-name box first, which refuses the ID and
    // takes the focus back; the click must still cancel.
    frmLogin& dialog = open();
    QTest::keyClicks(userName(), "nobody");
    auto* cancel = child<QPushButton>("cmdCancel");
    // Press and release are sent apart, with the events run between them, so that the focus moves
    // away and back while the button is down. A single mouseClick would leave no room for that.
    QTest::mousePress(cancel, Qt::LeftButton);
    settle();
    QTest::mouseRelease(cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.access().granted);
}

TEST_F(LoginDialogTest, TheErrorLineClearsAfterOneSecond)
{
    open();
    QTest::keyClick(userName(), Qt::Key_Return);
    auto* timer = child<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isSingleShot());
    // Waits 200 ms longer than the interval of 1000 ms, to allow for a late timer.
    QTest::qWait(1200);
    EXPECT_TRUE(errorLine().isEmpty());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(LoginDialogTest, AnUnreadableDatabaseSaysSoAndNeverGrants)
{
    // Dropped after SetUp has saved the employees and before the dialog opens, so the lookup of an
    // otherwise valid login fails.
    t.services.db.write("DROP TABLE tblEmployeePersonal");
    frmLogin& dialog = open();
    typeLogin("ab12", "Secret 1");
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.access().granted);
    // The number of boxes is left open, at least one; only the last is checked. The ASSERT keeps
    // last() from being called on an empty list.
    ASSERT_GE(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical);
    EXPECT_EQ(t.dialogs.last().title, "Database Error");
}

// Inherits the two saved employees but leaves m_dialog empty, because authorize() makes its own
// dialog.
class AuthorizeTest : public LoginDialogTest {};

TEST_F(AuthorizeTest, RunsTheDialogModallyAndHandsBackTheAnswer)
{
    const struct
    {
        const char* name;
        qint16 right;
        const char* pw;
        bool granted;
        const char* empid;
    } cases[] = {
        {"granted", Right::tableManagement, "Secret 1", true, "ab12"},
        {"not_held", Right::changeInventory, "Secret 1", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qint16 askedFor = -1;
        // Has to be in place before authorize() is called, as that call does not return until the
        // dialog closes. The callback captures locals of this pass, which are declared earlier and
        // so outlive it.
        BoxAnswerer answer([&](QWidget* box) {
            // Also guards the cast below: a box of another kind ends the callback here.
            ASSERT_EQ(box->objectName(), "frmLogin");
            askedFor = static_cast<frmLogin*>(box)->right();
            auto* id = box->findChild<QLineEdit*>("txtUserName");
            auto* pw = box->findChild<QLineEdit*>("txtPassword");
            QTest::keyClicks(id, "ab12");
            QTest::keyClick(id, Qt::Key_Down);
            settle();
            QTest::keyClicks(pw, c.pw);
            QTest::keyClick(pw, Qt::Key_Return);
        });
        const Access access = authorize(t.services, nullptr, c.right);
        EXPECT_EQ(access.granted, c.granted);
        EXPECT_EQ(access.empid, c.empid);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(askedFor, c.right);
    }
}

TEST_F(AuthorizeTest, CancelRefuses)
{
    BoxAnswerer answer([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    const Access access = authorize(t.services, nullptr, Right::tableManagement);
    EXPECT_FALSE(access.granted);
    EXPECT_EQ(access.empid, "");
    EXPECT_TRUE(answer.answered());
}

} // namespace

namespace {

// A refused OK leaves one audit row saying why; the ID typed is in it only when it is an
// employee on file, since an unknown "ID" is often the password typed into the wrong box
// (the focus goes back to the user name after an unknown ID). A granted check, and an
// unknown ID only left behind in its box, leave none. No row ever holds the password.
TEST_F(LoginDialogTest, RefusedOkIsAuditedWithAnUnknownIdByItsLengthOnly)
{
    const struct
    {
        const char* id;
        Qt::Key leave;      // how the user-name box is left
        const char* second; // typed into whichever box then holds the focus
        qint16 right;
        const char* detail; // nullptr: no row
    } cases[] = {
        // The slip: BOS for BOSS, Tab, the password lands in the ID box.
        {"BOS", Qt::Key_Tab, "secret1", Right::employeeManagement,
         "unknown ID of 7 characters for Employee Management: unknown employee ID"},
        // The same slip with the arrow key: the ID box takes the focus back and the password
        // replaces what it selected.
        {"  zz99 ", Qt::Key_Down, "zz99pass", Right::tableManagement,
         "unknown ID of 8 characters for Table Management: unknown employee ID"},
        {"ab12", Qt::Key_Down, "Wrong 1", Right::tableManagement,
         "ID \"ab12\" for Table Management: incorrect password"},
        {"AB12", Qt::Key_Down, "Secret 1", Right::settings,
         "ID \"AB12\" for System Settings: does not hold System Settings"},
        {"AB12", Qt::Key_Down, "Secret 1", Right::refundsAndCorrections,
         "ID \"AB12\" for Refunds and Corrections: does not hold Refunds and Corrections"},
        {"ab12", Qt::Key_Down, "Secret 1", Right::tableManagement, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Rows pile up over the cases in one database, so each case is measured against the count
        // just before it.
        const qsizetype before = auditRows(t.database.db()).size();
        open(c.right);
        QTest::keyClicks(userName(), QString::fromLatin1(c.id));
        QTest::keyClick(userName(), c.leave);
        settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (c.detail && QByteArray(c.detail).startsWith("unknown")) {
            EXPECT_EQ(focused, userName()); // sent back after "Unknown Employee ID"
        }
        // Types into the box that really has the focus, unlike typeLogin, because the slip being
        // tested is a password landing in the ID box. There it replaces the selected ID: after
        // BOS, "secret1" is logged as 7 characters, not 3 or 10.
        QTest::keyClicks(focused, QString::fromLatin1(c.second));
        QTest::keyClick(focused, Qt::Key_Return);
        const QList<AuditRow> rows = auditRows(t.database.db());
        if (!c.detail) {
            EXPECT_EQ(rows.size(), before);
            continue;
        }
        ASSERT_EQ(rows.size(), before + 1);
        // Row 0 is taken as the new one, which relies on auditRows listing the newest first.
        EXPECT_EQ(rows[0].action, AuditAction::loginFailed);
        EXPECT_EQ(rows[0].detail, QString::fromLatin1(c.detail));
        EXPECT_TRUE(rows[0].employeeID.isEmpty());
        // Searches all tables, not just the audit rows. Two refused cases type the correct
        // password, so this also shows that the employee's password is not stored as typed.
        EXPECT_EQ(dumpAllTables(t.database.db()).count(QString::fromLatin1(c.second),
                                                       Qt::CaseInsensitive),
                  0);
    }
    // Six cases ran and the last was granted, which leaves five rows. The unknown ID below is left
    // behind without OK, so the count stays at five.
    EXPECT_EQ(auditRows(t.database.db()).size(), 5);

    open();
    QTest::keyClicks(userName(), "nobody");
    QTest::keyClick(userName(), Qt::Key_Down);
    settle();
    EXPECT_EQ(errorLine(), "Unknown Employee ID");
    EXPECT_EQ(auditRows(t.database.db()).size(), 5);
}

} // namespace
