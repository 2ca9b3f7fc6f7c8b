#include "ui/focuscolors.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

double relativeLuminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Three parts text to one part background: plainly readable, still a shade lighter.
QColor between(const QColor& a, const QColor& b)
{
    return QColor((3 * a.red() + b.red()) / 4, (3 * a.green() + b.green()) / 4,
                  (3 * a.blue() + b.blue()) / 4);
}

} // namespace

QColor readableTextOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setFieldBackground(QWidget* field, const QColor& color)
{
    // A dark desktop palette brings light text: on the program's own light green or white
    // it would not read, so the text colour comes with the background.
    const QColor text = readableTextOn(color);
    QPalette palette = field->palette();
    const QColor dimmed = between(text, color);
    const auto paint = [&](QPalette::ColorRole back, QPalette::ColorRole fore) {
        palette.setColor(back, color);
        palette.setColor(QPalette::Active, fore, text);
        palette.setColor(QPalette::Inactive, fore, text);
        palette.setColor(QPalette::Disabled, fore, dimmed);
    };
    paint(QPalette::Base, QPalette::Text);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    // A control that fills its own background (a check box) draws its text on the window
    // colour; one that does not keeps the colours of what lies beneath it.
    if (field->autoFillBackground())
        paint(QPalette::Window, QPalette::WindowText);
    field->setPalette(palette);
}

QColor fieldBackground(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

FocusColors::FocusColors(QWidget* field)
    : QObject(field)
{
    field->installEventFilter(this);
    setFieldBackground(field, field->hasFocus() ? kFocusGreen : kWhite);
}

bool FocusColors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        auto* field = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn)
            setFieldBackground(field, kFocusGreen);
        else if (event->type() == QEvent::FocusOut)
            setFieldBackground(field, kWhite);
    }
    // The event is only observed; returning true would keep it from the field itself.
    return false;
}

void installFocusColors(QWidget* field)
{
    // The watcher is the field's direct child, so finding one there means a second call adds
    // nothing.
    if (!field || field->findChild<FocusColors*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new FocusColors(field);
}
