#pragma once

#include <array>

#include <QDateTime>

#include "data/currency.h"
#include "tabletime/players.h"

class Database;

// Table time is billed per player and per interval. A player's running interval starts at
// his timeActive and lasts while his table's head-count (its playersActive) stays the same;
// for it he pays his share of the table's hourly rate for that head-count, for the real
// seconds of the interval, rounded once per interval. tblPlayer.intervalBilled holds what
// the running interval has billed so far and playerTableCost the closed intervals plus that
// amount, so everything that shows or sells table time reads one stored cost.
//
// Rate periods (tabletime/rateperiods.h) price the pieces of an interval during which one
// of them is in force: an interval that crosses a rule's start or end is cut there, each
// piece billed at its own rate and rounded once (tabletime/pricer.h). The rules, the
// table's rates and its head-count cannot change under a running interval without closing
// it, so its pieces are always those the rules on file make of it. How the intervals are
// billed as time goes by is tabletime/accrual.h; how each is kept in the player's charge
// history, tabletime/chargesteps.h.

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

// The table's open orders plus its table time as stored.
Currency tableTotal(Database& db, int tableNo);
