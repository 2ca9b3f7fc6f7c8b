/*
 * Plays up to 1200 drawn steps on a fresh main screen for each of four seeds and compares the
 * screen with the database after each one. RandomMainScreen holds the fixture, the generator and a
 * log of its actions, and expectConsistent reads the same fixture through f. The draws depend on
 * the seed alone, so a failing seed can be played again, and the log's tail tells what led to the
 * failure.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include "data/database.h"
#include "tests/support/mainscreenfixture.h"
#include "floor/floorplan.h"
#include "floor/signinpanel.h"
#include "floor/statuspanel.h"
#include "floor/summarypanel.h"

// Seeded random operation of the main screen: the keys of every panel (Tab and Space too),
// clicks on the tables that are on top, summary rebuilds a minute apart, Reset Tables and
// closing the sale screens that Enter opens. After every step the panels, help frames,
// menus and stored counts must agree with each other.
namespace {

// Sets the size of the fixture, the range of tables clicked and the number of summary lines
// expected, so the three stay in step.
constexpr int kTables = 12;

// Tab is listed twice and so is drawn twice as often as any other key, 2 times in 24. Adding or
// removing a key changes what every seed plays.
const Qt::Key kKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_7,
                         Qt::Key_9, Qt::Key_S, Qt::Key_Escape, Qt::Key_M, Qt::Key_C, Qt::Key_A,
                         Qt::Key_Y, Qt::Key_N, Qt::Key_Up, Qt::Key_Down, Qt::Key_T, Qt::Key_P,
                         Qt::Key_Q, Qt::Key_X, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space,
                         Qt::Key_Tab};

class RandomMainScreen
{
public:
    explicit RandomMainScreen(quint32 seed) : m_rng(seed) {}

    void step()
    {
        // Draws 0 to 99: 80 in 100 steps are keys, 10 clicks, 5 summary rebuilds, 2 resets and 3
        // closings of other windows.
        const int what = static_cast<int>(m_rng.bounded(100));
        if (what < 80)
            pressKey();
        else if (what < 90)
            clickTable();
        else if (what < 95)
            rebuildAMinuteLater();
        else if (what < 97)
            act("reset", [this] {
                // The answer has to be waiting before the trigger, because the question is asked
                // while the action runs.
                f.t.dialogs.answerMessage(m_rng.bounded(2) ? DialogButton::Yes : DialogButton::No);
                f.find<QAction>(QStringLiteral("mnuResetTables"))->trigger();
                f.t.dialogs.clear(); // an answer not asked for (nothing signed in) goes
            });
        else
            act("close others", [this] { closeOtherScreens(); });
        // Lets queued events, such as repaints and focus changes, take effect before the checks
        // look at the screen.
        QCoreApplication::processEvents();
    }

    // What went on just before, for the failure message.
    std::string recent() const { return m_log.mid(m_log.size() - 25).join(u' ').toStdString(); }

    MainScreenFixture f{kTables};

private:
    void act(const QString& name, const std::function<void()>& action)
    {
        // Logged before it runs, so an action that fails halfway is already the last entry. A
        // click that reaches no table is not logged at all.
        m_log << name;
        action();
    }
    void pressKey()
    {
        const Qt::Key key = kKeys[m_rng.bounded(static_cast<quint32>(std::size(kKeys)))];
        QWidget* target = QApplication::focusWidget();
        // With the focus in another window, or nowhere, the key goes to the main screen, so an
        // open sale screen never gets one directly.
        if (!target || target->window() != f.screen.get())
            target = f.screen.get();
        act(QKeySequence(key).toString(), [&] { QTest::keyClick(target, key); });
    }
    void clickTable()
    {
        // Tables are numbered from 1, so the draw of 0 to 11 becomes 1 to 12.
        QPushButton* button = f.main().floor().tableButton(1 + int(m_rng.bounded(kTables)));
        // Only a table the mouse can reach: not one under a panel.
        if (button->isVisible()
            && f.main().floor().childAt(button->geometry().center()) == button)
            act(QStringLiteral("click ") + button->text(),
                [&] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    void rebuildAMinuteLater()
    {
        act(QStringLiteral("tick"), [this] {
            f.t.clock.advanceSeconds(60);
            f.main().buildSummary();
        });
    }
    void closeOtherScreens()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != f.screen.get() && w->isVisible()
                && w->objectName() != QStringLiteral("frmTillManagement")
                && w->objectName() != QStringLiteral("frmEmployee"))
                w->close();
        }
        // Closing windows can leave none of them active, and the next keys need the focus back on
        // the main screen.
        QApplication::setActiveWindow(f.screen.get());
    }

    QRandomGenerator m_rng;
    QStringList m_log;
};

// Each block is a one-way rule: if one part is in a state, the others must fit it. Together they
// also exclude pairs. Idle wants table 1 enabled and sign-in entry wants it disabled, so both at
// once fail.
void expectConsistent(RandomMainScreen& r)
{
    frmTimeKeeping& main = r.f.main();
    SignInPanel& signIn = main.signIn();
    const bool general = r.f.find<QWidget>(QStringLiteral("fraGeneral"))->isVisible();
    const bool signHelp = r.f.find<QWidget>(QStringLiteral("fraSignPlayersToTable"))->isVisible();
    const bool statusHelp = r.f.find<QWidget>(QStringLiteral("fraStatusCommands"))->isVisible();
    const bool utilities =
        r.f.find<QMenu>(QStringLiteral("mnuUtilities"))->menuAction()->isEnabled();
    const std::string recent = r.recent();

    if (main.isIdle()) {
        EXPECT_TRUE(general) << recent;
        EXPECT_TRUE(utilities) << recent;
        EXPECT_TRUE(main.floor().tableButton(1)->isEnabled()) << recent;
    }
    if (main.status().isShown()) {
        EXPECT_TRUE(statusHelp) << recent;
        EXPECT_FALSE(signIn.entryVisible()) << recent;
    }
    if (signIn.entryVisible()) {
        EXPECT_FALSE(main.floor().tableButton(1)->isEnabled()) << recent;
    }
    if (signIn.entryVisible() && !signIn.playerPanelVisible()) {
        EXPECT_TRUE(general) << recent;
    }
    if (signIn.playerPanelVisible()) {
        EXPECT_TRUE(signIn.entryVisible()) << recent;
        EXPECT_TRUE(signHelp) << recent;
        EXPECT_FALSE(utilities) << recent;
    }

    // Sets the counts kept on each table beside a fresh count of its player rows: two active
    // players and one inactive must be stored as 2 and 1. A table without players counts as 0 and
    // 0, not as null.
    QSqlQuery q = r.f.db().read(QStringLiteral(
        "SELECT t.tableNo, t.playersActive, t.playersInactive, "
        "(SELECT COUNT(*) FROM tblPlayer p WHERE p.tableNo = t.tableNo AND p.active <> 0), "
        "(SELECT COUNT(*) FROM tblPlayer p WHERE p.tableNo = t.tableNo AND p.active = 0) "
        "FROM tblPoolTable t"));
    while (q.next()) {
        EXPECT_EQ(q.value(1).toInt(), q.value(3).toInt()) << "table " << q.value(0).toInt()
                                                           << ": " << recent;
        EXPECT_EQ(q.value(2).toInt(), q.value(4).toInt()) << "table " << q.value(0).toInt()
                                                           << ": " << recent;
    }
    // Every table has its line in the summary, whether or not anyone is playing there.
    EXPECT_EQ(main.summary().lines().size(), kTables) << recent;
}

TEST(MainScreenRandomKeys, PanelsMenusAndCountsStayConsistent)
{
    for (quint32 seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        RandomMainScreen r(seed);
        // The first failure ends this loop and keeps it from starting for the seeds that follow,
        // so the report shows one broken state and not its consequences.
        for (int step = 0; step < 1200 && !testing::Test::HasFailure(); ++step) {
            r.step();
            expectConsistent(r);
        }
    }
}

} // namespace
