/*
 * Asks the operating system whether a database file and its surroundings can be written, how much
 * room its disk has and which file a path names. The write check walks the same list of leftover
 * logs that a caller can take before an open and hand back afterwards, so the clean-up spares what
 * was there earlier. Nothing is remembered between calls, so an answer holds only for the moment
 * it was taken.
 */
#include "data/fileplace.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The reason, in words, that the running user cannot write path; empty when it can.
// AT_EACCESS: the effective user decides, as it does for the open that follows.
QString accessProblem(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0)
        return QString();
    // errno still comes from faccessat here; a call put in between could overwrite the reason.
    if (errno == EROFS)
        return QStringLiteral("it lies on a read-only disk");
    return QString::fromLocal8Bit(std::strerror(errno)).toLower();
}

} // namespace

QStringList leftoverLogFiles(const QString& path)
{
    QStringList found;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString log = path + QLatin1String(suffix);
        if (QFileInfo::exists(log))
            found << log;
    }
    return found;
}

QString writeProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        if (const QString why = accessProblem(path); !why.isEmpty())
            return QStringLiteral("the file is read-only for this user: %1").arg(why);
    }
    for (const QString& log : leftoverLogFiles(path)) {
        if (const QString why = accessProblem(log); !why.isEmpty())
            return QStringLiteral("its log file %1 is read-only for this user: %2").arg(log, why);
    }
    const QString folder = info.absolutePath();
    // Checked even when the file itself is writable; a folder that does not exist fails here too.
    if (const QString why = accessProblem(folder); !why.isEmpty())
        return QStringLiteral("its folder %1 does not let this user add files: %2")
            .arg(QDir::toNativeSeparators(folder), why);
    return QString();
}

void removeLogsMadeSince(const QString& path, const QStringList& logsBefore)
{
    // These go before the -shm is looked at: once an empty new -wal is removed, the test below
    // finds none and lets the -shm go.
    for (const char* suffix : {"-wal", "-journal"}) {
        const QString log = path + QLatin1String(suffix);
        const QFileInfo info(log);
        // Names are compared as text, so logsBefore must be built from the same spelling of path.
        if (!logsBefore.contains(log) && info.exists() && info.size() == 0)
            QFile::remove(log);
    }
    const QString shm = path + QStringLiteral("-shm");
    if (!logsBefore.contains(shm) && !QFileInfo::exists(path + QStringLiteral("-wal")))
        QFile::remove(shm);
}

bool noSpaceLeftFor(const QString& path)
{
    struct statvfs disk;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::statvfs(folder.constData(), &disk) != 0)
        return false;
    // Blocks open to ordinary users times their size: 15 blocks of 4096 bytes are 61440, too
    // little; 16 make 65536 and pass.
    return quint64(disk.f_bavail) * disk.f_frsize < 64 * 1024;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat st;
    // stat follows symbolic links, so a link and its target yield the same identity.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}
