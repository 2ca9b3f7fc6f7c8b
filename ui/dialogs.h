#pragma once

#include <functional>

#include <QColor>
#include <QString>

class QWidget;

// Every modal box of the program goes through this interface, so a test can script the
// answers (ScriptedDialogs) and no test ever blocks on a real window. A box given no
// title shows the program's own title, "Tavoro".
// QuestionDefaultNo is a Yes/No question whose default button (Enter) is No: for a question
// whose Yes destroys something.
enum class MessageKind {
    Plain,
    Information,
    Warning,
    Critical,
    WarningOkCancel,
    QuestionYesNo,
    QuestionDefaultNo
};
enum class DialogButton { Ok, Cancel, Yes, No };

struct ColorChoice
{
    bool chosen = false; // false when the operator cancelled the dialog
    QColor color;
};

// The till prompt's input box has a way out of the program besides a till number.
struct InputOrQuit
{
    QString text;
    bool quit = false;
};

// What a task the operator waits for is doing, polled by waitWithProgress.
struct ProgressReport
{
    QString text;    // what it is doing now
    int percent = 0; // 0..100
    bool done = false;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual DialogButton message(QWidget* parent, const QString& text, MessageKind kind,
                                 const QString& title = QString()) = 0;
    // Returns the text typed, or empty text on Cancel.
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title,
                          const QString& defaultText = QString()) = 0;
    virtual InputOrQuit inputOrQuit(QWidget* parent, const QString& prompt, const QString& title,
                                    const QString& quitCaption) = 0;
    virtual ColorChoice chooseColor(QWidget* parent) = 0;
    // A progress bar, without a way to cancel, up until poll reports done. poll is called on
    // this thread, a few times a second; the events of the program go on meanwhile.
    virtual void waitWithProgress(QWidget* parent, const QString& title,
                                  const std::function<ProgressReport()>& poll) = 0;

    void inform(QWidget* parent, const QString& text, const QString& title = QString())
    {
        message(parent, text, MessageKind::Information, title);
    }
    void warn(QWidget* parent, const QString& text, const QString& title = QString())
    {
        message(parent, text, MessageKind::Warning, title);
    }
    void critical(QWidget* parent, const QString& text, const QString& title = QString())
    {
        message(parent, text, MessageKind::Critical, title);
    }
    bool askYesNo(QWidget* parent, const QString& text, const QString& title = QString())
    {
        return message(parent, text, MessageKind::QuestionYesNo, title) == DialogButton::Yes;
    }
    // Enter answers No; only Y or the Yes button goes ahead.
    bool askYesNoDefaultNo(QWidget* parent, const QString& text, const QString& title = QString())
    {
        return message(parent, text, MessageKind::QuestionDefaultNo, title) == DialogButton::Yes;
    }
    bool askOkCancel(QWidget* parent, const QString& text, const QString& title = QString())
    {
        return message(parent, text, MessageKind::WarningOkCancel, title) == DialogButton::Ok;
    }
};

inline const QString kProgramTitle = QStringLiteral("Tavoro");
