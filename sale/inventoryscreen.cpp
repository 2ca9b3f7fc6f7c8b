#include "sale/inventoryscreen.h"

#include "app/services.h"
#include "sale/frminventory.h"
#include "ui/screentracker.h"

void openInventory(Services& services, QWidget* owner)
{
    auto* screen = new frmInventory(services, owner);
    screen->show();
    screen->raise();
    screen->activateWindow();
    services.screens.activate(screen);
}
