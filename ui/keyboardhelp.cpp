/*
 * Answers F1 with a box listing the keys of the window it was pressed in. An event filter on the
 * application catches the key, show guards against a second box, and keyboardCommandsOf collects
 * the text afresh from the window's labels, menus and buttons, so the list follows what is visible
 * at that moment.
 */
#include "ui/keyboardhelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "ui/dialogs.h"

namespace {

// Turns a caption into the text the operator sees. A doubled ampersand is parked as \x01 while the
// mnemonic marks are removed: "Save && &Close" becomes "Save & Close".
QString shown(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// The window comparison leaves out widgets of a child dialog, which findChildren also returns.
bool seen(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisibleTo(window);
}

// Descends into submenus at any depth; a command without a shortcut gets no line.
void addMenuCommands(QMenu* menu, QStringList& lines)
{
    for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        if (a->menu())
            addMenuCommands(a->menu(), lines);
        else if (!a->shortcut().isEmpty())
            lines << a->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(" = ")
                         + shown(a->text());
    }
}

} // namespace

QString keyboardCommandsOf(QWidget* window)
{
    QStringList band;
    if (auto* frame = window->findChild<QWidget*>(QStringLiteral("fraKeyCommands"))) {
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            if (seen(label, window) && !label->text().trimmed().isEmpty())
                band << label->text();
        }
    }
    QStringList menus;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* a : bar->actions()) {
            // An action directly on the bar may have a shortcut but no menu, and is listed the
            // same way.
            if (a->isVisible() && a->menu())
                addMenuCommands(a->menu(), menus);
            else if (a->isVisible() && !a->shortcut().isEmpty())
                menus << a->shortcut().toString(QKeySequence::NativeText)
                             + QStringLiteral(" = ") + shown(a->text());
        }
    }
    QStringList altKeys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        // Only visibility is tested, so a disabled button keeps its line.
        if (seen(b, window) && !key.isEmpty())
            altKeys << key.toString(QKeySequence::NativeText) + QStringLiteral(" = ")
                           + shown(b->text());
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        const QKeySequence key = QKeySequence::mnemonic(l->text());
        // A label's mnemonic works only through its buddy; without one the letter would reach
        // nothing.
        if (seen(l, window) && l->buddy() && !key.isEmpty())
            altKeys << key.toString(QKeySequence::NativeText) + QStringLiteral(" = ")
                           + shown(l->text());
    }
    QStringList parts;
    if (!band.isEmpty())
        parts << band.join(u'\n');
    if (!menus.isEmpty())
        parts << QCoreApplication::translate("KeyboardHelp", "Menu commands:") + u'\n'
                     + menus.join(u'\n');
    if (!altKeys.isEmpty())
        parts << QCoreApplication::translate("KeyboardHelp", "On this screen:") + u'\n'
                     + altKeys.join(u'\n');
    // Added whatever was found, so the text is never empty.
    parts << QCoreApplication::translate("KeyboardHelp",
                                         "F1 = these keys; Alt and the underlined letter opens "
                                         "a menu or reaches a field.");
    return parts.join(QStringLiteral("\n\n"));
}

KeyboardHelp::KeyboardHelp(Dialogs& dialogs, QObject* parent) : QObject(parent), m_dialogs(dialogs)
{
    // Installed on the application, the filter sees a key before the widget it is meant for,
    // whichever window that is in.
    qApp->installEventFilter(this);
}

KeyboardHelp::~KeyboardHelp()
{
    qApp->removeEventFilter(this);
}

void KeyboardHelp::show(QWidget* window)
{
    if (!window || m_showing)
        return;
    // Set before the box opens, because events go on while it is up and another F1 would otherwise
    // open a second one.
    m_showing = true;
    m_dialogs.inform(window, keyboardCommandsOf(window),
                     QCoreApplication::translate("KeyboardHelp", "Keyboard Commands"));
    m_showing = false;
}

bool KeyboardHelp::eventFilter(QObject* watched, QEvent* event)
{
    // The same key press can also pass through here for the QWindow, which is not a widget; the
    // test skips it and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // A box of its own (a message, the login) has no keys to tell.
    if (window->isModal() || !window->isVisible())
        return false;
    show(window);
    // Used up, so the focused widget doesn't get F1 as well.
    return true;
}
