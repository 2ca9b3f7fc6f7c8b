/*
 * Makes dated copies of the database file in a private folder and removes old ones by a retention
 * rule. runBackup prepares the folder, makes room, writes and checks the copy, and only then
 * prunes, so a failed copy costs no more old ones than the room required. File names carry all the
 * bookkeeping: the moment and number in a name decide order and age, and files with other names
 * are left out of the listing and the pruning. Progress is reported through an optional
 * BackupProgress.
 */
#include "data/backup.h"

#include <algorithm>
#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include "data/database.h"

namespace {

constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// tavoro-2026-12-24-153000.mdb, or with -2, -3 ... when that second is taken already.
const QRegularExpression& backupName()
{
    // Anchored at both ends, so a file with anything before or after the pattern is not taken for
    // a copy. Capture 1 is the moment, capture 2 the number, empty for the first copy of a second.
    static const QRegularExpression re(
        QStringLiteral("^tavoro-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.mdb$"));
    return re;
}

QString freeName(const QDir& folder, const QDateTime& at)
{
    const QString stamp = at.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = QStringLiteral("tavoro-%1.mdb").arg(stamp);
    // Numbering starts at 2 because the name without a number counts as 1 in entriesIn.
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("tavoro-%1-%2.mdb").arg(stamp).arg(n);
    return folder.filePath(name);
}

// One file whose name fits the pattern. The stamp has fixed width and runs from year to second, so
// comparing it as text gives the order in time.
struct Entry
{
    QString stamp;
    int n;
    QString path;
};

QList<Entry> entriesIn(const QString& folder)
{
    QList<Entry> entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = backupName().match(name);
        if (m.hasMatch())
            entries.append({m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(),
                            dir.filePath(name)});
    }
    // The number is compared as a number: as text, -10 would sort before -2.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n;
    });
    return entries;
}

// The copies with the moments of their names, oldest first (two of one second in the order
// of their numbers); a name that is no real moment is left out, and so never removed.
QList<BackupCopy> copiesIn(const QString& folder)
{
    QList<BackupCopy> copies;
    for (const Entry& e : entriesIn(folder)) {
        const QDateTime moment =
            QDateTime::fromString(e.stamp, QStringLiteral("yyyy-MM-dd-HHmmss"));
        if (moment.isValid())
            copies.append({e.path, moment, QFileInfo(e.path).size()});
    }
    return copies;
}

void removeAll(const QList<BackupCopy>& copies, BackupResult& result, const QDateTime& now)
{
    for (const BackupCopy& c : copies) {
        // A file that cannot be removed is passed over and not listed as removed; runBackup
        // measures the free space again after making room, so it does not count on that file's
        // bytes.
        if (!QFile::remove(c.path))
            continue;
        result.removed << c.path;
        if (c.moment > now)
            result.removedAhead << c.path;
    }
}

void setPhase(BackupProgress* progress, BackupProgress::Phase phase)
{
    if (progress)
        progress->phase = phase;
}

} // namespace

QString backupFolderOf(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("backups"));
}

QString backupFolder(const Database& db)
{
    return backupFolderOf(db.path());
}

std::optional<qint64> freeSpaceOf(const QString& path)
{
    // No value means the space is unknown, which runBackup treats differently from a full disk: it
    // then goes ahead with the copy.
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return storage.bytesAvailable();
}

QStringList backupsIn(const QString& folder)
{
    QStringList paths;
    for (const Entry& e : entriesIn(folder))
        paths << e.path;
    return paths;
}

