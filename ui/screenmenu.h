#pragma once

class QBoxLayout;
class QMenu;
class QMenuBar;
class QWidget;

// A menu bar at the top of a screen's layout with a "File" menu (mnuFile) holding "Quit"
// (mnuQuit, Ctrl+Q), which closes the screen. Returns the File menu.
QMenu* addFileMenuWithQuit(QWidget* screen, QBoxLayout* layout, QMenuBar** menuBar = nullptr);
