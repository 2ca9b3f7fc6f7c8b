// Start-up of the program's main screen with a full 99-table floor, from the process's start
// to its first painted frame, next to a bare window of the main screen's own make-up, taking
// turns in the same run. Also reports the size of a new tavoro.mdb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "app/firststart.h"
#include "data/database.h"

namespace {

// The folder lives until the program ends, so the seeded file in it serves every call of the
// benchmark and is removed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString fullHallFile()
{
    const QString path = folder().filePath(QStringLiteral("tavoro.mdb"));
    // Seeds the 99 tables only on the first call; the library calls MainScreenShown again for each
    // repetition, and later calls reuse the file. The Database that create returns is dropped at
    // the end of its statement, before the path is handed out.
    if (!QFileInfo::exists(path)) {
        FirstStartAnswers a;
        a.tillNumber = QStringLiteral("1");
        a.employeeId = QStringLiteral("boss");
        a.firstName = QStringLiteral("Pat");
        a.lastName = QStringLiteral("Owner");
        a.password = a.passwordAgain = QStringLiteral("secret");
        a.starterTables = 99;
        a.hourlyRate = QStringLiteral("8");
        Database::create(path, [&](Database& db) { seedNewDatabase(db, a, QSizeF(24000, 11000)); });
    }
    return path;
}

// startup_probe beside this program (see startup_probe.cpp).
QString probe()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("startup_probe"));
}

// One start of the probe: from the process's start to the line it prints at its first painted
// frame, in ms; the controls it counted into controls. Negative when it did not come.
double startToFirstFrame(const QStringList& arguments, int* controls)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(probe(), arguments);
    QByteArray out;
    const QDeadlineTimer deadline(60000);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!p.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        out += p.readAllStandardOutput();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!p.waitForFinished(30000))
        p.kill();
    if (!out.startsWith("painted ")) {
        std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
        return -1;
    }
    *controls = out.mid(8).trimmed().toInt();
    return ms;
}

// The bare window's make-up, written once from the main screen on the same file.
QString makeUp(const QString& file)
{
    const QString path = folder().filePath(QStringLiteral("makeup.txt"));
    if (!QFileInfo::exists(path)
        && QProcess::execute(probe(), {QStringLiteral("makeup"), file, path}) != 0)
        return QString();
    return path;
}

// From the process's start to the first painted frame: the program's main screen on a hall
// with a full floor (startup_probe main: the file opened as the program opens it, the main
// screen built and shown), and a bare window of Qt's own widgets made to the main screen's
// make-up (the same widgets in the same places, the hidden screens it makes at its start
// included; nothing read, no logic), taking turns, nine starts each. The file is the starter
// floor of a first start, or $TAVORO_STARTUP_FILE.
void StartToFirstFrame(benchmark::State& state)
{
    const QString file = qEnvironmentVariableIsEmpty("TAVORO_STARTUP_FILE")
                             ? fullHallFile()
                             : qEnvironmentVariable("TAVORO_STARTUP_FILE");
    const QString bare = makeUp(file);
    if (bare.isEmpty()) {
        state.SkipWithError("the main screen's make-up could not be written");
        return;
    }
    std::vector<double> main, plain;
    int mainControls = 0, bareControls = 0;
    for (auto _ : state) {
        for (int run = 0; run < 9; ++run) {
            const double m = startToFirstFrame({QStringLiteral("main"), file}, &mainControls);
            const double b = startToFirstFrame({QStringLiteral("bare"), bare}, &bareControls);
            if (m < 0 || b < 0) {
                state.SkipWithError("a start did not paint its window");
                return;
            }
            main.push_back(m);
            plain.push_back(b);
        }
        state.SetIterationTime(1);
    }
    std::sort(main.begin(), main.end());
    std::sort(plain.begin(), plain.end());
    const double m = main[main.size() / 2];
    const double b = plain[plain.size() / 2];
    state.counters["main_ms"] = m;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = m / b;
    state.counters["main_controls"] = mainControls;
    state.counters["bare_controls"] = bareControls;
}
BENCHMARK(StartToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void NewFileSize(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        // starterTables is left at its default here, unlike the 99 of the full hall.
        FirstStartAnswers a;
        a.tillNumber = QStringLiteral("1");
        a.employeeId = QStringLiteral("boss");
        a.firstName = QStringLiteral("Pat");
        a.lastName = QStringLiteral("Owner");
        a.password = a.passwordAgain = QStringLiteral("secret");
        Database::create(path, [&](Database& db) { seedNewDatabase(db, a, QSizeF(24000, 11000)); });
        state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    }
}
// One pass is enough, since the result wanted is the size counter rather than the time.
BENCHMARK(NewFileSize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
