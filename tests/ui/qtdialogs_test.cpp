/*
 * Runs the dialog functions against real Qt boxes and checks what they show and return. Since such
 * a call does not return until its box is closed, a BoxAnswerer is set up beforehand with a
 * callback that receives the open box, notes its properties and presses a button, types a key, or
 * accepts or rejects it. The fixture's tick gate is handed to the dialogs, and the message test
 * reads it both while a box is open and afterwards.
 */
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/boxanswerer.h"
#include "tests/support/qtprinters.h"
#include "ui/qtdialogs.h"
#include "ui/tickgate.h"

namespace {

class QtDialogsTest : public ::testing::Test
{
protected:
    // Must stay declared before m_dialogs, which is constructed with it; members are initialised
    // in order of declaration.
    TickGate m_ticks;
    QtDialogs m_dialogs{m_ticks};
};

// One message box: the kind asked for and the button to press, with the icon, the set of buttons
// and the answer expected.
struct MessageCase
{
    MessageKind kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    DialogButton expected;
};

TEST_F(QtDialogsTest, MessageBoxesShowTheirKindAndReturnTheButtonPressed)
{
    using B = QMessageBox;
    const MessageCase cases[] = {
        {MessageKind::Plain, B::NoIcon, B::Ok, B::Ok, DialogButton::Ok},
        {MessageKind::Information, B::Information, B::Ok, B::Ok, DialogButton::Ok},
        {MessageKind::Warning, B::Warning, B::Ok, B::Ok, DialogButton::Ok},
        {MessageKind::Critical, B::Critical, B::Ok, B::Ok, DialogButton::Ok},
        {MessageKind::WarningOkCancel, B::Warning, B::Ok | B::Cancel, B::Ok, DialogButton::Ok},
        {MessageKind::WarningOkCancel, B::Warning, B::Ok | B::Cancel, B::Cancel,
         DialogButton::Cancel},
        {MessageKind::QuestionYesNo, B::Question, B::Yes | B::No, B::Yes, DialogButton::Yes},
        {MessageKind::QuestionYesNo, B::Question, B::Yes | B::No, B::No, DialogButton::No},
    };
    for (const MessageCase& c : cases) {
        // Names the failing row by the number of its kind, as the checks are the same for all
        // rows.
        SCOPED_TRACE(static_cast<int>(c.kind));
        bool gateBusy = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Copies the box's properties into locals while it is open, so that they can be compared
        // after the call has returned.
        BoxAnswerer answerer([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // A failed ASSERT leaves only this callback, not the test.
            ASSERT_NE(box, nullptr);
            gateBusy = m_ticks.busy();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(c.press)->click();
        });
        const DialogButton answer = m_dialogs.message(
            nullptr, QStringLiteral("Till not on file."), c.kind, QStringLiteral("Till Error"));
        // Plain expects NoIcon, which is also the starting value of icon, so the captured values
        // mean something only if a box really was answered.
        ASSERT_TRUE(answerer.answered());
        EXPECT_EQ(answer, c.expected);
        // The gate is busy while the box is open and must be free again once message() returns.
        EXPECT_TRUE(gateBusy);
        EXPECT_FALSE(m_ticks.busy());
        EXPECT_EQ(title, QStringLiteral("Till Error"));
        EXPECT_EQ(text, QStringLiteral("Till not on file."));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
    }
}

// Letter keys choose the same answer in both kinds of question; Enter follows the default button,
// so it gives Yes for QuestionYesNo and No for QuestionDefaultNo.
TEST_F(QtDialogsTest, QuestionsAreAnsweredByTypingYOrN)
{
    struct KeyCase
    {
        MessageKind kind;
        Qt::Key key;
        DialogButton expected;
    };
    const KeyCase cases[] = {
        {MessageKind::QuestionYesNo, Qt::Key_Y, DialogButton::Yes},
        {MessageKind::QuestionYesNo, Qt::Key_N, DialogButton::No},
        {MessageKind::QuestionYesNo, Qt::Key_Return, DialogButton::Yes},
        // A question whose Yes destroys something: Enter takes the harmless answer.
        {MessageKind::QuestionDefaultNo, Qt::Key_Y, DialogButton::Yes},
        {MessageKind::QuestionDefaultNo, Qt::Key_N, DialogButton::No},
        {MessageKind::QuestionDefaultNo, Qt::Key_Return, DialogButton::No},
        {MessageKind::QuestionDefaultNo, Qt::Key_Escape, DialogButton::No},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Starts as something other than Question, so the check below passes only if the callback
        // saw the box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        BoxAnswerer answerer([&](QWidget* box) {
            icon = qobject_cast<QMessageBox*>(box)->icon();
            QTest::keyClick(box, c.key);
        });
        EXPECT_EQ(m_dialogs.message(nullptr, QStringLiteral("Sure?"), c.kind), c.expected);
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST_F(QtDialogsTest, BoxWithoutTitleShowsTheProgramTitle)
{
    QString title;
    BoxAnswerer answerer([&](QWidget* box) {
        title = box->windowTitle();
        qobject_cast<QDialog*>(box)->accept();
    });
    // No title is passed, so the box falls back to the program's name.
    m_dialogs.inform(nullptr, QStringLiteral("Done."));
    EXPECT_EQ(title, QStringLiteral("Tavoro"));
}

TEST_F(QtDialogsTest, InputBoxReturnsTheTextOrEmptyOnCancel)
{
    QString shownDefault;
    BoxAnswerer typed([&](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(box, nullptr);
        // Read before the text is replaced, to show that the proposed value was in the box when it
        // opened.
        shownDefault = box->textValue();
        box->setTextValue(QStringLiteral("7"));
        box->accept();
    });
    EXPECT_EQ(m_dialogs.input(nullptr, QStringLiteral("Enter the new till number:"),
                              QStringLiteral("Assign Till"), QStringLiteral("3")),
              QStringLiteral("7"));
    EXPECT_EQ(shownDefault, QStringLiteral("3"));

    BoxAnswerer cancelled([](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
    // Cancelling gives an empty string, not the proposed 3.
    EXPECT_EQ(m_dialogs.input(nullptr, QStringLiteral("Till?"), QString(), QStringLiteral("3")),
              QString());
}

// Covers the three ways out: Quit sets the flag, accepting returns the text, and cancelling
// returns neither.
TEST_F(QtDialogsTest, InputOrQuitReportsTheQuitButton)
{
    BoxAnswerer quitter([](QWidget* box) {
        // The Quit button is found by its label, which is the text passed to inputOrQuit.
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Quit"))
                button->click();
        }
    });
    const InputOrQuit quit = m_dialogs.inputOrQuit(nullptr, QStringLiteral("Till?"),
                                                   QStringLiteral("Assign Till"),
                                                   QStringLiteral("Quit"));
    ASSERT_TRUE(quitter.answered());
    EXPECT_TRUE(quit.quit);

    BoxAnswerer typer([](QWidget* box) {
        box->findChild<QLineEdit*>()->setText(QStringLiteral("12"));
        qobject_cast<QDialog*>(box)->accept();
    });
    const InputOrQuit typed = m_dialogs.inputOrQuit(nullptr, QStringLiteral("Till?"),
                                                    QString(), QStringLiteral("Quit"));
    EXPECT_FALSE(typed.quit);
    EXPECT_EQ(typed.text, QStringLiteral("12"));

    BoxAnswerer canceller([](QWidget* box) {
        // Text is entered before rejecting, so the empty result shows that cancelling discards
        // what was typed.
        box->findChild<QLineEdit*>()->setText(QStringLiteral("12"));
        qobject_cast<QDialog*>(box)->reject();
    });
    const InputOrQuit cancelled = m_dialogs.inputOrQuit(nullptr, QStringLiteral("Till?"),
                                                        QString(), QStringLiteral("Quit"));
    // Cancelling is not quitting; a caller has to tell the two apart by this flag.
    EXPECT_FALSE(cancelled.quit);
    EXPECT_EQ(cancelled.text, QString());
}

TEST_F(QtDialogsTest, ColorDialogReportsWhetherAColourWasChosen)
{
    BoxAnswerer chooser([](QWidget* widget) {
        auto* box = qobject_cast<QColorDialog*>(widget);
        ASSERT_NE(box, nullptr);
        // Selects the colour as a user would before accepting, so the returned value must come
        // from the dialog.
        box->setCurrentColor(QColor(0, 128, 0));
        box->accept();
    });
    const ColorChoice chosen = m_dialogs.chooseColor(nullptr);
    EXPECT_TRUE(chosen.chosen);
    EXPECT_EQ(chosen.color, QColor(0, 128, 0));

    BoxAnswerer canceller([](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
    // After a cancel only the flag is checked, not the colour that comes with it.
    EXPECT_FALSE(m_dialogs.chooseColor(nullptr).chosen);
}

} // namespace
