/*
 * Provides the floor plan widget, with a background colour taken from a stored value.
 */
#include "timekeeping/floorplan.h"

#include "ui/colors.h"

FloorPlan::FloorPlan(Services& services, FloorShell& shell, QWidget* parent)
    : QWidget(parent), m_services(services), m_shell(shell)
{
    setObjectName(QStringLiteral("picLayout"));
    // Makes Qt fill the widget with its palette's Window colour, which setBackColor changes.
    setAutoFillBackground(true);
}

void FloorPlan::redrawTables() {}

void FloorPlan::enableTableButtons(bool) {}

void FloorPlan::setBackColor(int colorValue)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromStored(colorValue));
    setPalette(p);
}

void FloorPlan::setInTabOrder(bool) {}
