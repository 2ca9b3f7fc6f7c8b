/*
 * The floor widget is the QObject parent and deletes the panel; services and shell are only
 * referenced and must outlive it.
 */
#include "timekeeping/statuspanel.h"

#include <QWidget>

StatusPanel::StatusPanel(Services& services, FloorShell& shell, QWidget* floor)
    : QObject(floor), m_services(services), m_shell(shell)
{
}

bool StatusPanel::isShown() const { return false; }
int StatusPanel::tableNo() const { return 0; }
void StatusPanel::showTableStatus(int) {}
void StatusPanel::closeTableStatus() {}
bool StatusPanel::statusKeys(QKeyEvent*) { return false; }
