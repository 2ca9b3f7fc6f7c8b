/*
 * Checks rules that hold across the windows EveryScreen hands out: Alt keys that do not clash,
 * menu items with their own letters, input fields a screen reader can name, and text that reads
 * under a dark palette. Each test builds a MainScreenFixture first and, except in layout mode, an
 * EveryScreen on top of it, so the screens are gone before the fixture they were given. The
 * helpers gather keys or fields from one window at a time, and the tests turn them into
 * expectations.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/everyscreen.h"
#include "tests/support/loginfixture.h"
#include "ui/focuscolors.h"

namespace {

// A control the operator sees now and can use: shown within its window and enabled.
bool usable(const QWidget* w)
{
    // isVisibleTo asks whether the widget would show if its window did, so a window that is not on
    // the screen can be checked too. isEnabledTo looks below the window, and isEnabled adds the
    // window's own state.
    return w->isVisibleTo(w->window()) && w->isEnabledTo(w->window()) && w->isEnabled();
}

// The Alt keys of a window that act without a menu open, each with who takes it: the menu
// bar's titles, buttons and check boxes, group boxes, tabs and labels that lead to a field.
QMultiMap<QKeySequence, QString> altKeysOf(QWidget* window)
{
    // A multimap keeps both takers of a shared key; a plain map would drop the first and hide the
    // clash.
    QMultiMap<QKeySequence, QString> keys;
    auto add = [&](const QString& caption, const QString& who) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        // A caption such as "E&xit" gives Alt+X, one without a mark gives an empty key. The empty
        // ones are left out, or they would all meet there and look like a clash.
        if (!key.isEmpty())
            keys.insert(key, who + QStringLiteral(" \"") + caption + u'"');
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        // findChildren also goes down into dialogs that are children of this window; their keys
        // act in their own window, so they are not counted here.
        if (bar->window() != window || !usable(bar))
            continue;
        // Only the titles on the bar count, as the letters of the items inside a menu act once
        // that menu is open.
        for (QAction* a : bar->actions()) {
            if (a->isVisible() && a->isEnabled())
                add(a->text(), QStringLiteral("menu"));
        }
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() == window && usable(b))
            add(b->text(), b->objectName());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (g->window() == window && usable(g))
            add(g->title(), g->objectName());
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (tabs->window() != window || !usable(tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i), QStringLiteral("tab"));
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // A label's key works by moving the focus to its buddy, so one without a buddy takes no
        // key here; expectNoSharedAltKey reports it.
        if (l->window() == window && usable(l) && l->buddy())
            add(l->text(), QStringLiteral("label of ") + l->buddy()->objectName());
    }
    return keys;
}

// Groups the takers by key and wants one for each: Alt+A on two buttons gives two values and fails
// with both captions in the message.
void expectNoSharedAltKey(QWidget* window)
{
    SCOPED_TRACE(describeWindow(window).toStdString());
    const QMultiMap<QKeySequence, QString> keys = altKeysOf(window);
    for (const QKeySequence& key : keys.uniqueKeys()) {
        const QStringList takers = keys.values(key);
        EXPECT_EQ(takers.size(), 1)
            << key.toString().toStdString() << " is taken by " << takers.join(", ").toStdString();
    }
    // A marked label with nothing to lead to is a key that does nothing.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // usable is not asked here, so marked labels on hidden panels must lead to a field too.
        if (l->window() == window && !QKeySequence::mnemonic(l->text()).isEmpty())
            EXPECT_NE(l->buddy(), nullptr) << "label " << l->text().toStdString();
    }
}

// Every menu of the window and every item in it has its own letter.
void expectMenusWithMnemonics(QWidget* window)
{
    SCOPED_TRACE(describeWindow(window).toStdString());
    // Each list is a scope of its own: a letter may come back in another menu, as Alt+A does in
    // Utilities and in Help, but not within one.
    QList<QList<QAction*>> lists;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        lists.append(bar->actions());
    // A QMenu is itself a window, so the window() test used elsewhere would throw out all menus
    // here.
    for (QMenu* menu : window->findChildren<QMenu*>())
        lists.append(menu->actions());
    for (const QList<QAction*>& actions : lists) {
        QMap<QKeySequence, QString> seen;
        for (const QAction* a : actions) {
            if (a->isSeparator())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            EXPECT_FALSE(key.isEmpty()) << "no mnemonic: " << a->text().toStdString();
            if (key.isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(key))
                << a->text().toStdString() << " and " << seen.value(key).toStdString();
            seen.insert(key, a->text());
        }
    }
}

TEST(EveryScreenKeys, MenusAndMnemonicsOfEveryWindow)
{
    MainScreenFixture f(6);
    EveryScreen screens(f);
    QStringList names;
    for (QWidget* window : screens.windows())
        names << window->objectName();
    // The loops below pass on however few windows they get, so the count is fixed first, and the
    // names in the message show which window is missing or new.
    ASSERT_EQ(screens.windows().size(), 20) << names.join(u' ').toStdString();
    for (QWidget* window : screens.windows()) {
        expectMenusWithMnemonics(window);
        expectNoSharedAltKey(window);
    }
}

TEST(EveryScreenKeys, LayoutModeKeepsItsAltKeys)
{
    MainScreenFixture f(6);
    fixtureLoginEmployee(f.db(), "boss", "pw", {Right::tableManagement});
    // The answerer has to be in place before the trigger, because the login box opens and is
    // answered before trigger returns.
    BoxAnswerer login([](QWidget* box) { logInOn(box, "boss", "pw"); });
    f.main().findChild<QAction*>("mnuTableConfig")->trigger();
    ASSERT_TRUE(login.answered());
    ASSERT_TRUE(f.main().layoutMode());
    // altKeysOf counts only usable controls, so the layout buttons can appear in the result only
    // now that layout mode is on.
    const QMultiMap<QKeySequence, QString> keys = altKeysOf(&f.main());
    // The layout buttons' own keys, each taken by its button alone.
    for (const char* key : {"Alt+A", "Alt+R", "Alt+C", "Alt+E", "Alt+P"})
        EXPECT_EQ(keys.values(QKeySequence(QString::fromLatin1(key))).size(), 1) << key;
    expectNoSharedAltKey(&f.main());
}

// The fields an operator types or chooses into.
QList<QWidget*> inputFieldsOf(QWidget* window)
{
    // Hidden and disabled fields are kept, because the name test wants them; the colour test
    // filters them out with usable.
    QList<QWidget*> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        // A combo box's own line edit is named through the combo box.
        if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())
            && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            fields.append(w);
        else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                 || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            fields.append(w);
    }
    return fields;
}

QString accessibleNameOf(QWidget* w)
{
    // Asks for the interface a screen reader would use; a widget that has none gives an empty name
    // and so counts as unnamed.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// A screen reader names every field of every window, the hidden ones of panels and modes too.
TEST(EveryScreenNames, EveryInputFieldHasAName)
{
    MainScreenFixture f(6);
    EveryScreen screens(f);
    QStringList unnamed;
    auto collect = [&](QWidget* window) {
        for (QWidget* field : inputFieldsOf(window)) {
            if (accessibleNameOf(field).trimmed().isEmpty())
                unnamed << describeWindow(window) + QStringLiteral(": ") + nameOf(field);
        }
    };
    for (QWidget* window : screens.windows())
        collect(window);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}

// Under a dark desktop palette every field the program colours keeps text that reads on its
// background, with the focus and without it.
TEST(EveryScreenColours, FieldsReadUnderADarkPalette)
{
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    // Set before the windows are built, so they start out with the dark colours. The inner block
    // destroys them again before the old palette comes back.
    QApplication::setPalette(dark);
    {
        MainScreenFixture f(6);
        EveryScreen screens(f);
        for (QWidget* window : screens.windows()) {
            SCOPED_TRACE(describeWindow(window).toStdString());
            QApplication::setActiveWindow(window);
            for (QWidget* field : inputFieldsOf(window)) {
                if (!usable(field) || field->focusPolicy() == Qt::NoFocus)
                    continue;
                // The focused pass comes first, so that clearFocus has a focus to take away in the
                // second.
                for (const bool focused : {true, false}) {
                    if (focused)
                        field->setFocus(Qt::TabFocusReason);
                    else
                        field->clearFocus();
                    // Read again after each change of focus, since the colours may change with it.
                    const QPalette p = field->palette();
                    const double ratio = contrastRatio(p.color(QPalette::Active, QPalette::Text),
                                                       p.color(QPalette::Active, QPalette::Base));
                    EXPECT_GE(ratio, 4.5) << nameOf(field).toStdString()
                                          << (focused ? " with the focus" : " without it");
                }
            }
        }
    }
    QApplication::setPalette(before);
}

} // namespace
