/*
 * Each function constructs a new screen from the services and its owner and hands it to the screen
 * tracker, so two calls construct two separate screens.
 */
#include "staff/memberscreens.h"

#include "core/services.h"
#include "staff/frmaddmember.h"
#include "staff/frmmemberlist.h"
#include "staff/frmmembermanagement.h"
#include "ui/screentracker.h"

void openMemberList(Services& services, QWidget* owner)
{
    services.screens.bringUp(new frmMemberList(services, owner));
}

void openAddMember(Services& services, QWidget* owner)
{
    services.screens.bringUp(new frmAddMember(services, owner));
}

void openMemberManagement(Services& services, QWidget* owner)
{
    services.screens.bringUp(new frmMemberManagement(services, owner));
}
