#pragma once

#include <QDateTime>

#include "data/currency.h"

class Clock;
class Database;

// Table time is priced per player in steps: at every accrual an active player is charged
// his share of the table's hourly rate for the number of players active at that moment,
// for the seconds since his last accrual.

// Share S := rate / playersActive rounded to currency; price P := (S / 3600) x seconds in
// floating point, rounded to currency (ties to even). 0 when playersActive is not 1..9.
Currency intervalPrice(Currency hourlyRate, int playersActive, qint64 seconds);

// The pause step, shared by the accrual and the status panel: the price of one active
// player's running interval from his timeActive to now with his table's current
// playersActive. Reads the table's counts and rate row itself. Does not write.
Currency priceRunningInterval(Database& db, int tableNo, int playerNo, const QDateTime& now);

// Prices the running interval of every active player of every table and restarts those
// intervals (timeActive := now), all in one transaction. Paused players are untouched.
void accrueTableTime(Database& db, const Clock& clock);

// The table's open orders plus its table time.
Currency tableTotal(Database& db, int tableNo);
