// The reservations and the waiting list as the desk uses them: a reservation taken on the
// phone, the floor asking before it signs a reserved table in, the party seated when it comes,
// and a walk-in put on the list and seated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include "reservations/frmreservations.h"
#include "reservations/reservationreport.h"
#include "reservations/reservations.h"
#include "tests/support/mainscreenfixture.h"
#include "ui/translation.h"

namespace {

// The screen of that name just opened, made the active window so keys reach it.
QWidget* openScreen(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) {
            QApplication::setActiveWindow(w);
            (void)QTest::qWaitForWindowActive(w);
            return w;
        }
    }
    return nullptr;
}

// Closes a screen and hands the keys back to the floor.
void closeToTheFloor(QWidget* screen, MainScreenFixture& f)
{
    screen->close();
    QApplication::setActiveWindow(&f.main());
    (void)QTest::qWaitForWindowActive(&f.main());
}

// Flattens a query result into one string for a single comparison: cells are joined with "|", rows
// with a line break. A NULL cell reads as empty, so it shows up as two bars with nothing between
// them, and a query without rows gives an empty string.
QString text(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.record().count(); ++c)
            cells << q.value(c).toString();
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

} // namespace

TEST(ReservationScreens, APhoneReservationIsTakenFromTheKeyboardAndSeatedWhenThePartyComes)
{
    MainScreenFixture f(4); // the clock stands at 10:00
    f.type(QStringLiteral("R"));
    QWidget* screen = openScreen("frmReservations");
    ASSERT_NE(screen, nullptr) << "R on the floor opens the reservations";
    f.type(QStringLiteral("N"));
    // The long string typed next has no field names in it, so it only lands correctly if N has put
    // the focus on the first field.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtPartyName"));
    // Name, phone, size, table, start, length, note; Enter on the note stores it.
    f.type(QStringLiteral("Smith\n5550100\n4\n3\n10:20\n1:30\nby the window\n"));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT partyName, phone, partySize, tableNo, startAt, "
                                          "minutes, note, status FROM tblReservation")),
              QStringLiteral("Smith|5550100|4|3|2026-12-22 10:20:00|90|by the window|0"));
    auto* list = screen->findChild<QTreeWidget*>(QStringLiteral("lstReservations"));
    // The new line must be there without the list being reopened; the test stops here if it is
    // not, because the next check reads item 0.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("Smith"));
    EXPECT_EQ(f.t.dialogs.count(), 0) << f.t.dialogs.lastMessageText().toStdString();

    // The same table again over it is refused with the reason, and nothing is stored.
    f.type(QStringLiteral("N"));
    // Phone and note are left empty, which the two bare Enters stand for. Smith holds table 3 from
    // 10:20 for 90 minutes, so until 11:50, and a start at 11:00 falls inside that.
    f.type(QStringLiteral("Lee\n\n2\n3\n11:00\n60\n\n"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Table 3 is reserved for Smith from 10:20 to 11:50."));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT count(*) FROM tblReservation")), QStringLiteral("1"));
    closeToTheFloor(screen, f);

    // Signing table 3 in for players who came without one asks first; No stores nothing.
    f.t.dialogs.clear();
    // Table 3, then two players; the sign-in is now filled in but not yet confirmed.
    f.type(QStringLiteral("3\n2"));
    // The answer has to be queued before the key that raises the question, as the dialogs are
    // scripted and nobody is there to answer while Y is being handled.
    f.t.dialogs.answerMessage(DialogButton::No);
    f.type(QStringLiteral("Y"));
    // The clock stands at 10:00, twenty minutes before Smith's start, which is close enough for
    // the floor to ask.
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Table 3 is reserved for Smith at 10:20. Sign in anyway? (Y/N)"));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = 3")),
              QStringLiteral("0"));
    // Two Escapes back out of the sign-in that was declined, so that the next digit typed is taken
    // as a new table number.
    f.type(QStringLiteral("\x1b\x1b"));
    // Another table is signed in without a question.
    f.t.dialogs.clear();
    f.type(QStringLiteral("2\n2Y"));
    // Clearing the dialogs first makes a count of 0 mean that this sign-in asked nothing, whatever
    // was shown before it.
    EXPECT_EQ(f.t.dialogs.count(), 0);
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = 2")),
              QStringLiteral("2"));

    // The party comes: S on its line signs table 3 in with four players under its name.
    f.type(QStringLiteral("R"));
    // The screen is looked up again because the earlier one was closed; the old pointer is not
    // relied on.
    screen = openScreen("frmReservations");
    ASSERT_NE(screen, nullptr);
    // Smith's is the only line on the list, so S needs no line chosen first.
    f.type(QStringLiteral("S"));
    // The four players come from the reservation's party size, not from the two typed at the
    // declined sign-in above.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = 3")),
              QStringLiteral("4"));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT Name FROM tblPlayer WHERE tableNo = 3 AND "
                                          "playerNo = 1")),
              QStringLiteral("Smith"));
    // Status goes from 0 to 1 once the party sits, and the table it was given is recorded beside
    // it.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT status, seatedTable FROM tblReservation")),
              QStringLiteral("1|3"));
    screen->close();
}

