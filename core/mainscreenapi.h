#pragma once

#include <QList>
#include <QString>

// What other screens may ask of the main screen.
class MainScreenApi
{
public:
    virtual ~MainScreenApi() = default;
    virtual void redrawTables() = 0;
    // Draws these tables again as they stand on file and leaves the rest of the floor as
    // drawn (after a sale signed their players out).
    virtual void redrawChangedTables(const QList<int>& tableNos) = 0;
    virtual void repopulateSummary() = 0;
    virtual QString findLowestMemberAvailable() = 0;
    // Re-reads the main screen's player and table record sets (after a sale is posted).
    virtual void refreshPlayerRecords() = 0;
    // Writes the trace text "openDrawer()"; drives no device.
    virtual void openDrawer() = 0;
    // The settings were stored and read into the program-wide values: show what the main
    // screen shows of them (the floor's colour).
    virtual void settingsChanged(int layoutBackColor) = 0;
};
