// The lights on the main screen: the floor's "light?" mark and the status line for a
// controller that does not answer, and the status panel's L that switches a light by hand.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include "core/tablechanges.h"
#include "data/audit.h"
#include "lights/lightmarks.h"
#include "lights/lightsetup.h"
#include "lights/lightstate.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/lightpeers.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "floor/floorplan.h"
#include "floor/statuspanel.h"

namespace {

// Upper limit for a wait, not a delay: qWaitFor returns as soon as its condition holds. It leaves
// room for several of the 3000 ms module timeouts set below.
constexpr int kDeadlineMs = 20000;

// Tables 1..3 on coils 0..2 of a module at port.
void setUpLights(Database& db, const QDateTime& at, quint16 port)
{
    LightsSetup setup;
    LightControllerRow c;
    c.setup.controllerNo = 1;
    c.setup.address = QStringLiteral("127.0.0.1");
    c.setup.port = port;
    c.setup.timeoutMs = 3000; // the module answers from this test's loaded thread
    setup.controllers << c;
    // Each table names controller 1, the number given to the row above, and takes the coil one
    // below its own number, so table 3 is on coil 2. The tests read the coils by this rule.
    for (int t = 1; t <= 3; ++t)
        setup.tables << TableLightRow{t, 1, t - 1};
    storeLightsSetup(db, AuditStamp{at, QString()}, setup);
}

} // namespace

TEST(LightsMainScreen, AControllerThatDoesNotAnswerMarksItsTablesAndIsNamedOnTheStatusLine)
{
    // No module is started in this test, so nothing answers on this port.
    const quint16 nobody = freeLoopbackPort();
    MainScreenFixture f(3);
    setUpLights(f.db(), f.t.clock.now(), nobody);
    // The setup and the sign-in are written straight to the database, past the main screen, so
    // each write is followed by an announcement.
    announceTablesChanged(f.t.services, {0}, Repricing::None);
    fixtureSignIn(f.db(), f.t.clock, 2, 1);
    announceTablesChanged(f.t.services, {2}, Repricing::Now);

    auto* status = f.find<QLabel>(QStringLiteral("lblLightsStatus"));
    ASSERT_NE(status, nullptr);
    // The controller's failure arrives while the event loop runs, so the label is waited for. Just
    // the start of its text is compared, because the reason after the colon can differ.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->isVisible(); }, kDeadlineMs));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Light controller 1 does not answer: ")))
        << status->text().toStdString();
    // The mark follows the controller, not the play: someone is signed in at table 2 alone, yet
    // tables 1 and 3 are marked too.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return f.main().lightMarks().markedTables() == QList<int>{1, 2, 3}; }, kDeadlineMs));
    auto* mark = f.find<QLabel>(QStringLiteral("lblLight(2)"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), QStringLiteral("light?"));
    EXPECT_TRUE(mark->isVisible());
}

TEST(LightsMainScreen, LOnTheStatusPanelSwitchesTheLightByHandWithTheEmployeeAndTheReason)
{
    // Declared before the main screen and so destroyed after it, which keeps the module there for
    // as long as the screen may talk to it.
    ModbusPeer module;
    MainScreenFixture f(3);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                         {Right::tableManagement});
    setUpLights(f.db(), f.t.clock.now(), module.port());
    announceTablesChanged(f.t.services, {0}, Repricing::None);
    fixtureSignIn(f.db(), f.t.clock, 1, 2);
    announceTablesChanged(f.t.services, {1}, Repricing::Now);
    // Table 1 is on coil 0. The sign-in has to light it first, because L switches to the opposite
    // state and this test expects the light to go off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return module.coil(0); }, kDeadlineMs));
    // Confirmed: no mark, nothing on the status line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.main().lightMarks().markedTables().isEmpty(); },
                                kDeadlineMs));

    // With table 1 on the status panel, L applies to that table and does not ask for a number.
    f.main().showTableStatus(1);
    // The reason and the login are both prepared before the key is typed, since the questions come
    // up while the key is being handled.
    f.t.dialogs.answerInput(QStringLiteral("lamp flickers"));
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.type(QStringLiteral("L"));
    ASSERT_TRUE(login.answered());
    // The wording shows the direction chosen: the light was on, so the question says "off". For
    // the unlit table 3 in the next test it says "on".
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("Why is table 1's light switched off?"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !module.coil(0); }, kDeadlineMs));

    // The audit row names the employee who logged in for the switch, and its detail joins the
    // table, the direction and the typed reason.
    QSqlQuery q = f.db().read(QStringLiteral("SELECT empid, detail FROM tblAudit WHERE action = "
                                             "'Light Switched'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("boss"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Table 1 light off by hand: lamp flickers"));
}

