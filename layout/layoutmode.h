#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

#include "layout/layouteditor.h"

class FloorPlan;
class FloorShell;
class QAction;
class QGroupBox;
class QMenu;
class QWidget;
struct Services;

// The parts of the main screen that layout mode changes.
struct LayoutLook
{
    QMenu* utilities = nullptr;
    QAction* resetTables = nullptr;
    QAction* exit = nullptr;
    QAction* quit = nullptr;
    QWidget* summary = nullptr;
};

// Layout editing mode of the main screen: entered with "Table Configuration" after the
// login grants tableManagement, left with "Exit". While it is on, the tables are green and
// draggable, keys on the focused table move, rotate and resize it, and the frame
// fraLayoutButtons offers the layout commands. Geometry lives on screen until Apply
// Changes, Add Table or Remove Table stores it; leaving redraws from the database.
class LayoutMode : public QObject
{
    Q_OBJECT
public:
    LayoutMode(Services& services, FloorShell& shell, const LayoutLook& look,
               QWidget* buttonsParent);

    bool active() const { return m_active; }
    int selectedTable() const { return m_editor.selectedTable(); }
    const LayoutEditor& editor() const { return m_editor; }
    QGroupBox* buttonsFrame() const { return m_fraLayoutButtons; }

    // Asks for the login first; granted, runs whenGranted (what must give way to the mode)
    // and puts the layout look on. Refused or cancelled, nothing changes.
    void enter(const std::function<void()>& whenGranted = {});
    void leave();
    // The floor was redrawn from the database by someone else (a posted sale): in the mode
    // the tables take the layout look again and the places shown are the stored ones.
    void floorRedrawn();

    // The layout buttons.
    void addTable();
    void removeTable();
    void changeBackgroundColor();
    void editTableSettings();
    void applyChanges();

    // A table of slot `slot` dropped at `at` (pixels of the floor panel).
    void dropTable(int slot, const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons(QWidget* parent);
    void applyLayoutLook();
    void setMenusEnabled(bool enabled);
    void afterFloorChange();
    void updateFloorSize();
    void showPlace(int slot, const TableRect& place);
    FloorPlan& floor() const;
    QWidget* floorWidget() const;
    int tableNumberOf(int slot) const;
    bool tableKey(int slot, QEvent* event);
    void startDrag(int slot);
    bool floorDragEvent(QEvent* event);

    Services& m_services;
    FloorShell& m_shell;
    LayoutLook m_look;
    LayoutEditor m_editor;
    QGroupBox* m_fraLayoutButtons = nullptr;
    bool m_active = false;
    int m_pressedSlot = 0;
    QPoint m_pressPoint;
};
