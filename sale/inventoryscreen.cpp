#include "sale/inventoryscreen.h"

#include "sale/frminventory.h"

void openInventory(Services& services, QWidget* owner, const QString& employeeID)
{
    auto* screen = new frmInventory(services, owner, employeeID);
    screen->show();
    screen->raise();
    // The screen becomes the active one when the window system activates it, not before:
    // the owner may still be reactivated first by the login dialog going away, and counting
    // the new screen active now would take that for the operator leaving it, closing it.
    screen->activateWindow();
}
