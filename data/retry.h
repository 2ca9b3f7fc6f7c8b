#pragma once

#include "data/database.h"
#include "data/dberror.h"

// Runs action, one whole user action with its own transaction. On the shared server, when the
// server gave it up because it crossed another desk's action on the same rows (ConflictError:
// nothing of it was stored), it runs again from the start, reading what the other desk left;
// three runs in all, then the operator is told. Inside a larger transaction it runs once: the
// outer action is the one to repeat.
//
// Before running again it waits a short, random moment: the desk that won is still finishing,
// and a desk that came straight back for the same rows could cross it a second time.
void pauseBeforeRunningAgain(int attempt);

template <typename Action>
auto retryingConflicts(Database& db, Action&& action) -> decltype(action())
{
    for (int attempt = 1;; ++attempt) {
        try {
            return action();
        } catch (const ConflictError&) {
            if (db.inTransaction() || attempt == 3)
                throw;
        }
        pauseBeforeRunningAgain(attempt);
    }
}
