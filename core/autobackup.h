#pragma once

#include <functional>
#include <memory>
#include <thread>

#include <QObject>

#include "data/backup.h"
#include "ui/dialogs.h"

class QWidget;
struct Services;

// Runs backups (data/backup.h) on a thread of their own, one at a time, so the desk goes on
// while a copy is written. A backup asked for while one runs is taken when it ends (one
// waiting at most: a later request takes the place of an earlier one still waiting).
class BackupRunner : public QObject
{
    Q_OBJECT
public:
    explicit BackupRunner(QObject* parent = nullptr);
    ~BackupRunner() override; // waits for a copy under way

    // done is called on this object's thread, from the event loop or from waitUntilIdle.
    void start(BackupJob job, std::function<void(const BackupResult&)> done);
    bool idle() const;
    // What the backup under way is doing, for the progress bar; done when none runs or waits.
    ProgressReport progress() const;
    // Blocks until no backup runs or waits, delivering every result on the way.
    void waitUntilIdle();
    // Test switch: what the disk is said to have free, in place of what the system says.
    void setFreeSpaceProbe(std::function<std::optional<qint64>(const QString&)> probe)
    {
        m_freeSpace = std::move(probe);
    }

private:
    struct Run;
    void launch(std::shared_ptr<Run> run);
    void finished(std::shared_ptr<Run> run); // by value: it clears m_running

    std::shared_ptr<Run> m_running;
    std::shared_ptr<Run> m_waiting;
    std::function<std::optional<qint64>(const QString&)> m_freeSpace;
};

// The automatic backup taken at every clean exit and after every till count-down, when the
// backupsEnabled setting is on, keeping copies by the rule of the settings (backupsKept). It
// never stops what the desk is doing: the copy runs in services.backups, and a failure (or a
// copy skipped for want of room) is shown in one warning box the first time in a run; later
// failures of the same run only write nothing. Copies found dated after now are removed and
// told once in a run. Returns whether a backup was started (or queued). On the shared server,
// and without services.backups, it writes nothing and says nothing: the server keeps its own.
bool takeAutomaticBackup(Services& services, QWidget* parent);

// At quit: waits for the backups started or queued, with a progress bar that says what the
// copy is doing. Returns at once when none is under way.
void waitForBackups(Services& services, QWidget* parent);
