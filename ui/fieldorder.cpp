/*
 * Filters the key presses of each added field: eventFilter decides what a key means and step finds
 * the field to go to. The order of the add calls is the order of movement.
 */
#include "ui/fieldorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

#include "ui/keys.h"

void FieldOrder::add(QWidget* field)
{
    m_fields.append(field);
    field->installEventFilter(this);
}

void FieldOrder::add(const QList<QWidget*>& fields)
{
    for (QWidget* field : fields)
        add(field);
}

void FieldOrder::step(qsizetype from, int direction)
{
    // With four fields and the third disabled, +1 from index 1 lands on 3. Past either end the
    // loop stops without wrapping, and the focus stays.
    for (qsizetype i = from + direction; i >= 0 && i < m_fields.size(); i += direction) {
        QWidget* field = m_fields.at(i);
        // The pointer is null once a field has been deleted; its place in the list remains.
        if (field && field->isEnabled() && field->isVisibleTo(field->window())) {
            field->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool FieldOrder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isPlainKey(key->modifiers()))
        return false;
    const qsizetype index = m_fields.indexOf(qobject_cast<QWidget*>(watched));
    if (index < 0)
        return false;
    const bool enter = isEnterKey(key->key());
    if (enter) {
        // A checkable button, such as a check box, is not clicked: Enter moves on from it.
        if (auto* button = qobject_cast<QAbstractButton*>(watched);
            button && !button->isCheckable()) {
            button->click();
            return true;
        }
    }
    // An open combo list keeps its arrows.
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->view()->isVisible())
        return false;
    if (enter || key->key() == Qt::Key_Down) {
        // The key is used up even when there is no further field.
        step(index, +1);
        return true;
    }
    if (key->key() == Qt::Key_Up) {
        step(index, -1);
        return true;
    }
    return false;
}
