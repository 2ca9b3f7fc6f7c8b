#pragma once

#include <sys/stat.h>

#include <QFile>
#include <QString>

// The permission bits of path (0644, 0700), or -1 when it is not there.
inline int modeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The usual desktop umask (022) for a test's span, so that what the program leaves readable
// by others shows: under the program's own umask everything would be private anyway.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask = 022) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};
