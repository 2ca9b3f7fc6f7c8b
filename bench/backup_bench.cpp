// The automatic backup of the history files (1 and 10 years by default; $TAVORO_BACKUP_YEARS
// lists others, "1,10,100"), next to a plain copy of the same file (QFile::copy) and the same
// plain copy flushed to the disk, taking turns in rounds ($TAVORO_HISTORY_ROUNDS, default 5)
// so the machine's load falls on all three alike. The backup is the whole of it: the
// consistent copy, its check, its flush, its rename and the rule that keeps copies; its copy
// and the rest are also shown apart. And what the window's thread spends on a backup.
// The files are those history_bench uses ($TAVORO_HISTORY_DIR, default /tmp/tavoro-history,
// written by history_file when missing); the copies go into a folder beside them, on the same
// disk, and are removed after each run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/autobackup.h"
#include "data/backup.h"

namespace {

using Clocked = std::chrono::steady_clock;

QString historyFolder()
{
    return qEnvironmentVariableIsEmpty("TAVORO_HISTORY_DIR")
               ? QStringLiteral("/tmp/tavoro-history")
               : qEnvironmentVariable("TAVORO_HISTORY_DIR");
}

QString historyFile(int years)
{
    QDir().mkpath(historyFolder());
    const QString path = QDir(historyFolder()).filePath(QStringLiteral("history-%1.mdb").arg(years));
    if (!QFile::exists(path)) {
        const QString generator =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("history_file"));
        if (QProcess::execute(generator, {QString::number(years), path}) != 0)
            qFatal("history_file could not write %s", qPrintable(path));
    }
    return path;
}

std::vector<int> sizes()
{
    std::vector<int> years;
    const QString list = qEnvironmentVariableIsEmpty("TAVORO_BACKUP_YEARS")
                             ? QStringLiteral("1,10")
                             : qEnvironmentVariable("TAVORO_BACKUP_YEARS");
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts))
        if (const int y = part.trimmed().toInt(); y > 0)
            years.push_back(y);
    return years;
}

int rounds()
{
    const int n = qEnvironmentVariableIntValue("TAVORO_HISTORY_ROUNDS");
    return n > 0 ? n : 5;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(Clocked::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

bool flushed(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Rounds of: the backup, the plain copy, the plain copy flushed, on every size in turn.
void BackupBesideAPlainCopy(benchmark::State& state)
{
    const std::vector<int> years = sizes();
    std::vector<QString> files;
    for (const int y : years)
        files.push_back(historyFile(y));
    QTemporaryDir out(QDir(historyFolder()).filePath(QStringLiteral("backup-bench-XXXXXX")));
    const QString plain = out.filePath(QStringLiteral("plain-copy.mdb"));
    struct Figures
    {
        std::vector<double> backup, copyPart, plain, plainFlushed;
    };
    std::vector<Figures> figures(years.size());
    QDateTime at(QDate(2026, 12, 24), QTime(12, 0));
    bool failed = false;
    for (auto _ : state) {
        for (int round = 0; round < rounds() && !failed; ++round) {
            for (size_t s = 0; s < years.size() && !failed; ++s) {
                BackupJob job;
                job.source = files[s];
                job.folder = out.path();
                job.at = at;
                job.rule = BackupRetention{0, 0, 0, 90};
                Clocked::time_point copied;
                job.hooks.checking = [&copied] { copied = Clocked::now(); };
                const auto start = Clocked::now();
                const BackupResult result = runBackup(job);
                figures[s].backup.push_back(msSince(start));
                figures[s].copyPart.push_back(
                    std::chrono::duration<double, std::milli>(copied - start).count());
                if (!result.ok) {
                    state.SkipWithError(result.problem.toStdString().c_str());
                    failed = true;
                }
                QFile::remove(result.file);
                at = at.addSecs(1);

                QFile::remove(plain);
                auto t = Clocked::now();
                if (!QFile::copy(files[s], plain))
                    failed = true;
                figures[s].plain.push_back(msSince(t));
                QFile::remove(plain);
                t = Clocked::now();
                if (!QFile::copy(files[s], plain) || !flushed(plain))
                    failed = true;
                figures[s].plainFlushed.push_back(msSince(t));
                QFile::remove(plain);
            }
        }
        state.SetIterationTime(1);
    }
    for (size_t s = 0; s < years.size(); ++s) {
        const Figures& f = figures[s];
        const double b = median(f.backup), c = median(f.plain), cf = median(f.plainFlushed);
        const std::string y = std::to_string(years[s]) + "y";
        state.counters[y + "_MB"] = double(QFileInfo(files[s]).size()) / 1e6;
        state.counters[y + "_backup_ms"] = b;
        state.counters[y + "_of_it_copy_ms"] = median(f.copyPart);
        state.counters[y + "_plain_ms"] = c;
        state.counters[y + "_plain_flushed_ms"] = cf;
        std::printf("| %d years (%.0f MB) | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.2f | %.2f |\n",
                    years[s], double(QFileInfo(files[s]).size()) / 1e6, b, median(f.copyPart), c,
                    cf, b / c, b / cf);
    }
    std::fflush(stdout);
}
BENCHMARK(BackupBesideAPlainCopy)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// What the window's thread spends on a backup of the smallest file: starting it on the
// runner's thread. The copy itself is waited for outside the timing.
void WindowBlockedByABackup(benchmark::State& state)
{
    const QString file = historyFile(sizes().front());
    QTemporaryDir out(QDir(historyFolder()).filePath(QStringLiteral("backup-bench-XXXXXX")));
    BackupRunner runner;
    QDateTime at(QDate(2026, 12, 25), QTime(12, 0));
    for (auto _ : state) {
        BackupJob job;
        job.source = file;
        job.folder = out.path();
        job.at = at;
        job.rule = BackupRetention{0, 0, 0, 90};
        runner.start(std::move(job), {});
        state.PauseTiming();
        runner.waitUntilIdle();
        for (const QString& copy : backupsIn(out.path()))
            QFile::remove(copy);
        at = at.addSecs(1);
        state.ResumeTiming();
    }
}
BENCHMARK(WindowBlockedByABackup)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
