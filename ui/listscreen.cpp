/*
 * Sorts key presses by where they land: controlKey first tries the keys that work from any
 * control, then those that count only on the list, and screenKey takes what reaches the screen
 * itself. A true result tells the caller that the key is used up.
 */
#include "ui/listscreen.h"

#include <QKeyEvent>
#include <QTreeWidget>

#include "ui/keys.h"
#include "ui/listkeys.h"
#include "ui/screentracker.h"

ListScreenKeys::ListScreenKeys(QWidget* screen, QTreeWidget* list, QWidget* fieldAbove,
                               std::function<void(int)> step, std::function<void()> print)
    : m_screen(screen)
    , m_list(list)
    , m_fieldAbove(fieldAbove)
    , m_step(std::move(step))
    , m_print(std::move(print))
{
}

bool ListScreenKeys::controlKey(QObject* watched, const QKeyEvent& key) const
{
    if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) {
        m_step(key.key() == Qt::Key_PageUp ? -1 : 1);
        return true;
    }
    if (watched != m_list)
        return false;
    if (key.key() == Qt::Key_P && isPlainKey(key.modifiers())) {
        m_print();
        return true;
    }
    // From a lower row this is false, so the caller can leave the arrow to the list.
    if (isUpFromFirstRow(*m_list, key)) {
        m_fieldAbove->setFocus();
        return true;
    }
    return false;
}

bool ListScreenKeys::screenKey(const QKeyEvent& key) const
{
    if (key.key() != Qt::Key_Escape)
        return false;
    m_screen->close();
    return true;
}

void bringUpAtList(ScreenTracker& screens, QWidget* screen, QTreeWidget* list)
{
    screens.bringUp(screen);
    list->setFocus();
}
