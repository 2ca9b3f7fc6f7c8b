#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "data/backupretention.h"
#include "data/filecopy.h"

class Database;

// The folder backups go into: backups/ beside the database file.
QString backupFolder(const Database& db);
QString backupFolderOf(const QString& databasePath);

// One backup of the file at source into folder, named tavoro-YYYY-MM-DD-HHMMSS.mdb for the
// moment at (-2, -3 ... when that second is taken).
struct BackupJob
{
    QString source;
    QString folder;
    QDateTime at;
    BackupRetention rule;
    // What the disk holding folder has free, in bytes; nothing when it cannot be told. Tests
    // give a figure of their own.
    std::function<std::optional<qint64>(const QString& folder)> freeSpace;
    CopyHooks hooks; // CopyHooks::checking is set by runBackup for its progress
};

struct BackupResult
{
    bool ok = false;
    QString file;    // the copy written (its full path), when ok
    QString problem; // why there is no good copy, when not ok
    // Not enough room: the free space would fall below the file's size. problem says so.
    bool skippedForSpace = false;
    QStringList removed;      // copies the rule removed, by age, by share or dated ahead
    QStringList removedAhead; // those of them dated after the moment of the backup
};

// What a running backup is doing, for a progress bar; written by the thread that copies.
struct BackupProgress
{
    enum class Phase { Preparing, Copying, Checking, Pruning, Done };
    std::atomic<Phase> phase{Phase::Preparing};
    std::atomic<qint64> fileSize{0};
    mutable std::mutex mutex;
    QString partial; // the file being written, while copying

    QString partialFile() const
    {
        const std::lock_guard lock(mutex);
        return partial;
    }
};

// Writes the backup: first removes stale partial copies and makes room by the rule (copies
// dated after `at` go first when room is short, but never before a good new copy exists
// unless room needs them), refuses when the free space after the copy would fall below the
// file's size, writes and checks the copy under a temporary name (filecopy.h), renames it into
// place, then applies the rule again. The newest copy is never removed, nor the one just
// written. The folder is owner-only (0700), the copies too (0600): they hold social security
// numbers and password hashes. The original is only read, on a connection of the copy's own:
// safe to call from any thread while the program writes.
BackupResult runBackup(const BackupJob& job, BackupProgress* progress = nullptr);

// The free space of the disk holding path, as the system reports it for this user.
std::optional<qint64> freeSpaceOf(const QString& path);

// The backups in a folder, oldest first (by the moment in their names).
QStringList backupsIn(const QString& folder);
