// Opening the sales journal on one day of a year of history: 100,000 sales with 400,000
// lines (the history file's default shape), about 274 sales a day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "bench/historyfile.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "journal/frmsalesjournal.h"
#include "journal/salesjournal.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

const QDate kDay(2026, 7, 1);

struct Hall
{
    Hall()
        : db(writeHistoryFile(dir.filePath(QStringLiteral("tavoro.mdb")), HistoryShape()))
        , clock(QDateTime(kDay, QTime(23, 0)))
        , services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
    }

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

Hall& hall()
{
    static Hall h;
    return h;
}

// What Utilities > Sales Journal does: the screen made, the day's sales listed, shown.
void JournalScreenOpened(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        frmSalesJournal screen(hall().services, nullptr);
        screen.showDay(kDay);
        screen.show();
        QApplication::processEvents();
        rows = screen.findChild<QTreeWidget*>(QStringLiteral("lstSales"))->topLevelItemCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(JournalScreenOpened)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same screen on a day without sales: what the window itself costs.
void JournalScreenOpenedEmptyDay(benchmark::State& state)
{
    for (auto _ : state) {
        frmSalesJournal screen(hall().services, nullptr);
        screen.showDay(QDate(2030, 1, 1));
        screen.show();
        QApplication::processEvents();
    }
}
BENCHMARK(JournalScreenOpenedEmptyDay)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void JournalDayQuery(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(journalForDay(*hall().db, kDay));
}
BENCHMARK(JournalDayQuery)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same day's query with the transactionDate index not used: every sale of the year read.
void JournalDayQueryWithoutIndex(benchmark::State& state)
{
    const QVariantList day{storedDateTime(QDateTime(kDay, QTime(0, 0))),
                           storedDateTime(QDateTime(kDay.addDays(1), QTime(0, 0)))};
    for (auto _ : state) {
        QSqlQuery q = hall().db->read(
            QStringLiteral("SELECT transactionID, transactionDate, empid, totalCost, "
                           "amountPaidCash, amountPaidCheck, amountPaidCredit, \"Change\" "
                           "FROM tblTransaction NOT INDEXED WHERE transactionDate >= ? AND "
                           "transactionDate < ? ORDER BY transactionDate DESC, "
                           "transactionID DESC"),
            day);
        int n = 0;
        while (q.next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(JournalDayQueryWithoutIndex)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
