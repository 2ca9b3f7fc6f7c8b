#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;

struct BackupResult
{
    bool ok = false;
    QString file;    // the copy written (its full path), when ok
    QString problem; // why there is no good copy, when not ok
};

// The folder backups go into: backups/ beside the database file.
QString backupFolder(const Database& db);

// Writes a consistent copy of the open database, as it stands after its last commit, into
// backupFolder() as tavoro-YYYY-MM-DD-HHMMSS.mdb (moment `at`), checks the copy, and then
// keeps only the newest `keep` copies (at least one). The folder and the copies are readable
// by the owner only: they hold social security numbers and password hashes. The original is
// only read. A copy that fails its check is removed, and nothing older is removed then.
// Must not be called inside a transaction.
BackupResult writeBackup(Database& db, const QDateTime& at, int keep);

// The backups in a folder, oldest first (by the moment in their names).
QStringList backupsIn(const QString& folder);
