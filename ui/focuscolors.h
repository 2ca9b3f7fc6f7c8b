#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// Entry fields of the keyboard screens are light green while they have the focus and white
// when they lose it.
inline const QColor kFocusGreen = QColor(192, 255, 192);
inline const QColor kWhite = QColor(255, 255, 255);

// Sets the background a field shows (its base colour, and the window colour for panels).
void setFieldBackground(QWidget* field, const QColor& color);
QColor fieldBackground(const QWidget* field);

// Watches one field's focus and colours it; owned by the field.
class FocusColors : public QObject
{
    Q_OBJECT
public:
    explicit FocusColors(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Gives the field the focus colours; the field starts white (green when it has the focus).
void installFocusColors(QWidget* field);
