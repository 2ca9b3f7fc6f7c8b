#pragma once

#include <functional>

#include <QList>
#include <QQueue>
#include <QStringList>

#include "ui/dialogs.h"

// What a box showed, as ScriptedDialogs recorded it.
struct ShownBox
{
    enum class Type { Message, Input, InputOrQuit, Color, Progress };

    Type type = Type::Message;
    MessageKind kind = MessageKind::Plain; // message boxes only
    QString text;        // the message, or the input box's prompt
    QString title;       // the title shown: the program's title when none was given
    QString defaultText; // input boxes only
    QString quitCaption; // inputOrQuit only
    QStringList progressTexts; // progress only: every text it showed, in order, once each
    QWidget* parent = nullptr;
};

// The test double of Dialogs: records every box and answers from queues the test fills.
// With nothing queued a box takes the answer that does least: Ok (No for a question, Cancel
// for OK/Cancel), empty input, quit for inputOrQuit (so a prompt loop ends), no colour.
class ScriptedDialogs final : public Dialogs
{
public:
    DialogButton message(QWidget* parent, const QString& text, MessageKind kind,
                         const QString& title = QString()) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText = QString()) override;
    InputOrQuit inputOrQuit(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& quitCaption) override;
    ColorChoice chooseColor(QWidget* parent) override;
    // Polls until done (events go on meanwhile), recording the texts shown; gives up after
    // two minutes, which a test then sees as a task that never ended.
    void waitWithProgress(QWidget* parent, const QString& title,
                          const std::function<ProgressReport()>& poll) override;

    // Answers, used in order by the next boxes of their kind.
    void answerMessage(DialogButton button) { m_messageAnswers.enqueue(button); }
    void answerInput(const QString& text) { m_inputAnswers.enqueue({text, false}); }
    // An input box cancelled; for inputOrQuit, too.
    void answerInputCancel() { m_inputAnswers.enqueue({QString(), false}); }
    // The quit button of inputOrQuit; a plain input box takes it as Cancel.
    void answerInputQuit() { m_inputAnswers.enqueue({QString(), true}); }
    void answerColor(const ColorChoice& choice) { m_colorAnswers.enqueue(choice); }

    // Runs while the box is "up", after it is recorded and before it is answered: a test can
    // look at the screens at that moment, or queue the answer from there.
    void setOnShow(std::function<void(const ShownBox&)> hook) { m_onShow = std::move(hook); }

    QList<ShownBox> shown;

    int count() const { return static_cast<int>(shown.size()); }
    int countOf(MessageKind kind) const;
    const ShownBox& last() const { return shown.constLast(); }
    QString lastMessageText() const;  // the last message box's text, empty when none
    QString lastMessageTitle() const; // the last message box's title, empty when none
    QStringList messageTexts() const; // every message box's text, in order
    int unusedAnswers() const;
    // Forgets the boxes shown and the answers not used yet.
    void clear();

private:
    const ShownBox& record(ShownBox box);

    QQueue<DialogButton> m_messageAnswers;
    QQueue<InputOrQuit> m_inputAnswers;
    QQueue<ColorChoice> m_colorAnswers;
    std::function<void(const ShownBox&)> m_onShow;
};
