#pragma once

#include <QString>

// This workstation's name, as the other desks of a shared hall are told it: the environment
// variable TAVORO_WORKSTATION, or else the computer's host name.
QString thisWorkstationName();
