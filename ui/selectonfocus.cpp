/*
 * An event filter, owned by the field it watches, selects the text on each FocusIn.
 */
#include "ui/selectonfocus.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class SelectOnFocus : public QObject
{
public:
    explicit SelectOnFocus(QLineEdit* field)
        : QObject(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched == parent())
            static_cast<QLineEdit*>(watched)->selectAll();
        // False passes the event on, so the field still does its own focus handling.
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit* field)
{
    if (field)
        new SelectOnFocus(field);
}
