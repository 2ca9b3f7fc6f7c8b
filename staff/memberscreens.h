#pragma once

struct Services;
class QWidget;

// Each opens a new, modeless screen owned by owner, shows it and makes it the active one.
void openMemberList(Services& services, QWidget* owner);
void openAddMember(Services& services, QWidget* owner);
void openMemberManagement(Services& services, QWidget* owner);
