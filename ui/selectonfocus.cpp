#include "ui/selectonfocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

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

// Selects the field's text on focus while it is still the text the program filled in.
class SelectFilled : public QObject
{
public:
    static constexpr const char* kName = "selectFilledText";

    explicit SelectFilled(QLineEdit* field)
        : QObject(field)
    {
        setObjectName(QLatin1String(kName));
        field->installEventFilter(this);
    }
    QString filled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn && watched == parent() && !filled.isEmpty()
            && field->text() == filled) {
            // After the line edit's own focus handling, which may place the cursor.
            QTimer::singleShot(0, field, [field, text = filled] {
                if (field->hasFocus() && field->text() == text)
                    field->selectAll();
            });
        }
        return false;
    }
};

} // namespace

void markFilledText(QLineEdit* field, const QString& filled)
{
    if (!field)
        return;
    // Found by its name: the class has no meta-object of its own to be found by.
    auto* select = static_cast<SelectFilled*>(field->findChild<QObject*>(
        QLatin1String(SelectFilled::kName), Qt::FindDirectChildrenOnly));
    if (!select)
        select = new SelectFilled(field);
    select->filled = filled;
}

void selectAllOnFocus(QLineEdit* field)
{
    if (field)
        new SelectOnFocus(field);
}
