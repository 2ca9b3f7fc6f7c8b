#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <QString>

#include "data/serverconfig.h"

class Database;

// Races between two desks of one hall, made to happen the same way every run: desk A runs
// its action inside an open transaction (its locks held, nothing committed), desk B starts
// the same or another action on the same rows, and only once B waits for A's locks does A
// commit. Whatever A changed, B must then find.

// Desk B: its own connection to the hall on a thread of its own (a connection belongs to
// the thread that opened it), running one action at once. The text of a DbError the action
// throws is kept.
class OtherDesk
{
public:
    OtherDesk(const ServerConfig& hall, std::function<void(Database&)> action);
    ~OtherDesk();
    OtherDesk(const OtherDesk&) = delete;
    OtherDesk& operator=(const OtherDesk&) = delete;

    // True once the action waits for a lock on the server; false when it ended without
    // waiting, or still runs after a few seconds. watcher: a connection of its own to the
    // hall, outside any transaction.
    bool waitsForLock(Database& watcher) const;
    // Waits for the action to end; then its error, empty when it threw none.
    QString finish();

private:
    std::atomic<bool> m_done{false};
    QString m_error;
    std::thread m_thread;
};

// One race run the way the header says: atA inside a transaction on desk A, atB at desk B
// (a connection of its own) once A holds its locks; A commits as soon as B waits for them.
// Each side's outcome is what its action returned; B's error text, if it threw, is `errorB`.
struct HeldRace
{
    QString outcomeA;
    QString outcomeB;
    QString errorB;
    bool bWaited = false; // false: B never waited for A, so no race happened
};
HeldRace runHeldRace(const ServerConfig& hall, Database& deskA, Database& watcher,
                     const std::function<QString(Database&)>& atA,
                     const std::function<QString(Database&)>& atB);

// What is not whole in the hall, one line each; empty when nothing: a table's counts
// against its players' rows, players, open orders or charge steps without their table or
// player, a player's cost against his charge steps, and a
// till's running totals against the sales posted into it (tills starting at nothing).
QString hallProblems(Database& db);
