/*
 * Keeps files and folders private through Unix mode bits: a umask for later creations, explicit
 * modes for single ones, and a chmod for what already exists. Apart from the umask call, each
 * function reports failure as false.
 */
#include "data/owneronly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

void keepNewFilesOwnerOnly()
{
    ::umask(077);
}

bool createOwnerOnlyFile(const QString& path)
{
    // O_EXCL makes the test for an existing path and the creation one step.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The mode given to open() is cut by the umask only, never widened: 0600 or less.
    ::close(fd);
    return true;
}

bool makeOwnerOnly(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat() looks at the link itself, so a symbolic link is refused rather than followed.
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    if (st.st_uid != ::geteuid())
        return false;
    // Drops the group and other bits: 0644 becomes 0600, 0755 becomes 0700.
    return ::chmod(native.constData(), st.st_mode & 0700) == 0;
}

bool makeOwnerOnlyFolder(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makeOwnerOnlyFolder(parent))
        return false;
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) != 0)
        return QFileInfo(absolute).isDir(); // made meanwhile by another
    return true;
}
