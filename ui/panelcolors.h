#pragma once

class QWidget;

// A panel placed on a coloured surface (the floor plan) keeps the program's own window and
// text colours instead of taking the surface's.
void usePanelColors(QWidget* panel);
