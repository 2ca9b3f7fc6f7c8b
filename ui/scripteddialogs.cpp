/*
 * Answers dialogs from queues without showing anything. The box methods describe what would be on
 * screen and pass it to record(), which stores it and runs the hook. They look into their queue
 * after that, so an answer the hook has just queued serves the same box. The progress box takes no
 * answer and is recorded once its wait is over.
 */
#include "ui/scripteddialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "ui/qtdialogs.h"

const ShownBox& ScriptedDialogs::record(ShownBox box)
{
    box.title = boxTitle(box.title);
    shown.append(std::move(box));
    if (m_onShow) {
        // Copy: the hook may show boxes of its own, which would move the list.
        const ShownBox current = shown.constLast();
        m_onShow(current);
    }
    return shown.constLast();
}

DialogButton ScriptedDialogs::message(QWidget* parent, const QString& text, MessageKind kind,
                                      const QString& title)
{
    ShownBox box;
    box.type = ShownBox::Type::Message;
    box.kind = kind;
    box.text = text;
    box.title = title;
    box.parent = parent;
    record(std::move(box));
    // A queued answer is returned as it is, without checking that this kind of box has such a
    // button.
    if (!m_messageAnswers.isEmpty())
        return m_messageAnswers.dequeue();
    switch (kind) {
    case MessageKind::QuestionYesNo:
    case MessageKind::QuestionDefaultNo:
        return DialogButton::No;
    case MessageKind::WarningOkCancel:
        return DialogButton::Cancel;
    default:
        return DialogButton::Ok;
    }
}

QString ScriptedDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText)
{
    ShownBox box;
    box.type = ShownBox::Type::Input;
    box.text = prompt;
    box.title = title;
    box.defaultText = defaultText;
    box.parent = parent;
    record(std::move(box));
    if (m_inputAnswers.isEmpty())
        return QString();
    // Shared with inputOrQuit(), so answers are used in the order the two kinds of box come up.
    const InputOrQuit answer = m_inputAnswers.dequeue();
    return answer.quit ? QString() : answer.text;
}

InputOrQuit ScriptedDialogs::inputOrQuit(QWidget* parent, const QString& prompt,
                                         const QString& title, const QString& quitCaption)
{
    ShownBox box;
    box.type = ShownBox::Type::InputOrQuit;
    box.text = prompt;
    box.title = title;
    box.quitCaption = quitCaption;
    box.parent = parent;
    record(std::move(box));
    if (m_inputAnswers.isEmpty())
        return {QString(), true};
    return m_inputAnswers.dequeue();
}

ColorChoice ScriptedDialogs::chooseColor(QWidget* parent)
{
    ShownBox box;
    box.type = ShownBox::Type::Color;
    box.parent = parent;
    record(std::move(box));
    if (m_colorAnswers.isEmpty())
        return {};
    return m_colorAnswers.dequeue();
}

int ScriptedDialogs::countOf(MessageKind kind) const
{
    int n = 0;
    for (const ShownBox& box : shown) {
        // The type has to be checked too: other boxes keep the default kind, and an input box
        // would otherwise count as a Plain message.
        if (box.type == ShownBox::Type::Message && box.kind == kind)
            ++n;
    }
    return n;
}

QString ScriptedDialogs::lastMessageText() const
{
    // From the newest back, passing over other boxes: after a message and then an input box, the
    // message is found.
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        if (it->type == ShownBox::Type::Message)
            return it->text;
    }
    return QString();
}

QString ScriptedDialogs::lastMessageTitle() const
{
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        if (it->type == ShownBox::Type::Message)
            return it->title;
    }
    return QString();
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const ShownBox& box : shown) {
        if (box.type == ShownBox::Type::Message)
            texts.append(box.text);
    }
    return texts;
}

int ScriptedDialogs::unusedAnswers() const
{
    // Above zero at the end of a test, fewer boxes came up than it had prepared for.
    return static_cast<int>(m_messageAnswers.size() + m_inputAnswers.size()
                            + m_colorAnswers.size());
}

// The hook from setOnShow() stays in place.
void ScriptedDialogs::clear()
{
    shown.clear();
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_colorAnswers.clear();
}

void ScriptedDialogs::waitWithProgress(QWidget* parent, const QString& title,
                                       const std::function<ProgressReport()>& poll)
{
    // A task that is done at the first poll shows no box, so nothing is recorded.
    ProgressReport report = poll();
    if (report.done)
        return;
    ShownBox box;
    box.type = ShownBox::Type::Progress;
    box.text = report.text;
    box.title = title;
    box.parent = parent;
    box.progressTexts << report.text;
    const QDeadlineTimer deadline(120000);
    while (!report.done && !deadline.hasExpired()) {
        // Keeps timers and queued calls running, which the task may need to finish; the short
        // sleep keeps the loop from taking a whole processor.
        QCoreApplication::processEvents();
        QThread::msleep(2);
        report = poll();
        // Compared with the latest text alone: A, A, B, A is kept as A, B, A. The text of the
        // final, done report is left out.
        if (!report.done && box.progressTexts.constLast() != report.text)
            box.progressTexts << report.text;
    }
    // Also reached when the deadline has passed. Boxes that came up during the wait stand before
    // this one in the list.
    record(std::move(box));
}
