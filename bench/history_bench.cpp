// The program's paths on files holding 1, 10 and 100 years of a busy hall's history (see
// historyfile.h), in one run: adding a member, closing a till, the reprint lists, opening
// the member list, start-up, the first write after it, the minute's rebuild, opening the sale
// screen, posting a sale beside one single-row commit, and drawing the floor after it. Each
// path runs on every file in turn, in rounds (1 year, 10, 100, then again), so a change in
// the machine's load falls on every size alike; each reports the median per size, the ratio
// of the largest to the smallest, the median thread CPU time and the peak resident memory.
//
// The files are kept in $TAVORO_HISTORY_DIR (default /tmp/tavoro-history) and written there
// by history_file when missing or of an older schema: the 100-year one takes several minutes
// and about 5 GB. $TAVORO_HISTORY_YEARS lists the sizes (default "1,10,100");
// $TAVORO_HISTORY_ROUNDS the rounds (default 5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "bench/historyfile.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/localzone.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "sale/frmpurchase.h"
#include "sale/posting.h"
#include "staff/frmmemberlist.h"
#include "staff/memberrecords.h"
#include "till/tillclosing.h"
#include "till/reprintlist.h"
#include "till/reprintpanel.h"
#include "tabletime/accrual.h"
#include "floor/summary.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

using Clocked = std::chrono::steady_clock;

int fileVersion(const QString& path)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("history-version"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history-version"));
    return version;
}

QString historyFile(int years)
{
    const QString folder = qEnvironmentVariableIsEmpty("TAVORO_HISTORY_DIR")
                               ? QStringLiteral("/tmp/tavoro-history")
                               : qEnvironmentVariable("TAVORO_HISTORY_DIR");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("history-%1.mdb").arg(years));
    if (QFile::exists(path) && fileVersion(path) != kSchemaVersion) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
    }
    if (!QFile::exists(path)) {
        // Written by the generator program, so its page cache is not counted in the memory
        // this program reports.
        const QString generator =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("history_file"));
        if (QProcess::execute(generator, {QString::number(years), path}) != 0)
            qFatal("history_file could not write %s", qPrintable(path));
    }
    return path;
}

// The peak resident memory since the last reset, in MB (Linux).
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

// One file of history and everything a screen needs, the clock at the end of the history.
struct Hall
{
    explicit Hall(int years)
        : opened(Database::open(historyFile(years)))
        , clock(HistoryShape().end)
        , services{*opened.db, clock, dialogs, printer, globals, screens, ticks}
    {
        globals.assignedTill = QStringLiteral("1");
    }
    ~Hall()
    {
        if (opened.db)
            opened.db->close();
    }
    Database& db() { return *opened.db; }

    Database::OpenResult opened;
    ManualClock clock;
    TickGate ticks;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    Services services;
};

