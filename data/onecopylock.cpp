#include "data/onecopylock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSysInfo>

namespace {

QString errorText(int error)
{
    if (error == ENOSPC)
        return QStringLiteral("no space is left on its disk");
    if (error == EDQUOT)
        return QStringLiteral("this user's disk quota is used up");
    return QString::fromLocal8Bit(std::strerror(error)).toLower();
}

// What the holder wrote into the lock file, made readable; empty when it wrote nothing usable.
QString holderOf(int fd)
{
    char buffer[256];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0)
        return QString();
    const QStringList lines =
        QString::fromUtf8(buffer, n).split(u'\n', Qt::SkipEmptyParts);
    bool isNumber = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return QString();
    const QString host = lines.value(1).trimmed().left(64);
    return host.isEmpty() ? QStringLiteral("process %1").arg(pid)
                          : QStringLiteral("process %1 on %2").arg(pid).arg(host);
}

} // namespace

OneCopyLock::Result OneCopyLock::take(const QString& path)
{
    Result result;
    const QByteArray native = QFile::encodeName(path);
    // A holder that ends removes the file it locked; a copy that opened that file just before
    // would then hold a lock nobody else can see. The lock counts only on the file the path
    // still names, so such a copy tries again on the new one.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            result.error = errorText(errno);
            return result;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                result.outcome = Outcome::InUse;
                result.holder = holderOf(fd);
            } else {
                result.error = errorText(error);
            }
            ::close(fd);
            return result;
        }
        struct stat held;
        struct stat named;
        if (::fstat(fd, &held) != 0 || ::stat(native.constData(), &named) != 0
            || held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            ::close(fd);
            continue;
        }
        if (held.st_uid == ::geteuid() && (held.st_mode & 077) != 0)
            ::fchmod(fd, 0600);
        // Information only: a text that cannot be written (a full disk) does not weaken the
        // lock, which is the flock itself.
        const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n'
                                + QSysInfo::machineHostName().toUtf8() + '\n';
        const bool noted = ::ftruncate(fd, 0) == 0
                           && ::pwrite(fd, text.constData(), text.size(), 0) == text.size();
        Q_UNUSED(noted);
        result.lock.reset(new OneCopyLock(path, fd));
        result.outcome = Outcome::Held;
        return result;
    }
    result.error = QStringLiteral("it keeps being replaced");
    return result;
}

OneCopyLock::~OneCopyLock()
{
    // Removed while still held, so no other copy can be holding the file removed.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}
