#pragma once

#include <functional>

#include <QString>

// Whole copies of a database file, for the backups and the copy kept before an upgrade. A copy
// is written under a temporary name beside its target (the target's name + ".partial"),
// checked, made owner-only and only then renamed into place: a kill, a full disk or a failed
// check leaves nothing under the target's name, and a leftover partial file is removed by the
// next copy into that folder (removeStalePartials).

struct CopyHooks
{
    // Called on the thread that copies, once the copy is written, before its check: the phase
    // the progress bar shows.
    std::function<void()> checking;
    // Test seam: called after the copy has been written and checked, just before its rename; a
    // DbError thrown here stands for a kill or a failing disk at that moment.
    std::function<void()> beforeRename;
};

// The temporary name a copy into target is written under.
QString partialName(const QString& target);

// Copies the database at source, as it stands after its last commit, into target with
// SQLite's online backup in one step on a connection of its own (so sales committed by other
// connections meanwhile neither restart nor enter the copy), then runs quick_check on the copy.
// Returns empty on success, else why there is no copy; target never exists on failure.
// source is only read. Safe to call from any thread.
QString writeCheckedCopy(const QString& source, const QString& target, const CopyHooks& hooks = {});

// Removes the partial files (and their journal and log files) that an interrupted copy left in
// folder.
void removeStalePartials(const QString& folder);
