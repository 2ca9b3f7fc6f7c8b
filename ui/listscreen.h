#pragma once

#include <functional>

class QKeyEvent;
class QObject;
class QTreeWidget;
class QWidget;
class ScreenTracker;

// The keys the list screens (the audit trail, the sales journal, the reports) read alike:
// Page Up and Page Down step the period shown from anywhere on the screen; on the list, P
// prints and the up arrow on its first row goes back to the field above it; Esc closes the
// screen. Each screen routes its key presses here first and keeps the keys of its own.
class ListScreenKeys
{
public:
    ListScreenKeys(QWidget* screen, QTreeWidget* list, QWidget* fieldAbove,
                   std::function<void(int direction)> step, std::function<void()> print);

    // A key press on one of the screen's controls; true when it was one of these keys.
    bool controlKey(QObject* watched, const QKeyEvent& key) const;
    // A key press that reached the screen itself; true when it closed the screen.
    bool screenKey(const QKeyEvent& key) const;

private:
    QWidget* m_screen;
    QTreeWidget* m_list;
    QWidget* m_fieldAbove;
    std::function<void(int)> m_step;
    std::function<void()> m_print;
};

// Brings a list screen just opened up in front and puts the focus in its list.
void bringUpAtList(ScreenTracker& screens, QWidget* screen, QTreeWidget* list);
