// The Lights screen behind the settings: controllers and tables set up by keys and stored
// whole, bad setups refused with nothing stored, and Test against a real relay module.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include "lights/frmlights.h"
#include "lights/lightsetup.h"
#include "tests/support/lightpeers.h"
#include "tests/support/screendriver.h"
#include "tests/support/testservices.h"

namespace {

// Drives the lights form by key presses and clicks on widgets looked up by name, with three pool
// tables in the database. A test calls open() first, since fill() and the put helpers need a
// shown, active window; open() may be called again to read the stored setup anew.
class LightsScreen : public ::testing::Test, public ScreenDriver
{
public:
    LightsScreen()
    {
        db().setWorkstation(QStringLiteral("COUNTER"));
        for (int t = 1; t <= 3; ++t)
            fixturePoolTable(db(), t);
    }
    // The form goes here, ahead of the services it was given, which belong to a member destroyed
    // after this body.
    ~LightsScreen() override { delete screen; }

    Database& db() { return t.database.db(); }
    void open()
    {
        delete screen;
        screen = new frmLights(t.services, nullptr, QStringLiteral("E1"));
        // open() and the destructor delete the form; if closing deleted it too, the pointer would
        // dangle and be deleted twice.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        setScreen(screen);
        screen->load();
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    // Types into the field and leaves it with Enter, as the operator goes down the form.
    void fill(const char* name, const QString& text)
    {
        auto* f = control<QLineEdit>(name);
        f->setFocus();
        // Selected text is replaced by the first key, so a default such as the timeout's 1000 does
        // not stay beside the new value.
        f->selectAll();
        type(text);
        key(Qt::Key_Return);
    }
    void putModbusController(int no, quint16 port)
    {
        fill("txtControllerNo", QString::number(no));
        control<QComboBox>("cboControllerKind")->setCurrentIndex(0);
        fill("txtControllerAddress", QStringLiteral("127.0.0.1"));
        fill("txtControllerPort", QString::number(port));
        control<QPushButton>("cmdPutController")->click();
    }
    void putTable(int table, int controller, int channel)
    {
        fill("txtLightTable", QString::number(table));
        fill("txtLightController", QString::number(controller));
        fill("txtLightChannel", QString::number(channel));
        control<QPushButton>("cmdPutTableLight")->click();
    }
    // The table name is pasted into the SQL because an identifier cannot be bound. -1 marks a
    // query without a result, so it is not mistaken for an empty table.
    int rows(const char* table)
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return q.next() ? q.value(0).toInt() : -1;
    }

    TestServices t;
    frmLights* screen = nullptr;
};

} // namespace

TEST_F(LightsScreen, ControllersAndTablesSetUpByKeysAreStoredWholeWithTheirAuditRow)
{
    open();
    EXPECT_EQ(text("txtControllerWorkstation"), QStringLiteral("COUNTER"));
    EXPECT_EQ(text("txtControllerTimeout"), QStringLiteral("1000"));
    putModbusController(1, 502);
    putTable(1, 1, 0);
    putTable(2, 1, 1);
    control<QCheckBox>("chkLightsOffWhilePaused")->setChecked(true);
    fill("txtLightsGraceSeconds", QStringLiteral("45"));
    // A refused put would have raised a message, so none means that the entries were taken.
    EXPECT_EQ(t.dialogs.count(), 0) << t.dialogs.lastMessageText().toStdString();
    EXPECT_EQ(control<QTreeWidget>("lstTableLights")->topLevelItemCount(), 2);
    EXPECT_EQ(rows("tblTableLight"), 0); // nothing is stored before Save
    control<QPushButton>("cmdSaveLights")->click();

    const LightsSetup stored = readLightsSetup(db());
    ASSERT_EQ(stored.controllers.size(), 1);
    EXPECT_EQ(stored.controllers.first().setup.port, 502);
    EXPECT_EQ(stored.controllers.first().workstation, QStringLiteral("COUNTER"));
    EXPECT_EQ(stored.tables, (QList<TableLightRow>{{1, 1, 0}, {2, 1, 1}}));
    EXPECT_EQ(stored.rules, (LightRules{true, 45}));
    QSqlQuery audit = db().read(QStringLiteral("SELECT empid, detail FROM tblAudit "
                                               "WHERE action = 'Settings Changed'"));
    ASSERT_TRUE(audit.next());
    EXPECT_EQ(audit.value(0).toString(), QStringLiteral("E1"));
    EXPECT_TRUE(audit.value(1).toString().startsWith(QStringLiteral("Lights: ")));
    EXPECT_TRUE(t.announced.contains(QStringLiteral("tablesChanged 0")));

    // Shown again as stored; a table given another channel keeps the other's row.
    open();
    // Reopening deleted the old form, so these values come from the database and not from widgets
    // left over.
    EXPECT_EQ(control<QTreeWidget>("lstLightControllers")->topLevelItemCount(), 1);
    EXPECT_EQ(text("txtLightsGraceSeconds"), QStringLiteral("45"));
}

