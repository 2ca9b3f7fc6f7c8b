#include "ui/screentracker.h"

#include <QApplication>
#include <QEvent>

ScreenTracker::ScreenTracker(QObject* parent)
    : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

ScreenTracker::~ScreenTracker()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void ScreenTracker::registerScreen(QWidget* screen, std::function<void()> onActivate,
                                   std::function<void()> onDeactivate)
{
    if (!screen)
        return;
    const bool known = m_screens.contains(screen);
    m_screens.insert(screen, {std::move(onActivate), std::move(onDeactivate)});
    if (!known) {
        // A screen that is gone gets no more handlers called, deactivation included.
        connect(screen, &QObject::destroyed, this, [this, screen] {
            m_screens.remove(screen);
            if (m_active == screen)
                m_active = nullptr;
        });
    }
}

void ScreenTracker::unregisterScreen(QWidget* screen)
{
    if (!m_screens.remove(screen))
        return;
    disconnect(screen, &QObject::destroyed, this, nullptr);
    if (m_active == screen)
        m_active = nullptr;
}

void ScreenTracker::bringUp(QWidget* screen)
{
    screen->show();
    screen->raise();
    screen->activateWindow();
    activate(screen);
}

void ScreenTracker::activate(QWidget* screen)
{
    const auto next = m_screens.constFind(screen);
    if (next == m_screens.constEnd() || m_active == screen)
        return;

    QWidget* previous = m_active;
    m_active = screen;
    if (previous) {
        const auto old = m_screens.constFind(previous);
        if (old != m_screens.constEnd() && old->onDeactivate) {
            const std::function<void()> onDeactivate = old->onDeactivate;
            onDeactivate();
        }
    }
    // The deactivation handler may have closed or replaced screens; look the new one up again.
    if (m_active != screen)
        return;
    const auto current = m_screens.constFind(screen);
    if (current != m_screens.constEnd() && current->onActivate) {
        const std::function<void()> onActivate = current->onActivate;
        onActivate();
    }
}

bool ScreenTracker::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!m_screens.contains(widget))
        return false;

    if (type == QEvent::WindowActivate) {
        if (!widget->isWindow())
            return false;
        // The handlers run after the activation has been delivered, not inside it: they may
        // open modal boxes, and a nested event loop there leaves no window active.
        QMetaObject::invokeMethod(
            this,
            [this, screen = QPointer<QWidget>(widget)] {
                if (screen && screen->isVisible())
                    activate(screen);
            },
            Qt::QueuedConnection);
    } else if (m_active == widget) {
        // A hidden screen is no longer the active one; when it is shown and activated again
        // its handler runs again. Closing a screen hides it, so no deactivation runs here.
        m_active = nullptr;
    }
    return false;
}