BackupResult runBackup(const BackupJob& job, BackupProgress* progress)
{
    BackupResult result;
    // Each return after this point goes through done, so the phase reaches Done on failures too
    // and a watcher is not left waiting.
    const auto done = [&]() -> BackupResult {
        setPhase(progress, BackupProgress::Phase::Done);
        return result;
    };
    QDir folder(job.folder);
    if (!folder.exists() && !QDir().mkpath(job.folder)) {
        result.problem = QStringLiteral("the folder %1 cannot be created").arg(job.folder);
        return done();
    }
    // Also when the folder was there already: the copies must not become readable to others.
    if (!QFile::setPermissions(job.folder, kOwnerFolder)) {
        result.problem = QStringLiteral("the folder %1 cannot be made private").arg(job.folder);
        return done();
    }
    // Comes before the free space is measured, so room gained here already counts.
    removeStalePartials(job.folder);

    const qint64 fileSize = QFileInfo(job.source).size();
    if (progress)
        progress->fileSize = fileSize;
    const auto freeSpace = [&job]() {
        return job.freeSpace ? job.freeSpace(job.folder) : freeSpaceOf(job.folder);
    };

    // Room first, by the rule in force, for the copy about to be written. Copies dated ahead
    // go only when the room needs them: until a new copy exists they may be the only ones.
    std::optional<qint64> free = freeSpace();
    if (free) {
        // The file's size is passed as room still to be taken, since the copy is not on disk yet;
        // the call after the copy passes 0.
        const RetentionOutcome before =
            applyRetention(copiesIn(job.folder), job.at, job.rule, *free, fileSize);
        QList<BackupCopy> pastOnes;
        for (const BackupCopy& c : before.removed) {
            if (c.moment <= job.at)
                pastOnes << c;
        }
        removeAll(pastOnes, result, job.at);
        free = freeSpace();
        if (free && *free - fileSize < fileSize && !before.ahead.isEmpty()) {
            removeAll(before.ahead, result, job.at);
            free = freeSpace();
        }
    }
    // After the copy, at least its own size must remain free. For a file of 100 MB, 250 MB free
    // leaves 150 and the copy goes ahead; 180 MB would leave 80 and it is skipped.
    if (free && *free - fileSize < fileSize) {
        result.skippedForSpace = true;
        // Free space is rounded down and the need rounded up, so 1,500,000 bytes show as 1 MB free
        // but as 2 MB needed.
        result.problem = QStringLiteral("there is not enough free space for a copy in %1 (%2 MB "
                                        "free, the copy needs %3 MB and as much must stay free)")
                             .arg(job.folder)
                             .arg(*free / 1000000)
                             .arg((fileSize + 999999) / 1000000);
        return done();
    }

    const QString path = freeName(folder, job.at);
    if (progress) {
        // The name is a string that another thread may read while the copy runs, so it is set
        // under the mutex.
        const std::lock_guard lock(progress->mutex);
        progress->partial = partialName(path);
    }
    setPhase(progress, BackupProgress::Phase::Copying);
    CopyHooks hooks = job.hooks;
    // Wraps the caller's own hook: the phase changes first, then the caller's function runs if
    // there is one.
    hooks.checking = [progress, outer = job.hooks.checking] {
        setPhase(progress, BackupProgress::Phase::Checking);
        if (outer)
            outer();
    };
    if (const QString problem = writeCheckedCopy(job.source, path, hooks); !problem.isEmpty()) {
        result.problem = QStringLiteral("the copy %1 could not be written (%2)").arg(path, problem);
        return done();
    }
    result.ok = true;
    result.file = path;

    setPhase(progress, BackupProgress::Phase::Pruning);
    // Where the free space cannot be told, only the rule by age applies.
    const qint64 plenty = std::numeric_limits<qint64>::max() / 4;
    const RetentionOutcome after = applyRetention(copiesIn(job.folder), job.at, job.rule,
                                                  freeSpace().value_or(plenty), 0);
    QList<BackupCopy> toRemove;
    for (const BackupCopy& c : after.removed) {
        // The copy just written stays even if the rule picks it, for instance when others are
        // dated ahead of it. Both paths are built from job.folder in the same way, so comparing
        // them as text is enough.
        if (c.path != path)
            toRemove << c;
    }
    removeAll(toRemove, result, job.at);
    return done();
}
