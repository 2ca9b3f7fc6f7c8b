#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// Entry fields of the keyboard screens are light green while they have the focus and white
// when they lose it.
inline const QColor kFocusGreen = QColor(192, 255, 192);
inline const QColor kWhite = QColor(255, 255, 255);

// Black on a light colour, white on a dark one.
QColor readableTextOn(const QColor& background);
// How far apart two colours are to the eye: the contrast ratio of their relative luminance,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Sets the background a field shows (its base colour, and the window colour for panels),
// with a text colour that reads on it whatever the desktop's palette.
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
