#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/boxanswerer.h"
#include "tests/support/qtprinters.h"
#include "ui/qtdialogs.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"

namespace {

// Counts the window activations the application delivers.
class ActivationSpy : public QObject
{
public:
    ActivationSpy() { qApp->installEventFilter(this); }
    ~ActivationSpy() override { qApp->removeEventFilter(this); }
    int count(const QObject* window) const { return m_counts.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<const QObject*, int> m_counts;
};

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

    // Shows a window and makes it the active one, as the operator or the window manager
    // would; waits until the activation has been delivered and the tracker has followed it.
    // (The offscreen platform activates no other window when one is closed or hidden.)
    bool showActive(QWidget* window)
    {
        const int before = m_spy.count(window);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitFor([&] { return m_spy.count(window) > before; }, 2000))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

    ActivationSpy m_spy;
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_spy.count(box) > 0; }, 2000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_tracker.activeScreen(), &main);
    box->close();
    ASSERT_TRUE(showActive(&main));

    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(m_tracker.activeScreen(), &main);
}

TEST_F(ScreenTrackerTest, BoxOpenedByTheActivationHandlerDoesNotActivateAgain)
{
    // The main screen asks for a till in a modal box every time it becomes active.
    TickGate ticks;
    QtDialogs dialogs(ticks);
    QWidget main;
    int activations = 0;
    m_tracker.registerScreen(&main, [&] {
        ++activations;
        BoxAnswerer answerer([](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
        dialogs.input(&main, QStringLiteral("Enter the new till number:"),
                      QStringLiteral("Assign Till"));
    });
    ASSERT_TRUE(showActive(&main));
    EXPECT_EQ(activations, 1);
    // The box has gone; the main screen is active again and stays the active screen.
    ASSERT_TRUE(showActive(&main));
    EXPECT_EQ(activations, 1);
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
