/*
 * Sends keys and text to the widget that has the application's focus, or to the driven screen when
 * none has it, and reports names, texts and visibility back. The screen is held by a QPointer,
 * which turns null once the screen is deleted, so closed() can still be asked afterwards.
 */
#include "tests/support/screendriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void ScreenDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : m_screen.data(), static_cast<Qt::Key>(key), modifiers);
}

void ScreenDriver::type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target ? target : m_screen.data(), text);
}

QWidget* ScreenDriver::focusedWidget()
{
    return QApplication::focusWidget();
}

QString ScreenDriver::focused()
{
    QWidget* f = QApplication::focusWidget();
    // Climbs to the nearest named ancestor; the result is empty when nothing has the focus or no
    // ancestor has a name.
    while (f && f->objectName().isEmpty())
        f = f->parentWidget(); // a combo box's own line edit
    return f ? f->objectName() : QString();
}

QString ScreenDriver::text(const char* name) const
{
    QWidget* c = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->text();
    return QString();
}

bool ScreenDriver::isShown(const char* name) const
{
    QWidget* c = control(name);
    return c && c->isVisible();
}

bool ScreenDriver::closed()
{
    // deleteLater() only posts an event, so pending deletions are carried out here before the
    // pointer is checked. A screen that is merely hidden counts as closed too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_screen.isNull() || !m_screen->isVisible();
}
