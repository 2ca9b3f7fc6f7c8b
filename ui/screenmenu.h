#pragma once

class QAction;
class QBoxLayout;
class QMenu;
class QMenuBar;
class QWidget;

// A menu bar at the top of a screen's layout with a "File" menu (mnuFile, Alt+F) holding
// "Quit" (mnuQuit, Ctrl+Q), which closes the screen. Returns the File menu; the bar and the Quit
// action are handed out for a screen that adds menus of its own or routes its shortcut.
QMenu* addFileMenuWithQuit(QWidget* screen, QBoxLayout* layout, QMenuBar** menuBar = nullptr,
                           QAction** quitAction = nullptr);
