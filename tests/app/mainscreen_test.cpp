/*
 * Tests the till prompt, the loading of settings, and how the main screen starts, answers keys
 * when idle and reacts to being activated again. Dialogs are scripted: answers are queued in the
 * order they will be asked for, and this has to happen before the call, since the prompt runs to
 * its end inside it. Afterwards a test compares the globals, the stored till and the record of
 * shown boxes, which can disagree when a step fails halfway. Each test builds its own services and
 * so starts with no till assigned.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/frmtimekeeping.h"
#include "core/settings.h"
#include "app/tillprompt.h"
#include "data/recordset.h"
#include "tests/support/testservices.h"

namespace {

QString storedTill(Database& db)
{
    return storedWorkstationTill(db);
}

// Has to run before the screen loads: with the till and the settings in place, load() has nothing
// to ask.
void onFile(TestServices& t)
{
    fixtureTill(t.database.db(), QStringLiteral("1"));
    fixtureSettings(t.database.db(), QStringLiteral("1"));
}

} // namespace

TEST(TillPrompt, RepeatsUntilATillOnFileAndStoresEveryPass)
{
    TestServices t;
    fixtureTill(t.database.db(), QStringLiteral("1"));
    // Cancel, an empty entry and the unknown 9 each lead to another pass and 1 ends the loop, so
    // four answers make four passes but just one message.
    t.dialogs.answerInputCancel();
    t.dialogs.answerInput(QString());
    t.dialogs.answerInput(QStringLiteral("9"));
    t.dialogs.answerInput(QStringLiteral("1"));
    int passes = 0;
    // The handler runs while a box is up, the one chance to see what is stored between passes. The
    // type check leaves out the error message, which would otherwise make the count 5.
    t.dialogs.setOnShow([&](const ShownBox& box) {
        if (box.type == ShownBox::Type::InputOrQuit) {
            ++passes;
            // Every earlier pass stored the till as it then stood.
            EXPECT_EQ(storedTill(t.database.db()), QStringLiteral("-1"));
        }
    });
    EXPECT_TRUE(runTillPrompt(t.services, nullptr));
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(storedTill(t.database.db()), QStringLiteral("1"));
    const QStringList messages = t.dialogs.messageTexts();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Till not on file."));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    const ShownBox& prompt = t.dialogs.shown.first();
    EXPECT_EQ(prompt.text, QStringLiteral("A till must be assigned.\nEnter the new till number:"));
    EXPECT_EQ(prompt.title, QStringLiteral("Assign Till"));
}

// At start-up, a till another desk holds is refused naming that desk, and the prompt asks
// again; the file's till left by an older version is taken without asking.
TEST(TillPrompt, RefusesATillAnotherDeskHoldsAndTakesTheFilesOwn)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    fixtureTill(db, QStringLiteral("2"));
    // Another desk already holds till 1, so the first answer names a till that exists and is still
    // refused; only the second answer, 2, can end the prompt.
    db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', '1')"));
    t.dialogs.answerInput(QStringLiteral("1"));
    t.dialogs.answerInput(QStringLiteral("2"));
    EXPECT_TRUE(runTillPrompt(t.services, nullptr));
    EXPECT_EQ(t.dialogs.messageTexts(),
              (QStringList{QStringLiteral("Till 1 is assigned to workstation BAR.")}));
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Till Error"));
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("2"));
    EXPECT_EQ(storedTill(db), QStringLiteral("2"));

    // Fresh services are needed, because the first ones already have till 2 assigned and the
    // prompt would return at once.
    TestServices older;
    fixtureTill(older.database.db(), QStringLiteral("3"));
    older.database.db().write(QStringLiteral("UPDATE tblSettings SET currentTill = '3'"));
    // Carries the 3 from tblSettings into the globals. Without this call assignedTill would still
    // be -1 and the prompt would ask.
    loadSettings(older.database.db(), older.globals);
    EXPECT_TRUE(runTillPrompt(older.services, nullptr));
    EXPECT_EQ(older.dialogs.count(), 0);
    EXPECT_EQ(older.globals.assignedTill, QStringLiteral("3"));
}

TEST(TillPrompt, OffersAWayOutAndAsksNothingWhenATillIsAssigned)
{
    TestServices t;
    t.dialogs.answerInputQuit();
    EXPECT_FALSE(runTillPrompt(t.services, nullptr));

    // Empties the record of shown boxes, so the count below covers just the second call.
    t.dialogs.clear();
    t.globals.assignedTill = QStringLiteral("1");
    EXPECT_TRUE(runTillPrompt(t.services, nullptr));
    EXPECT_EQ(t.dialogs.count(), 0);
}

// A file that refuses the till look-up or the store is reported on every pass; the prompt
// keeps asking (its way out still works) instead of the failure escaping the screen.
TEST(TillPrompt, ReportsAFileThatCannotBeReadOrWritten)
{
    TestServices t;
    Database& db = t.database.db();
    fixtureTill(db, QStringLiteral("1"));
    // Makes the till look-up itself fail, which must be told apart from a till that is not on
    // file: the answer 1 leads to a critical message and the queued quit then ends the loop.
    db.write(QStringLiteral("DROP TABLE tblTill"));
    t.dialogs.answerInput(QStringLiteral("1"));
    t.dialogs.answerInputQuit();
    // Starts as true so that the false expected below can only come from the prompt's return
    // value.
    bool ended = true;
    EXPECT_NO_THROW(ended = runTillPrompt(t.services, nullptr));
    EXPECT_FALSE(ended);
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("-1"));
    ASSERT_EQ(t.dialogs.countOf(MessageKind::Critical), 1);
    EXPECT_EQ(t.dialogs.lastMessageTitle(), QStringLiteral("Database Error"));

    // A till that could not be stored is not this workstation's: the prompt asks again.
    TestServices w;
    fixtureTill(w.database.db(), QStringLiteral("1"));
    w.dialogs.answerInput(QStringLiteral("1"));
    w.dialogs.answerInput(QStringLiteral("1"));
    // Set after the fixture, so the write that fails is the prompt's own. The first answer is lost
    // with a critical message and the second, the same till, is stored.
    w.database.db().failNthWrite(1);
    EXPECT_NO_THROW(ended = runTillPrompt(w.services, nullptr));
    EXPECT_TRUE(ended);
    EXPECT_EQ(w.globals.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(storedWorkstationTill(w.database.db()), QStringLiteral("1"));
    EXPECT_EQ(w.dialogs.countOf(MessageKind::Critical), 1);
}

TEST(Settings, TaxAndBusinessHeader)
{
    TestServices t;
    Database& db = t.database.db();
    // The rate is filled in while hasTax is 0, to show that the flag decides: the tax rate in use
    // must be 0 and not 7.25. The spaces around the name must be trimmed.
    db.write(QStringLiteral("UPDATE tblSettings SET hasTax = 0, taxRate = 7.25, currentTill = '3',"
                            " businessName = '  Corner Pocket ', businessStreet = '1 Main St',"
                            " businessCity = 'Springfield', businessState = 'IL',"
                            " businessZip = '62701', businessPhone = '555-0100',"
                            " businessMisc = 'Open late', layoutBackColor = 32768"));
    // The return value is the layout's background colour; everything else arrives through the
    // globals.
    EXPECT_EQ(loadSettings(db, t.globals), 32768);
    EXPECT_EQ(t.globals.currentTaxRate, 0.0);
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("3"));
    EXPECT_EQ(t.globals.businessName, QStringLiteral("Corner Pocket"));
    EXPECT_EQ(t.globals.businessHeader,
              QStringLiteral("Corner Pocket\n1 Main St\nSpringfield, IL 62701\n555-0100\n"
                             "Open late\n\n\n"));
    // Changes the flag alone, so the 7.25 seen next is the rate that stayed in the file while tax
    // was off.
    db.write(QStringLiteral("UPDATE tblSettings SET hasTax = 1"));
    loadSettings(db, t.globals);
    EXPECT_EQ(t.globals.currentTaxRate, 7.25);

    struct Case
    {
        const char* city;
        const char* state;
        const char* zip;
        const char* misc;
        const char* header;
    };
    // An empty state drops the whole city line, even with city and zip filled in. The last line,
    // when present, brings two extra line breaks after it; without it the header ends right after
    // the phone number.
    const Case cases[] = {
        {"Springfield", "", "62701", "", "Corner Pocket\n1 Main St\n555-0100\n"},
        {"", "", "", "Open late", "Corner Pocket\n1 Main St\n555-0100\nOpen late\n\n\n"},
    };
    for (const Case& c : cases) {
        // Works on a copy, so each case keeps the name, street and phone loaded above and no case
        // sees the changes of another.
        Globals g = t.globals;
        g.businessCity = QString::fromUtf8(c.city);
        g.businessState = QString::fromUtf8(c.state);
        g.businessZip = QString::fromUtf8(c.zip);
        g.businessMisc = QString::fromUtf8(c.misc);
        EXPECT_EQ(buildBusinessHeader(g), QString::fromUtf8(c.header));
    }
    // With nothing filled in, the header is empty and has no stray line breaks.
    EXPECT_EQ(buildBusinessHeader(Globals()), QString());
}

TEST(MainScreen, StartsWithATillOnFileWithoutPrompt)
{
    TestServices t;
    onFile(t);
    frmTimeKeeping screen(t.services);
    EXPECT_TRUE(screen.load());
    EXPECT_EQ(t.dialogs.count(), 0);
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Table Time Keeping"));
    EXPECT_TRUE(screen.summaryTimer().isActive());
    // In milliseconds, so the summary is due once a minute.
    EXPECT_EQ(screen.summaryTimer().interval(), 60000);
    EXPECT_EQ(t.services.main, &screen);
}

TEST(MainScreen, StartsWithNoTillByPromptingFirst)
{
    TestServices t;
    fixtureTill(t.database.db(), QStringLiteral("1"));
    t.dialogs.answerInput(QStringLiteral("1"));
    frmTimeKeeping screen(t.services);
    // Starts as true, so the check fails if the handler never ran as well as if the screen was
    // already visible behind the prompt.
    bool shownDuringPrompt = true;
    t.dialogs.setOnShow([&](const ShownBox&) { shownDuringPrompt = screen.isVisible(); });
    EXPECT_TRUE(screen.load());
    EXPECT_FALSE(shownDuringPrompt);
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
}

TEST(MainScreen, IdleKeys)
{
    TestServices t;
    onFile(t);
    frmTimeKeeping screen(t.services);
    ASSERT_TRUE(screen.load());
    screen.show();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isIdle());
    EXPECT_EQ(screen.traceLine().text(), QStringLiteral("Test"));
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(screen.traceLine().text(), QStringLiteral("startTransaction()"));
    // Cleared so that the check for Shift+Enter cannot pass on the text plain Enter left behind.
    screen.traceLine().clear();
    QTest::keyClick(&screen, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(screen.traceLine().text(), QStringLiteral("startTransaction()"));
}

TEST(MainScreen, AsksForATillWhenActivatedWithoutOne)
{
    TestServices t;
    onFile(t);
    frmTimeKeeping screen(t.services);
    ASSERT_TRUE(screen.load());
    // A second screen is activated first, so that activating the main screen below is a real
    // change of screen.
    QWidget other;
    t.screens.registerScreen(&other, [] {});
    t.screens.activate(&other);
    t.globals.assignedTill = QStringLiteral("-1"); // signed out on another screen
    t.dialogs.answerInput(QStringLiteral("1"));
    t.screens.activate(&screen);
    EXPECT_EQ(t.globals.assignedTill, QStringLiteral("1"));
    EXPECT_EQ(t.dialogs.count(), 1);
    // The other widget is destroyed at the end of this test, before the services, so its
    // registration must be taken back while it still exists.
    t.screens.unregisterScreen(&other);
}
