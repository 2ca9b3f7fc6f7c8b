#pragma once

class QLineEdit;

// The field selects its whole text whenever it gets the focus, however it got it.
void selectAllOnFocus(QLineEdit* field);
