#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/qtprinters.h"
#include "ui/screentracker.h"

namespace {

// Registers screens and writes down every handler call in order.
class ScreenTrackerTest : public ::testing::Test
{
protected:
    void track(QWidget* screen, const QString& name)
    {
        screen->setWindowTitle(name);
        m_tracker.registerScreen(
            screen, [this, name] { calls << QStringLiteral("+") + name; },
            [this, name] { calls << QStringLiteral("-") + name; });
    }

    // Shows a window and lets the platform make it the active one.
    static bool showActive(QWidget* window)
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 2000);
    }

    ScreenTracker m_tracker;
    QStringList calls;
};

TEST_F(ScreenTrackerTest, ActivateMovesBetweenRegisteredScreens)
{
    QWidget main;
    QWidget sale;
    track(&main, QStringLiteral("main"));
    track(&sale, QStringLiteral("sale"));

    m_tracker.activate(&main);
    m_tracker.activate(&main);
    m_tracker.activate(&sale);
    m_tracker.activate(&main);

    EXPECT_EQ(calls, (QStringList{"+main", "-main", "+sale", "-sale", "+main"}));
    EXPECT_EQ(m_tracker.activeScreen(), &main);
}

TEST_F(ScreenTrackerTest, UnregisteredWindowsNeverChangeTheActiveScreen)
{
    QWidget main;
    QWidget other;
    track(&main, QStringLiteral("main"));
    m_tracker.activate(&main);
    m_tracker.activate(&other);
    EXPECT_EQ(calls, QStringList{"+main"});
    EXPECT_EQ(m_tracker.activeScreen(), &main);
}

TEST_F(ScreenTrackerTest, WindowActivationOfTheDisplayDrivesTheHandlers)
{
    QWidget main;
    QWidget sale;
    track(&main, QStringLiteral("main"));
    track(&sale, QStringLiteral("sale"));

    ASSERT_TRUE(showActive(&main));
    ASSERT_TRUE(showActive(&sale));
    ASSERT_TRUE(showActive(&main));
    EXPECT_EQ(calls, (QStringList{"+main", "-main", "+sale", "-sale", "+main"}));
}

TEST_F(ScreenTrackerTest, MessageBoxComingAndGoingFiresNothing)
{
    QWidget main;
    track(&main, QStringLiteral("main"));
    ASSERT_TRUE(showActive(&main));
    calls.clear();

    // A real box, shown without a nested event loop so the test can never block on it.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Till Error"),
                                QStringLiteral("Till not on file."), QMessageBox::Ok, &main);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box, 2000));
    EXPECT_EQ(m_tracker.activeScreen(), &main);
    box->close();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, 2000));
    QTest::qWait(20);

    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(m_tracker.activeScreen(), &main);
}

TEST_F(ScreenTrackerTest, DestroyedScreenGetsNoDeactivation)
{
    QWidget main;
    track(&main, QStringLiteral("main"));
    auto* sale = new QWidget;
    track(sale, QStringLiteral("sale"));

    m_tracker.activate(sale);
    delete sale;
    EXPECT_EQ(m_tracker.activeScreen(), nullptr);
    m_tracker.activate(&main);
    EXPECT_EQ(calls, (QStringList{"+sale", "+main"}));
}

TEST_F(ScreenTrackerTest, HiddenScreenIsForgottenAndActivatesAgainWhenBack)
{
    QWidget main;
    QWidget employee;
    track(&main, QStringLiteral("main"));
    track(&employee, QStringLiteral("employee"));
    ASSERT_TRUE(showActive(&main));
    ASSERT_TRUE(showActive(&employee));

    employee.hide();
    EXPECT_EQ(m_tracker.activeScreen(), nullptr);
    ASSERT_TRUE(showActive(&main));
    ASSERT_TRUE(showActive(&employee));
    EXPECT_EQ(calls, (QStringList{"+main", "-main", "+employee", "+main", "-main",
                                  "+employee"}));
}

TEST_F(ScreenTrackerTest, HandlerMayCloseScreens)
{
    QWidget main;
    auto* sale = new QWidget;
    track(&main, QStringLiteral("main"));
    // The sale screen closes itself when it loses activation.
    m_tracker.registerScreen(sale, [] {}, [this, sale] {
        calls << QStringLiteral("-sale");
        delete sale;
    });
    m_tracker.activate(sale);
    m_tracker.activate(&main);
    m_tracker.activate(&main);
    EXPECT_EQ(calls, (QStringList{"-sale", "+main"}));
}

} // namespace
