#pragma once

#include <memory>

#include <QString>

// The one-copy lock on a file: an exclusive flock() on path (tavoro.mdb.lock), held through an
// open file description for as long as this object lives. The system drops it whenever the
// process ends, however it ends (a kill, a crash, a power cut), so a lock file left behind,
// empty or holding anything at all, never keeps the next copy out. Its text (process and
// host) is only information for the message of a copy that is refused.
//
// Not an fcntl() lock: those belong to the process, and any close() of the file, by any part
// of the program, drops them.
class OneCopyLock
{
public:
    enum class Outcome { Held, InUse, Failed };
    struct Result
    {
        std::unique_ptr<OneCopyLock> lock; // when Held
        Outcome outcome = Outcome::Failed;
        QString holder; // InUse: "process 1234 on BAR" as the holder wrote it, or empty
        QString error;  // Failed: why the lock file cannot be made, in words
    };

    // Never waits: another holder gives InUse at once.
    static Result take(const QString& path);

    // Removes the lock file, then lets go of the lock.
    ~OneCopyLock();
    OneCopyLock(const OneCopyLock&) = delete;
    OneCopyLock& operator=(const OneCopyLock&) = delete;

private:
    OneCopyLock(QString path, int fd) : m_path(std::move(path)), m_fd(fd) {}

    QString m_path;
    int m_fd = -1;
};
