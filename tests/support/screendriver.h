#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/boxanswerer.h"

// Drives a screen by its keys, as an operator at the desk would: keys and text go to the
// control with the focus (the screen itself when none has it), controls are found by their
// objectName, and a real modal box is answered from outside its event loop.
class ScreenDriver
{
public:
    explicit ScreenDriver(QWidget* screen = nullptr) : m_screen(screen) {}
    virtual ~ScreenDriver() = default;

    void setScreen(QWidget* screen) { m_screen = screen; }
    QWidget* screenWidget() const { return m_screen.data(); }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);

    // The control with the focus, and its objectName (a combo box's for its own line edit).
    static QWidget* focusedWidget();
    static QString focused();

    // The screen's control of that name; a test failure when there is none.
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* c = m_screen ? m_screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The text of a line edit or a label of the screen.
    QString text(const char* name) const;
    bool isShown(const char* name) const;
    // The screen was closed (or deleted once it closed itself).
    bool closed();

    // Answers the next real modal box with the action; keep the answerer until the box is
    // done (see BoxAnswerer). Boxes through the scripted Dialogs are scripted there instead.
    static std::unique_ptr<BoxAnswerer> answerNextBox(std::function<void(QWidget*)> action)
    {
        return std::make_unique<BoxAnswerer>(std::move(action));
    }

private:
    QPointer<QWidget> m_screen;
};
