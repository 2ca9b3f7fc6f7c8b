#pragma once

class QWidget;
struct Services;

// Opens a new sale screen, modeless, owned by owner. It takes the hand-off (core/handoff.h)
// to learn what table time it carries. When the workstation's till is not on file the operator is told and
// no screen stays open.
void openSaleScreen(Services& services, QWidget* owner);
