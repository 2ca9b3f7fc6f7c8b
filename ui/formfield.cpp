/*
 * Builds the named fields and buttons of entry forms and restores the current row of a list.
 * addFormField does the whole wiring of a field in one call, so the order of calls sets both the
 * form's rows and the keyboard order.
 */
#include "ui/formfield.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/fieldorder.h"
#include "ui/focuscolors.h"
#include "ui/selectonfocus.h"

QLineEdit* namedField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a QDialog a push button is auto-default otherwise, and Enter in a field could press it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* addFormField(QWidget* parent, QFormLayout& form, FieldOrder& order,
                        const QString& name, const QString& caption, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    installFocusColors(field);
    selectAllOnFocus(field);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    // The mnemonic mark is dropped, so "&Name" is announced as "Name".
    field->setAccessibleName(QString(caption).remove(u'&'));
    form.addRow(label, field);
    order.add(field);
    return field;
}

void chooseRowWithID(QTreeWidget& list, qint64 id)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        // An id of 0 means no row to look for and falls through to the first one, even if a row's
        // own data reads as 0.
        if (id != 0 && item->data(0, Qt::UserRole).toLongLong() == id) {
            list.setCurrentItem(item);
            return;
        }
    }
    if (list.topLevelItemCount() > 0)
        list.setCurrentItem(list.topLevelItem(0));
}
