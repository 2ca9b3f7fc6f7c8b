/*
 * Tests the main screen through its keys and menu actions: captions and shortcuts, the help texts,
 * the About box and the question before quitting. A MainScreenFixture supplies the screen and its
 * database; the tests press keys or trigger actions, then read the widgets or the message boxes
 * kept in f.t.dialogs. What a key does depends on the state the screen is in, so several tests
 * bring it into a state and assert that before they press the key.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/support/captions.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "floor/signinpanel.h"

namespace {

// Lists the labels in the order of the frame's child objects, so the texts expected below depend
// on the order in which the labels stand there.
QStringList frameTexts(QWidget* frame)
{
    QStringList texts;
    for (const QLabel* label : frame->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST(MainScreenMenu, CaptionsShortcutsAndPlaces)
{
    MainScreenFixture f(3);
    const struct
    {
        const char* name;
        const char* menu; // the menu holding it; empty for the menu bar itself
        const char* caption;
        const char* shortcut;
        const char* mnemonic; // the letter of its Alt key while its menu is open
    } items[] = {
        {"mnuExit", "mnuFile", "Exit", "Ctrl+X", "Alt+X"},
        {"mnuQuit", "mnuFile", "Quit", "Ctrl+Q", "Alt+Q"},
        {"mnuEmployee", "mnuUtilities", "Employee Management", "Ctrl+E", "Alt+E"},
        {"mnuMember", "mnuUtilities", "Member Management", "Ctrl+M", "Alt+M"},
        {"mnuInventory", "mnuUtilities", "Inventory Management", "Ctrl+I", "Alt+I"},
        {"mnuTableConfig", "mnuUtilities", "Table Configuration", "Ctrl+C", "Alt+C"},
        {"mnuTillManagement", "mnuUtilities", "Till Management", "Ctrl+T", "Alt+T"},
        {"mnuAddMember", "mnuUtilities", "Add Member", "Ctrl+A", "Alt+A"},
        {"mnuLookup", "mnuUtilities", "Lookup Member", "Ctrl+L", "Alt+L"},
        {"mnuSalesJournal", "mnuUtilities", "Sales Journal", "Ctrl+J", "Alt+J"},
        {"mnuRatePeriods", "mnuUtilities", "Rate Periods", "Ctrl+Shift+P", "Alt+R"},
        {"mnuSettings", "mnuUtilities", "Settings", "Ctrl+Shift+S", "Alt+S"},
        {"mnuAuditTrail", "mnuUtilities", "Audit Trail", "Ctrl+U", "Alt+U"},
        {"mnuReports", "mnuUtilities", "Reports", "Ctrl+Shift+R", "Alt+P"},
        {"mnuResetTables", "", "Reset Tables", "", "Alt+T"},
        {"mnuKeyboardCommands", "mnuHelp", "Keyboard Commands", "F1", "Alt+K"},
        {"mnuAbout", "mnuHelp", "About Tavoro", "", "Alt+A"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = f.find<QAction>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr);
        // The action's text carries the & mark of its letter, which shownCaption leaves out for
        // the comparison.
        EXPECT_EQ(shownCaption(action->text()), QString::fromLatin1(item.caption));
        // A letter has to be unique only among the items open together: Alt+A is Add Member in
        // Utilities and About in Help. Within Utilities, Rate Periods has Alt+R, so Reports goes
        // by Alt+P.
        EXPECT_EQ(QKeySequence::mnemonic(action->text()),
                  QKeySequence(QString::fromLatin1(item.mnemonic)));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        const QString menuName = QString::fromLatin1(item.menu);
        if (menuName.isEmpty()) {
            EXPECT_TRUE(f.main().menuBar()->actions().contains(action));
        } else {
            auto* menu = f.find<QMenu>(menuName);
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->actions().contains(action));
        }
    }
    EXPECT_EQ(f.find<QMenu>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    EXPECT_EQ(f.find<QMenu>(QStringLiteral("mnuUtilities"))->title(), QStringLiteral("&Utilities"));
    // Outside layout mode the File menu shows only Quit.
    EXPECT_FALSE(f.find<QAction>(QStringLiteral("mnuExit"))->isVisible());
    EXPECT_TRUE(f.find<QAction>(QStringLiteral("mnuQuit"))->isVisible());
}

TEST(MainScreenMenu, FileAndUtilitiesRestWhileThePlayersAreSignedIn)
{
    MainScreenFixture f(10);
    // The till window exists from the start and is only hidden, so the test can watch it before
    // Ctrl+T has shown it.
    auto* till = f.main().findChild<QWidget*>(QStringLiteral("frmTillManagement"));
    ASSERT_NE(till, nullptr);
    // Table 5, Enter, then two players, which opens the player panel.
    f.type(QStringLiteral("5\n2"));
    ASSERT_TRUE(f.main().signIn().playerPanelVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(till->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(f.main().isVisible());

    // Escape leaves the sign-in; the same Ctrl+T then has to work, which shows that it was the
    // sign-in that held it back.
    f.type(QStringLiteral("\x1b"));
    ASSERT_TRUE(f.main().isIdle());
    // At rest there may be no widget with the focus, and a key click needs a target, so the screen
    // itself takes it then.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.screen.get();
    QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(till->isVisible());
}

// A text box of the main screen does not keep the menu's shortcuts for its own editing keys
// (Ctrl+A is Add Member, not select-all) while the menus are on; while they rest, it does.
TEST(MainScreenMenu, ShortcutsWinOverTheEntryFieldsEditingKeys)
{
    MainScreenFixture f(10);
    // Counts windows instead of looking for one, so none, one and a doubled screen can be told
    // apart.
    auto addMemberScreens = [] {
        int shown = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible() && w->objectName() == QStringLiteral("frmAddMember");
        return shown;
    };
    f.type(QStringLiteral("5"));
    ASSERT_EQ(QApplication::focusWidget(), f.main().signIn().tableNoField());
    // A QLineEdit would take Ctrl+A for itself as select-all; here the menu's shortcut has to win.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(addMemberScreens(), 1);
    // Closed again, so that the count of 0 further down speaks of the second Ctrl+A.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("frmAddMember"))
            w->close();
    }

    // The Add Member window may have taken the activation, so the main screen and its field are
    // made current again before typing.
    QApplication::setActiveWindow(f.screen.get());
    f.main().signIn().tableNoField()->setFocus();
    // Goes on from the 5 already in the field: Enter, two players, M for a member number, then 42
    // into the member field.
    f.type(QStringLiteral("\n2M42"));
    QLineEdit* member = f.main().signIn().memberNoField(1);
    ASSERT_EQ(QApplication::focusWidget(), member);
    QTest::keyClick(member, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(addMemberScreens(), 0);
    // 42 is selected whole, so the field did its own select-all.
    EXPECT_EQ(member->selectedText(), QStringLiteral("42"));
}

TEST(MainScreenArrangement, HelpFramesTitlesAndTraceLine)
{
    MainScreenFixture f(3);
    const struct
    {
        const char* frame;
        QStringList texts;
    } frames[] = {
        {"fraGeneral",
         {"Shift+Enter=Sell Items", "S=Sign a table in or out", "Ctrl+K = Clock in or out",
          "Ctrl+Q = Quit",
          "(or enter 2 digit table number)"}},
        {"fraSignPlayersToTable",
         {"M=Assign a Member Number to the player", "C=Change player's name",
          "A=Set Table Alarm", "Is information correct? (Y/N)"}},
        {"fraStatusCommands",
         {"T=Sign out entire table", "Type the Player Number to sign out a single player",
          "P=Pause a player", "Q=Quick Pause", "S=Quick Start", "A=Add a player",
          "D then Player Number=Table-time history",
          "M then Player Number (or T), the table, Y=Move",
          "L=Switch the table's light by hand"}},
        {"fraLayoutCommands",
         {"Ctrl+X = Exit table layout", "+/- =Resize selected table",
          "Space=Rotate selected table",
          "2,4,6,8=Move selected table down,left,right,up (hold down \"Ctrl\" to move faster)",
          "Tab or Right Click table to select table to Edit.",
          "Use Left Mouse button to drag a table to a new location."}},
    };
    auto* band = f.find<QFrame>(QStringLiteral("fraKeyCommands"));
    ASSERT_NE(band, nullptr);
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.frame);
        auto* shown = band->findChild<QFrame*>(QString::fromLatin1(frame.frame));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(frameTexts(shown), frame.texts);
        // The width a line asks for must not exceed its frame's, or its end would be cut off.
        for (const QLabel* line : shown->findChildren<QLabel*>())
            EXPECT_LE(line->sizeHint().width(), shown->width()) << line->text().toStdString();
        // frame is a plain char pointer; QByteArray makes this a comparison of text, not of
        // addresses. At rest only fraGeneral shows.
        EXPECT_EQ(shown->isVisible(), QByteArray(frame.frame) == "fraGeneral");
    }
    QStringList bandTitles;
    // Direct children only, or the lines of the frames inside the band would join the title.
    for (const QLabel* label : band->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        bandTitles << label->text();
    EXPECT_EQ(bandTitles, QStringList{QStringLiteral("Keyboard Commands")});
    EXPECT_EQ(f.find<QLabel>(QStringLiteral("lblTest"))->text(), QStringLiteral("Test"));
    EXPECT_EQ(f.find<QLabel>(QStringLiteral("lblSummary"))->text(),
              QStringLiteral("Table Summary"));
    for (const char* hidden : {"picSignTable", "picPlayerSignIn", "picTableStatus", "picAlarm",
                               "fraLayoutButtons", "shpTableBorder(0)"}) {
        SCOPED_TRACE(hidden);
        auto* panel = f.find<QWidget>(QString::fromLatin1(hidden));
        // Asserted first, so that a panel that is gone or renamed does not count as hidden.
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isVisible());
    }
}

} // namespace

namespace {

// F1 tells the keys of the screen in its present state: the help band's lines as shown, the
// menu commands with their shortcuts.
TEST(MainScreenHelp, KeyboardCommandsTellTheKeysOfThePresentState)
{
    MainScreenFixture f(10);
    QTest::keyClick(&f.main(), Qt::Key_F1);
    ASSERT_EQ(f.t.dialogs.count(), 1);
    const QString idle = f.t.dialogs.last().text;
    EXPECT_EQ(f.t.dialogs.last().title, QStringLiteral("Keyboard Commands"));
    // Ctrl+E, Ctrl+Shift+S and F1 stand in none of the help frames, so finding them shows that the
    // menu commands are added to the band's lines.
    for (const char* line : {"Shift+Enter=Sell Items", "S=Sign a table in or out",
                             "Ctrl+Q = Quit", "Ctrl+E = Employee Management",
                             "Ctrl+Shift+S = Settings", "F1 = Keyboard Commands"})
        EXPECT_TRUE(idle.contains(QString::fromLatin1(line))) << line;
    EXPECT_FALSE(idle.contains(QStringLiteral("P=Pause a player")));

    // The count is written straight to the database, so the floor is redrawn before the screen is
    // expected to know of it.
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 2 WHERE tableNo = 4"));
    f.main().redrawTables();
    f.type(QStringLiteral("04"));
    ASSERT_TRUE(f.main().tableStatusShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(f.t.dialogs.count(), 2);
    const QString status = f.t.dialogs.last().text;
    EXPECT_TRUE(status.contains(QStringLiteral("P=Pause a player")));
    EXPECT_FALSE(status.contains(QStringLiteral("Shift+Enter=Sell Items")));
    // The key was the help's: the panel is still open and no player was touched.
    EXPECT_TRUE(f.main().tableStatusShown());
}

TEST(MainScreenHelp, AboutTellsTheVersionTheLicenceAndTheLibraries)
{
    MainScreenFixture f(1);
    f.find<QAction>(QStringLiteral("mnuAbout"))->trigger();
    ASSERT_EQ(f.t.dialogs.count(), 1);
    EXPECT_EQ(f.t.dialogs.last().title, QStringLiteral("About Tavoro"));
    const QString about = f.t.dialogs.last().text;
    // The version is joined into the literal when compiling. Each part is looked for alone, so the
    // wording around it is free.
    for (const QString& part :
         {QStringLiteral("Tavoro " TAVORO_TEST_VERSION), QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("/usr/share/common-licenses/GPL-3"), QStringLiteral("Qt Charts, under the GNU GPL 3.0"),
          QStringLiteral("libsodium"), QStringLiteral("SQLite"), QStringLiteral("libpq")})
        EXPECT_TRUE(about.contains(part)) << part.toStdString();
}

} // namespace

namespace {

// Quitting with players on the floor asks first, No by default; an empty floor quits at once.
TEST(MainScreenQuit, AsksWhileTablesAreInPlay)
{
    MainScreenFixture f(5);
    for (const int table : {1, 2, 4})
        fixtureSignIn(f.db(), f.t.clock, table, 2);
    // Both players of table 4 are paused, so it has nobody active and still counts: tables 1, 2
    // and 4 make the 3 in the question.
    fixturePause(f.db(), f.t.clock, 4, 1);
    fixturePause(f.db(), f.t.clock, 4, 2);
    QAction* quit = f.find<QAction>(QStringLiteral("mnuQuit"));
    // No answer is scripted for this first question, and the program has to stay open.
    quit->trigger();
    ASSERT_EQ(f.t.dialogs.count(), 1);
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("3 tables are in play. Quit anyway? (Y/N)"));
    EXPECT_EQ(f.t.dialogs.last().kind, MessageKind::QuestionDefaultNo);
    EXPECT_TRUE(f.main().isVisible());

    // Empties the counts of all tables but 2, which leaves one in play and tests the singular of
    // the question.
    f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0 "
                                "WHERE tableNo <> 2"));
    // The answer is laid ready before the trigger, because the question comes up during it.
    f.t.dialogs.answerMessage(DialogButton::Yes);
    quit->trigger();
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("1 table is in play. Quit anyway? (Y/N)"));
    EXPECT_FALSE(f.main().isVisible());
}

TEST(MainScreenQuit, AnEmptyFloorQuitsWithoutAQuestion)
{
    MainScreenFixture f(3);
    f.find<QAction>(QStringLiteral("mnuQuit"))->trigger();
    // No box of any kind may appear, so the count is checked and not only the closing.
    EXPECT_EQ(f.t.dialogs.count(), 0);
    EXPECT_FALSE(f.main().isVisible());
}

} // namespace