// A free table has no status panel: L on the main screen asks which table, so its light can
// be switched on for cleaning.
TEST(LightsMainScreen, LOnTheMainScreenSwitchesAFreeTablesLight)
{
    ModbusPeer module;
    MainScreenFixture f(3);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                         {Right::tableManagement});
    setUpLights(f.db(), f.t.clock.now(), module.port());
    announceTablesChanged(f.t.services, {0}, Repricing::None);

    // An answer that is no number ends the key press with a message. No login is prepared yet, so
    // a login box here would have nobody to answer it.
    f.t.dialogs.answerInput(QStringLiteral("x"));
    f.type(QStringLiteral("L"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("Type the table's number."));

    // The answers are used in the order given: first the table's number, then the reason.
    f.t.dialogs.answerInput(QStringLiteral("3"));
    f.t.dialogs.answerInput(QStringLiteral("cleaning"));
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.type(QStringLiteral("L"));
    ASSERT_TRUE(login.answered());
    EXPECT_EQ(f.t.dialogs.last().text, QStringLiteral("Why is table 3's light switched on?"));
    // Table 3 is on coil 2. Coil 0 is checked as well, to show that a free table nobody asked for
    // stays dark.
    EXPECT_TRUE(QTest::qWaitFor([&] { return module.coil(2); }, kDeadlineMs));
    EXPECT_FALSE(module.coil(0));
    QSqlQuery q = f.db().read(QStringLiteral("SELECT detail FROM tblAudit WHERE action = "
                                             "'Light Switched'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Table 3 light on by hand: cleaning"));
}

TEST(LightsMainScreen, LWithoutAReasonOrOnATableWithoutALightSwitchesNothing)
{
    ModbusPeer module;
    // Four tables on the floor against three in the lights setup leave table 4 without a coil.
    MainScreenFixture f(4);
    fixtureLoginEmployee(f.db(), QStringLiteral("boss"), QStringLiteral("pw"),
                         {Right::tableManagement});
    setUpLights(f.db(), f.t.clock.now(), module.port());
    fixtureSignIn(f.db(), f.t.clock, 4, 1); // table 4 has no light
    fixtureSignIn(f.db(), f.t.clock, 1, 1);
    announceTablesChanged(f.t.services, {0}, Repricing::Now);
    // Table 1 must be lit before the attempts below, or the last check, that coil 0 is still on,
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return module.coil(0); }, kDeadlineMs));

    // The refusal for table 4 comes without a login, so none is prepared before this key.
    f.main().showTableStatus(4);
    f.type(QStringLiteral("L"));
    EXPECT_EQ(f.t.dialogs.lastMessageText(), QStringLiteral("Table 4 has no light set up."));

    f.main().showTableStatus(1);
    // An empty answer counts as no reason. The login is still asked for and answered, so a valid
    // login alone does not switch the light.
    f.t.dialogs.answerInput(QString());
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("boss"), "pw"); });
    f.type(QStringLiteral("L"));
    ASSERT_TRUE(login.answered());
    EXPECT_EQ(f.t.dialogs.lastMessageText(),
              QStringLiteral("Nothing was switched: a reason is needed."));
    // COUNT(*) returns a row even when nothing matches, so next() succeeds and the value 0 shows
    // that no switch was audited.
    QSqlQuery q = f.db().read(QStringLiteral("SELECT COUNT(*) FROM tblAudit WHERE action = "
                                             "'Light Switched'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_TRUE(module.coil(0));
}
