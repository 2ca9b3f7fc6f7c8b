#pragma once

#include <vector>

#include <QDateTime>
#include <QString>

#include "data/currency.h"

class Clock;
class Database;

// Sets the table's hourly rates for 1, 2, ... players; missing ones repeat the last.
void fixtureRates(Database& db, int tableNo, const std::vector<double>& rates);
// Signs table tableNo in with `players` players (empty names) at the clock's now.
void fixtureSignIn(Database& db, const Clock& clock, int tableNo, int players);
// The status panel's player toggle on an active player (pause) or a paused one (resume).
void fixturePause(Database& db, const Clock& clock, int tableNo, int playerNo);
void fixtureResume(Database& db, const Clock& clock, int tableNo, int playerNo);

Currency storedPlayerCost(Database& db, int tableNo, int playerNo);
QDateTime storedTimeActive(Database& db, int tableNo, int playerNo);
