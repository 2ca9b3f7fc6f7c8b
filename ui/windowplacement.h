#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Keeps the program's windows on the screen. A window that comes up for the first time opens
// centred over the window that owns it (over the screen when it has none), unless it placed
// itself; and no window, however it was placed, reaches beyond the screen's available area:
// one too large for it is made as large as fits. Installed once on the application.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    explicit WindowPlacement(QObject* parent = nullptr);
    ~WindowPlacement() override;

    // Places one window now, as its first showing would.
    static void place(QWidget* window);
    // Moves (and if need be shrinks) a window that reaches beyond its screen's area.
    static void keepOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The frame `frame` kept within `area`: no larger than the area, and moved in from any edge
// it crosses.
QRect keptWithin(const QRect& frame, const QRect& area);
// The top-left corner that centres a frame of `size` over `over`.
QPoint centredOver(const QSize& size, const QRect& over);
