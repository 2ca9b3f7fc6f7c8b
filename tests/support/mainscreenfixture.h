#pragma once

#include <functional>

#include <QApplication>
#include <QString>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "tests/support/testservices.h"

// The main screen loaded over a fresh database with a till on file and tables 1..tables,
// shown and active, so keys reach it as the operator's would.
struct MainScreenFixture
{
    explicit MainScreenFixture(int tables = 80)
    {
        fixtureTill(t.database.db(), QStringLiteral("1"));
        fixtureSettings(t.database.db(), QStringLiteral("1"));
        for (int table = 1; table <= tables; ++table)
            fixturePoolTable(t.database.db(), table);
        start();
    }

    // The main screen over a file that `prepare` fills from empty (the first start's seed).
    explicit MainScreenFixture(const std::function<void(Database&)>& prepare)
    {
        prepare(t.database.db());
        start();
    }

    void start()
    {
        screen = std::make_unique<frmTimeKeeping>(t.services);
        screen->load();
        screen->show();
        QApplication::setActiveWindow(screen.get());
        (void)QTest::qWaitForWindowActive(screen.get());
    }

    Database& db() { return t.database.db(); }
    frmTimeKeeping& main() { return *screen; }

    // Each character as a key press to whatever has the focus: digits, letters, and
    // '\n' for Enter, '\x1b' for Esc, '^' and 'v' for the up and down arrows.
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                target = screen.get();
            if (c == u'\n')
                QTest::keyClick(target, Qt::Key_Return);
            else if (c == u'\x1b')
                QTest::keyClick(target, Qt::Key_Escape);
            else if (c == u'^')
                QTest::keyClick(target, Qt::Key_Up);
            else if (c == u'v')
                QTest::keyClick(target, Qt::Key_Down);
            else
                QTest::keyClick(target, c.toLatin1());
        }
    }

    template <typename T>
    T* find(const QString& name)
    {
        return screen->findChild<T*>(name);
    }

    TestServices t;
    std::unique_ptr<frmTimeKeeping> screen;
};
