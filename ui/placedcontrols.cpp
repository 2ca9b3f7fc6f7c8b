/*
 * Creates labels and entry fields at fixed spots in their parent, outside any layout, turning the
 * caller's twips into pixels. The parent, when there is one, owns the control and deletes it.
 */
#include "ui/placedcontrols.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/focuscolors.h"
#include "ui/twips.h"

QLabel* placedLabel(const QString& name, const QString& caption, QWidget* parent, int left,
                    int top, int width)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                       twipsToPixels(kLineHeightTwips));
    return label;
}

QLineEdit* placedField(const QString& name, QWidget* parent, int maxLength, int left, int top,
                       int width)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // The limit also cuts longer text set from code, not just what is typed.
    field->setMaxLength(maxLength);
    field->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                       twipsToPixels(kLineHeightTwips));
    installFocusColors(field);
    return field;
}
