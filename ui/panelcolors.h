#pragma once

class QWidget;

// A panel placed on a coloured surface (the floor plan) keeps the program's own window and
// text colours instead of taking the surface's.
void usePanelColors(QWidget* panel);

// A disabled control that shows values the operator reads (totals, the bag of a sale) keeps
// text close to the normal colour instead of the faded one.
void useReadableDisabledText(QWidget* control);
