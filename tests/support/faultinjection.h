#pragma once

#include <functional>

class Database;

// Runs a user action once for each write it makes, with that write failing, and checks after
// each failed attempt that every table is exactly as before (afterFailure may check the
// screen: a message shown, still usable). Finally runs the action with nothing failing; that
// run must succeed. Returns the number of failure points exercised (the action's writes).
int exerciseWriteFailures(Database& db, const std::function<void()>& action,
                          const std::function<void(int failedWrite)>& afterFailure = {});

// Failure points exercised by all tests of this run (reported when the run ends).
int failurePointsExercised();
