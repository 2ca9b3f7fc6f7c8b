/*
 * Runs database backups on a worker thread and brings their results back to the thread that owns
 * the runner. takeAutomaticBackup builds a job from the settings and hands it to start, which
 * launches it, or parks it in m_waiting while another runs. The worker posts finished through the
 * event loop; finished joins the thread, launches the parked job and then calls back, and
 * tellOutcome shows the result, held back by two once-only flags in Globals. No lock guards
 * m_running and m_waiting, so they must be touched on the owner's thread only.
 */
#include "core/autobackup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"

// Shared by the owner's thread and the worker. The job must not change once the thread has
// started, progress may be read while it runs, and result only after the join.
struct BackupRunner::Run
{
    BackupJob job;
    std::function<void(const BackupResult&)> done;
    BackupProgress progress;
    BackupResult result;
    std::thread thread;
};

BackupRunner::BackupRunner(QObject* parent) : QObject(parent) {}

BackupRunner::~BackupRunner()
{
    // Destroying a joinable std::thread ends the program, and the worker still uses this object. A
    // parked backup is dropped here without its callback, so waitUntilIdle has to come first where
    // that matters.
    if (m_running && m_running->thread.joinable())
        m_running->thread.join();
}

void BackupRunner::start(BackupJob job, std::function<void(const BackupResult&)> done)
{
    auto run = std::make_shared<Run>();
    run->job = std::move(job);
    if (!run->job.freeSpace && m_freeSpace)
        run->job.freeSpace = m_freeSpace;
    run->done = std::move(done);
    if (m_running)
        m_waiting = std::move(run);
    else
        launch(std::move(run));
}

void BackupRunner::launch(std::shared_ptr<Run> run)
{
    m_running = run;
    // The lambda's own copy of run keeps the job and the progress alive for as long as the worker
    // needs them.
    run->thread = std::thread([this, run] {
        run->result = runBackup(run->job, &run->progress);
        // Queued to this object: a runner gone meanwhile takes the notice with it.
        QMetaObject::invokeMethod(this, [this, run] { finished(run); }, Qt::QueuedConnection);
    });
}

void BackupRunner::finished(std::shared_ptr<Run> run)
{
    if (run != m_running)
        return; // delivered already, by waitUntilIdle
    if (run->thread.joinable())
        run->thread.join();
    // Cleared before the callback runs: a callback that calls start then either queues behind the
    // parked job, launched just below, or launches at once when there was none.
    m_running.reset();
    if (m_waiting)
        launch(std::exchange(m_waiting, nullptr));
    if (run->done)
        run->done(run->result);
}

bool BackupRunner::idle() const
{
    return !m_running && !m_waiting;
}

ProgressReport BackupRunner::progress() const
{
    ProgressReport report;
    if (!m_running) {
        report.done = idle();
        return report;
    }
    const BackupProgress& p = m_running->progress;
    using Phase = BackupProgress::Phase;
    switch (p.phase.load()) {
    case Phase::Preparing:
        report.text = tr("Making room for the backup copy...");
        break;
    case Phase::Copying: {
        report.text = tr("Writing the backup copy of the file...");
        // The share comes from the partial file's size on disk: 50 MB of 200 MB gives 50 * 99 /
        // 200 = 24. The cap of 99 keeps 100 for the phases after the check, and a size still at 0
        // gives 0 instead of a division by zero.
        const qint64 total = p.fileSize.load();
        const qint64 written = QFileInfo(p.partialFile()).size();
        report.percent = total > 0 ? static_cast<int>(std::min<qint64>(written * 99 / total, 99))
                                   : 0;
        break;
    }
    case Phase::Checking:
        report.text = tr("Checking the backup copy...");
        report.percent = 99;
        break;
    case Phase::Pruning:
    case Phase::Done:
        report.text = tr("Removing the backup copies the settings no longer keep...");
        report.percent = 100;
        break;
    }
    return report;
}

void BackupRunner::waitUntilIdle()
{
    while (m_running) {
        if (m_running->thread.joinable())
            m_running->thread.join();
        finished(m_running);
    }
}

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(autobackup)
};

void tellOutcome(Services& services, QWidget* parent, const BackupResult& result)
{
    Globals& g = services.globals;
    // Stands before the check of ok because a backup that succeeded can have removed such copies
    // too.
    if (!result.removedAhead.isEmpty() && !g.backupsAheadShown) {
        g.backupsAheadShown = true;
        services.dialogs.inform(
            parent,
            Texts::tr("%1 backup copies were dated after the computer's clock (it was set "
                       "ahead when they were written) and have been removed from %2. The "
                       "copies written from now on are kept by their dates.")
                .arg(result.removedAhead.size())
                .arg(QFileInfo(result.removedAhead.first()).absolutePath()),
            Texts::tr("Backups"));
    }
    if (result.ok || g.backupProblemShown)
        return;
    // Skipped and failed backups share this flag, so a warning of one sort silences the other as
    // well. It is set before the box opens, so a result delivered meanwhile opens no second one.
    g.backupProblemShown = true;
    if (result.skippedForSpace)
        services.dialogs.warn(parent,
                              Texts::tr("No backup copy was written: %1.\nMake room on the "
                                         "disk; the database itself is unchanged and work "
                                         "goes on as usual.")
                                  .arg(result.problem),
                              Texts::tr("Backup Skipped"));
    else
        services.dialogs.warn(parent,
                              Texts::tr("The automatic backup failed: %1.\nThe database "
                                         "itself is unchanged; work goes on as usual.")
                                  .arg(result.problem),
                              Texts::tr("Backup Failed"));
}

} // namespace

bool takeAutomaticBackup(Services& services, QWidget* parent)
{
    const Globals& g = services.globals;
    // On the shared server the backups are the server's own business.
    if (!g.backupsEnabled || services.db.engine() == Database::Engine::Server
        || !services.backups)
        return false;
    BackupJob job;
    job.source = services.db.path();
    job.folder = backupFolder(services.db);
    // The moment of the request: a job that has to wait its turn still carries this time, not the
    // time its copy begins.
    job.at = services.clock.now();
    job.rule = g.backupsKept;
    // services is captured by reference and must outlive the callback. The window may be destroyed
    // while the copy runs; the QPointer then reads as null.
    services.backups->start(std::move(job),
                            [&services, parent = QPointer<QWidget>(parent)](
                                const BackupResult& result) {
                                tellOutcome(services, parent, result);
                            });
    return true;
}

void waitForBackups(Services& services, QWidget* parent)
{
    BackupRunner* runner = services.backups;
    if (!runner || runner->idle())
        return;
    services.dialogs.waitWithProgress(parent, Texts::tr("Backup"),
                                      [runner] { return runner->progress(); });
    runner->waitUntilIdle();
}
