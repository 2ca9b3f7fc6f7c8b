// Start-up of the main screen with a full 99-table floor, next to a bare window of the same
// number of controls, measured in the same run. Also reports the size of a new tavoro.mdb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/firststart.h"
#include "app/frmtimekeeping.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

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

void MainScreenShown(benchmark::State& state)
{
    const QString path = fullHallFile();
    for (auto _ : state) {
        auto opened = Database::open(path);
        TickGate ticks;
        ScriptedDialogs dialogs;
        SystemClock clock;
        RecordingPrinter printer;
        Globals globals;
        ScreenTracker screens;
        Services services{*opened.db, clock, dialogs, printer, globals, screens, ticks};
        {
            // The screen has its own block so that it is destroyed before the database under it is
            // closed; both fall inside the timed pass.
            frmTimeKeeping screen(services);
            screen.load();
            screen.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&screen));
        }
        opened.db->close();
    }
}
BENCHMARK(MainScreenShown)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BareWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget window;
        for (int k = 0; k < 99; ++k) {
            // Buttons stand ten to a row, so number 99 sits at 480, 360. With two line edits and a
            // frame that makes four controls a table, 396 in all, which window owns and deletes at
            // the end of the pass.
            auto* b = new QPushButton(QString::number(k + 1), &window);
            b->setGeometry((k % 10) * 60, (k / 10) * 40, 50, 30);
            new QLineEdit(&window);
            new QLineEdit(&window);
            new QFrame(&window);
        }
        window.resize(1200, 800);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    }
}
BENCHMARK(BareWindowShown)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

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
