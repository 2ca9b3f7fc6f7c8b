// The time clock as a new employee uses it: ID, Enter, password, Enter; the box says what was
// done and the list shows who is in; a wrong password is refused in place; corrections ask for
// the right Refunds and Corrections.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "staff/authorization.h"
#include "staff/frmpunchcorrections.h"
#include "staff/frmtimeclock.h"
#include "staff/timeclock.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/testservices.h"

namespace {

// The control the operator types into next in its window (the offscreen windows are never
// active, so the application's focus widget cannot tell).
bool focused(QWidget* control)
{
    return control->window()->focusWidget() == control;
}

// Saves three employees, then opens the time clock that the tests work on. E1 and CLERK hold no
// rights, while BOSS holds refundsAndCorrections, the one needed for corrections.
class TimeClockScreen : public ::testing::Test
{
protected:
    TimeClockScreen()
    {
        fixtureLoginEmployee(db(), QStringLiteral("E1"), QStringLiteral("chalk"), {});
        // Gives E1 the name that the messages and the list of clocked-in employees show as "Pat
        // Lee".
        db().write(QStringLiteral("UPDATE tblEmployeePersonal SET firstName = 'Pat', "
                                  "lastName = 'Lee' WHERE empid = 'E1'"));
        fixtureLoginEmployee(db(), QStringLiteral("BOSS"), QStringLiteral("rack"),
                             {Right::refundsAndCorrections});
        fixtureLoginEmployee(db(), QStringLiteral("CLERK"), QStringLiteral("cue"), {});
        screen = openTimeClock(t.services, nullptr);
    }
    // The screen was opened without a parent, so the fixture has to delete it. The destructor body
    // runs before the members are destroyed, so t still exists at that point.
    ~TimeClockScreen() override { delete screen; }

    Database& db() { return t.database.db(); }
    template <class W> W* child(const char* name)
    {
        return screen->findChild<W*>(QString::fromLatin1(name));
    }
    // Clears nothing first, so it counts on the boxes being ready for a new entry. Return in the
    // ID box moves on to the password even for an ID that is not on file; the refusal comes only
    // after Return in the password box.
    void type(const QString& id, const QString& password)
    {
        auto* employee = child<QLineEdit>("txtEmployee");
        employee->setFocus();
        QTest::keyClicks(employee, id);
        QTest::keyClick(employee, Qt::Key_Return);
        auto* field = child<QLineEdit>("txtPassword");
        EXPECT_TRUE(focused(field));
        QTest::keyClicks(field, password);
        QTest::keyClick(field, Qt::Key_Return);
    }

    TestServices t;
    frmTimeClock* screen = nullptr;
};

} // namespace

TEST_F(TimeClockScreen, ClockInAndOutWithTheKeysAndAWrongPasswordRefusedInPlace)
{
    screen->show();
    type(QStringLiteral("e1"), QStringLiteral("chalk!"));
    EXPECT_EQ(child<QLabel>("lblError")->text(), QStringLiteral("Incorrect Password"));
    EXPECT_TRUE(focused(child<QLineEdit>("txtPassword")));
    EXPECT_EQ(t.dialogs.count(), 0);
    // A wrong password must leave no punch behind, not just show the message.
    EXPECT_TRUE(clockedIn(db()).isEmpty());

    // Only the password is typed again: the ID stays in its box after a wrong password, and "e1"
    // is accepted for E1.
    child<QLineEdit>("txtPassword")->clear();
    QTest::keyClicks(child<QLineEdit>("txtPassword"), QStringLiteral("chalk"));
    QTest::keyClick(child<QLineEdit>("txtPassword"), Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("Pat Lee clocked in at 10:00 AM."));
    EXPECT_EQ(child<QLabel>("lblError")->text(), QString());
    // After a punch the ID box is empty and has the focus, ready for the next employee.
    EXPECT_EQ(child<QLineEdit>("txtEmployee")->text(), QString());
    EXPECT_TRUE(focused(child<QLineEdit>("txtEmployee")));
    ASSERT_EQ(child<QListWidget>("lstClockedIn")->count(), 1);
    EXPECT_TRUE(child<QListWidget>("lstClockedIn")->item(0)->text().startsWith(
        QStringLiteral("Pat Lee (E1) since 12/22/2026 10:00 AM")));

    // 4 x 3600 + 15 x 60 = 15300 seconds, or 4.25 hours, which takes the clock from 10:00 AM to
    // 2:15 PM. The same ID and password now clock the employee out, because a shift is open.
    t.clock.advanceSeconds(4 * 3600 + 15 * 60);
    type(QStringLiteral("E1"), QStringLiteral("chalk"));
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Pat Lee clocked out at 2:15 PM after 4.25 hours."));
    EXPECT_EQ(child<QListWidget>("lstClockedIn")->count(), 0);

    type(QStringLiteral("E9"), QStringLiteral("x"));
    EXPECT_EQ(child<QLabel>("lblError")->text(), QStringLiteral("Unknown Employee ID"));
    EXPECT_TRUE(focused(child<QLineEdit>("txtEmployee")));
}

