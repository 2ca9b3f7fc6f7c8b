/*
 * Creates a sale screen and shows it only when its load has succeeded.
 */
#include "sale/salescreen.h"

#include "sale/frmpurchase.h"

void openSaleScreen(Services& services, QWidget* owner)
{
    auto* screen = new frmPurchase(services, owner);
    if (!screen->load()) {
        delete screen;
        return;
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
}
