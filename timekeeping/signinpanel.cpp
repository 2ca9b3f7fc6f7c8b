/*
 * Holds the services and the shell by reference, so both must outlive the panel; the floor widget
 * is its QObject parent and deletes it.
 */
#include "timekeeping/signinpanel.h"

#include <QWidget>

SignInPanel::SignInPanel(Services& services, FloorShell& shell, QWidget* floor)
    : QObject(floor), m_services(services), m_shell(shell)
{
}

bool SignInPanel::entryVisible() const { return false; }
bool SignInPanel::playerPanelVisible() const { return false; }
void SignInPanel::beginTableEntry(int) {}
void SignInPanel::beginTableEntryForTable(int) {}
bool SignInPanel::signInKeys(QKeyEvent*) { return false; }
void SignInPanel::cancelSignIn() {}
