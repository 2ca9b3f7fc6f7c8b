#pragma once

#include "data/currency.h"

// The alarm entered for the table being signed in, until the sign-in is stored or dropped.
struct PendingAlarm
{
    bool set = false;
    qint16 minutes = 0;
    Currency amount;
    void clear() { *this = PendingAlarm(); }
};