TEST(ReservationScreens, AWalkInWaitsOnTheListAndIsSeatedAtTheTableOffered)
{
    MainScreenFixture f(2);
    // Two players take table 1 of the two, which leaves table 2 as the only one that can be
    // offered.
    f.type(QStringLiteral("1\n2Y"));
    f.type(QStringLiteral("W"));
    QWidget* screen = openScreen("frmWaitingList");
    ASSERT_NE(screen, nullptr) << "W on the floor opens the waiting list";
    f.type(QStringLiteral("N"));
    // Here the size comes before the phone, unlike the reservation's fields, where the phone is
    // second.
    f.type(QStringLiteral("Garcia\n3\n5550199\n"));
    // Twelve minutes pass on the test's clock between joining the list and being seated.
    f.t.clock.advanceSeconds(12 * 60);
    auto* list = screen->findChild<QTreeWidget*>(QStringLiteral("lstWaiting"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Garcia"));
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("now")) << "table 2 is free";

    // Table 2 is offered; the party is signed in there and leaves the list.
    f.t.dialogs.answerInput(QStringLiteral("2"));
    // S must reach the list and not a text field, where it would be typed as a letter.
    list->setFocus();
    f.type(QStringLiteral("S"));
    // The 2 the script answers with would pass whatever was proposed, so the proposal itself is
    // checked through the default text of the box.
    EXPECT_EQ(f.t.dialogs.last().defaultText, QStringLiteral("2"));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = 2")),
              QStringLiteral("3"));
    // Status 1 marks the party as seated. The row stays in the table with its table number; only
    // the screen's list drops it.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT status, tableNo FROM tblWaiting")),
              QStringLiteral("1|2"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    screen->close();
}

TEST(ReservationScreens, ALeagueTypedOnItsScreenBlocksItsTablesAndOneNightIsCancelledAlone)
{
    MainScreenFixture f(4); // Tuesday 12/22/2026, 10:00
    f.type(QStringLiteral("R"));
    QWidget* reservations = openScreen("frmReservations");
    ASSERT_NE(reservations, nullptr);
    f.type(QStringLiteral("L"));
    QWidget* leagues = openScreen("frmLeagues");
    ASSERT_NE(leagues, nullptr) << "L on the reservations opens the league nights";
    f.type(QStringLiteral("N"));
    // A bad weekday is refused and nothing is stored.
    f.type(QStringLiteral("Tuesday 8-Ball\n2,3\nTus\n19:00\n23:30\n12/01/2026\n\n\n"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Please enter the weekdays as Mon, Tue, Wed, Thu, Fri, Sat, Sun."));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT count(*) FROM tblLeague")), QStringLiteral("0"));
    // The refusal leaves the focus on the field at fault, so the focused widget is the weekdays
    // field. Setting the property replaces its text, where typing might add to the wrong word.
    QApplication::focusWidget()->setProperty("text", QStringLiteral("Tue"));
    // Weekdays is the third of the eight fields, so six Enters lead from it through the last one
    // and store the entry with the other values as first typed.
    f.type(QStringLiteral("\n\n\n\n\n\n"));
    // The weekdays are kept as a number, 2 for Tuesday alone. An empty last date stays empty in
    // the file, which is the gap between the two bars.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT leagueName, weekdays, startTime, endTime, "
                                          "firstDate, lastDate, periodID FROM tblLeague")),
              QStringLiteral("Tuesday 8-Ball|2|19:00|23:30|2026-12-01 00:00:00||0"));
    // The "2,3" typed in one field becomes a row for each table.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT tableNo FROM tblLeagueTable ORDER BY tableNo")),
              QStringLiteral("2\n3"));
    leagues->close();
    // The league screen was opened from the reservations, so the keys go back there and not to the
    // floor.
    QApplication::setActiveWindow(reservations);
    (void)QTest::qWaitForWindowActive(reservations);

    // Tonight's two tables are on the day's list; X on one cancels tonight alone.
    auto* list = reservations->findChild<QTreeWidget*>(QStringLiteral("lstReservations"));
    // Loads the list for that day. The first date, December 1, is a Tuesday, and so is December
    // 22, three weeks later.
    qobject_cast<frmReservations*>(reservations)->showDay(QDate(2026, 12, 22));
    // One night on two tables makes two lines.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(7), QStringLiteral("league night"));
    list->setFocus();
    // X asks before it cancels, so its Yes is queued ahead of the key.
    f.t.dialogs.answerMessage(DialogButton::Yes);
    f.type(QStringLiteral("X"));
    // Both lines go although X was pressed on one: the night is cancelled for the league as a
    // whole, not table by table.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // The following Tuesday shows that only the single date was taken out and the league itself is
    // still on file.
    qobject_cast<frmReservations*>(reservations)->showDay(QDate(2026, 12, 29));
    EXPECT_EQ(list->topLevelItemCount(), 2) << "next week's night stays";
    reservations->close();
}

