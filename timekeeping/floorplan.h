#pragma once

#include <QWidget>

struct Services;
class FloorShell;

// The floor plan picLayout: the 99 display slots of the hall's tables.
class FloorPlan : public QWidget
{
    Q_OBJECT
public:
    FloorPlan(Services& services, FloorShell& shell, QWidget* parent);

    void redrawTables();
    void enableTableButtons(bool enabled);
    // Colour value with red in the low byte, as stored.
    void setBackColor(int colorValue);
    // The floor's table buttons in or out of the tab order.
    void setInTabOrder(bool inTabOrder);

private:
    Services& m_services;
    FloorShell& m_shell;
};
