#pragma once

#include <functional>

class Database;

// Runs a user action once for each write it makes, with that write failing, and checks after
// each failed attempt that every table is exactly as before (afterFailure may check the
// screen: a message shown, still usable). Finally runs the action with nothing failing; that
// run must succeed. Returns the number of failure points exercised (the action's writes).
int exerciseWriteFailures(Database& db, const std::function<void()>& action,
                          const std::function<void(int failedWrite)>& afterFailure = {});

// The same for an action the screen follows with a refresh that writes on its own (a sign-in
// or a pause is followed by the summary's accrual): the exercise ends with the first run
// after which landed() says the action's rows are stored. A failed write after that point
// belongs to the refresh, not to the action, and is not held against it.
int exerciseWriteFailuresUntil(Database& db, const std::function<void()>& action,
                               const std::function<bool()>& landed,
                               const std::function<void(int failedWrite)>& afterFailure = {});

// Failure points exercised by all tests of this run (reported when the run ends).
int failurePointsExercised();
