/*
 * Checks ScriptedDialogs, which shows no box but records each request in order and answers it from
 * answers queued beforehand. Messages, inputs and colours are answered from separate queues, and a
 * box with no answer waiting gets a cautious default. The tests cover the record, the defaults,
 * the order of the answers and the hook that runs between recording and answering.
 */
#include <gtest/gtest.h>

#include "tests/support/qtprinters.h"
#include "ui/scripteddialogs.h"

namespace {

// The entries of shown follow the order of the calls, so index 0 is the warning and index 4 the
// colour box. A title left out and an empty title both come out as kProgramTitle.
TEST(ScriptedDialogs, RecordsEveryBoxWithTheTitleShown)
{
    ScriptedDialogs dialogs;
    dialogs.warn(nullptr, QStringLiteral("Till not on file."), QStringLiteral("Till Error"));
    dialogs.inform(nullptr, QStringLiteral("Saved."));
    dialogs.input(nullptr, QStringLiteral("Enter the new till number:"),
                  QStringLiteral("Assign Till"), QStringLiteral("3"));
    dialogs.inputOrQuit(nullptr, QStringLiteral("Till?"), QString(), QStringLiteral("Quit"));
    dialogs.chooseColor(nullptr);

    ASSERT_EQ(dialogs.count(), 5);
    EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Till Error"));
    EXPECT_EQ(dialogs.shown[1].title, kProgramTitle);
    EXPECT_EQ(dialogs.shown[2].type, ShownBox::Type::Input);
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Enter the new till number:"));
    EXPECT_EQ(dialogs.shown[2].defaultText, QStringLiteral("3"));
    EXPECT_EQ(dialogs.shown[3].title, kProgramTitle);
    EXPECT_EQ(dialogs.shown[3].quitCaption, QStringLiteral("Quit"));
    EXPECT_EQ(dialogs.shown[4].type, ShownBox::Type::Color);
    // The input and colour boxes came later but are not messages, so "Saved." is still the last
    // one.
    EXPECT_EQ(dialogs.lastMessageText(), QStringLiteral("Saved."));
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"Till not on file.", "Saved."}));
    EXPECT_EQ(dialogs.countOf(MessageKind::Warning), 1);

    dialogs.clear();
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(dialogs.lastMessageText(), QString());
}

// Without a script the questions are declined, the input is cancelled, the quit box quits and no
// colour is chosen. The input's default text is not taken as an answer.
TEST(ScriptedDialogs, UnscriptedBoxesTakeTheAnswerThatDoesLeast)
{
    ScriptedDialogs dialogs;
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("x"), MessageKind::Plain),
              DialogButton::Ok);
    EXPECT_FALSE(dialogs.askYesNo(nullptr, QStringLiteral("Delete?")));
    EXPECT_FALSE(dialogs.askOkCancel(nullptr, QStringLiteral("Remove?")));
    EXPECT_EQ(dialogs.input(nullptr, QStringLiteral("p"), QStringLiteral("t"),
                            QStringLiteral("default")),
              QString());
    EXPECT_TRUE(dialogs.inputOrQuit(nullptr, QStringLiteral("p"), QString(),
                                    QStringLiteral("Quit")).quit);
    EXPECT_FALSE(dialogs.chooseColor(nullptr).chosen);
}

TEST(ScriptedDialogs, AnswersComeInOrderPerKindOfBox)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(DialogButton::Yes);
    dialogs.answerMessage(DialogButton::Ok);
    dialogs.answerInput(QStringLiteral("9"));
    dialogs.answerInputQuit();
    dialogs.answerInput(QStringLiteral("4"));
    dialogs.answerInputQuit();
    dialogs.answerColor({true, QColor(10, 20, 30)});
    // Two messages, four inputs (the two quits among them) and one colour make seven.
    EXPECT_EQ(dialogs.unusedAnswers(), 7);

    EXPECT_TRUE(dialogs.askYesNo(nullptr, QStringLiteral("Sure?")));
    const InputOrQuit first =
        dialogs.inputOrQuit(nullptr, QStringLiteral("p"), QString(), QStringLiteral("Quit"));
    EXPECT_EQ(first.text, QStringLiteral("9"));
    EXPECT_FALSE(first.quit);
    EXPECT_TRUE(
        dialogs.inputOrQuit(nullptr, QStringLiteral("p"), QString(), QStringLiteral("Quit"))
            .quit);
    // Both kinds of input box draw on the one queue: "9" and the first quit went to inputOrQuit(),
    // so "4" is next here.
    EXPECT_EQ(dialogs.input(nullptr, QStringLiteral("p"), QString()), QStringLiteral("4"));
    // The quit answer reaches a plain input box as Cancel.
    EXPECT_EQ(dialogs.input(nullptr, QStringLiteral("p"), QString()), QString());
    EXPECT_TRUE(dialogs.askOkCancel(nullptr, QStringLiteral("Go on?")));
    const ColorChoice color = dialogs.chooseColor(nullptr);
    EXPECT_TRUE(color.chosen);
    EXPECT_EQ(color.color, QColor(10, 20, 30));
    EXPECT_EQ(dialogs.unusedAnswers(), 0);
}

// The hook queues Yes while the question is being shown, and that same question takes it;
// unscripted it would be declined.
TEST(ScriptedDialogs, HookSeesTheBoxBeforeItIsAnsweredAndMayAnswerIt)
{
    ScriptedDialogs dialogs;
    QStringList seen;
    dialogs.setOnShow([&](const ShownBox& box) {
        seen << box.text;
        if (box.kind == MessageKind::QuestionYesNo)
            dialogs.answerMessage(DialogButton::Yes);
    });
    EXPECT_TRUE(dialogs.askYesNo(nullptr, QStringLiteral("Post the sale?")));
    dialogs.warn(nullptr, QStringLiteral("Item Not Found"));
    EXPECT_EQ(seen, (QStringList{"Post the sale?", "Item Not Found"}));
}

} // namespace
