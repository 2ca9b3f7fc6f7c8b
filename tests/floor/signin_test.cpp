/*
 * Drives the sign-in of a free table through the main screen, by keyboard or by a click on the
 * floor, and reads back what was stored. The path is table number, number of players, a panel with
 * one row per player, then Y to store. Member numbers and names are edited in two columns, opened
 * with M and C. In the typed strings v and ^ are the down and up arrows, and \x1b is Esc. Some
 * tests call signInTable directly, to act as another desk or to check what it refuses.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>

#include "data/recordset.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/memberfixtures.h"
#include "floor/floorplan.h"
#include "floor/signin.h"
#include "floor/signinpanel.h"
#include "floor/summarypanel.h"
#include "ui/controlarray.h"
#include "ui/focuscolors.h"

// GoogleTest finds this through the namespace QString lives in, the global one, so it stays
// outside the unnamed namespace below. Without it a failed comparison would not show readable
// text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A missing widget counts as not shown. Qt's isVisible is true just when the parents are visible
// too, so a label in a closed panel is not shown either.
bool shown(QWidget* w)
{
    return w && w->isVisible();
}

// A player's row as it is on file, with the times left as stored text so that they compare without
// conversion, and the cost in units, table time and orders added up.
struct StoredPlayer
{
    int playerNo;
    QString memberID;
    QString name;
    bool active;
    QString timeIn;
    QString timeActive;
    qint64 cost;
};

// The rows come in the order of the player numbers, so after a fresh sign-in index 0 is player 1.
// An empty list means that nobody is signed in.
QList<StoredPlayer> storedPlayers(Database& db, int tableNo)
{
    QList<StoredPlayer> out;
    QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, memberID, Name, active, timeIn, "
                                         "timeActive, playerTableCost + openOrderCost "
                                         "FROM tblPlayer WHERE tableNo = ? ORDER BY playerNo"),
                          {tableNo});
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toBool(), q.value(4).toString(), q.value(5).toString(),
                    q.value(6).toLongLong()});
    return out;
}

// Gives an empty string both when the table is not on file and when its time is null.
QString storedTableTimeIn(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT timeIn FROM tblPoolTable WHERE tableNo = ?"),
                          {tableNo});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

TEST(SignInEntry, TableNumberKeys)
{
    // Where the keys leave the entry: still typing the table number, on to the number of
    // players, or closed again.
    enum class After { TableNo, Players, Closed };
    struct Case
    {
        // Typed on an idle main screen, where a digit as the first key both opens the entry and
        // becomes its text.
        const char* keys;
        After after;
        const char* tableText;
    };
    const Case cases[] = {
        {"7", After::TableNo, "7"},  // one digit waits
        {"7\n", After::Players, "7"}, // for Enter
        {"7v", After::Players, "7"}, // or the down arrow
        {"07", After::Players, "07"}, // two digits decide at once
        {"78", After::Players, "78"}, // "7" then "8" is table 78
        {"7x", After::TableNo, "7"}, // a letter leaves the text as it was
        {"0\n", After::Closed, ""},   // table 0 is not on file: closed without a message
        {"S\n", After::Closed, ""},   // Enter on an empty field
        {"99", After::Closed, ""},    // not on file
        {"7\n\x1b", After::Closed, ""},
        {"7\n^\x1b", After::Closed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MainScreenFixture f;
        SignInPanel& signIn = f.main().signIn();
        f.type(QString::fromLatin1(c.keys));
        EXPECT_EQ(signIn.entryVisible(), c.after != After::Closed);
        EXPECT_EQ(signIn.tableNoField()->text(), QString::fromLatin1(c.tableText));
        switch (c.after) {
        case After::TableNo:
            EXPECT_EQ(QApplication::focusWidget(), signIn.tableNoField());
            break;
        case After::Players:
            EXPECT_EQ(QApplication::focusWidget(), signIn.numPlayersField());
            break;
        case After::Closed:
            EXPECT_TRUE(f.main().isIdle());
            break;
        }
        // The floor's buttons are locked while the entry is open and released when it closes, so
        // no second table can be clicked in between.
        EXPECT_EQ(f.main().floor().tableButton(1)->isEnabled(), c.after == After::Closed);
        EXPECT_FALSE(signIn.playerPanelVisible());
        EXPECT_EQ(f.t.dialogs.count(), 0);
    }
}

TEST(SignInEntry, NumberOfPlayersOpensThatManyRows)
{
    MainScreenFixture f;
    SignInPanel& signIn = f.main().signIn();
    // The two digits already move on to the number of players, so the Enter falls on that empty
    // field and has to leave it open.
    f.type(QStringLiteral("05\n"));
    ASSERT_EQ(QApplication::focusWidget(), signIn.numPlayersField());
    for (const char* refused : {"0", "a", "-"}) {
        f.type(QString::fromLatin1(refused));
        EXPECT_EQ(signIn.numPlayersField()->text(), QString()) << refused;
        EXPECT_FALSE(signIn.playerPanelVisible());
    }
    // One digit decides at once here, without Enter: the panel has nine rows, so no second digit
    // could follow.
    f.type(QStringLiteral("3"));
    ASSERT_TRUE(signIn.playerPanelVisible());
    EXPECT_EQ(f.find<QLabel>(QStringLiteral("lblSignInTableNo"))->text(),
              QStringLiteral("Table 5"));
    // The first three of nine rows are shown, and their boxes stay disabled until M or C starts an
    // edit, so that letters go on being read as commands.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(shown(f.find<QLabel>(indexedName(QStringLiteral("lblPlayerNo"), i))), i <= 3);
        EXPECT_EQ(shown(signIn.memberNoField(i)), i <= 3);
        EXPECT_EQ(shown(signIn.playerNameField(i)), i <= 3);
        EXPECT_FALSE(signIn.memberNoField(i)->isEnabled());
    }
    // The entry stays in sight but locked, so the table and the count cannot change under the open
    // panel.
    EXPECT_TRUE(signIn.entryVisible());
    EXPECT_FALSE(signIn.tableNoField()->isEnabled());
    EXPECT_FALSE(signIn.numPlayersField()->isEnabled());
    EXPECT_TRUE(shown(f.find<QFrame>(QStringLiteral("fraSignPlayersToTable"))));
    EXPECT_FALSE(shown(f.find<QFrame>(QStringLiteral("fraGeneral"))));
    for (const char* menu : {"mnuFile", "mnuUtilities"}) {
        for (QAction* a : f.main().menuBar()->actions()) {
            if (a->objectName() == QString::fromLatin1(menu)) {
                EXPECT_FALSE(a->isEnabled()) << menu;
            }
        }
    }

    // Esc with no edit going on abandons the sign-in.
    f.type(QStringLiteral("\x1b"));
    EXPECT_TRUE(f.main().isIdle());
    EXPECT_FALSE(signIn.playerPanelVisible());
    EXPECT_TRUE(shown(f.find<QFrame>(QStringLiteral("fraGeneral"))));
    for (QAction* a : f.main().menuBar()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(storedPlayers(f.db(), 5).isEmpty());
}

TEST(SignIn, MembersAndNamesAreStoredWithTheTablesTimes)
{
    MainScreenFixture f;
    SignInPanel& signIn = f.main().signIn();
    // The clock moves after the screen is up, so a time taken when it opened would not match the
    // one expected on file.
    f.t.clock.advanceSeconds(30);
    f.type(QStringLiteral("7\n2"));
    f.type(QStringLiteral("M"));
    EXPECT_EQ(QApplication::focusWidget(), signIn.memberNoField(1));
    EXPECT_EQ(fieldBackground(signIn.memberNoField(1)), kFocusGreen);
    // Letters typed into a box are text, not commands; Enter goes down the column and ends
    // the edit after the last row shown.
    f.type(QStringLiteral("MCAYN\n"));
    EXPECT_EQ(QApplication::focusWidget(), signIn.memberNoField(2));
    EXPECT_EQ(fieldBackground(signIn.memberNoField(1)), kWhite);
    // Up to row 1, down to row 2, then the number with blanks around it. Enter on the last row
    // shown ends the edit.
    f.type(QStringLiteral("^v 42 \n"));
    EXPECT_FALSE(signIn.memberNoField(1)->isEnabled());
    EXPECT_FALSE(signIn.editInProgress());
    f.type(QStringLiteral("C"));
    // Esc during an edit ends just the edit: the name stays and so does the panel. With no edit
    // going on it would abandon the sign-in.
    f.type(QStringLiteral("Ann\x1b"));
    EXPECT_FALSE(signIn.playerNameField(1)->isEnabled());
    EXPECT_TRUE(signIn.playerPanelVisible());
    // N is answered in the trace line and leaves the panel open for corrections.
    f.type(QStringLiteral("N"));
    EXPECT_EQ(f.main().traceLine().text(), QStringLiteral("infoNotCorrect()"));
    EXPECT_TRUE(signIn.playerPanelVisible());
    f.type(QStringLiteral("Y"));

    EXPECT_EQ(f.main().traceLine().text(), QStringLiteral("signInTable(7,2)"));
    EXPECT_TRUE(f.main().isIdle());
    EXPECT_FALSE(signIn.playerPanelVisible());
    const QString timeIn = storedDateTime(f.t.clock.now());
    // The table and its players carry one and the same time, so their charges start together.
    EXPECT_EQ(storedTableTimeIn(f.db(), 7), timeIn);
    const QList<StoredPlayer> players = storedPlayers(f.db(), 7);
    ASSERT_EQ(players.size(), 2);
    // Up and down move between the rows; the blanks around what was typed are not stored.
    EXPECT_EQ(players[0].memberID, QStringLiteral("MCAYN"));
    EXPECT_EQ(players[1].memberID, QStringLiteral("42"));
    EXPECT_EQ(players[0].name, QStringLiteral("Ann"));
    for (const StoredPlayer& p : players) {
        EXPECT_TRUE(p.active);
        EXPECT_EQ(p.timeIn, timeIn);
        EXPECT_EQ(p.timeActive, timeIn);
        EXPECT_EQ(p.cost, 0);
    }
    FloorPlan& floor = f.main().floor();
    EXPECT_EQ(floor.buttonColor(7), QColor(255, 0, 0));
    EXPECT_EQ(floor.redPlayer(7)->text(), QStringLiteral("Plyr=2"));
    EXPECT_TRUE(shown(floor.redTableNo(7)));
    EXPECT_TRUE(f.main().summary().lines().contains(QStringLiteral("Table 7   2      $0.00")));
}

TEST(SignIn, MemberNumbersOnFileFillTheNameOthersAreMarked)
{
    MainScreenFixture f;
    fixtureMember(f.db(), QStringLiteral("ZM00001"), QStringLiteral("Reed"),
                  QStringLiteral("Dana"));
    fixtureMember(f.db(), QStringLiteral("ZM00002"), QStringLiteral("Nine"),
                  QStringLiteral("Ball"));
    // The second member's expiration lies before the fixture's clock, which is what marks him
    // Expired below.
    f.db().write(QStringLiteral("UPDATE tblMember SET expiration = ? WHERE memberID = ?"),
                 {QStringLiteral("2026-12-21 00:00:00"), QStringLiteral("ZM00002")});
    SignInPanel& signIn = f.main().signIn();
    f.type(QStringLiteral("7\n4"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(signIn.memberCheckMark(i)->text(), QString()) << i;
    // Row 4's name is typed before its number.
    f.type(QStringLiteral("Cvvv Joe\x1b"));
    // Row 1 is typed in lower case and still finds the member. Enter after the fourth number ends
    // the edit, so no Esc is needed.
    f.type(QStringLiteral("Mzm00001\nZM00002\nXYZ\nZM00001\n"));
    EXPECT_FALSE(signIn.editInProgress());
    // A filled name is first name, then last name. Row 4 keeps the typed name with its blank,
    // although its number belongs to Dana Reed; the blank goes when the row is stored.
    const struct
    {
        const char* mark;
        const char* name;
    } rows[] = {{"Member", "Dana Reed"}, {"Expired", "Ball Nine"}, {"Not on file", ""},
                {"Member", " Joe"}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(signIn.memberCheckMark(i)->text(), QLatin1String(rows[i - 1].mark));
        EXPECT_TRUE(shown(signIn.memberCheckMark(i)));
        EXPECT_EQ(signIn.playerNameField(i)->text(), QLatin1String(rows[i - 1].name));
    }
    EXPECT_EQ(signIn.memberCheckMark(2)->toolTip(),
              QStringLiteral("Membership expired on 12/21/2026"));
    EXPECT_EQ(f.t.dialogs.count(), 0);

    // Another number replaces the name a number filled in, not one the operator changed.
    f.type(QStringLiteral("M"));
    signIn.memberNoField(1)->selectAll();
    f.type(QStringLiteral("ZM00002\nv"));
    signIn.memberNoField(3)->selectAll();
    f.type(QStringLiteral("\x1b"));
    EXPECT_EQ(signIn.playerNameField(1)->text(), QStringLiteral("Ball Nine"));
    EXPECT_EQ(signIn.memberCheckMark(1)->text(), QStringLiteral("Expired"));
    f.type(QStringLiteral("C"));
    signIn.playerNameField(1)->selectAll();
    // Esc ends the edit of the names and M starts the one of the numbers. From here the name
    // counts as the operator's own, so the next number changes the mark and not the name.
    f.type(QStringLiteral("Nine Ball\x1bM"));
    signIn.memberNoField(1)->selectAll();
    f.type(QStringLiteral("ZM00001\x1b"));
    EXPECT_EQ(signIn.playerNameField(1)->text(), QStringLiteral("Nine Ball"));
    EXPECT_EQ(signIn.memberCheckMark(1)->text(), QStringLiteral("Member"));
    // Emptying a number takes its mark away and leaves the name.
    f.type(QStringLiteral("Mvv"));
    signIn.memberNoField(3)->clear();
    f.type(QStringLiteral("\x1b"));
    EXPECT_EQ(signIn.memberCheckMark(3)->text(), QString());

    // Nothing stops the sign-in: the numbers are stored as typed.
    f.type(QStringLiteral("Y"));
    EXPECT_TRUE(f.main().isIdle());
    const QList<StoredPlayer> players = storedPlayers(f.db(), 7);
    ASSERT_EQ(players.size(), 4);
    // Row 3 is stored as a player without number or name, since neither is needed. The expired
    // number in row 2 is stored like the others.
    const char* stored[][2] = {{"ZM00001", "Nine Ball"}, {"ZM00002", "Ball Nine"}, {"", ""},
                               {"ZM00001", "Joe"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(players[i].memberID, QLatin1String(stored[i][0]));
        EXPECT_EQ(players[i].name, QLatin1String(stored[i][1]));
    }

    // The next sign-in starts with no marks and no names.
    f.type(QStringLiteral("8\n1"));
    EXPECT_EQ(signIn.memberCheckMark(1)->text(), QString());
    EXPECT_EQ(signIn.playerNameField(1)->text(), QString());
    EXPECT_FALSE(shown(signIn.memberCheckMark(2)));
}

// A name a member number filled in is selected when the focus comes to it, so the name the
// operator types replaces it ("Al", not "Bob JonesAl"); a name he typed is not.
TEST(SignIn, AFilledNameIsSelectedWhenTheFocusEntersIt)
{
    MainScreenFixture f;
    fixtureMember(f.db(), QStringLiteral("ZM00001"), QStringLiteral("Jones"),
                  QStringLiteral("Bob"));
    SignInPanel& signIn = f.main().signIn();
    f.type(QStringLiteral("7\n2"));
    // The second Enter passes the empty row 2 and ends the edit, so the name is filled in while
    // the focus is elsewhere.
    f.type(QStringLiteral("Mzm00001\n\n"));
    ASSERT_EQ(signIn.playerNameField(1)->text(), QStringLiteral("Bob Jones"));
    f.type(QStringLiteral("C"));
    // Lets the events queued by the focus change run before the next keys arrive, as they would
    // between two keystrokes of an operator.
    QCoreApplication::processEvents();
    f.type(QStringLiteral("Al\x1b"));
    EXPECT_EQ(signIn.playerNameField(1)->text(), QStringLiteral("Al"));
    f.type(QStringLiteral("C"));
    QCoreApplication::processEvents();
    f.type(QStringLiteral("x\x1b"));
    EXPECT_EQ(signIn.playerNameField(1)->text(), QStringLiteral("Alx"));
}

TEST(SignIn, EmptyRowsAndAPendingAlarm)
{
    struct Case
    {
        PendingAlarm alarm;
        // What the table's row has to hold after the sign-in; alarmset is true when either of the
        // other two is.
        bool alarmset, timeSet, costSet;
        int minutes;
        qint64 costUnits;
    };
    const Case cases[] = {
        {{}, false, false, false, 0, 0},
        {{true, 30, Currency()}, true, true, false, 30, 0},
        {{true, 0, Currency::fromWhole(25)}, true, false, true, 0, 250000},
        {{true, 0, Currency()}, false, false, false, 0, 0}, // 0 minutes arms nothing
    };
    for (const Case& c : cases) {
        MainScreenFixture f;
        // The alarm is put there before a table is chosen and waits for the next sign-in, which
        // takes it.
        f.main().pendingAlarm() = c.alarm;
        f.type(QStringLiteral("12"));
        // 3 opens three rows and Y stores them untouched: rows left empty still sign players in.
        f.type(QStringLiteral("3Y"));
        const QList<StoredPlayer> players = storedPlayers(f.db(), 12);
        ASSERT_EQ(players.size(), 3);
        for (const StoredPlayer& p : players) {
            EXPECT_EQ(p.memberID, QString());
            EXPECT_EQ(p.name, QString());
        }
        auto table = RecordSet::onQuery(f.db(), QStringLiteral("tblPoolTable"),
                                        Criteria::eq(QStringLiteral("tableNo"), 12));
        EXPECT_EQ(table[QStringLiteral("playersActive")].toInt(), 3);
        EXPECT_EQ(table[QStringLiteral("alarmset")].toBool(), c.alarmset);
        EXPECT_EQ(table[QStringLiteral("timeLimitAlarmSet")].toBool(), c.timeSet);
        EXPECT_EQ(table[QStringLiteral("timeLimitAlarm")].toInt(), c.minutes);
        EXPECT_EQ(table[QStringLiteral("costAlarmSet")].toBool(), c.costSet);
        EXPECT_EQ(table[QStringLiteral("costAlarm")].toCurrency().units(), c.costUnits);
        EXPECT_FALSE(f.main().pendingAlarm().set); // cleared by the sign-in
    }
}

TEST(SignIn, NothingIsStoredWhenTheTableIsGoneOrTheFileRefuses)
{
    MainScreenFixture f;
    SignInPanel& signIn = f.main().signIn();
    f.type(QStringLiteral("7\n2"));
    // The row goes while the panel is open, so the number was good when it was typed and is
    // missing when Y stores.
    f.db().write(QStringLiteral("DELETE FROM tblPoolTable WHERE tableNo = 7"));
    const QString before = dumpAllTables(f.db());
    f.type(QStringLiteral("Y"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("7 is not a valid table number."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Invalid Table Number"));
    EXPECT_EQ(dumpAllTables(f.db()), before);
    EXPECT_TRUE(f.main().isIdle());

    // The second player's row fails: the table row written before it is rolled back and the
    // panel stays open for another try.
    f.type(QStringLiteral("8\n2"));
    const QString beforeFailure = dumpAllTables(f.db());
    // The third write is the second player: the table row comes first, then player 1. The failure
    // strikes once, so the second Y goes through without resetting it.
    f.db().failNthWrite(3);
    f.type(QStringLiteral("Y"));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));
    EXPECT_EQ(dumpAllTables(f.db()), beforeFailure);
    EXPECT_TRUE(signIn.playerPanelVisible());
    f.type(QStringLiteral("Y"));
    EXPECT_EQ(storedPlayers(f.db(), 8).size(), 2);
}

// Another desk of a shared hall signs the table in while this one is typing its players:
// this desk stores nothing, names the other desk and shows the table busy.
TEST(SignIn, ATableAnotherDeskTookFirstIsNamedAndShownBusy)
{
    MainScreenFixture f;
    f.db().setWorkstation(QStringLiteral("COUNTER"));
    f.type(QStringLiteral("7\n2"));
    // Signs the table in directly as BAR, with three players against the two typed here, so that
    // the count afterwards tells whose sign-in stayed.
    ASSERT_EQ(signInTable(f.db(), f.t.clock, 7, QList<PlayerEntry>(3), PendingAlarm(),
                          QStringLiteral("BAR")),
              SignInOutcome::Stored);
    const QString before = dumpAllTables(f.db());
    f.type(QStringLiteral("Y"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("Table 7 was signed in at BAR"));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Table Signed In"));
    EXPECT_EQ(dumpAllTables(f.db()), before);
    EXPECT_EQ(storedPlayers(f.db(), 7).size(), 3);
    EXPECT_FALSE(f.main().signIn().playerPanelVisible());
    EXPECT_EQ(f.main().floor().buttonColor(7), QColor(255, 0, 0));

    f.type(QStringLiteral("\x1b"));
    f.type(QStringLiteral("8\n1Y"));
    EXPECT_EQ(signedInAt(f.db(), 8), QStringLiteral("COUNTER"));
}

TEST(SignIn, ClickOnAFreeTableAsksForThePlayers)
{
    MainScreenFixture f;
    // One table with one digit and one with two: the click fills in the whole number at once, so
    // there is no waiting for a second digit.
    for (int table : {5, 57}) {
        SCOPED_TRACE(table);
        QTest::mouseClick(f.main().floor().tableButton(table), Qt::LeftButton);
        SignInPanel& signIn = f.main().signIn();
        EXPECT_TRUE(signIn.entryVisible());
        EXPECT_EQ(signIn.tableNoField()->text(), QString::number(table));
        EXPECT_EQ(QApplication::focusWidget(), signIn.numPlayersField());
        f.type(QStringLiteral("1Y"));
        EXPECT_EQ(storedPlayers(f.db(), table).size(), 1);
    }
}

TEST(SignInStorage, RefusesATableThatIsTakenOrMissing)
{
    TestServices t;
    fixturePoolTable(t.database.db(), 1);
    fixtureSignIn(t.database.db(), t.clock, 1, 2);
    const QString before = dumpAllTables(t.database.db());
    // Three players against the two on file, so an overwrite would show in the dump as well as in
    // the outcome.
    EXPECT_EQ(signInTable(t.database.db(), t.clock, 1, QList<PlayerEntry>(3), PendingAlarm()),
              SignInOutcome::TableOccupied);
    EXPECT_EQ(signInTable(t.database.db(), t.clock, 2, QList<PlayerEntry>(1), PendingAlarm()),
              SignInOutcome::TableMissing);
    EXPECT_EQ(dumpAllTables(t.database.db()), before);
    EXPECT_EQ(tableState(t.database.db(), 1), TableState::Occupied);
}
