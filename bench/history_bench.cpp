// The program's paths on files holding 1, 10 and 100 years of a busy hall's history (see
// historyfile.h), in one run: adding a member, closing a till, the reprint lists, opening
// the member list, start-up, the minute's rebuild, opening the sale screen, posting a sale
// and drawing the floor after it. Each reports its median and the peak resident memory
// while it ran.
//
// The files are kept in $TAVORO_HISTORY_DIR (default /tmp/tavoro-history) and written there
// by history_file when missing or of an older schema: the 100-year one takes a few minutes
// and 3 GB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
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

// Runs one path per iteration (setUp untimed before each), reporting the median and the
// peak memory.
template <typename SetUp, typename Path>
void measure(benchmark::State& state, SetUp setUp, Path path)
{
    std::vector<double> ms;
    resetPeakMemory();
    for (auto _ : state) {
        setUp();
        const auto start = Clocked::now();
        path();
        const std::chrono::duration<double> took = Clocked::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["peak_MB"] = peakMemoryMb();
}

void nothing() {}

void AddMember(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    QSqlQuery q = hall.db().read(QStringLiteral("SELECT COUNT(*) FROM tblMember WHERE "
                                                "memberID LIKE 'X%'"));
    int next = q.next() ? q.value(0).toInt() + 1 : 1;
    q.finish();
    MemberEntry entry = {QStringLiteral("Ann"), QString(), QStringLiteral("Carter"), QString(),
                         QStringLiteral("12 Elm St"), QString(), QStringLiteral("Dayton"),
                         QStringLiteral("OH"), QStringLiteral("45402"),
                         QStringLiteral("07/04/85"), QStringLiteral("F"), QString()};
    measure(
        state,
        [&] { entry[kMemberNumber - 1] = QStringLiteral("X%1").arg(next++, 6, 10, QLatin1Char('0')); },
        [&] { addMember(hall.db(), entry, QStringLiteral("1"), hall.clock.today()); });
}

void CloseTill(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    TillCount count;
    count.tillNumber = QStringLiteral("2");
    count.startingCash = Currency::fromWhole(200);
    count.counted[PaymentMethod::Cash] = Currency::fromWhole(1234);
    measure(state, [&] { hall.clock.advanceSeconds(1); },
            [&] { benchmark::DoNotOptimize(closeTill(hall.db(), hall.clock, count)); });
}

void ReprintRecentList(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    int rows = 0;
    measure(state, nothing, [&] {
        rows = static_cast<int>(reprintListLines(hall.db(), hall.clock, ReprintRange::Recent).size());
    });
    state.counters["rows"] = rows;
}

void ReprintGetAllRecords(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    ReprintPanel panel(hall.services, nullptr);
    panel.resize(600, 300);
    panel.show();
    measure(state, nothing, [&] { benchmark::DoNotOptimize(panel.fill(ReprintRange::All)); });
}

void OpenMemberList(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    frmMemberList* list = nullptr;
    measure(
        state,
        [&] {
            delete list;
            list = nullptr;
        },
        [&] {
            list = new frmMemberList(hall.services, nullptr);
            list->show();
            hall.screens.activate(list); // fills by last name, as every activation does
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(list));
        });
    delete list;
}

// The program's start: the file opened with its check in the background, as app/ opens it,
// and the main screen shown. The check goes on after the screen is up; the wait for it at
// the close is outside the time (the next iteration's set-up).
void StartUp(benchmark::State& state)
{
    const QString path = historyFile(static_cast<int>(state.range(0)));
    std::unique_ptr<Database> previous;
    measure(state, [&] { previous.reset(); }, [&] {
        auto opened = Database::open(path, Database::Check::InBackground);
        TickGate ticks;
        ScriptedDialogs dialogs;
        ManualClock clock(HistoryShape().end);
        RecordingPrinter printer;
        Globals globals;
        ScreenTracker screens;
        Services services{*opened.db, clock, dialogs, printer, globals, screens, ticks};
        {
            frmTimeKeeping screen(services);
            screen.load();
            screen.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&screen));
        }
        previous = std::move(opened.db);
    });
    previous.reset();
}

// The first write after start: the file opened with its check in the background, and at
// once one write of one row in a transaction of its own, as a sign-in begins. The check's
// end at the close is outside the time (the next iteration's set-up).
void FirstWriteAfterStart(benchmark::State& state)
{
    const QString path = historyFile(static_cast<int>(state.range(0)));
    std::unique_ptr<Database> opened;
    measure(state, [&] {
        opened.reset();
        opened = Database::open(path, Database::Check::InBackground).db;
    }, [&] {
        Transaction t(*opened);
        opened->write(QStringLiteral("UPDATE tblSettings SET businessMisc = businessMisc"));
        t.commit();
    });
    opened.reset();
}

