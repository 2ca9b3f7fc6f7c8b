#pragma once

#include <QString>

struct Services;
class QWidget;

// Opens a new inventory screen owned by owner, shows it and makes it the active one. The
// caller has already checked the inventory right; employeeID is the employee it let through.
void openInventory(Services& services, QWidget* owner, const QString& employeeID = QString());
