/*
 * Repeats an action against one database with its nth write made to fail, for n = 1, 2 and so on,
 * and compares a dump of the tables after each attempt with the one taken at the start. Both loops
 * arm the failure, run the action, read the write count and disarm before they look at any rows.
 * Each failed attempt adds to g_points, the running total that failurePointsExercised hands out.
 */
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

#include "data/database.h"
#include "tests/support/testdb.h"

namespace {
int g_points = 0;
}

int exerciseWriteFailures(Database& db, const std::function<void()>& action,
                          const std::function<void(int failedWrite)>& afterFailure)
{
    const QString before = dumpAllTables(db);
    for (int n = 1; n < 1000; ++n) {
        db.failNthWrite(n);
        action();
        // The armed write was reached only if the count got to n. An action of three writes
        // reaches it at n = 1, 2 and 3; at n = 4 the count stays at 3, so nothing failed and 3 is
        // returned.
        const bool failed = db.writesSoFar() >= n;
        db.failNthWrite(0);
        if (!failed) {
            EXPECT_NE(dumpAllTables(db), before) << "the action wrote nothing";
            return n - 1;
        }
        ++g_points;
        EXPECT_EQ(dumpAllTables(db), before) << "write " << n << " failed and left rows changed";
        EXPECT_FALSE(db.inTransaction()) << "write " << n << " left a transaction open";
        if (afterFailure)
            afterFailure(n);
    }
    ADD_FAILURE() << "the action never finished";
    return 0;
}

int exerciseWriteFailuresUntil(Database& db, const std::function<void()>& action,
                               const std::function<bool()>& landed,
                               const std::function<void(int failedWrite)>& afterFailure)
{
    const QString before = dumpAllTables(db);
    for (int n = 1; n < 1000; ++n) {
        db.failNthWrite(n);
        action();
        const bool failed = db.writesSoFar() >= n;
        db.failNthWrite(0);
        EXPECT_FALSE(db.inTransaction()) << "write " << n << " left a transaction open";
        // Asked ahead of `failed`, because this run may hold a failed write and still count as
        // done. With two writes in the action and a third in the refresh, n = 3 fails in the
        // refresh, landed() is true and 2 is returned.
        if (landed()) {
            EXPECT_NE(dumpAllTables(db), before) << "the action wrote nothing";
            return n - 1;
        }
        if (!failed) {
            ADD_FAILURE() << "the action ran through without landing";
            return n - 1;
        }
        ++g_points;
        EXPECT_EQ(dumpAllTables(db), before) << "write " << n << " failed and left rows changed";
        if (afterFailure)
            afterFailure(n);
    }
    ADD_FAILURE() << "the action never finished";
    return 0;
}

int failurePointsExercised()
{
    return g_points;
}
