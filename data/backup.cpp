/*
 * Copies the open database into a folder beside it, verifies the copy and then thins out the old
 * ones. writeBackup() drives the rest: it prepares the folder, picks an unused name, lets SQLite
 * write the copy, reads that copy back through a second connection and only then deletes surplus
 * files. The names carry the order, so the names freeName() makes must match the pattern in
 * backupName(); otherwise backupsIn() would not see a copy and it would never be counted or
 * removed.
 */
#include "data/backup.h"

#include <algorithm>
#include <atomic>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "data/database.h"

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// tavoro-2026-12-24-153000.mdb, or with -2, -3 ... when that second is taken already.
const QRegularExpression& backupName()
{
    static const QRegularExpression re(
        QStringLiteral("^tavoro-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.mdb$"));
    return re;
}

// Tries the plain name, then -2, -3 and so on until one is unused: a third backup at 15:30:00 on
// 2026-12-24 becomes tavoro-2026-12-24-153000-3.mdb. VACUUM INTO refuses a target that already
// holds data, so the name has to be free.
QString freeName(const QDir& folder, const QDateTime& at)
{
    const QString stamp = at.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = QStringLiteral("tavoro-%1.mdb").arg(stamp);
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("tavoro-%1-%2.mdb").arg(stamp).arg(n);
    return folder.filePath(name);
}

// quick_check on the copy through a connection of its own, opened read-only.
QString checkCopy(const QString& path)
{
    static std::atomic<int> counter{0};
    const QString connection = QStringLiteral("tavoro-backup-check-%1").arg(++counter);
    QString problem;
    {
        // The inner block destroys the query and the connection handle before removeDatabase(),
        // which must not run while either still exists.
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        copy.setDatabaseName(path);
        copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!copy.open()) {
            problem = copy.lastError().text();
        } else {
            QSqlQuery q(copy);
            if (!q.exec(QStringLiteral("PRAGMA quick_check")))
                problem = q.lastError().text();
            else if (!q.next() || q.value(0).toString() != QStringLiteral("ok"))
                problem = QStringLiteral("the check of the copy found: %1")
                              .arg(q.value(0).toString());
        }
        copy.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

} // namespace

QString backupFolder(const Database& db)
{
    return QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("backups"));
}

QStringList backupsIn(const QString& folder)
{
    struct Entry
    {
        QString stamp;
        int n;
        QString path;
    };
    QList<Entry> entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = backupName().match(name);
        if (m.hasMatch())
            entries.append({m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(),
                            dir.filePath(name)});
    }
    // The stamp has a fixed width with the year first, so text order is time order. The suffix is
    // compared as a number, which puts -10 after -9, and a name without a suffix counts as 1,
    // ahead of -2.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n;
    });
    QStringList paths;
    for (const Entry& e : entries)
        paths << e.path;
    return paths;
}

BackupResult writeBackup(Database& db, const QDateTime& at, int keep)
{
    BackupResult result;
    // SQLite cannot run VACUUM inside a transaction, so this is refused before the folder is
    // touched.
    if (db.inTransaction()) {
        result.problem = QStringLiteral("a change was still being stored");
        return result;
    }
    const QString folderPath = backupFolder(db);
    QDir folder(folderPath);
    if (!folder.exists() && !QDir().mkpath(folderPath)) {
        result.problem = QStringLiteral("the folder %1 cannot be created").arg(folderPath);
        return result;
    }
    // Also when the folder was there already: the copies must not become readable to others.
    if (!QFile::setPermissions(folderPath, kOwnerFolder)) {
        result.problem = QStringLiteral("the folder %1 cannot be made private").arg(folderPath);
        return result;
    }

    const QString path = freeName(folder, at);
    try {
        db.read(QStringLiteral("VACUUM INTO ?"), {path});
    } catch (const DbError& e) {
        // A partly written file would otherwise carry a valid backup name and count as one of the
        // copies to keep.
        QFile::remove(path);
        result.problem =
            QStringLiteral("the copy %1 could not be written (%2)").arg(path, e.text());
        return result;
    }
    QFile::setPermissions(path, kOwnerFile);
    if (const QString problem = checkCopy(path); !problem.isEmpty()) {
        QFile::remove(path);
        result.problem = QStringLiteral("the copy %1 is not sound (%2)").arg(path, problem);
        return result;
    }

    const QStringList all = backupsIn(folderPath);
    // With 9 copies and keep = 7 the two oldest go. With fewer copies than keep the bound is
    // negative and nothing is removed.
    for (qsizetype i = 0; i < all.size() - std::max(keep, 1); ++i)
        QFile::remove(all[i]);
    result.ok = true;
    result.file = path;
    return result;
}
