#include "data/filecopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "data/dberror.h"

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// One sqlite3 connection, closed however the scope is left.
class Connection
{
public:
    Connection(const QString& path, int flags)
    {
        m_status = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
        if (m_db)
            sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    }
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return m_status == SQLITE_OK; }
    sqlite3* get() const { return m_db; }
    QString error() const
    {
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                    : QString::fromUtf8(sqlite3_errstr(m_status));
    }

private:
    sqlite3* m_db = nullptr;
    int m_status = SQLITE_OK;
};

// What quick_check finds wrong with the file, or empty when it finds nothing.
QString quickCheck(const QString& path)
{
    const Connection copy(path, SQLITE_OPEN_READONLY);
    if (!copy.ok())
        return copy.error();
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(copy.get(), "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return copy.error();
    QString found;
    const int step = sqlite3_step(check);
    if (step == SQLITE_ROW)
        found = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    else
        found = copy.error();
    sqlite3_finalize(check);
    return found == QLatin1String("ok") ? QString()
                                        : QStringLiteral("the check of the copy found: %1")
                                              .arg(found);
}

QString copyPages(const QString& source, const QString& partial)
{
    const Connection from(source, SQLITE_OPEN_READONLY);
    if (!from.ok())
        return from.error();
    const Connection to(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!to.ok())
        return to.error();
    // The copy is checked and renamed as a whole, so it needs no journal of its own, and it is
    // flushed to the disk once, at the end (writeCheckedCopy), not at every commit.
    sqlite3_exec(to.get(), "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
    sqlite3_exec(to.get(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        return to.error();
    // One step for the whole file: it reads one snapshot under a single read transaction,
    // where smaller steps would start again after every commit of the desk.
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        return QString::fromUtf8(sqlite3_errstr(step));
    if (finish != SQLITE_OK)
        return to.error();
    return QString();
}

// The pages copied carry the original's mark of WAL mode (the header's write and read
// versions, bytes 18 and 19, are 2); the copy is a file on its own, read without a log beside
// it (as a restore puts it in place), so it is marked for rollback mode (1 and 1), which is
// what switching its journal mode would write, without a log made and removed for it.
QString markRollbackMode(int fd)
{
    unsigned char versions[2];
    if (::pread(fd, versions, 2, 18) != 2)
        return QStringLiteral("its header cannot be read");
    if (versions[0] == 1 && versions[1] == 1)
        return QString();
    if (versions[0] != 2 || versions[1] != 2)
        return QStringLiteral("its header holds the unknown versions %1 and %2")
            .arg(versions[0])
            .arg(versions[1]);
    const unsigned char rollback[2] = {1, 1};
    if (::pwrite(fd, rollback, 2, 18) != 2)
        return QStringLiteral("its header cannot be written");
    return QString();
}

// Flushes a folder to the disk (the rename in it); false when the system refuses.
bool syncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The partial copy, open for its header and its flush.
class OpenCopy
{
public:
    explicit OpenCopy(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
    }
    ~OpenCopy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCopy(const OpenCopy&) = delete;
    OpenCopy& operator=(const OpenCopy&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

void removePartial(const QString& partial)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(partial + QLatin1String(suffix));
}

} // namespace

QString partialName(const QString& target)
{
    return target + QStringLiteral(".partial");
}

QString writeCheckedCopy(const QString& source, const QString& target, const CopyHooks& hooks)
{
    const QString partial = partialName(target);
    removePartial(partial);
    // Created owner-only from the start: the copy holds what the file holds.
    {
        QFile made(partial);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            || !made.setPermissions(kOwnerFile))
            return QStringLiteral("%1 cannot be created (%2)").arg(partial, made.errorString());
    }
    QString problem = copyPages(source, partial);
    {
        const OpenCopy copy(partial);
        if (problem.isEmpty() && copy.fd() < 0)
            problem = QStringLiteral("it cannot be opened again");
        if (problem.isEmpty())
            problem = markRollbackMode(copy.fd());
        if (problem.isEmpty()) {
            // The disk starts writing the copy now and goes on while it is checked; the flush
            // below then waits only for what is left. The copy gets its name only once both
            // have passed.
            ::sync_file_range(copy.fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
            if (hooks.checking)
                hooks.checking();
            problem = quickCheck(partial);
        }
        if (problem.isEmpty() && ::fsync(copy.fd()) != 0)
            problem = QStringLiteral("it could not be flushed to the disk");
    }
    if (problem.isEmpty()) {
        try {
            if (hooks.beforeRename)
                hooks.beforeRename();
        } catch (const DbError& e) {
            problem = e.text();
        }
    }
    if (problem.isEmpty() && (QFileInfo::exists(target) || !QFile::rename(partial, target)))
        problem = QStringLiteral("it could not be renamed to %1").arg(target);
    if (!problem.isEmpty()) {
        removePartial(partial);
        return problem;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return QString();
}

void removeStalePartials(const QString& folder)
{
    static const QRegularExpression partial(QStringLiteral("\\.partial(-journal|-wal|-shm)?$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(QLatin1String("tavoro")) && partial.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}
