#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Controls placed at a position and size given in twips, one line (285 twips) high, as the
// panels on the floor are laid out.
constexpr int kLineHeightTwips = 285;

QLabel* placedLabel(const QString& name, const QString& caption, QWidget* parent, int left,
                    int top, int width);
// A one-line entry field with at most maxLength characters that turns light green while it
// has the focus.
QLineEdit* placedField(const QString& name, QWidget* parent, int maxLength, int left, int top,
                       int width);