// A German hall types and reads its league nights' weekdays in German; the file keeps them
// as it always has.
TEST(ReservationScreens, ALeaguesWeekdaysAreTypedAndShownInTheLanguageSpoken)
{
    // Puts the language back to English when the test ends, including when an ASSERT returns
    // early. It is declared first and therefore destroyed last, after the fixture and its windows;
    // without it the tests that run later would meet German texts.
    struct English
    {
        ~English() { speakLanguage(QStringLiteral("en")); }
    } backToEnglish;
    ASSERT_TRUE(speakLanguage(QStringLiteral("de")));
    // The fixture is made only after the language has changed, so the windows it builds are built
    // in German.
    MainScreenFixture f(4);
    f.type(QStringLiteral("R"));
    QWidget* reservations = openScreen("frmReservations");
    ASSERT_NE(reservations, nullptr);
    f.type(QStringLiteral("L"));
    QWidget* leagues = openScreen("frmLeagues");
    ASSERT_NE(leagues, nullptr);
    auto* days = leagues->findChild<QLineEdit*>(QStringLiteral("txtDays"));
    ASSERT_NE(days, nullptr);
    // The label is found through its buddy, the field it belongs to, so the test does not depend
    // on a name for the label.
    QString caption;
    for (const QLabel* label : leagues->findChildren<QLabel*>()) {
        if (label->buddy() == days)
            caption = label->text();
    }
    // The ampersand marks the g as the shortcut letter of the caption and is not shown on the
    // screen.
    EXPECT_EQ(caption, QStringLiteral("Ta&ge (Mo,Do)"));

    f.type(QStringLiteral("N"));
    // Only the weekdays follow the language in this entry; the date is still typed month first.
    f.type(QStringLiteral("Dienstagsliga\n2,3\nTus\n19:00\n23:30\n12/01/2026\n\n\n"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Bitte die Wochentage als Mo, Di, Mi, Do, Fr, Sa, So eingeben."));
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT count(*) FROM tblLeague")), QStringLiteral("0"));
    // Full stops after the short names and a space after the comma are accepted when typed.
    days->setText(QStringLiteral("Di., Do."));
    // The Enters below count from the weekdays field, so the focus is put there explicitly.
    days->setFocus();
    f.type(QStringLiteral("\n\n\n\n\n\n"));
    // Each weekday has its own bit: Tuesday is 2, as in the English test, and Thursday is 8, so
    // together 10. The stored number is the same in either language.
    EXPECT_EQ(text(f.db(), QStringLiteral("SELECT weekdays FROM tblLeague")), QStringLiteral("10"));

    auto* list = leagues->findChild<QTreeWidget*>(QStringLiteral("lstLeagues"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The list writes the days with a space between them, the field further down with a comma;
    // both are built from the stored number and not from the text as typed.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Di Do"));
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    // Enter on a line of the list loads that league into the fields.
    f.type(QStringLiteral("\n"));
    EXPECT_EQ(days->text(), QStringLiteral("Di,Do")) << "brought back to be changed";
    leagues->close();
    reservations->close();
}

TEST(ReservationReport, EachDayCountsWhatBecameOfItsReservationsAndTheWalkInsWaits)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    fixturePoolTable(t.db(), 2);
    // Writes the row directly, past the checks made when a reservation is taken, so that a
    // finished status can be given at once.
    auto reservation = [&](const char* start, int status) {
        t.db().write(QStringLiteral("INSERT INTO tblReservation (partyName, startAt, minutes, "
                                    "status) VALUES ('P', ?, 60, ?)"),
                     {QString::fromLatin1(start), status});
    };
    // The statuses, as the counts below read them: 1 kept, 2 cancelled, 3 did not come, 0 still
    // booked.
    reservation("2026-12-22 18:00:00", 1);
    reservation("2026-12-22 19:00:00", 1);
    reservation("2026-12-22 20:00:00", 2);
    reservation("2026-12-22 21:00:00", 3);
    // Half past midnight counts for the 23rd: the report goes by the calendar date of the start,
    // even for a night that began on the 22nd.
    reservation("2026-12-23 00:30:00", 0);
    // A null pointer for the end of the wait stores NULL, which is how a party still on the list
    // looks.
    auto walkIn = [&](const char* added, int status, const char* done) {
        t.db().write(QStringLiteral("INSERT INTO tblWaiting (partyName, addedAt, status, doneAt) "
                                    "VALUES ('W', ?, ?, ?)"),
                     {QString::fromLatin1(added), status,
                      done ? QVariant(QString::fromLatin1(done)) : QVariant(QMetaType(QMetaType::QString))});
    };
    // Seated after 10 minutes; the next party gives up after 30, and the third is still waiting.
    walkIn("2026-12-22 20:00:00", 1, "2026-12-22 20:10:00");
    walkIn("2026-12-22 20:05:00", 2, "2026-12-22 20:35:00");
    walkIn("2026-12-22 21:00:00", 0, nullptr);

    const QList<ReservationDay> days =
        reservationDays(t.db(), QDate(2026, 12, 22), QDate(2026, 12, 23));
    // Both dates given are included, and each has its own entry, in date order.
    ASSERT_EQ(days.size(), 2);
    const ReservationDay& d = days[0];
    EXPECT_EQ(d.reserved, 4);
    EXPECT_EQ(d.kept, 2);
    EXPECT_EQ(d.cancelled, 1);
    EXPECT_EQ(d.noShows, 1);
    EXPECT_EQ(d.walkIns, 3);
    EXPECT_EQ(d.walkInsSeated, 1);
    EXPECT_EQ(d.walkInsLeft, 1);
    // Only waits that have ended count: (10 + 30) / 2 = 20. The party that left without a table is
    // part of it, while the one still waiting has no end to measure.
    EXPECT_EQ(d.averageWaitMinutes, 20);
    EXPECT_EQ(d.longestWaitMinutes, 30);
    EXPECT_EQ(days[1].reserved, 1);
    EXPECT_EQ(days[1].stillBooked, 1);
}
