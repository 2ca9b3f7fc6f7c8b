#pragma once

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

// Answers the next modal box (a real one, run with exec()) from outside its event loop:
// polls until a modal widget is up, hands it to the test's action, and rejects whatever
// modal dialog is still up after five seconds, so a test can never hang on one. Create it
// right before the call that opens the box.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(std::function<void(QWidget*)> action)
        : m_action(std::move(action))
        , m_deadline(5000)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }

    bool answered() const { return m_answered; }

private:
    void poll()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (!m_answered) {
            m_answered = true;
            m_action(box);
        } else if (m_deadline.hasExpired()) {
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->reject();
        }
    }

    std::function<void(QWidget*)> m_action;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_answered = false;
};
