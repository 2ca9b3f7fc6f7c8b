/*
 * Stands in for the main screen so that a panel can be tested alone. Actions the panel asks for
 * are appended to one list of texts in the order they came, while the help frame and the menu
 * state just keep the last value set. Queries add nothing to the list.
 */
#pragma once

#include <functional>

#include <QStringList>

#include "floor/floorshell.h"

// A main screen for one panel on its own: records what the panel asked of it.
class RecordingShell final : public FloorShell
{
public:
    FloorPlan& floor() override { return *floorPlan; }
    bool layoutMode() const override { return layout; }
    PendingAlarm& pendingAlarm() override { return alarm; }
    void showHelpFrame(HelpFrame frame) override { help = frame; }
    void setFileAndUtilitiesEnabled(bool enabled) override { menusEnabled = enabled; }
    void trace(const QString& text) override { calls << QStringLiteral("trace ") + text; }
    void beginTableEntryForTable(int tableNo) override
    {
        calls << QStringLiteral("beginTableEntryForTable %1").arg(tableNo);
    }
    void cancelSignIn() override { calls << QStringLiteral("cancelSignIn"); }
    void showTableStatus(int tableNo) override
    {
        calls << QStringLiteral("showTableStatus %1").arg(tableNo);
    }
    void buildSummary() override { calls << QStringLiteral("buildSummary"); }
    void startTransaction() override { calls << QStringLiteral("startTransaction"); }
    void checkAlarm(int tableNo, Currency total) override
    {
        // Recorded before the hook runs, so whatever the hook sets off is listed after this call.
        calls << QStringLiteral("checkAlarm %1 %2").arg(tableNo).arg(total.units());
        if (onCheckAlarm)
            onCheckAlarm(tableNo);
    }

    // Not owned; a test must point it at a plan before the panel calls floor(), which dereferences
    // it.
    FloorPlan* floorPlan = nullptr;
    bool layout = false;
    PendingAlarm alarm;
    HelpFrame help = HelpFrame::General;
    bool menusEnabled = true;
    QStringList calls;
    // Runs inside checkAlarm, as while an alarm box is up.
    std::function<void(int tableNo)> onCheckAlarm;
};
