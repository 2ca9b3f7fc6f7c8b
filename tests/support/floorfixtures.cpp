/*
 * Puts a pool table's stored state where a test needs it and reads single player values back.
 * Rates are written straight into tblPoolTableSettings, while sign-in, pause and resume go through
 * signInTable() and togglePlayer().
 */
#include "tests/support/floorfixtures.h"

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "floor/playeractions.h"
#include "floor/signin.h"

void fixtureRates(Database& db, int tableNo, const std::vector<double>& rates)
{
    // With rates {8, 10}, rate1 is 8 and rate2 to rate9 are 10; an empty list sets all nine to 0.
    double rate = rates.empty() ? 0.0 : rates.front();
    for (int n = 1; n <= 9; ++n) {
        if (n <= static_cast<int>(rates.size()))
            rate = rates[n - 1];
        db.write(QStringLiteral("UPDATE tblPoolTableSettings SET rate%1 = ? WHERE tableNo = ?")
                     .arg(n),
                 {static_cast<qlonglong>(Currency::roundFromDouble(rate).units()), tableNo});
    }
}

void fixtureSignIn(Database& db, const Clock& clock, int tableNo, int players)
{
    signInTable(db, clock, tableNo, QList<PlayerEntry>(players), PendingAlarm());
}

void fixturePause(Database& db, const Clock& clock, int tableNo, int playerNo)
{
    // fixtureResume() makes this same call, so the state the player is in decides between pausing
    // and resuming; call the two in turn.
    togglePlayer(db, clock, tableNo, playerNo);
}

void fixtureResume(Database& db, const Clock& clock, int tableNo, int playerNo)
{
    togglePlayer(db, clock, tableNo, playerNo);
}

Currency storedPlayerCost(Database& db, int tableNo, int playerNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT playerTableCost FROM tblPlayer "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    return q.next() ? Currency::fromUnits(q.value(0).toLongLong()) : Currency();
}

QDateTime storedTimeActive(Database& db, int tableNo, int playerNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT timeActive FROM tblPlayer "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    // A missing row gives a null QDateTime, not an error.
    return q.next() ? fromStoredDateTime(q.value(0).toString()) : QDateTime();
}
