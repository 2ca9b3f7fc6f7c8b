#pragma once

#include <optional>

#include <QColor>

#include "layout/layoutstore.h"

class QWidget;
struct Services;

// The rules of layout editing without the widgets: where every table stands while it is
// being edited (in twips, exact, whatever the screen rounds them to), the selected table,
// and the commands of the layout buttons with their questions and messages. The screen
// shows shown() and calls these on keys, drops and buttons.
class LayoutEditor
{
public:
    LayoutEditor(Services& services, QWidget* dialogParent);

    void setFloorSize(const FloorSize& floor) { m_floor = floor; }
    const FloorSize& floorSize() const { return m_floor; }

    // Reads every table's place as the database holds it (what a redraw shows). False
    // when the database could not be read (the message has been shown).
    bool reload();
    const ShownTables& shown() const { return m_shown; }
    std::optional<TableRect> place(int tableNo) const;

    // The employee authorized for layout mode; the audit trail names him for its changes.
    void setAuthorizedEmployee(const QString& employeeID) { m_employeeID = employeeID; }
    const QString& authorizedEmployee() const { return m_employeeID; }

    int selectedTable() const { return m_selected; }
    void select(int tableNo) { m_selected = tableNo; }

    // A key's edit on a table, clamped to the floor; the new place, none for an unknown table.
    std::optional<TableRect> edit(int tableNo, LayoutEdit edit, double step);
    // A table dropped at x, y of the floor: centred there, not clamped.
    std::optional<TableRect> drop(int tableNo, double x, double y);

    // The layout buttons. Each returns true when the stored floor changed, so the screen
    // redraws it from the database (and reload()s).
    void applyChanges();
    bool addTable();
    bool removeSelectedTable();
    // The new floor colour, stored; none when the colour dialog was cancelled (the colour
    // stays as it was) or the colour could not be stored.
    std::optional<QColor> changeBackgroundColor();
    // The table whose rates to edit, none with the message when no
    // table is selected.
    std::optional<int> tableToEdit();

private:
    void databaseError(const QString& text);

    Services& m_services;
    QWidget* m_parent;
    QString m_employeeID;
    FloorSize m_floor;
    ShownTables m_shown;
    int m_selected = 0;
};
