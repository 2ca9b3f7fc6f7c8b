#pragma once

#include <QString>

class QLineEdit;

// The field selects its whole text whenever it gets the focus, however it got it.
void selectAllOnFocus(QLineEdit* field);

// A text the program put into a field (a member's name found by his number) is selected when
// the focus enters the field, so what the operator types replaces it; a text he typed
// himself is left as it is. Empty text: the field holds nothing of the program's.
void markFilledText(QLineEdit* field, const QString& filled);
