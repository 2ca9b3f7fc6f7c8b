#pragma once

#include <array>
#include <optional>

#include <QDateTime>
#include <QString>

#include "data/currency.h"
#include "tabletime/chargehistory.h"
#include "tabletime/players.h"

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
//
// Rate periods (tabletime/rateperiods.h) price the pieces of an interval during which one
// of them is in force: an interval that crosses a rule's start or end is cut there, each
// piece billed at its own rate and rounded once. The rules, the table's rates and its
// head-count cannot change under a running interval without closing it, so its pieces are
// always those the rules on file make of it.
//
// Each running interval is the open step of the player's charge history (tblPlayerStep): it
// is stored as it began (its end its start, nothing billed but what it began with), and the
// minute's accrual writes no step. It is read as its parts up to the accrual (openStepParts:
// one per piece, with what the interval billed), and written so when it closes: at a change
// of head-count, rates or rules, a pause, a move, a clock change. A player's steps read so
// always add up to his playerTableCost.

// A table's hourly rates by head-count, as its settings row holds them at ordinals 1..9.
struct HourlyRates
{
    std::array<Currency, kMaxPlayersAtTable + 1> forHeadCount{}; // [0] unused
    // The rate for headCount active players; 0 outside 1..9.
    Currency at(int headCount) const;
};

// Why a step of the charge history began.
namespace StepReason {
inline const QString signedIn = QStringLiteral("Signed in");
inline const QString resumed = QStringLiteral("Resumed");
inline const QString joined = QStringLiteral("A player joined");
inline const QString left = QStringLiteral("A player left");
inline const QString paused = QStringLiteral("A player paused");
inline const QString playerResumed = QStringLiteral("A player resumed");
inline const QString ratesChanged = QStringLiteral("Rates changed");
inline const QString clockChanged = QStringLiteral("Clock changed");
inline const QString minimumCharge = QStringLiteral("Minimum charge");
inline const QString membershipExpired = QStringLiteral("Membership expired");
QString periodStarted(const QString& name); // "Rate period started: Happy Hour"
QString periodEnded(const QString& name);   // "Rate period ended: Happy Hour"
QString movedFrom(int tableNo);             // "Moved from table 4"
} // namespace StepReason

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

// Bills the table's active players up to now at the head-count the table has, writes their
// open steps as closed there (one step for each piece of a rate period, as openStepParts
// reads them), and starts their next intervals at now, each with a step of the charge
// history that began for the reason (all but exceptPlayerNo's, who is leaving the running). Called inside the
// transaction that changes the head-count, before it changes; afterwards the caller calls
// repriceOpenSteps. Closing again at the same moment changes nothing.
void closeRunningIntervals(Database& db, int tableNo, const QDateTime& now,
                           const QString& reason = StepReason::ratesChanged,
                           int exceptPlayerNo = 0);

// The steps that begin at `at` take the table's head-count and the rate in force as they
// stand now (after the head-count changed).
void repriceOpenSteps(Database& db, int tableNo, const QDateTime& at);
// The same at every busy table (after the rate periods changed).
void repriceEveryOpenStep(Database& db, const QDateTime& at);


// What a player of the table pays at a moment: the rule in force for him (a members-only
// one when his member number is on file and current) or the table's own rate, for the
// table's head-count as stored.
struct RateInForce
{
    int headCount = 0;
    Currency hourlyRate; // the whole table's rate at this head-count
    QString periodName;  // empty: the table's own rates
    Currency share() const; // one player's hourly share
};
RateInForce rateInForce(Database& db, int tableNo, const QString& memberID,
                        const QDateTime& at);

// Opens a step of the charge history for the table's active players whose running interval
// begins at `at` and who have none yet (only playerNo's when it is not 0; all but
// exceptPlayerNo otherwise). Called after the head-count changed, inside its transaction.
void openSteps(Database& db, int tableNo, const QDateTime& at, const QString& reason,
               int playerNo = 0, int exceptPlayerNo = 0);

// Ends all running intervals of every table at `at` (before rate periods change, so a rule
// applies from the moment it is stored, never to time already played), writes their open
// steps as closed there and opens their next steps with the reason. Inside the caller's
// transaction.
void closeEveryRunningInterval(Database& db, const QDateTime& at, const QString& reason);

// The player's open step (his last, begun at his running interval's start) as billed up to
// upTo, the moment his table was last accrued to: one part per piece of the interval, cut
// where a rate period starts or ends, the first with the step's own number and reason.
// Empty when he has no open step (he is paused, or not on file).
QList<ChargeStep> openStepParts(Database& db, int tableNo, int playerNo, const QDateTime& upTo);

// The table's open orders plus its table time as stored.
Currency tableTotal(Database& db, int tableNo);
