#pragma once

class QWidget;
struct Services;

// The status panel's L: switches the table's light the other way by hand, for cleaning or a
// repair, once the login has granted tableManagement and a reason is typed. The light keeps
// that state until the next sign-in or sale at the table. Boxes over parent tell a table
// without a light and a refusal of the database.
void switchLightAt(Services& services, QWidget* parent, int tableNo);