TEST_F(TimeClockScreen, CorrectionsNeedTheRightAndCloseAMissedPunch)
{
    screen->show();
    type(QStringLiteral("E1"), QStringLiteral("chalk"));
    // Noon of the next day, 26 hours after the punch in, with the shift still open: this is the
    // missed punch out to be corrected.
    t.clock.set(QDateTime(QDate(2026, 12, 23), QTime(12, 0)));
    {
        // The click below does not return until the login box is answered, so the answerer is set
        // up first. The braces end its life before the next login needs another one.
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("CLERK"), QStringLiteral("cue")); });
        child<QPushButton>("cmdCorrections")->click();
        EXPECT_TRUE(login.answered());
    }
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("You do not have access to this area."));
    // No corrections window exists under the screen, so the refusal came before it was opened.
    EXPECT_EQ(screen->findChild<frmPunchCorrections*>(), nullptr);

    // The employee whose shifts are listed and the one who logs in differ: E1 stands in the box
    // while BOSS supplies the right.
    child<QLineEdit>("txtEmployee")->setText(QStringLiteral("E1"));
    {
        BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("BOSS"), QStringLiteral("rack")); });
        child<QPushButton>("cmdCorrections")->click();
        EXPECT_TRUE(login.answered());
    }
    frmPunchCorrections* corrections = screen->findChild<frmPunchCorrections*>();
    ASSERT_NE(corrections, nullptr);
    auto* list = corrections->findChild<QTreeWidget*>(QStringLiteral("lstShifts"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("(clocked in)"));
    EXPECT_TRUE(focused(list));

    // Enter on the shift: the punch in is kept, the missed punch out typed.
    t.dialogs.answerInput(QStringLiteral("12/22/2026 10:00 AM"));
    // Answers are used in the order they are queued, the punch in first and the punch out second.
    t.dialogs.answerInput(QStringLiteral("12/22/2026 6:30 PM"));
    QTest::keyClick(list, Qt::Key_Return);
    // The last two dialogs are the two prompts, so count() - 2 is the one for the punch in. It
    // offers the stored time, which lets the operator keep it by confirming.
    EXPECT_EQ(t.dialogs.shown[t.dialogs.count() - 2].defaultText,
              QStringLiteral("12/22/2026 10:00 AM"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12/22/2026 6:30 PM"));
    // From 10:00 AM to 6:30 PM is 8.5 hours, shown with two decimals.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("8.50"));
    EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("Yes"));
    // Filling in the punch out also takes E1 off the list of those clocked in.
    EXPECT_TRUE(clockedIn(db()).isEmpty());

    // A shift that cannot be is refused with its reason; an out left empty asks first.
    t.dialogs.answerInput(QStringLiteral("12/22/2026 8:00 PM"));
    t.dialogs.answerInput(QStringLiteral("12/22/2026 7:00 PM"));
    // Insert adds a shift where Return changes the selected one. Here it would end at 7:00 PM, an
    // hour before its start at 8:00 PM.
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(t.dialogs.lastMessageText(), QStringLiteral("The shift must end after it began."));
    t.dialogs.answerInput(QStringLiteral("12/22/2026 10:00 AM"));
    // The question checked below shows that this null string counts as an empty punch out and not
    // as a cancelled prompt.
    t.dialogs.answerInput(QString());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Leave the shift open, the employee still clocked in?"));
    // The earlier punch out is still there, so asking the question has not by itself reopened the
    // shift.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("12/22/2026 6:30 PM"));
    corrections->close();
}
