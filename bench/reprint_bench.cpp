// Filling the count-down screen's reprint list over 10,000 closed-till records, closed one
// every hour or so across 14 months: the recent list (the last 15 days) and every record.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "till/reprintpanel.h"
#include "ui/pagedlistmodel.h"
#include "ui/pagedlistview.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

constexpr int kRecords = 10000;
// Serves both as the hall's clock and as the point the closing times count back from, so the
// recent list covers the same records on every run.
const QDateTime kNow(QDate(2026, 12, 22), QTime(18, 0, 0));

struct Hall
{
    Hall()
        : db(Database::create(dir.filePath(QStringLiteral("tavoro.mdb")),
                              [](Database& d) {
                                  d.write(QStringLiteral(
                                      "INSERT INTO tblSettings (currentTill) VALUES ('1')"));
                              }))
        , clock(kNow)
        , services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
        Transaction transaction(*db);
        for (int k = 0; k < kRecords; ++k) {
            // Oldest first, about 42 minutes apart: the last 15 days hold some 500 records.
            const QDateTime closed = kNow.addSecs(-static_cast<qint64>(kRecords - k) * 2520);
            // The oldest record, k = 0, closes 10000 * 2520 seconds or 291 days 16 hours before
            // kNow, and the newest 42 minutes before it. For 15 days, 1296000 / 2520 gives 514
            // records. Till numbers cycle through 1 to 7.
            db->write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, "
                                     "cashCounted, dateClosed) VALUES (?, ?, ?, ?)"),
                      {QString::number(k % 7 + 1), k % 20, qlonglong(k) * 10000,
                       storedDateTime(closed)});
        }
        transaction.commit();
    }

    // Members are built in this order and destroyed in reverse: the directory must exist before
    // the database is made in it and go after the database is closed, and services comes last
    // because it is built from the members above it.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    ManualClock clock;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    TickGate ticks;
    Services services;
};

// Made on the first call and shared by the benchmarks here, so the 10,000 records are written
// once.
Hall& hall()
{
    static Hall h;
    return h;
}

void fillList(benchmark::State& state, ReprintRange range)
{
    // The panel, and with it the hall on first use, is made before the loop, so only the fills are
    // timed.
    ReprintPanel panel(hall().services, nullptr);
    for (auto _ : state) {
        panel.fill(range);
        benchmark::DoNotOptimize(panel.list().pagedModel().rowCount());
    }
    // The rows the list holds after filling: the pages read so far, not every record.
    state.counters["rows"] = panel.list().pagedModel().rowCount();
}

void ReprintListRecent(benchmark::State& state)
{
    fillList(state, ReprintRange::Recent);
}
BENCHMARK(ReprintListRecent)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void ReprintListAll(benchmark::State& state)
{
    fillList(state, ReprintRange::All);
}
BENCHMARK(ReprintListAll)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Calls reprintListLines without a panel, so its cost can be set against that of ReprintListAll,
// which fills one.
void ReprintLinesOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reprintListLines(*hall().db, hall().clock, ReprintRange::All));
}
BENCHMARK(ReprintLinesOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
