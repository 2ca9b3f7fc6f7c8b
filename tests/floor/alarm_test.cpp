/*
 * Alarm limits are tested at three depths: reading the two typed fields, deciding from a stored
 * table whether a limit is reached, and the whole path through the main screen driven by
 * keystrokes. On the screen, a confirmed entry is first held as the pending alarm, is written to
 * the table when the sign-in completes, and is looked at when buildSummary() runs. A limit that is
 * reached shows one box and is cleared from the table. The screen tests move a settable clock and
 * call buildSummary() themselves, so a change of time alone shows nothing until that call.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "floor/alarmpanel.h"
#include "floor/alarms.h"
#include "tests/support/testdb.h"
#include "floor/signinpanel.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/scopedtimezone.h"
#include "tests/support/statusfixtures.h"

namespace {

// One pair of field texts and the reading expected of it. Where the entry is refused or empty,
// both expected values are zero, so no half-read number may come back with the outcome.
struct EntryCase
{
    const char* minutes;
    const char* amount;
    AlarmEntry::Outcome outcome;
    int expectedMinutes;
    double expectedAmount;
};

// The kind of limit follows from which field holds text, not from its value: "0" is still a time
// limit and a lone "." still a cost limit, each of zero. Leading zeros do not count towards the
// size, so "00030" reads as 30, while 32767 is the last number of minutes accepted.
const EntryCase kEntryCases[] = {
    {"30", "", AlarmEntry::Outcome::TimeLimit, 30, 0},
    {"00030", "", AlarmEntry::Outcome::TimeLimit, 30, 0},
    {"0", "", AlarmEntry::Outcome::TimeLimit, 0, 0}, // arms nothing at the sign-in
    {"32767", "", AlarmEntry::Outcome::TimeLimit, 32767, 0},
    {"32768", "", AlarmEntry::Outcome::TooManyMinutes, 0, 0},
    {"99999", "", AlarmEntry::Outcome::TooManyMinutes, 0, 0},
    {"", "25.00", AlarmEntry::Outcome::CostLimit, 0, 25.00},
    {"", "7.5", AlarmEntry::Outcome::CostLimit, 0, 7.50},
    {"", ".", AlarmEntry::Outcome::CostLimit, 0, 0},
    {"5", "1", AlarmEntry::Outcome::BothKinds, 0, 0},
    {"", "", AlarmEntry::Outcome::None, 0, 0},
};

TEST(AlarmEntry, ReadsOneKindOfLimit)
{
    for (const EntryCase& c : kEntryCases) {
        const AlarmEntry e = readAlarmEntry(QString::fromLatin1(c.minutes),
                                            QString::fromLatin1(c.amount));
        EXPECT_EQ(e.outcome, c.outcome) << c.minutes << "|" << c.amount;
        EXPECT_EQ(e.minutes, c.expectedMinutes) << c.minutes << "|" << c.amount;
        EXPECT_EQ(e.amount, money(c.expectedAmount)) << c.minutes << "|" << c.amount;
    }
}

// These rules judge the characters, not whether the number is finished. "12." and ".5" pass, as
// 12.5 cannot be typed without going through "12." first; a second point, a comma, a sign or a
// space does not.
TEST(AlarmEntry, FieldCharacterRules)
{
    EXPECT_TRUE(isAlarmMinutesText(QStringLiteral("01234")));
    EXPECT_FALSE(isAlarmMinutesText(QStringLiteral("12a")));
    EXPECT_FALSE(isAlarmMinutesText(QStringLiteral(" 5")));
    EXPECT_TRUE(isAlarmAmountText(QStringLiteral("12.")));
    EXPECT_TRUE(isAlarmAmountText(QStringLiteral(".5")));
    EXPECT_FALSE(isAlarmAmountText(QStringLiteral("1.2.")));
    EXPECT_FALSE(isAlarmAmountText(QStringLiteral("1,2")));
    EXPECT_FALSE(isAlarmAmountText(QStringLiteral("-1")));
}

TEST(AlarmTime, WholeMinutesCutEachMomentToItsMinute)
{
    const QDate day(2026, 12, 22);
    // Only 29 minutes and 1 second lie between these moments, but 10:00:59 is cut to 10:00, which
    // makes 30.
    EXPECT_EQ(elapsedWholeMinutes(QDateTime(day, QTime(10, 0, 59)),
                                  QDateTime(day, QTime(10, 30, 0))),
              30);
    // The reverse case: 29 minutes and 59 seconds have passed, and 10:29:59 is cut to 10:29, so
    // the last minute does not count yet.
    EXPECT_EQ(elapsedWholeMinutes(QDateTime(day, QTime(10, 0, 0)),
                                  QDateTime(day, QTime(10, 29, 59))),
              29);
    EXPECT_EQ(elapsedWholeMinutes(QDateTime(day, QTime(23, 50, 0)),
                                  QDateTime(day.addDays(1), QTime(0, 20, 0))),
              30);
}

// A time limit counts real minutes across both clock changes: both times are cut to their
// minute as real moments, and the stored sign-in time is read as the pricing reads it.
TEST(AlarmTime, ATimeLimitFiresAfterItsRealMinutesAcrossBothClockChanges)
{
    // The local times built below take their offsets from this zone, so it has to be set before
    // them.
    ScopedTimeZone zone("America/New_York");
    const struct
    {
        const char* name;
        QDate day;
        int secondsAfterMidnight; // real seconds after 00:00 of that day: the sign-in
        int limit;
        // Less than limit * 60 when the sign-in has odd seconds: 01:59:30 is cut to 01:59, so a
        // limit of 1 minute is reached 30 seconds later, at the next full minute.
        int realSecondsToFire;
    } cases[] = {
        // The clocks go back at 02:00 daylight time to 01:00 standard time.
        {"In at 01:50 daylight time, 30 minutes", QDate(2027, 11, 7), 110 * 60, 30, 30 * 60},
        {"In at 01:10 standard time, 60 minutes", QDate(2027, 11, 7), 130 * 60, 60, 60 * 60},
        {"In at 00:30 daylight time, 120 minutes", QDate(2027, 11, 7), 30 * 60, 120, 120 * 60},
        {"In at 01:59:30 daylight time, 1 minute", QDate(2027, 11, 7), 119 * 60 + 30, 1, 30},
        // The clocks go forward at 02:00 standard time to 03:00 daylight time.
        {"In at 01:40 standard time, 30 minutes", QDate(2027, 3, 14), 100 * 60, 30, 30 * 60},
        {"In at 01:59:45 standard time, 1 minute", QDate(2027, 3, 14), 119 * 60 + 45, 1, 15},
        {"In at 03:05 daylight time, 30 minutes", QDate(2027, 3, 14), 125 * 60, 30, 30 * 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase database;
        Database& db = database.db();
        fixturePoolTable(db, 1);
        // addSecs() moves by real seconds, which tells the two 01:10s of the November night apart:
        // 130 minutes after midnight is the second one, in standard time. A QTime of 01:10 could
        // not say which is meant.
        const QDateTime in = QDateTime(c.day, QTime(0, 0)).addSecs(c.secondsAfterMidnight);
        fixtureTimeAlarm(db, 1, in, c.limit);
        // Stays -1 if the limit is not reached within two minutes after its nominal length, so an
        // alarm that is an hour late fails as clearly as one that is early. The 5 second step
        // divides each expected value, which lets the comparison be exact.
        int fired = -1;
        for (int s = 0; s <= (c.limit + 2) * 60 && fired < 0; s += 5) {
            if (reachedAlarm(db, in.addSecs(s), 1, Currency()) == ReachedAlarm::TimeLimit)
                fired = s;
        }
        EXPECT_EQ(fired, c.realSecondsToFire) << "signed in at " << in.toString().toStdString();
    }
}

TEST(AlarmTest, TimeLimitIsTestedBeforeTheCostLimit)
{
    TestDatabase database;
    Database& db = database.db();
    fixturePoolTable(db, 1);
    const QDateTime in(QDate(2026, 12, 22), QTime(10, 0));
    fixtureTimeAlarm(db, 1, in, 30);
    // A cost limit stored beside an armed time limit is not looked at.
    db.write(QStringLiteral("UPDATE tblPoolTable SET costAlarmSet = 1, costAlarm = 10000"));
    // At minute 1 of 30 a running cost of 100 gives nothing, and at minute 30 a cost of zero still
    // fires: while a time limit is armed, it alone decides.
    EXPECT_EQ(reachedAlarm(db, in.addSecs(60), 1, money(100)), ReachedAlarm::None);
    EXPECT_EQ(reachedAlarm(db, in.addSecs(30 * 60), 1, money(0)), ReachedAlarm::TimeLimit);

    // Since an armed time limit hides the cost limit, the CostLimit answer below also shows that
    // this call leaves no time limit armed. The limit is inclusive: 24.9999 is short of it, 25
    // reaches it.
    fixtureCostAlarm(db, 1, money(25));
    EXPECT_EQ(reachedAlarm(db, in, 1, money(24.9999)), ReachedAlarm::None);
    EXPECT_EQ(reachedAlarm(db, in, 1, money(25)), ReachedAlarm::CostLimit);
    // alarmset governs both kinds. With it off, the cost limit still stored in the row does not
    // fire, even at 100.
    db.write(QStringLiteral("UPDATE tblPoolTable SET alarmset = 0"));
    EXPECT_EQ(reachedAlarm(db, in, 1, money(100)), ReachedAlarm::None);
}

// Types into the main screen as a user would. At the player sign-in A opens the alarm panel, Enter
// goes from the minutes to the amount and then to the question, and Y confirms the limit. A
// further Y, back at the sign-in, completes it and stores the alarm.
class AlarmScreen : public ::testing::Test
{
protected:
    QLineEdit* field(const char* name) { return f.find<QLineEdit>(QString::fromLatin1(name)); }
    // isVisible() also needs the parents to be visible, so a label inside a hidden panel counts as
    // not shown, and so does a name that finds no widget.
    bool shown(const char* name)
    {
        auto* w = f.find<QWidget>(QString::fromLatin1(name));
        return w && w->isVisible();
    }
    // Table 7 to the player sign-in with two players.
    void startSignIn() { f.type(QStringLiteral("7\n2")); }
    // Counts over the whole life of the fixture, so a later check for 1 means that no second box
    // has come. Refusals are titled "Alarm Error" and are not counted.
    int alarmBoxes() const
    {
        int n = 0;
        for (const ShownBox& b : f.t.dialogs.shown)
            n += b.title == QStringLiteral("Alarm") ? 1 : 0;
        return n;
    }

    MainScreenFixture f{8};
};

TEST_F(AlarmScreen, ThirtyMinutesFireAtTheFirstRebuildThirtyClockMinutesAfterTheSignInMinute)
{
    // The 40 seconds matter: the limit runs from 10:00, so it is reached at 10:30:00, only 29
    // minutes and 20 seconds after the sign-in.
    f.t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 40)));
    startSignIn();
    f.type(QStringLiteral("A"));
    ASSERT_TRUE(shown("picAlarm"));
    EXPECT_EQ(f.main().traceLine().text(), QStringLiteral("setAlarm()"));
    // The second Enter leaves the amount empty and brings up the question, which locks the fields
    // until it is answered.
    f.type(QStringLiteral("30\n\n"));
    EXPECT_TRUE(shown("lblAlarmCorrect"));
    EXPECT_FALSE(field("txtAlarmMinutes")->isEnabled());
    f.type(QStringLiteral("Y"));
    EXPECT_FALSE(shown("picAlarm"));
    // Only this second Y, which completes the sign-in, puts the limit into the table row read
    // below.
    f.type(QStringLiteral("Y"));

    StoredTable t = storedTable(f.db(), 7);
    EXPECT_TRUE(t.alarmSet);
    EXPECT_TRUE(t.timeLimitSet);
    EXPECT_EQ(t.timeLimit, 30);
    EXPECT_EQ(alarmBoxes(), 0);

    f.t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 29, 59)));
    f.main().buildSummary();
    EXPECT_EQ(alarmBoxes(), 0);

    f.t.clock.set(QDateTime(QDate(2026, 12, 22), QTime(10, 30, 0)));
    f.main().buildSummary();
    ASSERT_EQ(alarmBoxes(), 1);
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("Table 7's time is up."));
    EXPECT_EQ(f.t.dialogs.last().kind, MessageKind::Information);
    t = storedTable(f.db(), 7);
    EXPECT_FALSE(t.alarmSet);
    EXPECT_FALSE(t.timeLimitSet);
    EXPECT_EQ(t.timeLimit, 0);

    // The alarm was cleared when it fired, so a rebuild a minute later, still past the limit, must
    // not show it again.
    f.t.clock.advanceSeconds(60);
    f.main().buildSummary();
    EXPECT_EQ(alarmBoxes(), 1);
}

TEST_F(AlarmScreen, CostAlarmFiresOnceTheTableTimeAndOpenOrdersReachIt)
{
    startSignIn();
    f.type(QStringLiteral("A\n25.00\nY"));
    f.type(QStringLiteral("Y"));
    StoredTable t = storedTable(f.db(), 7);
    ASSERT_TRUE(t.costSet);
    EXPECT_EQ(t.costAlarm, money(25.00));

    // 20.00 of table time and 4.99 of orders make 24.99, one cent short. The missing cent is then
    // put on player 2, so the limit is reached only if both kinds of cost are summed over the
    // table's players.
    f.db().write(QStringLiteral("UPDATE tblPlayer SET playerTableCost = ?, openOrderCost = ? "
                                "WHERE tableNo = 7 AND playerNo = 1"),
                 {static_cast<qlonglong>(money(20.00).units()),
                  static_cast<qlonglong>(money(4.99).units())});
    f.main().buildSummary();
    EXPECT_EQ(alarmBoxes(), 0);

    f.db().write(QStringLiteral("UPDATE tblPlayer SET openOrderCost = ? "
                                "WHERE tableNo = 7 AND playerNo = 2"),
                 {static_cast<qlonglong>(money(0.01).units())});
    f.main().buildSummary();
    EXPECT_EQ(alarmBoxes(), 1);
    t = storedTable(f.db(), 7);
    EXPECT_FALSE(t.alarmSet);
    EXPECT_FALSE(t.costSet);
    EXPECT_EQ(t.costAlarm, Currency());
}

TEST_F(AlarmScreen, ConfirmedLimitsThatArmNothing)
{
    // Zero minutes, and an empty pair of fields (Enter leaves the panel without a question).
    for (const char* keys : {"A0\n\nY", "A\n\n"}) {
        startSignIn();
        f.type(QString::fromLatin1(keys));
        EXPECT_FALSE(shown("picAlarm")) << keys;
        // Completes the sign-in itself; the alarm panel has already closed on either path.
        f.type(QStringLiteral("Y"));
        EXPECT_FALSE(storedTable(f.db(), 7).alarmSet) << keys;
        // Frees table 7 again, as the next round signs in at the same table.
        f.db().write(QStringLiteral("DELETE FROM tblPlayer"));
        f.db().write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0"));
    }
}

TEST_F(AlarmScreen, AmountFieldEmptiesOnASecondPointOrAnyOtherCharacter)
{
    startSignIn();
    f.type(QStringLiteral("A\n1.2"));
    EXPECT_EQ(field("txtAlarmAmount")->text(), QStringLiteral("1.2"));
    // The whole text goes, not just the offending key: "1.2" and a point leave nothing. The field
    // then takes a fresh 3, and the x empties it once more.
    f.type(QStringLiteral("."));
    EXPECT_TRUE(field("txtAlarmAmount")->text().isEmpty());
    f.type(QStringLiteral("3x"));
    EXPECT_TRUE(field("txtAlarmAmount")->text().isEmpty());
}

// Unlike the amount, the minutes are not judged at each key: "1a" stays in the field until Enter
// leaves it.
TEST_F(AlarmScreen, MinutesFieldEmptiesOnLeavingWithANonDigit)
{
    startSignIn();
    f.type(QStringLiteral("A1a"));
    EXPECT_EQ(field("txtAlarmMinutes")->text(), QStringLiteral("1a"));
    f.type(QStringLiteral("\n"));
    EXPECT_TRUE(field("txtAlarmMinutes")->text().isEmpty());
}

TEST_F(AlarmScreen, BothKindsAreRefusedAndEmptied)
{
    startSignIn();
    // Each field is valid by itself, so the question still appears; the pair is refused when Y
    // confirms it. The panel stays open, unlocked and empty with the focus in the minutes, ready
    // for a new entry.
    f.type(QStringLiteral("A5\n1\nY"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("You can only set one type of alarm."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Alarm Error"));
    EXPECT_TRUE(shown("picAlarm"));
    EXPECT_FALSE(shown("lblAlarmCorrect"));
    EXPECT_TRUE(field("txtAlarmMinutes")->isEnabled());
    EXPECT_TRUE(field("txtAlarmMinutes")->text().isEmpty());
    EXPECT_TRUE(field("txtAlarmAmount")->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), field("txtAlarmMinutes"));
    EXPECT_FALSE(f.main().pendingAlarm().set);
}

TEST_F(AlarmScreen, MinutesBeyondTheTimeLimitAreRefusedNotCut)
{
    startSignIn();
    f.type(QStringLiteral("A40000\n\nY"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("The number of minutes can be at most 32767."));
    EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Alarm Error"));
    EXPECT_TRUE(shown("picAlarm"));
    // This refusal keeps the text, where a pair of both kinds is emptied, so the number can be
    // corrected in place.
    EXPECT_EQ(field("txtAlarmMinutes")->text(), QStringLiteral("40000"));
    EXPECT_FALSE(f.main().pendingAlarm().set);
}

TEST_F(AlarmScreen, NoKeepsTheValuesAndReopeningShowsEmptyFields)
{
    startSignIn();
    f.type(QStringLiteral("A15\n\nN"));
    EXPECT_TRUE(shown("picAlarm"));
    EXPECT_FALSE(shown("lblAlarmCorrect"));
    EXPECT_EQ(field("txtAlarmMinutes")->text(), QStringLiteral("15"));
    EXPECT_EQ(QApplication::focusWidget(), field("txtAlarmMinutes"));
    // The key acts on the alarm panel alone; the sign-in behind it goes on.
    f.type(QStringLiteral("\x1b")); // Esc in a field hides the panel
    EXPECT_FALSE(shown("picAlarm"));
    EXPECT_TRUE(f.main().signIn().playerPanelVisible());

    f.type(QStringLiteral("A"));
    EXPECT_TRUE(field("txtAlarmMinutes")->text().isEmpty());
    EXPECT_FALSE(shown("lblAlarmCorrect"));
}

TEST_F(AlarmScreen, OnlyYesOrNoAnswersTheQuestion)
{
    startSignIn();
    f.type(QStringLiteral("A15\n\n"));
    ASSERT_TRUE(shown("lblAlarmCorrect"));
    // Esc, a letter and a digit in turn. Esc must close neither the panel nor the sign-in while
    // the question is up, and the 5 must not turn 15 into 155.
    f.type(QStringLiteral("\x1bQ5"));
    EXPECT_TRUE(shown("picAlarm"));
    EXPECT_TRUE(shown("lblAlarmCorrect"));
    EXPECT_FALSE(field("txtAlarmMinutes")->isEnabled());
    EXPECT_EQ(field("txtAlarmMinutes")->text(), QStringLiteral("15"));
    EXPECT_TRUE(f.main().signIn().playerPanelVisible());
    f.type(QStringLiteral("Y"));
    EXPECT_FALSE(shown("picAlarm"));
    EXPECT_TRUE(f.main().pendingAlarm().set);
    EXPECT_EQ(f.main().pendingAlarm().minutes, 15);
}

TEST_F(AlarmScreen, EscDuringTheSignInDiscardsAConfirmedAlarm)
{
    startSignIn();
    f.type(QStringLiteral("A30\n\nY"));
    ASSERT_TRUE(f.main().pendingAlarm().set);
    f.type(QStringLiteral("\x1b"));
    EXPECT_FALSE(f.main().signIn().playerPanelVisible());
    EXPECT_FALSE(f.main().pendingAlarm().set);

    // A new sign-in at the same table without opening the alarm panel: a limit left over from the
    // cancelled one would be stored here.
    startSignIn();
    f.type(QStringLiteral("Y"));
    EXPECT_FALSE(storedTable(f.db(), 7).alarmSet);
}

TEST_F(AlarmScreen, NoRebuildRunsWhileTheAlarmBoxIsUp)
{
    fixtureSignIn(f.db(), f.t.clock, 7, 1);
    fixtureTimeAlarm(f.db(), 7, f.t.clock.now(), 1);
    fixtureSignIn(f.db(), f.t.clock, 8, 1);
    fixtureTimeAlarm(f.db(), 8, f.t.clock.now(), 1);
    // Both limits are now reached, so one rebuild has two boxes to show, and the first is still up
    // while table 8 waits.
    f.t.clock.advanceSeconds(60);
    int ticksDuringBox = 0;
    f.t.dialogs.setOnShow([&](const ShownBox& box) {
        // Acts on the first box only, so the tick and the nested rebuild are tried once.
        if (box.text != QStringLiteral("Table 7's time is up."))
            return;
        // A timer tick and a direct rebuild while the box is up.
        f.t.ticks.run(&f.main().summaryTimer(), [&] {
            ++ticksDuringBox;
            f.main().buildSummary();
        });
        // Must return without showing anything: a nested pass would bring up a box while table 7's
        // is open, and the list of messages below would no longer hold each table just once.
        f.main().buildSummary();
    });

    f.main().buildSummary();
    EXPECT_EQ(ticksDuringBox, 0);
    // The postponed tick needs the event loop, which runs here. Its rebuild finds both alarms
    // already cleared and adds no box.
    QTest::qWait(20);
    EXPECT_EQ(ticksDuringBox, 1); // ran once the box had closed
    EXPECT_EQ(f.t.dialogs.messageTexts(),
              (QStringList{QStringLiteral("Table 7's time is up."),
                           QStringLiteral("Table 8's time is up.")}));
}

} // namespace
