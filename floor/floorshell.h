#pragma once

#include <QString>

#include "data/currency.h"
#include "floor/pendingalarm.h"

class FloorPlan;
class QKeyEvent;

enum class HelpFrame { General, SignPlayersToTable, StatusCommands, LayoutCommands };

// What the panels of the main screen may ask of it. A panel changes another panel only
// through these calls.
class FloorShell
{
public:
    virtual ~FloorShell() = default;

    virtual FloorPlan& floor() = 0;
    virtual bool layoutMode() const = 0;
    // The table status panel is open over the floor.
    virtual bool tableStatusShown() const { return false; }
    virtual PendingAlarm& pendingAlarm() = 0;

    virtual void showHelpFrame(HelpFrame frame) = 0;
    // "File" and "Utilities" are disabled while the player sign-in panel is open.
    virtual void setFileAndUtilitiesEnabled(bool enabled) = 0;
    // Writes a short text into the trace line lblTest for one second.
    virtual void trace(const QString& text) = 0;

    virtual void beginTableEntryForTable(int tableNo) = 0; // a click on a free table
    virtual void cancelSignIn() = 0;
    virtual void showTableStatus(int tableNo) = 0;
    virtual void buildSummary() = 0;
    // Opens a new sale screen with whatever the hand-off values hold.
    virtual void startTransaction() = 0;

    // The alarm of the sign-in: key "A" opens its panel, and while the panel is visible the
    // sign-in keys go to it. These do nothing until the alarm panel exists.
    virtual void setAlarm() {}
    virtual bool alarmPanelVisible() const { return false; }
    virtual bool alarmKeys(QKeyEvent*) { return false; }
    // Tests a busy table's stored alarm with the table's total; once per busy table at every
    // summary rebuild, after its line is listed.
    virtual void checkAlarm(int /*tableNo*/, Currency /*total*/) {}
    // The question to ask before the table is signed in when a reservation claims it within
    // the lead time or before the sign-in's own time limit (minutes, 0 for none) runs out;
    // empty when none does.
    virtual QString reservationQuestion(int /*tableNo*/, int /*timeLimitMinutes*/) { return {}; }
};
