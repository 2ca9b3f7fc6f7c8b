#pragma once

#include <QString>

class FieldOrder;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// A line field named `name`, for a screen that lays out its own form.
QLineEdit* namedField(const QString& name, QWidget* parent);

// A button named `name` that only a click, Space or its mnemonic presses: Enter in a field
// of its screen moves on and never presses a button by chance.
QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent);

// A line field as the forms below a list take one: named `name`, at most maxLength
// characters, in the focus colours, its text selected when it gets the focus; added to the
// form as a row under `caption` (whose mnemonic reaches it, and which screen readers say) and
// to the form's keyboard order.
QLineEdit* addFormField(QWidget* parent, QFormLayout& form, FieldOrder& order,
                        const QString& name, const QString& caption, int maxLength);

// Makes the row whose first column holds `id` (Qt::UserRole) the current one, or the first
// row when none does: a list read again keeps the operator's place.
void chooseRowWithID(QTreeWidget& list, qint64 id);
