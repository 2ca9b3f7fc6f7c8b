#include "ui/windowplacement.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

const char* const kPlaced = "tavoroWindowPlaced";

bool isPlacedWindow(const QWidget* w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// The window a window belongs to: the one it was opened from.
QWidget* ownerOf(const QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

QRect availableAreaFor(const QWidget* window)
{
    const QWidget* owner = ownerOf(window);
    const QScreen* screen = owner && owner->isVisible() ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The title bar and borders the window manager draws around a window. Known once a window
// is on the screen; a window not yet shown is given those of its owner.
QMargins frameMarginsOf(const QWidget* window)
{
    const QWidget* measured = window;
    if (window->frameGeometry() == window->geometry()) {
        const QWidget* owner = ownerOf(window);
        measured = owner && owner->isVisible() ? owner : nullptr;
    }
    if (!measured)
        return QMargins();
    const QRect frame = measured->frameGeometry();
    const QRect inner = measured->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

void fitInto(QWidget* window, const QRect& area, bool centre)
{
    if (area.isEmpty())
        return;
    const QMargins margins = frameMarginsOf(window);
    QSize inner = window->size();
    const QSize room = area.size().shrunkBy(margins);
    if (inner.width() > room.width() || inner.height() > room.height()) {
        inner = inner.boundedTo(room).expandedTo(window->minimumSize());
        window->resize(inner);
    }
    const QSize frameSize = inner.grownBy(margins);
    QPoint corner = window->pos();
    if (centre) {
        const QWidget* owner = ownerOf(window);
        const QRect over = owner && owner->isVisible() ? owner->frameGeometry() : area;
        corner = centredOver(frameSize, over);
    }
    const QRect kept = keptWithin(QRect(corner, frameSize), area);
    if (kept.topLeft() != window->pos())
        window->move(kept.topLeft());
}

} // namespace

QRect keptWithin(const QRect& frame, const QRect& area)
{
    QRect kept(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

QPoint centredOver(const QSize& size, const QRect& over)
{
    return QPoint(over.x() + (over.width() - size.width()) / 2,
                  over.y() + (over.height() - size.height()) / 2);
}

WindowPlacement::WindowPlacement(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

WindowPlacement::~WindowPlacement()
{
    qApp->removeEventFilter(this);
}

void WindowPlacement::place(QWidget* window)
{
    const bool first = !window->property(kPlaced).toBool();
    window->setProperty(kPlaced, true);
    // A window that chose its own place (the sale screen, the login) keeps it.
    fitInto(window, availableAreaFor(window), first && !window->testAttribute(Qt::WA_Moved));
}

void WindowPlacement::keepOnScreen(QWidget* window)
{
    fitInto(window, availableAreaFor(window), false);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!isPlacedWindow(window))
        return false;
    place(window);
    // The window manager frames a window once it is mapped, and a window may still move
    // itself as it shows: look again when that is done.
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (w && w->isVisible())
            keepOnScreen(w);
    });
    return false;
}