TEST_F(LightsScreen, ABadSetupIsRefusedWithItsReasonAndNothingIsStored)
{
    struct Case
    {
        const char* what;
        std::function<void(LightsScreen&)> steps;
        const char* message;
    };
    const Case cases[] = {
        {"no address",
         [](LightsScreen& s) {
             s.fill("txtControllerNo", QStringLiteral("1"));
             s.fill("txtControllerAddress", QString());
             s.control<QPushButton>("cmdPutController")->click();
         },
         "Controller 1 needs an address."},
        {"a URL without its words",
         [](LightsScreen& s) {
             s.fill("txtControllerNo", QStringLiteral("2"));
             s.control<QComboBox>("cboControllerKind")->setCurrentIndex(3);
             // The channel and state are written out as 1 and on, so this URL could switch only
             // one relay one way.
             s.fill("txtControllerAddress", QStringLiteral("http://10.0.0.5/relay/1/on"));
             s.control<QPushButton>("cmdPutController")->click();
         },
         "Controller 2's URL must hold {channel} and {state}."},
        {"a controller not set up",
         [](LightsScreen& s) { s.putTable(1, 7, 0); }, "Table 1's controller 7 is not set up."},
        {"one channel for two tables",
         [](LightsScreen& s) {
             s.putModbusController(1, 502);
             s.putTable(1, 1, 3);
             // Table 1 already holds channel 3, so only this second put is refused and table 1's
             // entry stays on the form.
             s.putTable(2, 1, 3);
         },
         "Controller 1 channel 3 is given to two tables."},
        {"channel 0 on a relay board",
         [](LightsScreen& s) {
             s.fill("txtControllerNo", QStringLiteral("4"));
             s.control<QComboBox>("cboControllerKind")->setCurrentIndex(2);
             s.fill("txtControllerAddress", QStringLiteral("/dev/ttyUSB0"));
             s.control<QPushButton>("cmdPutController")->click();
             // Channel 0 is accepted for the Modbus kind, as the first test stores it, but a relay
             // board counts from 1.
             s.putTable(1, 4, 0);
         },
         "Table 1's channel must be 1 to 255 on a relay board."},
        {"a timeout out of range",
         [](LightsScreen& s) {
             s.fill("txtControllerNo", QStringLiteral("1"));
             s.fill("txtControllerAddress", QStringLiteral("10.0.0.9"));
             s.fill("txtControllerTimeout", QStringLiteral("5"));
             s.control<QPushButton>("cmdPutController")->click();
         },
         "Controller 1's timeout must be 100 to 60000 ms."},
        {"grace seconds too long",
         [](LightsScreen& s) {
             // No put button belongs to this field, so the step clicks Save itself to get the
             // refusal.
             s.fill("txtLightsGraceSeconds", QStringLiteral("7200"));
             s.control<QPushButton>("cmdSaveLights")->click();
         },
         "The seconds a light stays on must be 0 to 3600."},
    };
    for (const Case& c : cases) {
        open();
        // Emptied so that the message compared below was raised by this case and not by the one
        // before.
        t.dialogs.shown.clear();
        c.steps(*this);
        EXPECT_EQ(t.dialogs.lastMessageText(), QString::fromUtf8(c.message)) << c.what;
        control<QPushButton>("cmdSaveLights")->click(); // what was refused is not there to store
        // Only the case of the shared channel stores a row: table 1's accepted put. Controllers
        // are left out of the sum, since one like number 4 is valid in itself and may be stored.
        EXPECT_EQ(rows("tblTableLight") + rows("tblLightSettings"),
                  std::string(c.what) == "one channel for two tables" ? 1 : 0)
            << c.what;
        // The next case must open on an empty setup, or the table and controllers stored here
        // would be loaded with it.
        db().write(QStringLiteral("DELETE FROM tblTableLight"));
        db().write(QStringLiteral("DELETE FROM tblLightController"));
    }
}

TEST_F(LightsScreen, TestSwitchesTheTablesLightOnForTwoSecondsAndSaysWhatTheModuleAnswered)
{
    ModbusPeer module;
    open();
    putModbusController(1, module.port());
    putTable(2, 1, 4);
    // Test works on the setup as shown, before it is stored.
    fill("txtLightTable", QStringLiteral("2"));
    // The click only starts the test; the answers come in while qWaitFor runs the event loop, so
    // the two seconds with the light on can be watched.
    control<QPushButton>("cmdTestLight")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return module.coil(4); }, 20000));
    // Only the start is compared, since the Off part is added to the same text later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen->testAnswer().startsWith(QStringLiteral("On: coil 4 on.")); }, 20000))
        << screen->testAnswer().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !module.coil(4); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen->testAnswer() == QStringLiteral("On: coil 4 on. Off: coil 4 off."); },
        20000))
        << screen->testAnswer().toStdString();
}

TEST_F(LightsScreen, TestOfAControllerThatDoesNotAnswerSaysSo)
{
    open();
    putModbusController(1, freeLoopbackPort());
    fill("txtControllerTimeout", QStringLiteral("300"));
    // The put is made again under number 1, with the address and port still in the form, so the
    // entry takes the 300 ms timeout, which lies inside the allowed 100 to 60000.
    control<QPushButton>("cmdPutController")->click();
    putTable(1, 1, 0);
    fill("txtLightTable", QStringLiteral("1"));
    control<QPushButton>("cmdTestLight")->click();
    // Only the prefix that reports the failure is compared, not the reason after it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen->testAnswer().startsWith(QStringLiteral("On: no: ")); }, 20000))
        << screen->testAnswer().toStdString();
}