// Opening the file alone: its checks, the lock and the log mode.
void OpenFile(benchmark::State& state)
{
    const QString path = historyFile(static_cast<int>(state.range(0)));
    measure(state, nothing, [&] {
        auto opened = Database::open(path);
        if (!opened.db)
            state.SkipWithError("the file did not open");
        else
            opened.db->close();
    });
}

// The main screen on an open file: settings, floor, summary with the accrual, till on file.
void MainScreenShown(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    measure(state, nothing, [&] {
        frmTimeKeeping screen(hall.services);
        screen.load();
        screen.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&screen));
    });
}

void MinuteRebuild(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    measure(state, [&] { hall.clock.advanceSeconds(60); }, [&] {
        accrueTableTime(hall.db(), hall.clock);
        benchmark::DoNotOptimize(summaryRows(hall.db()));
    });
}

void OpenSaleScreen(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    frmPurchase* screen = nullptr;
    measure(
        state,
        [&] {
            delete screen;
            screen = nullptr;
        },
        [&] {
            screen = new frmPurchase(hall.services, nullptr);
            screen->load();
            screen->show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(screen));
        });
    delete screen;
}

// Table 1 with its nine players again, and the pending lines of one purchase: four items at
// $2.50 and the table's time at $36.
void ringUp(Database& db, qint32 purchaseID, const QDateTime& now)
{
    Transaction t(db);
    const QString since = storedDateTime(now.addSecs(-3600));
    db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = 1"));
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 9, timeIn = ? "
                            "WHERE tableNo = 1"),
             {since});
    for (int p = 1; p <= 9; ++p)
        db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, timeIn, "
                                "timeActive, playerTableCost) VALUES (1, ?, 1, ?, ?, 40000)"),
                 {p, since, since});
    for (int i = 0; i < 4; ++i)
        addItemLine(db, purchaseID, QString::number(100000 + i * 7), 1, Currency::fromUnits(25000),
                    QStringLiteral("1"));
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                            "isTable) VALUES (?, 'Table 1 Table Time', 1, 360000, 1)"),
             {purchaseID});
    t.commit();
}

void PostSale(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0)));
    qint32 purchaseID = 900000000;
    SaleToPost sale;
    sale.till = QStringLiteral("1");
    sale.saleTotal = Currency::fromWhole(46);
    sale.paid[PaymentMethod::Cash] = Currency::fromWhole(50);
    sale.tableTimeIncluded = true;
    sale.saleTable = 1;
    measure(
        state,
        [&] {
            sale.purchaseID = ++purchaseID;
            ringUp(hall.db(), purchaseID, hall.clock.now());
        },
        [&] {
            if (postSale(hall.db(), hall.clock, sale).outcome != PostedSale::Outcome::Posted)
                state.SkipWithError("the sale was not posted");
        });
}

// The floor after a sale of one table: the whole floor drawn again (as it was), or the sale's
// announcement of the one table it changed, which the floor and the status panel follow.
void RedrawAfterSale(benchmark::State& state)
{
    Hall hall(static_cast<int>(state.range(0) / 10));
    const bool onlyChanged = state.range(0) % 10 == 1;
    frmTimeKeeping screen(hall.services);
    screen.load();
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        state.SkipWithError("the main screen was not shown");
    measure(state, nothing, [&] {
        if (onlyChanged)
            announceTablesChanged(hall.services, {1}, Repricing::None);
        else
            screen.redrawTables();
        QApplication::processEvents();
    });
}

void years(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(AddMember)->Apply(years)->Iterations(101);
BENCHMARK(ReprintRecentList)->Apply(years)->Iterations(51);
BENCHMARK(ReprintGetAllRecords)->Apply(years)->Iterations(21);
// After the reprint lists, which would otherwise list the tills it closes.
BENCHMARK(CloseTill)->Apply(years)->Iterations(101);
BENCHMARK(OpenMemberList)->Apply(years)->Iterations(31);
BENCHMARK(StartUp)->Apply(years)->Iterations(5);
BENCHMARK(OpenFile)->Apply(years)->Iterations(5);
BENCHMARK(FirstWriteAfterStart)->Apply(years)->Iterations(5);
BENCHMARK(MainScreenShown)->Apply(years)->Iterations(9);
BENCHMARK(MinuteRebuild)->Apply(years)->Iterations(21);
BENCHMARK(OpenSaleScreen)->Apply(years)->Iterations(9);
BENCHMARK(PostSale)->Apply(years)->Iterations(101);
// Argument: years x 10, + 1 for only the changed table.
BENCHMARK(RedrawAfterSale)
    ->Arg(10)->Arg(11)->Arg(100)->Arg(101)->Arg(1000)->Arg(1001)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace
