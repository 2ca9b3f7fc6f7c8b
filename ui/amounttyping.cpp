/*
 * Listens to textEdited, which setText does not raise, so text set by code goes unchecked.
 */
#include "ui/amounttyping.h"

#include <QLineEdit>

#include "data/typedtext.h"

void clearOnBadAmountCharacter(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        if (firstDisallowedAmountCharacter(text))
            field->clear();
    });
}
