#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "tests/support/mainscreenfixture.h"

// Every window the desk can show, opened over one main screen: the screens its menus open,
// the sale screen, the till count-down, and the modal boxes of their own (the login, the
// table rates, the first start) shown without their event loop. Each window is shown and
// laid out as the operator would first see it.
struct EveryScreen
{
    explicit EveryScreen(MainScreenFixture& main);
    ~EveryScreen();

    // The windows open now, the main screen first.
    QList<QWidget*> windows() const;

    MainScreenFixture& main;
    QList<QPointer<QWidget>> opened;
};

// "frmSettings (Settings)": how a failure names a window.
QString describeWindow(const QWidget* window);
