/*
 * Colours a field by its focus. Installing creates one watcher per field, which sets the starting
 * colour and then recolours the field on focus events through the palette's Base role.
 */
#include "ui/focuscolors.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

void setFieldBackground(QWidget* field, const QColor& color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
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
