// Each report over one year of history (100,000 sales with 400,000 lines, a fifth of them
// with table time and its posted charge step) and over one day of it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/historyfile.h"
#include "data/database.h"
#include "reports/reportrun.h"

namespace {

const QDate kDay(2026, 7, 1);

struct Hall
{
    Hall() : db(writeHistoryFile(dir.filePath(QStringLiteral("tavoro.mdb")), HistoryShape())) {}

    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

Hall& hall()
{
    static Hall h;
    return h;
}

// The year the history file holds, up to its end on 2026-12-22.
const ReportPeriod kYear = ReportPeriod::range(QDate(2025, 12, 23), QDate(2026, 12, 22));
const ReportPeriod kOneDay = ReportPeriod::around(ReportPeriod::Kind::Day, kDay);

void Report(benchmark::State& state, ReportKind kind, const ReportPeriod& period)
{
    int rows = 0;
    for (auto _ : state) {
        const ReportResult r = runReport(*hall().db, kind, period, QDate(2026, 12, 22));
        rows = static_cast<int>(r.table.rows.size());
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = rows;
}

#define REPORT_BENCH(name, kind)                                                              \
    BENCHMARK_CAPTURE(Report, name##Year, kind, kYear)                                        \
        ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);          \
    BENCHMARK_CAPTURE(Report, name##Day, kind, kOneDay)                                       \
        ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

REPORT_BENCH(DayReport, ReportKind::Day)
REPORT_BENCH(SalesByItem, ReportKind::SalesByItem)
REPORT_BENCH(TableUse, ReportKind::TableUse)
REPORT_BENCH(PeakHours, ReportKind::PeakHours)

// The charts drawn for printing, which come on top of the peak hours and table use.
void PeakHoursPictures(benchmark::State& state)
{
    const ReportResult r = runReport(*hall().db, ReportKind::PeakHours, kYear, QDate());
    for (auto _ : state)
        benchmark::DoNotOptimize(reportPictures(r));
}
BENCHMARK(PeakHoursPictures)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