std::vector<int> historyYears()
{
    std::vector<int> years;
    const QString list = qEnvironmentVariableIsEmpty("TAVORO_HISTORY_YEARS")
                             ? QStringLiteral("1,10,100")
                             : qEnvironmentVariable("TAVORO_HISTORY_YEARS");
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

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string figure(double ms)
{
    char text[32];
    if (ms >= 1000)
        std::snprintf(text, sizeof text, "%.2f s", ms / 1000);
    else if (ms >= 10)
        std::snprintf(text, sizeof text, "%.1f ms", ms);
    else
        std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

// One timed step of a path; several steps of one iteration are timed apart (a posting and
// the single-row commit beside it).
template <typename Context>
struct Step
{
    const char* name;
    std::function<void(Context&)> run;
};

// Runs a path on every size in rounds: in each round, every size in turn runs its share of
// the iterations (setUp untimed before each, finish untimed after the share). Reports, per
// step and size, the median wall and thread CPU time and the peak resident memory, as
// counters and as a line of the README's table.
template <typename Context>
void inRounds(benchmark::State& state, int iterations,
              const std::function<std::unique_ptr<Context>(int years)>& make,
              const std::function<void(Context&)>& setUp, const std::vector<Step<Context>>& steps,
              const std::function<void(Context&)>& finish = {});

// The zone read once, as the program runs (app/main.cpp).
void readTheZoneOnce()
{
    static const LocalZone zone;
}

template <typename Context>
void inRounds(benchmark::State& state, int iterations,
              const std::function<std::unique_ptr<Context>(int years)>& make,
              const std::function<void(Context&)>& setUp, const std::vector<Step<Context>>& steps,
              const std::function<void(Context&)>& finish)
{
    readTheZoneOnce();
    const std::vector<int> sizes = historyYears();
    std::vector<std::unique_ptr<Context>> contexts;
    for (const int years : sizes)
        contexts.push_back(make(years));
    struct Series
    {
        std::vector<double> ms, cpu;
        double peakMb = 0;
    };
    std::vector<std::vector<Series>> series(steps.size(), std::vector<Series>(sizes.size()));
    const int n = rounds();
    const int share = std::max(1, (iterations + n - 1) / n);
    for (auto _ : state) {
        for (int round = 0; round < n; ++round) {
            for (size_t s = 0; s < sizes.size(); ++s) {
                Context& context = *contexts[s];
                resetPeakMemory();
                for (int i = 0; i < share; ++i) {
                    if (setUp)
                        setUp(context);
                    for (size_t k = 0; k < steps.size(); ++k) {
                        const double cpu = threadCpuMs();
                        const auto start = Clocked::now();
                        steps[k].run(context);
                        const std::chrono::duration<double, std::milli> took =
                            Clocked::now() - start;
                        series[k][s].ms.push_back(took.count());
                        series[k][s].cpu.push_back(threadCpuMs() - cpu);
                    }
                }
                const double peak = peakMemoryMb();
                for (auto& step : series)
                    step[s].peakMb = std::max(step[s].peakMb, peak);
                if (finish)
                    finish(context);
            }
        }
        state.SetIterationTime(1);
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        std::string line = std::string("| ") + steps[k].name;
        std::vector<double> medians;
        for (size_t s = 0; s < sizes.size(); ++s) {
            const double ms = median(series[k][s].ms);
            const double cpu = median(series[k][s].cpu);
            medians.push_back(ms);
            const std::string tag = std::string(steps[k].name) + "/" + std::to_string(sizes[s]) + "y";
            state.counters[tag + "_ms"] = ms;
            state.counters[tag + "_cpu_ms"] = cpu;
            state.counters[tag + "_peak_MB"] = series[k][s].peakMb;
            line += " | " + figure(ms) + " (" + figure(cpu) + ")";
        }
        char tail[96];
        std::snprintf(tail, sizeof tail, " | %.2f | %.1f / %.1f |",
                      medians.front() > 0 ? medians.back() / medians.front() : 0.0,
                      series[k].front().peakMb, series[k].back().peakMb);
        line += tail;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

template <typename Context>
std::vector<Step<Context>> one(const char* name, std::function<void(Context&)> run)
{
    return {Step<Context>{name, std::move(run)}};
}

void AddMember(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years)
        {
            QSqlQuery q = hall.db().read(QStringLiteral("SELECT COUNT(*) FROM tblMember WHERE "
                                                        "memberID LIKE 'X%'"));
            next = q.next() ? q.value(0).toInt() + 1 : 1;
        }
        Hall hall;
        int next = 1;
        MemberEntry entry = {QStringLiteral("Ann"), QString(), QStringLiteral("Carter"), QString(),
                             QStringLiteral("12 Elm St"), QString(), QStringLiteral("Dayton"),
                             QStringLiteral("OH"), QStringLiteral("45402"),
                             QStringLiteral("07/04/85"), QStringLiteral("F"), QString()};
    };
    inRounds<Context>(
        state, 101, [](int y) { return std::make_unique<Context>(y); },
        [](Context& c) {
            c.entry[kMemberNumber - 1] = QStringLiteral("X%1").arg(c.next++, 6, 10, QLatin1Char('0'));
        },
        one<Context>("Adding a member (row stored)", [](Context& c) {
            addMember(c.hall.db(), c.entry, QStringLiteral("1"), c.hall.clock.today());
        }));
}

void CloseTill(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years)
        {
            count.tillNumber = QStringLiteral("2");
            count.startingCash = Currency::fromWhole(200);
            count.counted[PaymentMethod::Cash] = Currency::fromWhole(1234);
        }
        Hall hall;
        TillCount count;
    };
    inRounds<Context>(
        state, 101, [](int y) { return std::make_unique<Context>(y); },
        [](Context& c) { c.hall.clock.advanceSeconds(1); },
        one<Context>("Closing a till", [](Context& c) {
            benchmark::DoNotOptimize(closeTill(c.hall.db(), c.hall.clock, c.count));
        }));
}

void ReprintRecentList(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int y) : years(y), hall(y) {}
        int years;
        Hall hall;
        int rows = 0;
    };
    inRounds<Context>(
        state, 51, [](int y) { return std::make_unique<Context>(y); }, {},
        one<Context>("Reprint list, last 15 days", [](Context& c) {
            c.rows = static_cast<int>(
                reprintListLines(c.hall.db(), c.hall.clock, ReprintRange::Recent).size());
        }),
        [&](Context& c) { state.counters["rows/" + std::to_string(c.years) + "y"] = c.rows; });
}

