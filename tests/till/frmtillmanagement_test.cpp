/*
 * Drives the till management screen the way an operator would, by activating it and clicking its
 * buttons, against a test database and scripted dialogs. The fixture puts two tills on file and
 * assigns "1" to this workstation. The assigned till lives in two places, the shared globals and
 * the stored settings, and the sign-out tests check that both end up agreeing. The sales figure is
 * read when the screen is activated, so a test that changes the tables must call activate() again
 * before it looks at the labels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "data/recordset.h"
#include "till/frmtillcountdown.h"
#include "till/frmtillmanagement.h"
#include "tests/support/money.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testservices.h"

namespace {

// The members depend on their order of declaration: screen is built from t.services, so t must
// come first, and it is also destroyed last, after the widgets that use it.
class TillManagement : public ::testing::Test
{
protected:
    // Till "1" gets a float of 100 and sales of 10 in cash and 5.50 in checks, so $15.50 is
    // expected on the label; $115.50 would mean that the float had been counted in. Till "01" has
    // a float of 20 and no sales.
    TillManagement()
    {
        fixtureTill(db(), QStringLiteral("1"), money(100));
        fixtureTill(db(), QStringLiteral("01"), money(20));
        db().write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ?, "
                                  "currentCredit = 0 WHERE empid = '1'"),
                   {static_cast<qlonglong>(money(10).units()),
                    static_cast<qlonglong>(money(5.5).units())});
        assign(QStringLiteral("1"));
    }

    Database& db() { return t.database.db(); }
    // Sets the till in memory and in the stored settings together, so that a later difference
    // between the two can only come from the screen's own work.
    void assign(const QString& till)
    {
        t.globals.assignedTill = till;
        fixtureSettings(db(), till);
    }
    QString storedTill() { return storedWorkstationTill(db()); }
    QString label(const char* name)
    {
        return screen.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void click(const char* name)
    {
        screen.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    // The operator moves to till management.
    void activate()
    {
        screen.show();
        // Going through the other screen first makes the next call a real change of screen, even
        // when till management was already the active one.
        t.screens.activate(&other);
        t.screens.activate(&screen);
    }

    TestServices t;
    frmTillManagement screen{t.services, nullptr};
    QWidget other; // another registered screen to move away to
    // The value is never used. The initializer is there to register other while the members are
    // being built, after other exists and before the constructor body runs.
    int registered = [this] {
        t.screens.registerScreen(&other, {});
        return 0;
    }();
};

} // namespace

TEST_F(TillManagement, ShowsTheAssignedTillAndItsSalesWithoutTheFloat)
{
    activate();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Till Management"));
    EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("1"));
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$15.50"));
    EXPECT_EQ(t.dialogs.count(), 0);

    // Figures change only when the screen is activated again.
    db().write(QStringLiteral("UPDATE tblTill SET currentCredit = ? WHERE empid = '1'"),
               {static_cast<qlonglong>(money(4.5).units())});
    // The row now holds 4.50 in credit as well, but without a new activation the label keeps the
    // old sum.
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$15.50"));
    activate();
    // 10 + 5.50 + 4.50 = 20.00, so credit counts towards sales just as cash and checks do.
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$20.00"));

    // The till as assigned in another letter case is the same till.
    fixtureTill(db(), QStringLiteral("B2"));
    assign(QStringLiteral("b2"));
    activate();
    // The label repeats the till as it was assigned, "b2", and not the "B2" on file.
    EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("b2"));
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$0.00"));

    // "-1" stands for no till. That is a normal state with its own label texts, so no dialog may
    // appear, unlike a till number that is missing from the table.
    assign(QStringLiteral("-1"));
    activate();
    EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("No Current Till"));
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("Not Available"));
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(TillManagement, AMissingAssignedTillShutsTheScreen)
{
    // No tblTill row has the number 9, so the lookup made on activation fails and the screen
    // closes itself after the message.
    assign(QStringLiteral("9"));
    activate();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Critical);
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("An error has occurred.\nTill management will shut down."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(TillManagement, SignOutLeavesNoTillUnlessOneOnFileIsTyped)
{
    // An empty answer counts the same as cancel: no till and no warning. A number that is not on
    // file also leaves no till, but it is reported.
    const struct
    {
        bool cancel;
        const char* answer;
        const char* assigned;
        const char* warning;
    } cases[] = {
        {true, "", "-1", ""},
        {false, "", "-1", ""},
        {false, "9", "-1", "Till not on file."},
        {false, "1", "1", ""},   // the till just signed out, its totals unchanged
        {false, "01", "01", ""}, // "01" is a till of its own
    };
    activate();
    for (const auto& c : cases) {
        // Every round starts again from till "1". The screen is not activated in between, so the
        // labels checked below were refreshed by the sign-out itself.
        assign(QStringLiteral("1"));
        t.dialogs.clear();
        if (c.cancel)
            t.dialogs.answerInputCancel();
        else
            t.dialogs.answerInput(QString::fromLatin1(c.answer));
        // The hook runs while the input box is up, the one moment at which the state between
        // signing out and assigning anew can be seen.
        t.dialogs.setOnShow([&](const ShownBox& box) {
            if (box.type == ShownBox::Type::Input) {
                EXPECT_EQ(box.text, QStringLiteral("Enter the new till number:"));
                EXPECT_EQ(box.title, QStringLiteral("Assign Till"));
                EXPECT_EQ(box.defaultText, QString());
                // Signed out before anything is asked.
                EXPECT_EQ(t.globals.assignedTill, QStringLiteral("-1"));
            }
        });
        click("cmdSignOut");
        t.dialogs.setOnShow({});

        const QString assigned = QString::fromLatin1(c.assigned);
        EXPECT_EQ(t.globals.assignedTill, assigned) << c.answer;
        EXPECT_EQ(storedTill(), assigned) << c.answer;
        // For the rounds without a warning this expects an empty text: the input box must not have
        // been followed by a message.
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromLatin1(c.warning)) << c.answer;
        if (*c.warning) {
            EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
        }
        if (assigned == QStringLiteral("-1")) {
            EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("No Current Till"));
            EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("Not Available"));
        } else {
            EXPECT_EQ(label("lblCurrentTill"), assigned);
        }
    }
    // Relies on "01" being the last case. Its float of 20 must not show up as sales.
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$0.00")); // till "01"
}

// A till another desk holds is not taken: the box names that desk, nothing is stored and this
// workstation keeps the till it had, its sales still shown.
TEST_F(TillManagement, ATillAnotherDeskHoldsIsRefusedAndThisDeskKeepsItsOwn)
{
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', '01')"));
    activate();
    // Taken after the activation, so the comparison below covers just what the click on sign-out
    // does to the tables.
    const QString before = dumpAllTables(db());
    t.dialogs.answerInput(QStringLiteral("01"));
    click("cmdSignOut");
    EXPECT_EQ(t.dialogs.lastMessageText(),
              QStringLiteral("Till 01 is assigned to workstation BAR."));
    EXPECT_EQ(t.dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_EQ(dumpAllTables(db()), before);
    // The in-memory till is "-1" while the number is being asked for, so a refusal has to put "1"
    // back. A number that is not on file is treated differently and leaves the desk without a
    // till.
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("1"));
    EXPECT_EQ(label("lblCurrentSales"), QStringLiteral("$15.50"));
}

TEST_F(TillManagement, ASettingsWriteThatFailsKeepsTheTillOnFile)
{
    activate();
    t.dialogs.answerInput(QStringLiteral("01"));
    // Set right before the click, so the first write of the sign-out is the one that fails.
    // Neither the globals nor the stored settings may then have moved on to "01".
    db().failNthWrite(1);
    click("cmdSignOut");
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(storedTill(), QStringLiteral("1"));
    EXPECT_EQ(label("lblCurrentTill"), QStringLiteral("1"));
}

TEST_F(TillManagement, CountDownIsOneScreenAndCancelOrQuitClose)
{
    activate();
    click("cmdCountDown");
    frmTillCountDown& countDown = screen.countDown();
    EXPECT_TRUE(countDown.isVisible());
    EXPECT_EQ(countDown.parentWidget(), &screen);
    click("cmdCountDown");
    // The second click must bring up the existing child again instead of adding another one.
    EXPECT_EQ(screen.findChildren<frmTillCountDown*>().size(), 1);
    EXPECT_TRUE(screen.isVisible());
    countDown.close();

    click("cmdCancel");
    EXPECT_FALSE(screen.isVisible());
    // Cancel only hid the screen, which is a member of the fixture, so the same object can be
    // shown again for the Quit action.
    activate();
    screen.findChild<QAction*>(QStringLiteral("mnuQuit"))->trigger();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.findChild<QAction*>(QStringLiteral("mnuQuit"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Q")));
}
