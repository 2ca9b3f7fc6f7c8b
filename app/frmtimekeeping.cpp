/*
 * The main screen of the desk: it builds the floor, the summary, the panels and the menus, and
 * decides where each key press goes. An event filter on the whole application catches keys meant
 * for this window and dispatchKey passes them to a command or to the panel that is open. Table and
 * price changes come in as signals, and a timer rebuilds the summary in between. The constructor
 * only makes and connects the parts; load must run afterwards to arrange them, read the database
 * and start the timer and the lights.
 */
#include "app/frmtimekeeping.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "reservations/floorreservations.h"
#include "reservations/frmreservations.h"
#include "reservations/frmwaitinglist.h"
#include "reservations/reservationbook.h"
#include "reservations/reservations.h"
#include "reservations/seating.h"
#include "reservations/tableoffers.h"
#include "core/handoff.h"
#include "audit/frmaudittrail.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "core/settings.h"
#include "core/workstationtill.h"
#include "app/about.h"
#include "app/tillprompt.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/inventoryscreen.h"
#include "sale/salescreen.h"
#include "journal/frmsalesjournal.h"
#include "reports/frmreports.h"
#include "settings/frmsettings.h"
#include "devices/counterdevices.h"
#include "sale/orderticketsender.h"
#include "staff/authorization.h"
#include "till/nosale.h"
#include "tabletime/frmrateperiods.h"
#include "staff/frmemployee.h"
#include "staff/frmtimeclock.h"
#include "staff/membernumbers.h"
#include "staff/memberscreens.h"
#include "floor/alarmpanel.h"
#include "floor/alarms.h"
#include "floor/floorplan.h"
#include "layout/layoutmode.h"
#include "floor/resettables.h"
#include "floor/signinpanel.h"
#include "floor/statuspanel.h"
#include "floor/summary.h"
#include "floor/summarypanel.h"
#include "lights/lightkeeper.h"
#include "lights/lightmarks.h"
#include "till/frmtillmanagement.h"
#include "ui/mnemonics.h"
#include "ui/dialogs.h"
#include "lights/manualswitch.h"
#include "ui/keyboardhelp.h"
#include "ui/keys.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"
#include "ui/twips.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmtimekeeping)
};

// In milliseconds: the summary is rebuilt once a minute.
constexpr int kSummaryInterval = 60000;
constexpr int kDeviceTroubleShownMs = 30000;

// 0..9 for a digit of the main keys or of the keypad, otherwise -1.
int digitOf(const QKeyEvent* key)
{
    if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9
        && isPlainKey(key->modifiers()))
        return key->key() - Qt::Key_0;
    return -1;
}

// The walk starts at the parent, so an object is not its own ancestor, and a null `of` gives
// false. eventFilter depends on both.
bool isAncestor(const QObject* ancestor, const QObject* of)
{
    for (const QObject* o = of ? of->parent() : nullptr; o; o = o->parent()) {
        if (o == ancestor)
            return true;
    }
    return false;
}

} // namespace

