#pragma once

struct Services;
class QWidget;

// Opens a new inventory screen owned by owner, shows it and makes it the active one. The
// caller has already checked the inventory right.
void openInventory(Services& services, QWidget* owner);
