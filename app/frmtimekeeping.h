#pragma once

#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "core/mainscreenapi.h"
#include "floor/floorshell.h"

class AlarmPanel;
class AlarmWatch;
class KeyboardHelp;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;
struct Services;
class SignInPanel;
class StatusPanel;
class SummaryPanel;
class LayoutMode;
class LightKeeper;
class LightMarks;
class FloorReservations;
class TableOffers;
class QRect;
class QSizeF;

// The display area the main screen takes (the primary screen's, or 1024 x 768 without one),
// and the floor's size on it in twips as the main screen lays it out: the width less the
// summary column, the height less the title allowance and the help band.
QRect mainScreenArea();
QSizeF floorTwipsOn(const QRect& display);

// The main screen: arrangement, menu, help band, trace line, till prompt and key dispatch.
// Each panel of the floor is its own class; this shell owns them and routes keys to the
// panel of the current state.
class frmTimeKeeping : public QMainWindow, public FloorShell, public MainScreenApi
{
    Q_OBJECT
public:
    explicit frmTimeKeeping(Services& services);
    ~frmTimeKeeping() override;

    // The start-up sequence. Returns false when the operator ended the program at the till
    // prompt.
    bool load();
    bool isIdle() const;
    // The key preview: routes one key by the panel state; true when the key is used up.
    bool dispatchKey(QKeyEvent* key);

    SignInPanel& signIn() { return *m_signIn; }
    StatusPanel& status() { return *m_status; }
    SummaryPanel& summary() { return *m_summary; }
    QTimer& summaryTimer() { return *m_tmrSummary; }
    QLabel& traceLine() { return *m_lblTest; }
    LayoutMode& layout() { return *m_layout; }
    AlarmPanel& alarm() { return *m_alarm; }
    LightKeeper& lights() { return *m_lights; }
    LightMarks& lightMarks() { return *m_lightMarks; }
    FloorReservations& floorReservations() { return *m_floorReservations; }
    TableOffers& tableOffers() { return *m_tableOffers; }

    // FloorShell
    FloorPlan& floor() override { return *m_floor; }
    bool layoutMode() const override;
    bool tableStatusShown() const override;
    PendingAlarm& pendingAlarm() override { return m_pendingAlarm; }
    void showHelpFrame(HelpFrame frame) override;
    void setFileAndUtilitiesEnabled(bool enabled) override;
    void trace(const QString& text) override;
    void beginTableEntryForTable(int tableNo) override;
    void cancelSignIn() override;
    void showTableStatus(int tableNo) override;
    void buildSummary() override;
    // Opens the sale screen; the name is the front desk's, no database transaction begins.
    void startTransaction() override;
    void setAlarm() override;
    bool alarmPanelVisible() const override;
    bool alarmKeys(QKeyEvent* key) override;
    void checkAlarm(int tableNo, Currency total) override;
    QString reservationQuestion(int tableNo, int timeLimitMinutes) override;

    // MainScreenApi
    void redrawTables() override;
    void repopulateSummary() override;
    QString findLowestMemberAvailable() override;
    void openDrawer(bool cashMoved) override;
    void settingsChanged(int layoutBackColor) override;
    void showStatusMessage(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void arrange();
    void buildMenu();
    void buildHelpBand();
    QFrame* helpFrame(const QString& name, const QStringList& texts);
    void createOwnedScreens();
    void onActivated();
    // The key is the shortcut of a menu command that can run now.
    bool menuShortcutAvailable(const QKeyEvent* key) const;

    void onQuit();
    void onExit();
    void onEmployeeManagement();
    void onMemberManagement();
    void onInventoryManagement();
    void onTableConfiguration();
    void onTillManagement();
    void onSalesJournal();
    void onRatePeriods();
    void onSettings();
    void onAuditTrail();
    void onReports();
    void onAddMember();
    void onNoSale();
    void onLookupMember();
    void onReservations();
    void onWaitingList();
    // Any table's light by hand, a free one too (cleaning, repairs): asks which table.
    void onSwitchLight();
    void onTimeClock();
    void onResetTables();
    void onKeyboardCommands();
    void onAbout();
    // What the three protected menu commands open once the login has granted their right.
    void openEmployeeScreen();
    void openMemberManagementScreen();

    Services& m_services;
    LayoutMode* m_layout = nullptr;
    PendingAlarm m_pendingAlarm;

    FloorPlan* m_floor = nullptr;
    SummaryPanel* m_summary = nullptr;
    SignInPanel* m_signIn = nullptr;
    StatusPanel* m_status = nullptr;
    AlarmPanel* m_alarm = nullptr;
    std::unique_ptr<AlarmWatch> m_alarmWatch;
    KeyboardHelp* m_keyboardHelp = nullptr;
    LightKeeper* m_lights = nullptr;
    LightMarks* m_lightMarks = nullptr;
    FloorReservations* m_floorReservations = nullptr;
    TableOffers* m_tableOffers = nullptr;
    QFrame* m_keyCommands = nullptr;
    QFrame* m_fraGeneral = nullptr;
    QFrame* m_fraSignPlayers = nullptr;
    QFrame* m_fraStatus = nullptr;
    QFrame* m_fraLayout = nullptr;
    QLabel* m_lblTest = nullptr;
    QLabel* m_lblLightsStatus = nullptr;
    QTimer* m_tmrSummary = nullptr;
    QTimer* m_tmrTest = nullptr;

    QMenu* m_mnuFile = nullptr;
    QMenu* m_mnuUtilities = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuExit = nullptr;
    QAction* m_mnuQuit = nullptr;
    QAction* m_mnuResetTables = nullptr;
    QAction* m_mnuAddMember = nullptr;

    // The screens that exist once and keep their state between uses.
    QPointer<QWidget> m_employeeScreen;
    QPointer<QWidget> m_tillManagement;

    // Key preview bookkeeping: a key event travels up to the parents when a control ignores
    // it, and must be routed only once.
    const QEvent* m_lastKey = nullptr;
    QPointer<QObject> m_lastKeyReceiver;
};
