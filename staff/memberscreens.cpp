#include "staff/memberscreens.h"

#include "core/services.h"
#include "staff/frmaddmember.h"
#include "staff/frmmemberlist.h"
#include "staff/frmmembermanagement.h"
#include "ui/screentracker.h"

namespace {

void showAndActivate(Services& services, QWidget* screen)
{
    screen->show();
    screen->raise();
    screen->activateWindow();
    services.screens.activate(screen);
}

} // namespace

void openMemberList(Services& services, QWidget* owner)
{
    showAndActivate(services, new frmMemberList(services, owner));
}

void openAddMember(Services& services, QWidget* owner)
{
    showAndActivate(services, new frmAddMember(services, owner));
}

void openMemberManagement(Services& services, QWidget* owner)
{
    showAndActivate(services, new frmMemberManagement(services, owner));
}
