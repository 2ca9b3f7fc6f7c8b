/*
 * Edits which controllers switch the table lights and which channel each table uses, on a working
 * copy that reaches the database only through Save. load() reads the setup into m_loaded and
 * copies it to m_setup; the add and remove handlers change m_setup and redraw both lists from it.
 * typed() joins m_setup with the two rule fields, and saving, testing and the question on closing
 * work from that result. A test is asynchronous: the switchboard reports back through
 * testAnswered, which starts the timer that switches the light off again. load() has to run after
 * the constructor, which leaves the fields unfilled.
 */
#include "lights/frmlights.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "devices/lightswitchboard.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/screentracker.h"

namespace {

// Counted from the answer to the switching on, not from the click on Test.
constexpr int kTestSeconds = 2;

// A whole number typed into a field, or nothing when the text is not one.
std::optional<int> number(const QLineEdit* f)
{
    // toInt fails on empty text, on "12a" and on a number too large for an int, and each of these
    // gives nothing. " 12 " is trimmed to 12. Negative numbers pass, so ranges have to be checked
    // by the caller.
    bool ok = false;
    const int n = f->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// In the same order as the entries of cboControllerKind, since the position is used both ways:
// entry 2, the USB-serial board, is RelayBoard here. A new kind has to go into the same position
// in both lists.
const QList<LightControllerSetup::Kind> kKinds = {
    LightControllerSetup::Kind::ModbusTcp, LightControllerSetup::Kind::ModbusRtu,
    LightControllerSetup::Kind::RelayBoard, LightControllerSetup::Kind::Http};

} // namespace

frmLights::frmLights(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmLights"));
    // An accepted close deletes the screen, which is why openLights keeps no pointer to it. A
    // close refused in closeEvent leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lights"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildControllers(), 3);
    columns->addWidget(buildTables(), 2);
    layout->addLayout(columns);

    auto* rules = new QFormLayout;
    m_chkOffWhilePaused = new QCheckBox(tr("Light &off while all the table's players are paused"),
                                        this);
    m_chkOffWhilePaused->setObjectName(QStringLiteral("chkLightsOffWhilePaused"));
    rules->addRow(m_chkOffWhilePaused);
    m_txtGraceSeconds = namedField(QStringLiteral("txtLightsGraceSeconds"), this);
    auto* graceLabel = new QLabel(tr("Seconds on after the last &sale"), this);
    graceLabel->setBuddy(m_txtGraceSeconds);
    rules->addRow(graceLabel, m_txtGraceSeconds);
    layout->addLayout(rules);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cmdSave = namedButton(QStringLiteral("cmdSaveLights"), tr("Sa&ve"), this);
    m_cmdClose = namedButton(QStringLiteral("cmdCloseLights"), tr("C&lose"), this);
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    layout->addLayout(buttons);

    // Set up after buildControllers and buildTables, which create the fields named here. Each
    // group has an order of its own, ending at the button that takes its entry.
    auto* order = new FieldOrder(this);
    order->add({m_txtControllerNo, m_cboControllerKind, m_txtControllerAddress,
                m_txtControllerPort, m_txtControllerUnit, m_txtControllerBaud,
                m_txtControllerTimeout, m_txtControllerWorkstation, m_cmdPutController});
    auto* tableOrder = new FieldOrder(this);
    tableOrder->add({m_txtLightTable, m_txtLightController, m_txtLightChannel, m_cmdPutTable});
    auto* ruleOrder = new FieldOrder(this);
    ruleOrder->add({m_chkOffWhilePaused, m_txtGraceSeconds, m_cmdSave});

    // Second half of a test: started by testAnswered once the switching on was answered. It is
    // single-shot, so one test sends one off command.
    m_testOff = new QTimer(this);
    m_testOff->setSingleShot(true);
    connect(m_testOff, &QTimer::timeout, this, [this] {
        // The controller is looked up again by its number, so the off command uses the settings it
        // has now, including a change made while the light was on.
        const LightsSetup shown = typed();
        for (const LightControllerRow& c : shown.controllers)
            if (c.setup.controllerNo == m_testController)
                board().test(c.setup, m_testChannel, false);
    });
}

// Creates the controller list and its entry fields but fills in no data; load() and showSetup do
// that.
QWidget* frmLights::buildControllers()
{
    auto* box = new QGroupBox(tr("Controllers"), this);
    box->setObjectName(QStringLiteral("fraLightControllers"));
    auto* column = new QVBoxLayout(box);
    m_lstControllers = new QTreeWidget(box);
    m_lstControllers->setObjectName(QStringLiteral("lstLightControllers"));
    m_lstControllers->setRootIsDecorated(false);
    m_lstControllers->setHeaderLabels({tr("No."), tr("Kind"), tr("Address"), tr("Port"),
                                       tr("Unit"), tr("Baud"), tr("Timeout ms"),
                                       tr("Workstation")});
    // Choosing a row copies it into the fields below, where it can be changed and put back with
    // the button.
    connect(m_lstControllers, &QTreeWidget::currentItemChanged, this,
            &frmLights::controllerChosen);
    column->addWidget(m_lstControllers, 1);

    auto* form = new QFormLayout;
    // The buddy makes the letter marked with & in the caption move the focus to the field, since a
    // line edit has no caption of its own.
    auto row = [&](QWidget* f, const QString& caption) {
        auto* label = new QLabel(caption, box);
        label->setBuddy(f);
        form->addRow(label, f);
    };
    m_txtControllerNo = namedField(QStringLiteral("txtControllerNo"), box);
    row(m_txtControllerNo, tr("Controller &number"));
    m_cboControllerKind = new QComboBox(box);
    m_cboControllerKind->setObjectName(QStringLiteral("cboControllerKind"));
    m_cboControllerKind->addItems({tr("Modbus TCP relay module"), tr("Modbus RTU relay module"),
                                   tr("USB-serial relay board"), tr("Network relay (HTTP)")});
    row(m_cboControllerKind, tr("&Kind"));
    m_txtControllerAddress = namedField(QStringLiteral("txtControllerAddress"), box);
    m_txtControllerAddress->setPlaceholderText(
        tr("host; serial port (/dev/ttyUSB0); or http://10.0.0.5/relay/{channel}/{state}"));
    row(m_txtControllerAddress, tr("&Address"));
    m_txtControllerPort = namedField(QStringLiteral("txtControllerPort"), box);
    row(m_txtControllerPort, tr("&Port"));
    m_txtControllerUnit = namedField(QStringLiteral("txtControllerUnit"), box);
    row(m_txtControllerUnit, tr("&Unit ID"));
    m_txtControllerBaud = namedField(QStringLiteral("txtControllerBaud"), box);
    row(m_txtControllerBaud, tr("&Baud rate"));
    m_txtControllerTimeout = namedField(QStringLiteral("txtControllerTimeout"), box);
    row(m_txtControllerTimeout, tr("T&imeout (ms)"));
    m_txtControllerWorkstation = namedField(QStringLiteral("txtControllerWorkstation"), box);
    row(m_txtControllerWorkstation, tr("Driven by &workstation"));
    column->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_cmdPutController = namedButton(QStringLiteral("cmdPutController"), tr("A&dd or Change"), box);
    m_cmdRemoveController = namedButton(QStringLiteral("cmdRemoveController"),
                                   tr("&Remove Controller"), box);
    connect(m_cmdPutController, &QPushButton::clicked, this, &frmLights::putController);
    connect(m_cmdRemoveController, &QPushButton::clicked, this, &frmLights::removeController);
    buttons->addWidget(m_cmdPutController);
    buttons->addWidget(m_cmdRemoveController);
    column->addLayout(buttons);
    return box;
}

// Same pattern as the controller group: a list, fields for one entry, and buttons that act on the
// typed table number. Test sits here because it needs a table's channel as well as its controller.
QWidget* frmLights::buildTables()
{
    auto* box = new QGroupBox(tr("Tables"), this);
    box->setObjectName(QStringLiteral("fraTableLights"));
    auto* column = new QVBoxLayout(box);
    m_lstTables = new QTreeWidget(box);
    m_lstTables->setObjectName(QStringLiteral("lstTableLights"));
    m_lstTables->setRootIsDecorated(false);
    m_lstTables->setHeaderLabels({tr("Table"), tr("Controller"), tr("Channel")});
    connect(m_lstTables, &QTreeWidget::currentItemChanged, this, &frmLights::tableChosen);
    column->addWidget(m_lstTables, 1);
    auto* form = new QFormLayout;
    auto row = [&](QWidget* f, const QString& caption) {
        auto* label = new QLabel(caption, box);
        label->setBuddy(f);
        form->addRow(label, f);
    };
    m_txtLightTable = namedField(QStringLiteral("txtLightTable"), box);
    row(m_txtLightTable, tr("&Table"));
    m_txtLightController = namedField(QStringLiteral("txtLightController"), box);
    row(m_txtLightController, tr("&Controller"));
    m_txtLightChannel = namedField(QStringLiteral("txtLightChannel"), box);
    row(m_txtLightChannel, tr("C&hannel (a coil from 0, a board's channel from 1)"));
    column->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_cmdPutTable = namedButton(QStringLiteral("cmdPutTableLight"), tr("&Give Light"), box);
    m_cmdRemoveTable =
        namedButton(QStringLiteral("cmdRemoveTableLight"), tr("Re&move Light"), box);
    m_cmdTestLight = namedButton(QStringLiteral("cmdTestLight"), tr("T&est"), box);
    connect(m_cmdPutTable, &QPushButton::clicked, this, &frmLights::putTable);
    connect(m_cmdRemoveTable, &QPushButton::clicked, this, &frmLights::removeTable);
    connect(m_cmdTestLight, &QPushButton::clicked, this, &frmLights::test);
    buttons->addWidget(m_cmdPutTable);
    buttons->addWidget(m_cmdRemoveTable);
    buttons->addWidget(m_cmdTestLight);
    column->addLayout(buttons);
    m_lblTestAnswer = new QLabel(box);
    m_lblTestAnswer->setObjectName(QStringLiteral("lblTestAnswer"));
    m_lblTestAnswer->setWordWrap(true);
    column->addWidget(m_lblTestAnswer);
    return box;
}

// Prefers the switchboard the program already runs. Without one, the screen creates its own at the
// first test and keeps it as a child, so it goes when the screen does.
LightSwitchboard& frmLights::board()
{
    if (m_services.lightSwitchboard)
        return *m_services.lightSwitchboard;
    if (!m_ownBoard) {
        m_ownBoard = new LightSwitchboard(this);
        // Connected only where the board is created, so repeated tests do not add a second
        // connection. The shared board is connected in load() instead.
        connect(m_ownBoard, &LightSwitchboard::tested, this, &frmLights::testAnswered);
    }
    return *m_ownBoard;
}

void frmLights::load()
{
    try {
        m_loaded = readLightsSetup(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    // From here on the two copies part: edits go to m_setup, while m_loaded stays as read, for
    // closeEvent to compare against.
    m_setup = m_loaded;
    // UniqueConnection keeps a second load() from connecting again, which would make each answer
    // arrive twice.
    if (m_services.lightSwitchboard)
        connect(m_services.lightSwitchboard, &LightSwitchboard::tested, this,
                &frmLights::testAnswered, Qt::UniqueConnection);
    m_chkOffWhilePaused->setChecked(m_setup.rules.offWhilePaused);
    m_txtGraceSeconds->setText(QString::number(m_setup.rules.graceSeconds));
    // Starting values for a controller about to be added; choosing one in the list replaces them.
    // The workstation starts as this one.
    m_txtControllerPort->setText(QStringLiteral("502"));
    m_txtControllerUnit->setText(QStringLiteral("1"));
    m_txtControllerBaud->setText(QStringLiteral("9600"));
    m_txtControllerTimeout->setText(QStringLiteral("1000"));
    m_txtControllerWorkstation->setText(m_services.db.workstation());
    showSetup();
}

// Rebuilds both lists from m_setup after each accepted change. The entry fields are not touched,
// so what was typed stays there for the next entry.
void frmLights::showSetup()
{
    m_lstControllers->clear();
    for (const LightControllerRow& c : std::as_const(m_setup.controllers)) {
        const LightControllerSetup& s = c.setup;
        auto* item = new QTreeWidgetItem(
            m_lstControllers,
            {QString::number(s.controllerNo),
             m_cboControllerKind->itemText(int(kKinds.indexOf(s.kind))), s.address,
             QString::number(s.port), QString::number(s.unitId), QString::number(s.baudRate),
             QString::number(s.timeoutMs), c.workstation});
        // controllerChosen finds the controller by this number, so it does not depend on the row's
        // position or on the text shown.
        item->setData(0, Qt::UserRole, s.controllerNo);
    }
    m_lstTables->clear();
    for (const TableLightRow& t : std::as_const(m_setup.tables)) {
        auto* item = new QTreeWidgetItem(m_lstTables, {QString::number(t.tableNo),
                                                       QString::number(t.controllerNo),
                                                       QString::number(t.channel)});
        item->setData(0, Qt::UserRole, t.tableNo);
    }
}

void frmLights::controllerChosen()
{
    const QTreeWidgetItem* item = m_lstControllers->currentItem();
    // No row is current after the list has been cleared, as showSetup does; the fields then keep
    // their text.
    if (!item)
        return;
    // The row gives only the number; the values come from m_setup, where the kind is still a Kind
    // and not its translated caption.
    const int no = item->data(0, Qt::UserRole).toInt();
    for (const LightControllerRow& c : std::as_const(m_setup.controllers)) {
        if (c.setup.controllerNo != no)
            continue;
        m_txtControllerNo->setText(QString::number(no));
        m_cboControllerKind->setCurrentIndex(int(kKinds.indexOf(c.setup.kind)));
        m_txtControllerAddress->setText(c.setup.address);
        m_txtControllerPort->setText(QString::number(c.setup.port));
        m_txtControllerUnit->setText(QString::number(c.setup.unitId));
        m_txtControllerBaud->setText(QString::number(c.setup.baudRate));
        m_txtControllerTimeout->setText(QString::number(c.setup.timeoutMs));
        m_txtControllerWorkstation->setText(c.workstation);
    }
}

void frmLights::tableChosen()
{
    const QTreeWidgetItem* item = m_lstTables->currentItem();
    if (!item)
        return;
    // Takes the texts as showSetup wrote them, so these column positions must match the order used
    // there.
    m_txtLightTable->setText(item->text(0));
    m_txtLightController->setText(item->text(1));
    m_txtLightChannel->setText(item->text(2));
}

// Returns false in every case, so save() can warn and fail in one statement; the handlers without
// a result cast it to void. The field may be null, and then the focus stays where it is.
bool frmLights::refuse(const QString& problem, QWidget* f)
{
    m_services.dialogs.warn(this, problem, tr("Lights"));
    if (f)
        f->setFocus();
    return false;
}

void frmLights::putController()
{
    LightControllerRow c;
    const std::optional<int> no = number(m_txtControllerNo);
    const std::optional<int> port = number(m_txtControllerPort);
    const std::optional<int> unit = number(m_txtControllerUnit);
    const std::optional<int> baud = number(m_txtControllerBaud);
    const std::optional<int> timeout = number(m_txtControllerTimeout);
    // The number is asked for first because it is the key: it decides whether the entry replaces a
    // controller or adds one.
    if (!no)
        return void(refuse(tr("Type the controller's number (1 to 999)."), m_txtControllerNo));
    if (!port || !unit || !baud || !timeout)
        return void(refuse(tr("Port, unit ID, baud rate and timeout are whole numbers."),
                           m_txtControllerPort));
    c.setup.controllerNo = *no;
    c.setup.kind = kKinds.value(m_cboControllerKind->currentIndex());
    c.setup.address = m_txtControllerAddress->text().trimmed();
    c.setup.port = *port;
    c.setup.unitId = *unit;
    c.setup.baudRate = *baud;
    c.setup.timeoutMs = *timeout;
    c.workstation = m_txtControllerWorkstation->text().trimmed();
    // Changes are tried on a copy, so a refused entry leaves m_setup and the lists as they were.
    LightsSetup next = m_setup;
    // Dropping the old entry of the same number first makes adding and changing one step. Choosing
    // controller 3 and typing 4 over its number therefore adds a controller 4 and leaves 3 in
    // place.
    next.controllers.removeIf(
        [&](const LightControllerRow& r) { return r.setup.controllerNo == *no; });
    next.controllers << c;
    // Sorted by number, so a changed controller returns to its place in the list and does not stay
    // at the end where it was appended.
    std::sort(next.controllers.begin(), next.controllers.end(), [](const auto& a, const auto& b) {
        return a.setup.controllerNo < b.setup.controllerNo;
    });
    // The candidate setup is checked as a whole. Its rules are still those last loaded, because
    // the two rule fields are only read by typed(), so a wrong number of seconds does not come up
    // here.
    if (const QString problem = lightsSetupProblem(next); !problem.isEmpty())
        return void(refuse(problem, m_txtControllerAddress));
    m_setup = next;
    showSetup();
}

// Goes by the number typed, not by the chosen row. A number that is not in the list removes
// nothing.
void frmLights::removeController()
{
    const std::optional<int> no = number(m_txtControllerNo);
    if (!no)
        return void(refuse(tr("Type the number of the controller to remove."), m_txtControllerNo));
    // A table must not be left pointing at a controller that is gone. With table 5 on controller
    // 2, removing 2 is refused and the focus goes to the table field, where the light can be moved
    // or removed.
    for (const TableLightRow& t : std::as_const(m_setup.tables))
        if (t.controllerNo == *no)
            return void(refuse(tr("Table %1's light is on controller %2: give it another first.")
                                   .arg(t.tableNo)
                                   .arg(*no),
                               m_txtLightTable));
    m_setup.controllers.removeIf(
        [&](const LightControllerRow& r) { return r.setup.controllerNo == *no; });
    showSetup();
}

void frmLights::putTable()
{
    const std::optional<int> table = number(m_txtLightTable);
    const std::optional<int> controller = number(m_txtLightController);
    const std::optional<int> channel = number(m_txtLightChannel);
    if (!table || !controller || !channel)
        return void(refuse(tr("Type the table, its controller and the channel as numbers."),
                           m_txtLightTable));
    LightsSetup next = m_setup;
    // A table has one light at most, so its old entry goes first: giving table 5 channel 3 on
    // controller 2 replaces whatever it had before.
    next.tables.removeIf([&](const TableLightRow& t) { return t.tableNo == *table; });
    next.tables << TableLightRow{*table, *controller, *channel};
    std::sort(next.tables.begin(), next.tables.end(),
              [](const auto& a, const auto& b) { return a.tableNo < b.tableNo; });
    if (const QString problem = lightsSetupProblem(next); !problem.isEmpty())
        return void(refuse(problem, m_txtLightChannel));
    m_setup = next;
    showSetup();
}

void frmLights::removeTable()
{
    const std::optional<int> table = number(m_txtLightTable);
    if (!table)
        return void(refuse(tr("Type the table whose light to remove."), m_txtLightTable));
    // Changes only the working copy, as the other buttons do; a table without a light is passed
    // over silently.
    m_setup.tables.removeIf([&](const TableLightRow& t) { return t.tableNo == *table; });
    showSetup();
}

// The setup as it would be saved now: the entries already put into the lists plus the two rule
// fields. Text in the entry fields that has not been put into a list is not part of it.
LightsSetup frmLights::typed() const
{
    LightsSetup setup = m_setup;
    setup.rules.offWhilePaused = m_chkOffWhilePaused->isChecked();
    // Text that is not a whole number becomes -1, so that it cannot pass for a typed 0.
    setup.rules.graceSeconds = number(m_txtGraceSeconds).value_or(-1);
    return setup;
}

bool frmLights::save()
{
    const LightsSetup setup = typed();
    // Checked again as a whole, because removals and the rule fields have not been through
    // lightsSetupProblem yet.
    if (const QString problem = lightsSetupProblem(setup); !problem.isEmpty())
        return refuse(problem, m_txtGraceSeconds);
    try {
        storeLightsSetup(m_services.db, AuditStamp{m_services.clock.now(), m_employeeID}, setup);
    } catch (const DbError& e) {
        // After a failed store the screen stays open with the changes still in it, and Save can be
        // pressed again.
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return false;
    }
    // Set before close(), whose closeEvent reads them: once saved, it no longer asks about unsaved
    // changes.
    m_loaded = setup;
    m_saved = true;
    // Every desk's lights read the setup again.
    announceTablesChanged(m_services, {0}, Repricing::None);
    close();
    return true;
}

void frmLights::test()
{
    const std::optional<int> table = number(m_txtLightTable);
    // Works on the setup shown, saved or not, so new wiring can be tried before it is stored. The
    // table must already be in the list; the controller and channel fields are not read.
    const LightsSetup shown = typed();
    for (const TableLightRow& t : shown.tables) {
        if (!table || t.tableNo != *table)
            continue;
        for (const LightControllerRow& c : shown.controllers) {
            if (c.setup.controllerNo != t.controllerNo)
                continue;
            // Noted before the command goes out, because testAnswered accepts only an answer for
            // this controller and channel.
            m_testController = t.controllerNo;
            m_testChannel = t.channel;
            m_testOnAnswer.clear();
            m_lblTestAnswer->setText(tr("Table %1: switching on...").arg(t.tableNo));
            board().test(c.setup, t.channel, true);
            return;
        }
    }
    // Reached when no table number is typed, when the table has no light, or when its controller
    // is not in the setup.
    refuse(tr("Choose a table given a light to test."), m_txtLightTable);
}

// Called twice in a test. For channel 3 on controller 2, the first answer shows the "On" text and
// starts the 2000 ms timer; the off command then brings the second, which shows both results
// together.
void frmLights::testAnswered(int controllerNo, int channel, bool on, bool ok,
                             const QString& answer)
{
    // Passes over answers that do not belong to the test running here, since a shared switchboard
    // may report others.
    if (controllerNo != m_testController || channel != m_testChannel)
        return;
    const QString word = ok ? answer : tr("no: %1").arg(answer);
    if (on) {
        m_testOnAnswer = word;
        m_lblTestAnswer->setText(tr("On: %1. Off in %2 seconds...").arg(word).arg(kTestSeconds));
        // Started even when switching on was reported as failed, so the off command is sent in
        // either case.
        m_testOff->start(kTestSeconds * 1000);
    } else {
        m_lblTestAnswer->setText(tr("On: %1. Off: %2.").arg(m_testOnAnswer, word));
        // Marks the test as over: a later answer for the same channel no longer matches and leaves
        // the result on screen.
        m_testChannel = -1;
    }
}

QString frmLights::testAnswer() const
{
    return m_lblTestAnswer->text();
}

void frmLights::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Goes through close(), so Escape asks about unsaved changes just as the Close button
        // does.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLights::closeEvent(QCloseEvent* event)
{
    // Compares contents, not whether something was edited: a rule changed and then set back asks
    // nothing. The question comes last in the condition, so it appears only when there is
    // something to lose.
    if (!m_saved && typed() != m_loaded
        && !m_services.dialogs.askYesNo(this,
                                        tr("The changes to the lights are not saved.\nLeave "
                                           "without saving them?"),
                                        tr("Lights"))) {
        // Ignoring the event keeps the window open, and with it the unsaved changes.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void openLights(Services& services, QWidget* owner, const QString& employeeID)
{
    auto* screen = new frmLights(services, owner, employeeID);
    // Loaded before it is brought up, so the lists and fields are filled by the time the screen
    // appears.
    screen->load();
    services.screens.bringUp(screen);
}
