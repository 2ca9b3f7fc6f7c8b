/*
 * Asks the operator through Qt's modal boxes and turns each box's result code into the program's
 * own answer types. A method that shows a box first opens a ModalScope on the shared tick gate,
 * then runs an event loop, so the call returns only once the box is answered or, for
 * waitWithProgress, once the poll reports done. Cancelling a box comes back as an ordinary return
 * value that the caller has to check.
 */
#include "ui/qtdialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/tickgate.h"

namespace {

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
    case MessageKind::WarningOkCancel:
        return QMessageBox::Warning;
    case MessageKind::Critical:
        return QMessageBox::Critical;
    case MessageKind::QuestionYesNo:
    case MessageKind::QuestionDefaultNo:
        return QMessageBox::Question;
    }
    // Reached only when kind holds a value that has no case above.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::WarningOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageKind::QuestionYesNo:
    case MessageKind::QuestionDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    // The remaining kinds only inform, so they get a single button; a kind added later also lands
    // here until it has its own case.
    default:
        return QMessageBox::Ok;
    }
}

// The input box of the till prompt: OK, Cancel and a third button that asks to leave.
class InputOrQuitBox : public QDialog
{
public:
    // Must differ from QDialog::Rejected (0) and QDialog::Accepted (1), because exec() returns all
    // three through the same int.
    static constexpr int kQuit = 2;

    InputOrQuitBox(QWidget* parent, const QString& prompt, const QString& title,
                   const QString& quitCaption)
        : QDialog(parent)
    {
        setWindowTitle(boxTitle(title));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(prompt, this);
        layout->addWidget(label);
        m_edit = new QLineEdit(this);
        label->setBuddy(m_edit);
        layout->addWidget(m_edit);
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // A button in the destructive role raises neither accepted nor rejected, so it needs its
        // own clicked connection to close the box.
        QPushButton* quit = buttons->addButton(quitCaption, QDialogButtonBox::DestructiveRole);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(quit, &QPushButton::clicked, this, [this] { done(kQuit); });
    }

    QString text() const { return m_edit->text(); }

private:
    QLineEdit* m_edit = nullptr;
};

} // namespace

QtDialogs::QtDialogs(TickGate& ticks)
    : m_ticks(ticks)
{
}

DialogButton QtDialogs::message(QWidget* parent, const QString& text, MessageKind kind,
                                const QString& title)
{
    // Declared before the box and so destroyed after it: the gate stays held until the box is
    // gone.
    TickGate::ModalScope modal(&m_ticks);
    QMessageBox box(iconFor(kind), boxTitle(title), text, buttonsFor(kind), parent);
    // Enter presses the default button, so the two question kinds show the same buttons and differ
    // only in what a quick Enter answers.
    if (kind == MessageKind::QuestionYesNo)
        box.setDefaultButton(QMessageBox::Yes);
    else if (kind == MessageKind::QuestionDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    else
        box.setDefaultButton(QMessageBox::Ok);
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes:
        return DialogButton::Yes;
    case QMessageBox::No:
        return DialogButton::No;
    case QMessageBox::Cancel:
        return DialogButton::Cancel;
    case QMessageBox::Ok:
        return DialogButton::Ok;
    default:
        // Closed by other means: the answer that does nothing.
        if (kind == MessageKind::QuestionYesNo || kind == MessageKind::QuestionDefaultNo)
            return DialogButton::No;
        if (kind == MessageKind::WarningOkCancel)
            return DialogButton::Cancel;
        return DialogButton::Ok;
    }
}

QString QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                         const QString& defaultText)
{
    TickGate::ModalScope modal(&m_ticks);
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(boxTitle(title));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // Cancel gives a null string; a caller testing isEmpty() sees the same result for OK on an
    // empty field.
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

InputOrQuit QtDialogs::inputOrQuit(QWidget* parent, const QString& prompt, const QString& title,
                                   const QString& quitCaption)
{
    TickGate::ModalScope modal(&m_ticks);
    InputOrQuitBox box(parent, prompt, title, quitCaption);
    const int answer = box.exec();
    if (answer == InputOrQuitBox::kQuit)
        return {QString(), true};
    if (answer != QDialog::Accepted)
        return {QString(), false};
    // The dialog is closed but still exists here, so its field can be read.
    return {box.text(), false};
}

ColorChoice QtDialogs::chooseColor(QWidget* parent)
{
    TickGate::ModalScope modal(&m_ticks);
    QColorDialog box(parent);
    if (box.exec() != QDialog::Accepted)
        return {};
    return {true, box.selectedColor()};
}

void QtDialogs::waitWithProgress(QWidget* parent, const QString& title,
                                 const std::function<ProgressReport()>& poll)
{
    // Polled once before anything is shown: work already finished opens no box and never holds the
    // gate.
    ProgressReport report = poll();
    if (report.done)
        return;
    const TickGate::ModalScope modal(&m_ticks);
    QProgressDialog box(report.text, QString(), 0, 100, parent);
    box.setWindowTitle(boxTitle(title));
    box.setWindowModality(Qt::ApplicationModal);
    box.setCancelButton(nullptr);
    // Shows the box without Qt's usual delay for short operations.
    box.setMinimumDuration(0);
    // With auto close and auto reset on, reaching 100 percent would hide the box while report.done
    // may still be false; only done ends the wait.
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setValue(report.percent);
    QEventLoop loop;
    QTimer timer;
    // Captures the locals by reference, which holds because loop.exec() keeps this frame alive;
    // the timer, declared last, is destroyed before what the lambda uses.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        report = poll();
        if (report.done) {
            loop.quit();
            return;
        }
        box.setLabelText(report.text);
        box.setValue(report.percent);
    });
    // Polls about ten times a second on this thread, so a slow poll would keep the box from
    // repainting.
    timer.start(100);
    // Shown with show() and a separate loop instead of exec(), so the end of the wait hangs on the
    // poll and not on the box's result.
    box.show();
    loop.exec();
}
