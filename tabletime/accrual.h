#pragma once

#include <QDateTime>
#include <QString>

#include "tabletime/chargesteps.h"

class Clock;
class Database;

// An accrual prices each running interval again from its start up to the moment and adds
// the difference to what it billed before: accruing twice at one moment stores the same
// amounts, and an evening bills rate x time whatever the number of accruals. Before a
// table's head-count changes (a player paused, resumed, added or sold alone) its running
// intervals are closed at the old count (closeRunningIntervals) and new ones start at that
// moment. An interval is also closed when the clock went back or the time zone's offset
// changed since it began, so no stored local time is read across a clock change.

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

// Ends all running intervals of every table at `at` (before rate periods change, so a rule
// applies from the moment it is stored, never to time already played), writes their open
// steps as closed there and opens their next steps with the reason. Inside the caller's
// transaction.
void closeEveryRunningInterval(Database& db, const QDateTime& at, const QString& reason);
