#pragma once

#include <QList>
#include <QString>

// What other screens may ask of the main screen.
class MainScreenApi
{
public:
    virtual ~MainScreenApi() = default;
    virtual void redrawTables() = 0;
    virtual void repopulateSummary() = 0;
    virtual QString findLowestMemberAvailable() = 0;
    // After a posted sale: writes the trace text "openDrawer()" and, when the sale took cash or
    // gave change, opens the cash drawer on the workstation's receipt printer.
    virtual void openDrawer(bool cashMoved) = 0;
    // The settings were stored and read into the program-wide values: show what the main
    // screen shows of them (the floor's colour).
    virtual void settingsChanged(int layoutBackColor) = 0;
    // A line for the operator that needs no answer (where a receipt was written), shown in
    // the main screen's status line until the next one.
    virtual void showStatusMessage(const QString& text) { (void)text; }
};
