#pragma once

#include <optional>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "data/currency.h"
#include "tabletime/chargehistory.h"

class Database;
class Pricer;

// Each running interval is the open step of the player's charge history (tblPlayerStep): it
// is stored as it began (its end its start, nothing billed but what it began with), and the
// minute's accrual writes no step. It is read as its parts up to the accrual (openStepParts:
// one per piece, with what the interval billed), and written so when it closes: at a change
// of head-count, rates or rules, a pause, a move, a clock change. A player's steps read so
// always add up to his playerTableCost.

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

// Opens a step of the charge history for the table's active players whose running interval
// begins at `at` and who have none yet (only playerNo's when it is not 0; all but
// exceptPlayerNo otherwise). Called after the head-count changed, inside its transaction.
void openSteps(Database& db, int tableNo, const QDateTime& at, const QString& reason,
               int playerNo = 0, int exceptPlayerNo = 0);

// The steps that begin at `at` take the table's head-count and the rate in force as they
// stand now (after the head-count changed).
void repriceOpenSteps(Database& db, int tableNo, const QDateTime& at);
// The same at every busy table (after the rate periods changed).
void repriceEveryOpenStep(Database& db, const QDateTime& at);

// The player's open step (his last, begun at his running interval's start) as billed up to
// upTo, the moment his table was last accrued to: one part per piece of the interval, cut
// where a rate period starts or ends, the first with the step's own number and reason.
// Empty when he has no open step (he is paused, or not on file).
QList<ChargeStep> openStepParts(Database& db, int tableNo, int playerNo, const QDateTime& upTo);
// The same for every player of the table who has an open step, by player number, with the
// table's rates and rate periods read once.
QHash<int, QList<ChargeStep>> openStepPartsOfTable(Database& db, int tableNo,
                                                   const QDateTime& upTo);

// What the accrual writes into the history.

// A step as it is stored.
struct StepRow
{
    QString from;
    QString to;
    QString reason;
    QString periodName;
    int headCount = 0;
    Currency share;
    qint64 seconds = 0;
    Currency amount;
};

// Adds the step after the player's last.
void insertStep(Database& db, int tableNo, int playerNo, const StepRow& step);

// Gives each active player of the table (of every table for none) who has no step for his
// running interval one that holds whatever of his cost no step accounts for (a file from
// before the history was kept, or a write that started an interval without its step), and
// a paused player of such a file a step for the time he played.
void repairOpenSteps(Database& db, std::optional<int> tableNo);

// The open steps of the table's active players (of every table for none; only playerNo's
// when it is not 0) end at `at`, after an accrual up to then: each is written as its parts,
// the first in its own row.
void closeOpenSteps(Database& db, Pricer& pricer, std::optional<int> tableNo,
                    const QDateTime& at, int playerNo = 0);
