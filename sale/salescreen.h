#pragma once

class QWidget;
struct Services;

// Opens a new sale screen, modeless, owned by owner. The hand-off values in Globals
// (saleTableNo, salePlayerNo, saleTableCost) say what table time it carries; the screen
// sets them back to 0. When the workstation's till is not on file the operator is told and
// no screen stays open.
void openSaleScreen(Services& services, QWidget* owner);