void ReprintGetAllRecords(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years), panel(hall.services, nullptr)
        {
            panel.resize(600, 300);
            panel.show();
        }
        Hall hall;
        ReprintPanel panel;
    };
    inRounds<Context>(
        state, 21, [](int y) { return std::make_unique<Context>(y); }, {},
        one<Context>("\"&Get All Records\" (first page shown)", [](Context& c) {
            benchmark::DoNotOptimize(c.panel.fill(ReprintRange::All));
        }));
}

void OpenMemberList(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years) {}
        ~Context() { delete list; }
        Hall hall;
        frmMemberList* list = nullptr;
    };
    inRounds<Context>(
        state, 31, [](int y) { return std::make_unique<Context>(y); },
        [](Context& c) {
            delete c.list;
            c.list = nullptr;
        },
        one<Context>("Opening the member list (shown, filled by last name)", [](Context& c) {
            c.list = new frmMemberList(c.hall.services, nullptr);
            c.list->show();
            c.hall.screens.activate(c.list); // fills by last name, as every activation does
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(c.list));
        }),
        [](Context& c) {
            delete c.list;
            c.list = nullptr;
        });
}

// A file of history not opened: the paths that open it themselves.
struct Unopened
{
    explicit Unopened(int years) : path(historyFile(years)) {}
    QString path;
    std::unique_ptr<Database> previous;
};

// The program's start: the file opened with its check in the background, as app/ opens it,
// and the main screen shown. The check goes on after the screen is up; the wait for it at
// the close is outside the time (the next iteration's set-up, or the end of the share).
void StartUp(benchmark::State& state)
{
    inRounds<Unopened>(
        state, 5, [](int y) { return std::make_unique<Unopened>(y); },
        [](Unopened& c) { c.previous.reset(); },
        one<Unopened>("Start-up: file opened (its check in the background) and main screen shown",
                      [](Unopened& c) {
                          auto opened = Database::open(c.path, Database::Check::InBackground);
                          TickGate ticks;
                          ScriptedDialogs dialogs;
                          ManualClock clock(HistoryShape().end);
                          RecordingPrinter printer;
                          Globals globals;
                          ScreenTracker screens;
                          Services services{*opened.db, clock,   dialogs, printer,
                                            globals,    screens, ticks};
                          {
                              frmTimeKeeping screen(services);
                              screen.load();
                              screen.show();
                              benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&screen));
                          }
                          c.previous = std::move(opened.db);
                      }),
        [](Unopened& c) { c.previous.reset(); });
}

// The first write after start: the file opened with its check in the background, and at
// once one write of one row in a transaction of its own, as a sign-in begins. The check's
// end is outside the time.
void FirstWriteAfterStart(benchmark::State& state)
{
    inRounds<Unopened>(
        state, 5, [](int y) { return std::make_unique<Unopened>(y); },
        [](Unopened& c) {
            c.previous.reset();
            c.previous = Database::open(c.path, Database::Check::InBackground).db;
        },
        one<Unopened>("First write after start (one row, its own transaction)",
                      [](Unopened& c) {
                          Transaction t(*c.previous);
                          c.previous->write(QStringLiteral(
                              "UPDATE tblSettings SET businessMisc = businessMisc"));
                          t.commit();
                      }),
        [](Unopened& c) { c.previous.reset(); });
}

// Opening the file alone as tests and tools do: its check in the foreground, the lock and the
// log mode.
void OpenFile(benchmark::State& state)
{
    inRounds<Unopened>(
        state, 5, [](int y) { return std::make_unique<Unopened>(y); }, {},
        one<Unopened>("the file's check alone (`Database::open` with its check in the foreground)",
                      [&](Unopened& c) {
                          auto opened = Database::open(c.path);
                          if (!opened.db)
                              state.SkipWithError("the file did not open");
                          else
                              opened.db->close();
                      }));
}

// The main screen on an open file: settings, floor, summary with the accrual, till on file.
void MainScreenShown(benchmark::State& state)
{
    inRounds<Hall>(
        state, 9, [](int y) { return std::make_unique<Hall>(y); }, {},
        one<Hall>("the main screen on the open file", [](Hall& hall) {
            frmTimeKeeping screen(hall.services);
            screen.load();
            screen.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&screen));
        }));
}

void MinuteRebuild(benchmark::State& state)
{
    inRounds<Hall>(
        state, 21, [](int y) { return std::make_unique<Hall>(y); },
        [](Hall& hall) { hall.clock.advanceSeconds(60); },
        one<Hall>("The minute's rebuild (accrual and summary, 891 players)", [](Hall& hall) {
            accrueTableTime(hall.db(), hall.clock);
            benchmark::DoNotOptimize(summaryRows(hall.db()));
        }));
}