// The order matters in places: the help band and the menu need the central widget or the menu bar,
// LayoutMode needs the finished menu, and the light marks need the floor and the status label.
frmTimeKeeping::frmTimeKeeping(Services& services) : m_services(services)
{
    setObjectName(QStringLiteral("frmTimeKeeping"));
    setWindowTitle(tr("Table Time Keeping"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_floor = new FloorPlan(services, *this, central);
    m_summary = new SummaryPanel(services, *this, central);
    m_signIn = new SignInPanel(services, *this, m_floor);
    m_status = new StatusPanel(services, *this, m_floor);
    m_alarm = new AlarmPanel(services, *this, m_floor);
    m_keyboardHelp = new KeyboardHelp(services.dialogs, this);
    m_alarmWatch = std::make_unique<AlarmWatch>(services, this);
    m_alarmWatch->onReached([this](int tableNo) { m_floor->markAlarmReached(tableNo); });
    // The floor's tiles tell the same players, time and amounts as the summary.
    connect(m_summary, &SummaryPanel::rebuilt, m_floor, &FloorPlan::showLiveFacts);
    buildHelpBand();
    m_lblTest = new QLabel(QStringLiteral("Test"), central);
    m_lblTest->setObjectName(QStringLiteral("lblTest"));
    buildMenu();
    // Must follow buildMenu, which sets the menu and action pointers passed here.
    m_layout = new LayoutMode(services, *this,
                              {m_mnuUtilities, m_mnuResetTables, m_mnuExit, m_mnuQuit, m_summary},
                              central);
    // A device that failed costs the operator a line at the foot of the screen, no box.
    if (services.counter)
        connect(services.counter, &CounterDevices::trouble, this, [this](const QString& text) {
            statusBar()->showMessage(text, kDeviceTroubleShownMs);
        });
    // Tickets that wait for the bar's printer are shown until they print.
    if (services.tickets)
        connect(services.tickets, &OrderTicketSender::trouble, this,
                [this](const QString& text, bool lasting) {
                    // A timeout of 0 keeps the message up until another one replaces it or it is
                    // cleared; a passing trouble goes after 30 seconds.
                    statusBar()->showMessage(text, lasting ? 0 : kDeviceTroubleShownMs);
                });
    // In layout mode the floor keeps the layout's look over a redraw.
    connect(&services.changes, &TableChanges::tablesChanged, this, [this] {
        // The destructor deletes the layout mode and sets the pointer to null while this
        // connection still exists, hence the test.
        if (m_layout)
            m_layout->floorRedrawn();
    });
    // After a sale the minute starts afresh along with the rebuild; any other price change
    // rebuilds the summary and leaves the timer's beat alone.
    connect(&services.changes, &TableChanges::pricingChanged, this, [this](bool afterSale) {
        if (afterSale)
            repopulateSummary();
        else
            buildSummary();
    });

    m_tmrSummary = new QTimer(this);
    m_tmrSummary->setObjectName(QStringLiteral("tmrSummary"));
    m_tmrSummary->setInterval(kSummaryInterval);
    connect(m_tmrSummary, &QTimer::timeout, this,
            [this] { m_services.ticks.run(m_tmrSummary, [this] { buildSummary(); }); });

    // The lights follow the floor from beside it; the status line says which controller
    // does not answer.
    m_lights = new LightKeeper(services, this);
    // Lends out a pointer into m_lights. The destructor takes it back, so that services does not
    // keep an address that is gone.
    services.lightSwitchboard = &m_lights->switchboard();
    m_lblLightsStatus = new QLabel(central);
    m_lblLightsStatus->hide();
    m_lightMarks = new LightMarks(services, *m_floor, *m_lblLightsStatus);
    connect(m_lights, &LightKeeper::lightsChanged, m_lightMarks, &LightMarks::refresh);
    m_floorReservations = new FloorReservations(services, *m_floor);
    m_tableOffers = new TableOffers(services, *this);

    m_tmrTest = new QTimer(this);
    m_tmrTest->setObjectName(QStringLiteral("tmrTest"));
    // One shot: trace restarts it with each text, and the label is cleared one second after the
    // last of them.
    m_tmrTest->setSingleShot(true);
    m_tmrTest->setInterval(1000);
    connect(m_tmrTest, &QTimer::timeout, this, [this] { m_lblTest->clear(); });

    services.main = this;
    services.screens.registerScreen(this, [this] { onActivated(); });
    // Installed on the application, so it sees the events of other windows as well; eventFilter
    // sorts those out by their window.
    qApp->installEventFilter(this);
}

// Undoes what the constructor registered outside this object: the event filter, the screen's entry
// and the two pointers in services.
frmTimeKeeping::~frmTimeKeeping()
{
    qApp->removeEventFilter(this);
    m_services.screens.unregisterScreen(this);
    // Cleared only while it still points here, so a main screen that has registered itself since
    // is not cut off. The switchboard below is treated the same way.
    if (m_services.main == this)
        m_services.main = nullptr;
    if (m_services.lightSwitchboard == &m_lights->switchboard())
        m_services.lightSwitchboard = nullptr;
    // The layout mode watches the floor's widgets through this shell; it must go while the
    // shell is still whole, before the widgets it watches are torn down.
    delete m_layout;
    m_layout = nullptr;
}

// The second step after construction. Leftover sales are dealt with and the settings read before
// the floor is drawn and the summary built, and the timer starts only after that first build. The
// result is that of the till prompt, which comes last, when the screen is complete.
bool frmTimeKeeping::load()
{
    setHandOff(m_services.globals, HandOff());
    arrange();
    createOwnedScreens();
    m_floor->setInTabOrder(true);
    try {
        // No sale of this workstation is open while it starts: one that was being entered
        // when the program stopped is abandoned, and its till free again.
        abandonLeftoverSales(m_services.db, m_services.clock);
        m_floor->setBackColor(loadSettings(m_services.db, m_services.globals));
    } catch (const DbError& e) {
        // The start goes on after this message. Both calls share the try, so when abandoning the
        // sales fails the floor colour is not loaded either.
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
    m_floor->redrawTables();
    buildSummary();
    m_tmrSummary->start();
    m_lights->start();
    m_lightMarks->refresh();
    m_floorReservations->refresh();
    m_tableOffers->takeStock();
    return runTillPrompt(m_services, this);
}

void frmTimeKeeping::createOwnedScreens()
{
    if (!m_employeeScreen)
        m_employeeScreen = new frmEmployee(m_services, this);
    m_tillManagement = new frmTillManagement(m_services, this);
}

QRect mainScreenArea()
{
    // The available area leaves out what the desktop keeps for itself, such as a task bar. With no
    // screen at all, 1024 by 768 is assumed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Takes a strip of 4000 twips off the width for the summary and 3500 off the height for what
// stands below the floor: a display of 20000 by 15000 twips leaves a floor of 16000 by 11500.
QSizeF floorTwipsOn(const QRect& display)
{
    return QSizeF(pixelsToTwips(display.width()) - 4000,
                  pixelsToTwips(display.height()) - 500 - 3000);
}

// The sums are done in twips and turned into pixels only when a widget is placed. On a display of
// 20000 by 15000 twips the floor is 16000 by 11500 and the summary starts at 16110 with a width of
// 3840. The help band runs from 11700 to 13600 and the status line starts at 13650, so a change to
// one height has to be carried through to the others.
void frmTimeKeeping::arrange()
{
    const QRect display = mainScreenArea();
    const double screenW = pixelsToTwips(display.width());
    const double screenH = pixelsToTwips(display.height()) - 500;
    move(display.topLeft());
    resize(display.width(), twipsToPixels(screenH));

    const QSizeF floor = floorTwipsOn(display);
    const double floorW = floor.width();
    const double floorH = floor.height();
    m_floor->setGeometry(twipsToPixels(100), twipsToPixels(100), twipsToPixels(floorW),
                         twipsToPixels(floorH));
    const double floorRight = 100 + floorW;
    const double summaryLeft = floorRight + 10;
    m_summary->setGeometry(twipsToPixels(summaryLeft), twipsToPixels(100),
                           twipsToPixels(screenW - (summaryLeft + 50)), twipsToPixels(floorH));
    // Called after the panel has its new geometry, so it can lay out its contents in the final
    // size.
    m_summary->arrange();
    const double helpTop = 100 + floorH + 100;
    // The band has to be sized before the frames below, which take their width and height from it.
    m_keyCommands->setGeometry(twipsToPixels(100), twipsToPixels(helpTop), twipsToPixels(floorW),
                               twipsToPixels(screenH - floorH - 1100));
    // One frame shows at a time, so each may take the band's whole width for its lines.
    for (QFrame* f : {m_fraGeneral, m_fraSignPlayers, m_fraStatus, m_fraLayout})
        f->setGeometry(twipsToPixels(100), twipsToPixels(250),
                       m_keyCommands->width() - twipsToPixels(200),
                       m_keyCommands->height() - twipsToPixels(300));
    m_lblTest->move(twipsToPixels(floorRight + 100), twipsToPixels(helpTop + 1700));
    m_lblTest->resize(twipsToPixels(3500), m_lblTest->sizeHint().height());
    // The status line, under the help band.
    m_lblLightsStatus->setGeometry(twipsToPixels(100), twipsToPixels(screenH - 850),
                                   twipsToPixels(floorW),
                                   m_lblLightsStatus->fontMetrics().height() + 4);
}

// The frame starts hidden; showHelpFrame or buildHelpBand brings it up. The stretch after the
// labels keeps the lines together at the top when the frame is higher than they need.
QFrame* frmTimeKeeping::helpFrame(const QString& name, const QStringList& texts)
{
    auto* frame = new QFrame(m_keyCommands);
    frame->setObjectName(name);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const QString& text : texts)
        column->addWidget(new QLabel(text, frame));
    column->addStretch();
    frame->hide();
    return frame;
}

void frmTimeKeeping::buildHelpBand()
{
    m_keyCommands = new QFrame(centralWidget());
    m_keyCommands->setObjectName(QStringLiteral("fraKeyCommands"));
    m_keyCommands->setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(tr("Keyboard Commands"), m_keyCommands);
    title->move(twipsToPixels(100), 0);
    m_fraGeneral = helpFrame(QStringLiteral("fraGeneral"),
                             {tr("Shift+Enter=Sell Items"), tr("S=Sign a table in or out"),
                              tr("Ctrl+K = Clock in or out"), tr("Ctrl+Q = Quit"),
                              tr("(or enter 2 digit table number)")});
    m_fraSignPlayers =
        helpFrame(QStringLiteral("fraSignPlayersToTable"),
                  {tr("M=Assign a Member Number to the player"), tr("C=Change player's name"),
                   tr("A=Set Table Alarm"), tr("Is information correct? (Y/N)")});
    m_fraStatus = helpFrame(QStringLiteral("fraStatusCommands"),
                            {tr("T=Sign out entire table"),
                             tr("Type the Player Number to sign out a single player"),
                             tr("P=Pause a player"), tr("Q=Quick Pause"), tr("S=Quick Start"),
                             tr("A=Add a player"), tr("D then Player Number=Table-time history"),
                             tr("M then Player Number (or T), the table, Y=Move"),
                             tr("L=Switch the table's light by hand")});
    m_fraLayout = helpFrame(QStringLiteral("fraLayoutCommands"),
                            {tr("Ctrl+X = Exit table layout"), tr("+/- =Resize selected table"),
                             tr("Space=Rotate selected table"),
                             Texts::tr("2,4,6,8=Move selected table down,left,right,up "
                                       "(hold down \"Ctrl\" to move faster)"),
                             tr("Tab or Right Click table to select table to Edit."),
                             tr("Use Left Mouse button to drag a table to a new location.")});
    // General help is the one for an idle desk, the state the screen starts in.
    m_fraGeneral->show();
}

void frmTimeKeeping::buildMenu()
{
    // Without a menu the action goes straight onto the menu bar, as Reset Tables does. An empty
    // shortcut is not set, so such a command is reached through the menu only, or by a key that
    // dispatchKey handles.
    auto action = [this](QMenu* menu, const QString& name, const QString& caption,
                         const QKeySequence& shortcut, void (frmTimeKeeping::*slot)()) {
        QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        a->setObjectName(name);
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_mnuFile = menuBar()->addMenu(withMnemonic(tr("File"), u'F'));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    m_mnuExit = action(m_mnuFile, QStringLiteral("mnuExit"), withMnemonic(tr("Exit"), u'X'),
                       QKeySequence(QStringLiteral("Ctrl+X")), &frmTimeKeeping::onExit);
    // Hidden from the start, since it ends the layout mode. While it is hidden
    // menuShortcutAvailable does not count it, and Ctrl+X in a text box still cuts.
    m_mnuExit->setVisible(false);
    m_mnuQuit = action(m_mnuFile, QStringLiteral("mnuQuit"), withMnemonic(tr("Quit"), u'Q'),
                       QKeySequence(QStringLiteral("Ctrl+Q")), &frmTimeKeeping::onQuit);

    m_mnuUtilities = menuBar()->addMenu(withMnemonic(tr("Utilities"), u'U'));
    m_mnuUtilities->setObjectName(QStringLiteral("mnuUtilities"));
    m_mnuUtilities->menuAction()->setObjectName(QStringLiteral("mnuUtilities"));
    action(m_mnuUtilities, QStringLiteral("mnuEmployee"),
           withMnemonic(tr("Employee Management"), u'E'), QKeySequence(QStringLiteral("Ctrl+E")),
           &frmTimeKeeping::onEmployeeManagement);
    action(m_mnuUtilities, QStringLiteral("mnuMember"), withMnemonic(tr("Member Management"), u'M'),
           QKeySequence(QStringLiteral("Ctrl+M")), &frmTimeKeeping::onMemberManagement);
    action(m_mnuUtilities, QStringLiteral("mnuInventory"),
           withMnemonic(tr("Inventory Management"), u'I'), QKeySequence(QStringLiteral("Ctrl+I")),
           &frmTimeKeeping::onInventoryManagement);
    action(m_mnuUtilities, QStringLiteral("mnuTableConfig"),
           withMnemonic(tr("Table Configuration"), u'C'), QKeySequence(QStringLiteral("Ctrl+C")),
           &frmTimeKeeping::onTableConfiguration);
    action(m_mnuUtilities, QStringLiteral("mnuTillManagement"), withMnemonic(tr("Till Management"), u'T'),
           QKeySequence(QStringLiteral("Ctrl+T")), &frmTimeKeeping::onTillManagement);
    m_mnuAddMember = action(m_mnuUtilities, QStringLiteral("mnuAddMember"),
                            QStringLiteral("&Add Member"), QKeySequence(QStringLiteral("Ctrl+A")),
                            &frmTimeKeeping::onAddMember);
    action(m_mnuUtilities, QStringLiteral("mnuLookup"), withMnemonic(tr("Lookup Member"), u'L'),
           QKeySequence(QStringLiteral("Ctrl+L")), &frmTimeKeeping::onLookupMember);
    action(m_mnuUtilities, QStringLiteral("mnuSalesJournal"), withMnemonic(tr("Sales Journal"), u'J'),
           QKeySequence(QStringLiteral("Ctrl+J")), &frmTimeKeeping::onSalesJournal);
    action(m_mnuUtilities, QStringLiteral("mnuRatePeriods"), withMnemonic(tr("Rate Periods"), u'R'),
           QKeySequence(QStringLiteral("Ctrl+Shift+P")), &frmTimeKeeping::onRatePeriods);
    action(m_mnuUtilities, QStringLiteral("mnuSettings"), withMnemonic(tr("Settings"), u'S'),
           QKeySequence(QStringLiteral("Ctrl+Shift+S")), &frmTimeKeeping::onSettings);
    action(m_mnuUtilities, QStringLiteral("mnuAuditTrail"), withMnemonic(tr("Audit Trail"), u'U'),
           QKeySequence(QStringLiteral("Ctrl+U")), &frmTimeKeeping::onAuditTrail);
    action(m_mnuUtilities, QStringLiteral("mnuReports"), withMnemonic(tr("Reports"), u'P'),
           QKeySequence(QStringLiteral("Ctrl+Shift+R")), &frmTimeKeeping::onReports);
    action(m_mnuUtilities, QStringLiteral("mnuNoSale"), withMnemonic(tr("No Sale"), u'N'),
           QKeySequence(), &frmTimeKeeping::onNoSale);
    action(m_mnuUtilities, QStringLiteral("mnuReservations"), withMnemonic(tr("Reservations"), u'V'),
           QKeySequence(), &frmTimeKeeping::onReservations);
    action(m_mnuUtilities, QStringLiteral("mnuWaitingList"), withMnemonic(tr("Waiting List"), u'W'),
           QKeySequence(), &frmTimeKeeping::onWaitingList);
    action(m_mnuUtilities, QStringLiteral("mnuSwitchLight"), withMnemonic(tr("Switch Light"), u'g'),
           QKeySequence(), &frmTimeKeeping::onSwitchLight);
    action(m_mnuUtilities, QStringLiteral("mnuTimeClock"), withMnemonic(tr("Time Clock"), u'K'),
           QKeySequence(QStringLiteral("Ctrl+K")), &frmTimeKeeping::onTimeClock);
    m_mnuHelp = menuBar()->addMenu(withMnemonic(tr("Help"), u'H'));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    action(m_mnuHelp, QStringLiteral("mnuKeyboardCommands"),
           withMnemonic(tr("Keyboard Commands"), u'K'), QKeySequence(Qt::Key_F1),
           &frmTimeKeeping::onKeyboardCommands);
    action(m_mnuHelp, QStringLiteral("mnuAbout"), withMnemonic(tr("About Tavoro"), u'A'),
           QKeySequence(), &frmTimeKeeping::onAbout);
    // Stands on the bar by itself, so setFileAndUtilitiesEnabled does not reach it.
    m_mnuResetTables = action(nullptr, QStringLiteral("mnuResetTables"),
                              tr("Reset &Tables"), QKeySequence(),
                              &frmTimeKeeping::onResetTables);
}

// Each frame is compared with the one wanted, so showing one hides the other three.
void frmTimeKeeping::showHelpFrame(HelpFrame frame)
{
    m_fraGeneral->setVisible(frame == HelpFrame::General);
    m_fraSignPlayers->setVisible(frame == HelpFrame::SignPlayersToTable);
    m_fraStatus->setVisible(frame == HelpFrame::StatusCommands);
    m_fraLayout->setVisible(frame == HelpFrame::LayoutCommands);
}

// Also decides who gets the shortcuts: with a menu off, menuShortcutAvailable skips it and a text
// box may use Ctrl+A or Ctrl+C for editing again.
void frmTimeKeeping::setFileAndUtilitiesEnabled(bool enabled)
{
    m_mnuFile->menuAction()->setEnabled(enabled);
    m_mnuUtilities->menuAction()->setEnabled(enabled);
}

// Starting a running timer sets it back to the full second, so of two quick calls the later text
// gets its whole time.
void frmTimeKeeping::trace(const QString& text)
{
    m_lblTest->setText(text);
    m_tmrTest->start();
}

bool frmTimeKeeping::layoutMode() const
{
    return m_layout && m_layout->active();
}

bool frmTimeKeeping::tableStatusShown() const
{
    return m_status->isShown();
}

// Idle means that no table number is being entered, no table's status is open and the layout mode
// is off. Only then do the single-letter commands of dispatchKey apply.
bool frmTimeKeeping::isIdle() const
{
    return !m_signIn->entryVisible() && !m_status->isShown() && !layoutMode();
}

// Returns true when the key was used up, which makes eventFilter stop it; with false it goes on to
// the widget. An idle desk reads the key as a command or as the first digit of a table number.
// Otherwise it belongs to the player panel, then to the status panel. While only the number entry
// is open, Escape alone is handled here and the digits pass on to the entry.
bool frmTimeKeeping::dispatchKey(QKeyEvent* key)
{
    // In layout mode no key is taken here, so digits and letters do not open an entry while tables
    // are being moved.
    if (layoutMode())
        return false;
    bool used = false;
    if (isIdle()) {
        const bool plain = isPlainKey(key->modifiers());
        if (const int digit = digitOf(key); digit >= 0) {
            // Typing 12 on an idle desk brings the 1 through here; the 2 then finds the entry open
            // and goes to it in the ordinary way.
            m_signIn->beginTableEntry(digit);
        } else if (key->key() == Qt::Key_S && plain) {
            // S opens the entry without a digit, which -1 stands for, as it does in digitOf.
            m_signIn->beginTableEntry(-1);
        } else if (key->key() == Qt::Key_R && plain) {
            onReservations();
            // Reservations, the waiting list, the light switch and No Sale return at once, so the
            // panel checks further down do not see the key that started them.
            return true;
        } else if (key->key() == Qt::Key_W && plain) {
            onWaitingList();
            return true;
        } else if (key->key() == Qt::Key_L && plain) {
            onSwitchLight();
            return true;
        } else if (isEnterKey(key->key()) && plain) {
            startTransaction();
        } else if (key->key() == Qt::Key_N && plain) {
            onNoSale();
            return true;
        } else {
            // A key that means nothing on an idle desk, Escape included, is left to the focused
            // widget.
            return false;
        }
        // The key that opened the entry is the entry's first character, not a second one.
        used = true;
    }
    // The panel is asked first and `used` second: written the other way round, `||` would skip the
    // panel whenever the key had already been used above. The status panel below follows the same
    // rule.
    if (m_signIn->playerPanelVisible())
        used = m_signIn->signInKeys(key) || used;
    else if (m_status->isShown())
        used = m_status->statusKeys(key) || used;
    else if (key->key() == Qt::Key_Escape) {
        cancelSignIn();
        used = true;
    }
    return used;
}

// Looks for a command that could run now under exactly this key combination; its menu must be
// enabled and the action both enabled and visible. The Help menu is not searched, as its one
// shortcut is F1.
bool frmTimeKeeping::menuShortcutAvailable(const QKeyEvent* key) const
{
    const QKeySequence pressed(key->keyCombination());
    for (const QMenu* menu : {m_mnuFile, m_mnuUtilities}) {
        if (!menu->menuAction()->isEnabled())
            continue;
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled() && action->isVisible() && action->shortcut() == pressed)
                return true;
        }
    }
    return false;
}

// Does two jobs. It stops a shortcut override before a text box can claim a key that the menu
// wants, and it hands each key press in this window to dispatchKey once, although Qt offers an
// unused press to one parent after another.
bool frmTimeKeeping::eventFilter(QObject* watched, QEvent* event)
{
    // A text box would keep Ctrl+A, Ctrl+C and the like for its own editing; the menu's
    // commands come first while their menu is on.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this
        && menuShortcutAvailable(static_cast<QKeyEvent*>(event)))
        return true;
    // A key press travels up to the parents within one delivery, before its release; a new
    // press may reuse the address of the last one, so the release ends the bookkeeping.
    if (event->type() == QEvent::KeyRelease)
        m_lastKey = nullptr;
    // Only presses delivered to widgets count. Qt also sends them to the window object, and taking
    // those as well would handle a key twice.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Dialogs and other screens keep their keys; the floor's commands work only while this window
    // has them.
    if (widget->window() != this)
        return false;
    // A digit typed in a box on the floor arrives at the box first and, if unused, at its parents
    // with the same event address. The receiver's parents are recognised and passed over; the same
    // address at the same widget counts as a new press.
    if (event == m_lastKey && isAncestor(watched, m_lastKeyReceiver))
        return false; // the same key on its way up to a parent
    m_lastKey = event;
    m_lastKeyReceiver = watched;
    return dispatchKey(static_cast<QKeyEvent*>(event));
}

// Runs when the tracker reports this screen as active. The stored till is read again first, so
// that the prompt works with the current assignment.
void frmTimeKeeping::onActivated()
{
    try {
        followStoredTill(m_services.db, m_services.globals.assignedTill);
    } catch (const DbError&) {
        // Not reachable now: the desk goes on with the till it knows.
    }
    // Closing is put off until control is back in the event loop, so the window does not close in
    // the middle of its own activation. It then passes through closeEvent with its question about
    // tables in play.
    if (!runTillPrompt(m_services, this))
        QTimer::singleShot(0, this, &frmTimeKeeping::close);
}

void frmTimeKeeping::beginTableEntryForTable(int tableNo)
{
    m_signIn->beginTableEntryForTable(tableNo);
}

void frmTimeKeeping::cancelSignIn()
{
    m_signIn->cancelSignIn();
}

void frmTimeKeeping::showTableStatus(int tableNo)
{
    m_status->showTableStatus(tableNo);
}

// Rebuilds the summary after clearing out reservations whose party did not come. The change is
// announced only if at least one was marked, and a database error in this part does not keep the
// summary from being rebuilt.
void frmTimeKeeping::buildSummary()
{
    // A party not seated within the grace after its start frees its table for the floor.
    try {
        if (markNoShows(m_services.db, m_services.clock.now(),
                        reservationTimes(m_services.db).graceMinutes)
            > 0)
            announceReservationsChanged(m_services);
    } catch (const DbError&) {
        // The summary's own rebuild reports what the database refuses.
    }
    m_summary->buildSummary();
}

// Gives the question to put to the operator before a table is signed in, or empty text when no
// reservation is in the way. A database error also gives empty text.
QString frmTimeKeeping::reservationQuestion(int tableNo, int timeLimitMinutes)
{
    try {
        const auto r = reservationInTheWay(m_services.db, tableNo, m_services.clock.now(),
                                           reservationTimes(m_services.db).leadMinutes,
                                           timeLimitMinutes);
        return r ? reservedQuestion(*r) : QString();
    } catch (const DbError&) {
        return {}; // the sign-in's own write reports what the database refuses
    }
}

void frmTimeKeeping::startTransaction()
{
    trace(QStringLiteral("startTransaction()"));
    openSaleScreen(m_services, this);
}

void frmTimeKeeping::setAlarm()
{
    m_alarm->setAlarm();
}

bool frmTimeKeeping::alarmPanelVisible() const
{
    return m_alarm->isVisible();
}

bool frmTimeKeeping::alarmKeys(QKeyEvent* key)
{
    return m_alarm->alarmKeys(key);
}

void frmTimeKeeping::checkAlarm(int tableNo, Currency total)
{
    m_alarmWatch->checkAlarm(tableNo, total);
}

// The layout mode is told after the redraw, since drawing the tables anew loses the look it had
// given them.
void frmTimeKeeping::redrawTables()
{
    m_floor->redrawTables();
    m_layout->floorRedrawn();
}

// Stopping and restarting the timer makes the next automatic rebuild come a full minute after this
// one, not a few seconds later.
void frmTimeKeeping::repopulateSummary()
{
    m_tmrSummary->stop();
    buildSummary();
    m_tmrSummary->start(kSummaryInterval);
}

QString frmTimeKeeping::findLowestMemberAvailable()
{
    // The leading :: picks the free function. The member of the same name hides it here, and the
    // call would not compile without it.
    return ::findLowestMemberAvailable(m_services.db);
}


// The drawer opens only when cash has moved and this desk has counter devices; the trace text
// appears either way.
void frmTimeKeeping::openDrawer(bool cashMoved)
{
    trace(QStringLiteral("openDrawer()"));
    if (cashMoved && m_services.counter)
        m_services.counter->openCashDrawer();
}

void frmTimeKeeping::settingsChanged(int layoutBackColor)
{
    m_floor->setBackColor(layoutBackColor);
    // The lead time may have changed.
    m_floorReservations->refresh();
}

void frmTimeKeeping::showStatusMessage(const QString& text)
{
    // Given without a timeout, so the text stays until the next message, which may be one about a
    // device.
    statusBar()->showMessage(text);
}

void frmTimeKeeping::onQuit()
{
    close();
}

// If the count cannot be read it stays 0 and no question is asked. Ignoring the event keeps the
// window open, and the program ends only when the base class has let the event stand as accepted.
void frmTimeKeeping::closeEvent(QCloseEvent* event)
{
    // Players still on the floor keep their table time in the file, but quitting by mistake
    // leaves the desk unattended: the operator says so first (No by default).
    int inPlay = 0;
    try {
        inPlay = tablesInPlay(m_services.db);
    } catch (const DbError&) {
        // The file cannot be read now; quitting must stay possible.
    }
    if (inPlay > 0
        && !m_services.dialogs.askYesNoDefaultNo(this, quitWithTablesInPlayQuestion(inPlay),
                                                 tr("Quit"))) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Closing the main screen ends the program, whatever other screens are still open.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void frmTimeKeeping::onExit()
{
    m_layout->leave();
}

void frmTimeKeeping::onEmployeeManagement()
{
    if (const Access access = authorize(m_services, this, Right::employeeManagement)) {
        // The screen is told who was authorised before it is shown, so it opens for that employee.
        // The cast gives null when the screen does not exist, and then openEmployeeScreen does
        // nothing as well.
        if (auto* screen = qobject_cast<frmEmployee*>(m_employeeScreen.data()))
            screen->setAuthorizedEmployee(access.empid);
        openEmployeeScreen();
    }
}

void frmTimeKeeping::onMemberManagement()
{
    if (authorize(m_services, this, Right::memberManagement))
        openMemberManagementScreen();
}

void frmTimeKeeping::onInventoryManagement()
{
    if (const Access access = authorize(m_services, this, Right::changeInventory))
        openInventory(m_services, this, access.empid);
}

void frmTimeKeeping::openEmployeeScreen()
{
    if (!m_employeeScreen)
        return;
    // The one screen made at the start is used again: it is shown, lifted above the other windows
    // and given the keyboard, which covers the case that it is already open behind them.
    m_employeeScreen->show();
    m_employeeScreen->raise();
    m_employeeScreen->activateWindow();
}

void frmTimeKeeping::openMemberManagementScreen()
{
    openMemberManagement(m_services, this);
}


void frmTimeKeeping::onTableConfiguration()
{
    // Layout mode takes the whole floor: the status panel would cover its tables, and a
    // table number still being typed keeps them disabled and would act in the mode.
    m_layout->enter([this] {
        // Each is closed only if it is open, so entering from an idle desk leaves both alone.
        if (m_status->isShown())
            m_status->closeTableStatus();
        if (m_signIn->entryVisible())
            m_signIn->cancelSignIn();
    });
}

void frmTimeKeeping::onTillManagement()
{
    if (auto* tillManagement = qobject_cast<frmTillManagement*>(m_tillManagement.data()))
        tillManagement->showScreen();
}

void frmTimeKeeping::onSalesJournal()
{
    openSalesJournal(m_services, this);
}

void frmTimeKeeping::onRatePeriods()
{
    if (const Access access = authorize(m_services, this, Right::tableManagement))
        openRatePeriods(m_services, this, access.empid);
}

void frmTimeKeeping::onSettings()
{
    if (const Access access = authorize(m_services, this, Right::settings))
        openSettings(m_services, this, access.empid);
}

void frmTimeKeeping::onReports()
{
    // Reports go by the settings right, and the audit trail below by the one for employee
    // management.
    if (authorize(m_services, this, Right::settings))
        openReports(m_services, this);
}

void frmTimeKeeping::onAuditTrail()
{
    if (authorize(m_services, this, Right::employeeManagement))
        openAuditTrail(m_services, this);
}

void frmTimeKeeping::onNoSale()
{
    runNoSale(m_services, this);
}

void frmTimeKeeping::onReservations()
{
    openReservations(m_services, this);
}

void frmTimeKeeping::onWaitingList()
{
    openWaitingList(m_services, this);
}

void frmTimeKeeping::onSwitchLight()
{
    // Blank input ends the command without a message. "12a", "0" and "-3" bring the warning,
    // because the text must be a whole number from 1 up; whether there is such a table is not
    // checked at this point.
    const QString typed =
        m_services.dialogs.input(this, tr("Switch the light of which table?"), tr("Switch Light"))
            .trimmed();
    if (typed.isEmpty())
        return;
    bool ok = false;
    const int tableNo = typed.toInt(&ok);
    if (!ok || tableNo < 1) {
        m_services.dialogs.warn(this, tr("Type the table's number."), tr("Switch Light"));
        return;
    }
    switchLightAt(m_services, this, tableNo);
}

void frmTimeKeeping::onTimeClock()
{
    openTimeClock(m_services, this);
}

void frmTimeKeeping::onAddMember()
{
    openAddMember(m_services, this);
}

void frmTimeKeeping::onLookupMember()
{
    openMemberList(m_services, this);
}

void frmTimeKeeping::onKeyboardCommands()
{
    m_keyboardHelp->show(this);
}

void frmTimeKeeping::onAbout()
{
    m_services.dialogs.inform(this, aboutText(), tr("About Tavoro"));
}

// Counts what would be lost before asking, and asks with No as the default. Nothing signed in, a
// No and a database error all return early, so the change is announced only after a reset that
// succeeded.
void frmTimeKeeping::onResetTables()
{
    const QString title = tr("Reset Tables");
    try {
        const ResetLoss loss = resetTablesLoss(m_services.db);
        if (loss.nothingSignedIn()) {
            m_services.dialogs.inform(this, tr("No table is signed in."), title);
            return;
        }
        if (!m_services.dialogs.askYesNoDefaultNo(this, resetTablesQuestion(loss), title))
            return;
        // Closed only after the Yes and before the reset, so the panel does not stay open on a
        // table whose players have just been cleared; after a No it remains as it was.
        if (m_status->isShown())
            m_status->closeTableStatus();
        resetTables(m_services.db, m_services.clock);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        // Draws the floor from the database again, so that it shows what is stored after the
        // failure.
        redrawTables();
        return;
    }
    // Every view, the lights and the other desks follow, and the summary tells the same as
    // the floor at once, not at its next minute.
    announceTablesChanged(m_services, {0}, Repricing::AfterSale);
}
