#pragma once

#include <array>
#include <optional>

#include <QDateTime>

#include "data/currency.h"
#include "timekeeping/players.h"

class Clock;
class Database;

// Table time is billed per player and per interval. A player's running interval starts at
// his timeActive and lasts while his table's head-count (its playersActive) stays the same;
// for it he pays his share of the table's hourly rate for that head-count, for the real
// seconds of the interval, rounded once per interval. tblPlayer.intervalBilled holds what
// the running interval has billed so far and playerTableCost the closed intervals plus that
// amount, so everything that shows or sells table time reads one stored cost.
//
// An accrual prices each running interval again from its start up to the moment and adds
// the difference to what it billed before: accruing twice at one moment stores the same
// amounts, and an evening bills rate x time whatever the number of accruals. Before a
// table's head-count changes (a player paused, resumed, added or sold alone) its running
// intervals are closed at the old count (closeRunningIntervals) and new ones start at that
// moment. An interval is also closed when the clock went back or the time zone's offset
// changed since it began, so no stored local time is read across a clock change.

// A table's hourly rates by head-count, as its settings row holds them at ordinals 1..9.
struct HourlyRates
{
    std::array<Currency, kMaxPlayersAtTable + 1> forHeadCount{}; // [0] unused
    // The rate for headCount active players; 0 outside 1..9.
    Currency at(int headCount) const;
};

// The one price rule: a player's share of hourlyRate at headCount for so many seconds,
// hourlyRate x seconds / (headCount x 3600) worked out exactly and rounded once to four
// decimals (ties to even). 0 for a head-count outside 1..9 and for no seconds.
Currency intervalPrice(Currency hourlyRate, int headCount, qint64 seconds);

// The price of the interval [from, to) for one player of a table with these rates at this
// head-count, for the real seconds between the two moments (a stored start is first read
// as the moment it names, momentNotAfter). 0 when `to` is not after `from`.
Currency priceInterval(const HourlyRates& rates, int headCount, const QDateTime& from,
                       const QDateTime& to);

// Brings the running interval of every active player of every table up to the clock's now,
// in one statement and one transaction. Paused players are untouched.
void accrueTableTime(Database& db, const Clock& clock);
// The same for the players of one table, up to now.
void accrueTable(Database& db, int tableNo, const QDateTime& now);

// Bills the table's active players up to now at the head-count the table has, and starts
// their next intervals at now. Called inside the transaction that changes the head-count,
// before it changes. Closing again at the same moment changes nothing.
void closeRunningIntervals(Database& db, int tableNo, const QDateTime& now);

// The table's open orders plus its table time as stored.
Currency tableTotal(Database& db, int tableNo);