void OpenSaleScreen(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years) {}
        ~Context() { delete screen; }
        Hall hall;
        frmPurchase* screen = nullptr;
    };
    const auto close = [](Context& c) {
        delete c.screen;
        c.screen = nullptr;
    };
    inRounds<Context>(
        state, 9, [](int y) { return std::make_unique<Context>(y); }, close,
        one<Context>("Opening the sale screen (20,000 items listed)", [](Context& c) {
            c.screen = new frmPurchase(c.hall.services, nullptr);
            c.screen->load();
            c.screen->show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(c.screen));
        }),
        close);
}

// Table 1 with its nine players seated again as the history seats every table (each with the
// charge history of the evening: eight steps, the last one open), and the pending lines of
// one purchase: four items at $2.50 and the table's time at $36.
void ringUp(Database& db, qint32 purchaseID, const QDateTime& now)
{
    Transaction t(db);
    db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 1"));
    db.write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = 1"));
    seatEveningPlayers(db, 1, 9, now);
    for (int i = 0; i < 4; ++i)
        addItemLine(db, purchaseID, QString::number(100000 + i * 7), 1, Currency::fromUnits(25000),
                    QStringLiteral("1"));
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                            "isTable) VALUES (?, 'Table 1 Table Time', 1, 360000, 1)"),
             {purchaseID});
    t.commit();
}

// Posting a sale of four items and a 9-player table whose players carry the evening's charge
// history, and beside it, in the same iteration, one single-row durable commit to the same
// file: the yardstick of the posting.
void PostSale(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years)
        {
            sale.till = QStringLiteral("1");
            sale.saleTotal = Currency::fromWhole(46);
            sale.paid[PaymentMethod::Cash] = Currency::fromWhole(50);
            sale.tableTimeIncluded = true;
            sale.saleTable = 1;
        }
        Hall hall;
        qint32 purchaseID = 900000000;
        SaleToPost sale;
        bool failed = false;
    };
    std::vector<Step<Context>> steps = {
        {"Posting a sale (4 items and a 9-player table with its charge history)",
         [](Context& c) {
             if (postSale(c.hall.db(), c.hall.clock, c.sale).outcome != PostedSale::Outcome::Posted)
                 c.failed = true;
         }},
        {"one single-row durable commit to the same file", [](Context& c) {
             Transaction t(c.hall.db());
             c.hall.db().write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 1 "
                                              "WHERE empid = '1'"));
             t.commit();
         }}};
    bool failed = false;
    inRounds<Context>(
        state, 101, [](int y) { return std::make_unique<Context>(y); },
        [](Context& c) {
            c.sale.purchaseID = ++c.purchaseID;
            ringUp(c.hall.db(), c.purchaseID, c.hall.clock.now());
        },
        steps, [&](Context& c) { failed = failed || c.failed; });
    if (failed)
        state.SkipWithError("a sale was not posted");
}

// The floor after a sale of one table: the whole floor drawn again (as it was), or the sale's
// announcement of the one table it changed, which the floor and the status panel follow.
void RedrawAfterSale(benchmark::State& state)
{
    struct Context
    {
        explicit Context(int years) : hall(years), screen(hall.services)
        {
            screen.load();
            screen.show();
            shown = QTest::qWaitForWindowExposed(&screen);
        }
        Hall hall;
        frmTimeKeeping screen;
        bool shown = false;
    };
    std::vector<Step<Context>> steps = {
        {"The floor after that sale: the whole floor drawn again",
         [](Context& c) {
             c.screen.redrawTables();
             QApplication::processEvents();
         }},
        {"The floor after that sale: the one table it changed", [](Context& c) {
             announceTablesChanged(c.hall.services, {1}, Repricing::None);
             QApplication::processEvents();
         }}};
    inRounds<Context>(state, 21, [](int y) { return std::make_unique<Context>(y); }, {}, steps);
}

void once(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

BENCHMARK(AddMember)->Apply(once);
BENCHMARK(ReprintRecentList)->Apply(once);
BENCHMARK(ReprintGetAllRecords)->Apply(once);
// After the reprint lists, which would otherwise list the tills it closes.
BENCHMARK(CloseTill)->Apply(once);
BENCHMARK(OpenMemberList)->Apply(once);
BENCHMARK(StartUp)->Apply(once);
BENCHMARK(OpenFile)->Apply(once);
BENCHMARK(FirstWriteAfterStart)->Apply(once);
BENCHMARK(MainScreenShown)->Apply(once);
BENCHMARK(MinuteRebuild)->Apply(once);
BENCHMARK(OpenSaleScreen)->Apply(once);
BENCHMARK(PostSale)->Apply(once);
BENCHMARK(RedrawAfterSale)->Apply(once);

} // namespace
