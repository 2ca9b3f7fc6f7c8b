#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// What the file system says about the place of the database file, checked before SQLite
// touches it.

// The log files of an earlier session beside path: path-wal, path-shm, path-journal.
QStringList leftoverLogFiles(const QString& path);

// Why the file at path (or, when it does not exist yet, a new file there) cannot be written,
// or empty when it can: the file itself, its log files that exist, and its folder, which must
// take the log and lock files. Checked for the user the program runs as.
QString writeProblem(const QString& path);

// Removes the log files beside path that this program made since logsBefore was taken, as a
// refused open leaves them: a -wal or -journal only while it is empty (it holds nothing), the
// -shm only when no -wal is left beside it.
void removeLogsMadeSince(const QString& path, const QStringList& logsBefore);

// True when the disk of path's folder has no room left for the file's work (under 64 KiB
// free for this user).
bool noSpaceLeftFor(const QString& path);

// Which file a path names: device and inode. Nothing when the path names no file.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const QString& path);
