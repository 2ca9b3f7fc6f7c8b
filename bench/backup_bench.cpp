// The automatic backup of a file holding a year of history (100,000 sales), next to a plain
// file copy of the same file, measured in the same run. The backup is the whole of it: the
// consistent copy, its check and the rule that keeps copies; and apart, what the window's
// thread spends on it.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/historyfile.h"
#include "core/autobackup.h"
#include "data/backup.h"
#include "data/database.h"

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

Database& yearOfHistory()
{
    static std::unique_ptr<Database> db =
        writeHistoryFile(folder().filePath(QStringLiteral("tavoro.mdb")), HistoryShape{});
    return *db;
}

void BackupOfAYear(benchmark::State& state)
{
    Database& db = yearOfHistory();
    QDateTime at(QDate(2026, 12, 24), QTime(12, 0));
    for (auto _ : state) {
        BackupJob job;
        job.source = db.path();
        job.folder = backupFolder(db);
        job.at = at;
        job.rule = BackupRetention{0, 0, 0, 90}; // keeps the newest: each run writes one more
        const BackupResult result = runBackup(job);
        if (!result.ok)
            state.SkipWithError(result.problem.toStdString().c_str());
        at = at.addSecs(1);
    }
    state.counters["MB"] = static_cast<double>(QFileInfo(db.path()).size()) / 1e6;
}
BENCHMARK(BackupOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// What the window's thread spends on a backup: starting it on the runner's thread. The copy
// itself is waited for outside the timing.
void WindowBlockedByABackupOfAYear(benchmark::State& state)
{
    Database& db = yearOfHistory();
    BackupRunner runner;
    QDateTime at(QDate(2026, 12, 25), QTime(12, 0));
    for (auto _ : state) {
        BackupJob job;
        job.source = db.path();
        job.folder = backupFolder(db);
        job.at = at;
        job.rule = BackupRetention{0, 0, 0, 90};
        runner.start(std::move(job), {});
        state.PauseTiming();
        runner.waitUntilIdle();
        at = at.addSecs(1);
        state.ResumeTiming();
    }
}
BENCHMARK(WindowBlockedByABackupOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(9)->ReportAggregatesOnly(true);

void PlainCopyOfAYear(benchmark::State& state)
{
    Database& db = yearOfHistory();
    const QString copy = folder().filePath(QStringLiteral("plain-copy.mdb"));
    for (auto _ : state) {
        QFile::remove(copy);
        if (!QFile::copy(db.path(), copy))
            state.SkipWithError("copy failed");
    }
}
BENCHMARK(PlainCopyOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
