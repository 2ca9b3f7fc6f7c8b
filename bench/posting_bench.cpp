// Posting a sale of 50 item lines plus the table time of a 9-player table with full charge
// histories, on a file database in WAL mode with synchronous=FULL, with the zone read once and
// without; counts the commits that reached the log (each one is an fsync). Beside it, one
// single-row durable commit. Also opening the sale screen with 5,000 items on file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/localzone.h"
#include "data/transaction.h"
#include "sale/pendinglines.h"
#include "sale/frmpurchase.h"
#include "sale/posting.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

constexpr int kItemLines = 50;
constexpr int kPlayers = 9;
constexpr int kItemsOnFile = 5000;
constexpr int kStepsPerPlayer = 11;

// The caller keeps dir, which has to outlive the returned database because the file lies in it.
std::unique_ptr<Database> hallFile(const QTemporaryDir& dir, int items)
{
    return Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), [items](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
        db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
        db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo) VALUES (1)"));
        db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo) VALUES (1)"));
        for (int i = 0; i < items; ++i)
            db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                                    "quantityInStock) VALUES (?, ?, 25000, 30000)"),
                     {QStringLiteral("I%1").arg(i), QStringLiteral("Item number %1").arg(i)});
    });
}

// Commit frames in the write-ahead log: a frame whose "database size after commit" field is
// set ends a transaction, and with synchronous=FULL each one was flushed to disk.
int commitFrames(const QString& walPath)
{
    QFile wal(walPath);
    if (!wal.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = wal.readAll();
    if (bytes.size() < 32)
        return 0;
    const quint32 pageSize = qFromBigEndian<quint32>(bytes.constData() + 8);
    // The log has a 32-byte header with the page size big-endian at byte 8, and each frame is a
    // 24-byte header followed by one page. With 4096-byte pages, frames start at 32, 4152, 8272
    // and so on. A cut-off last frame is not counted.
    const qsizetype frame = 24 + qsizetype(pageSize);
    int commits = 0;
    for (qsizetype at = 32; at + frame <= bytes.size(); at += frame) {
        // Only this field is looked at, not the salts or checksums, so frames left from earlier
        // work would be counted as well. That is why the log is emptied before each posting.
        if (qFromBigEndian<quint32>(bytes.constData() + at + 4) != 0)
            ++commits;
    }
    return commits;
}

void truncateLog(Database& db)
{
    // TRUNCATE moves the log's pages into the database file and cuts the log to zero bytes.
    // Stepping through the result runs the statement to its end.
    QSqlQuery q = db.read(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    while (q.next()) {
    }
}

// Nine players at table 1 and the pending lines of one purchase: 50 items and table time.
void ringUp(Database& db, qint32 purchaseID)
{
    Transaction t(db);
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = ?, alarmset = 1 "
                            "WHERE tableNo = 1"),
             {kPlayers});
    for (int p = 1; p <= kPlayers; ++p) {
        db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, timeIn, "
                                "timeActive, playerTableCost) VALUES (1, ?, 1, "
                                "'2026-12-22 00:00:00', '2026-12-22 11:00:00', 40000)"),
                 {p});
        // A full evening's charge history: a step an hour, the last one open.
        for (int step = 1; step <= kStepsPerPlayer; ++step)
            db.write(QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, "
                                    "fromTime, toTime, reason, headCount, hourlyShare, "
                                    "seconds, amount) VALUES (1, ?, ?, ?, ?, 'A player joined', "
                                    "9, 13333, 3600, 13333)"),
                     {p, step,
                      QStringLiteral("2026-12-22 %1:00:00").arg(step - 1, 2, 10, QLatin1Char('0')),
                      QStringLiteral("2026-12-22 %1:00:00").arg(step, 2, 10, QLatin1Char('0'))});
    }
    for (int i = 0; i < kItemLines; ++i)
        addItemLine(db, purchaseID, QStringLiteral("I%1").arg(i * 7), 1,
                    Currency::fromUnits(25000), QStringLiteral("1"));
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                            "isTable) VALUES (?, 'Table 1 Table Time', 1, 360000, 1)"),
             {purchaseID});
    t.commit();
}

// Argument 1: the zone read once (LocalZone, as the program runs); 0: TZ unset, the C library
// looking at /etc/localtime for every stored time read.
void PostSaleWithTableTime(benchmark::State& state)
{
    std::optional<LocalZone> zone;
    if (state.range(0) == 1)
        zone.emplace();
    QTemporaryDir dir;
    auto db = hallFile(dir, kItemsOnFile);
    const QString walPath = db->path() + QStringLiteral("-wal");
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(12, 0)));
    std::vector<double> ms;
    int commits = 0;
    qint32 purchaseID = 1;
    for (auto _ : state) {
        ringUp(*db, purchaseID);
        truncateLog(*db);
        SaleToPost sale;
        sale.purchaseID = purchaseID++;
        sale.till = QStringLiteral("1");
        sale.saleTotal = Currency::fromWhole(161);
        sale.paid[PaymentMethod::Cash] = Currency::fromWhole(200);
        sale.tableTimeIncluded = true;
        sale.saleTable = 1;
        const auto start = std::chrono::steady_clock::now();
        const PostedSale posted = postSale(*db, clock, sale);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(posted.transactionID);
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        commits = commitFrames(walPath);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["durable_commits"] = commits;
}
BENCHMARK(PostSaleWithTableTime)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(101)->Arg(0)->Arg(1);

// The yardstick of a posting: one single-row durable commit to the same kind of file.
void SingleRowDurableCommit(benchmark::State& state)
{
    QTemporaryDir dir;
    auto db = hallFile(dir, kItemsOnFile);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            Transaction t(*db);
            db->write(QStringLiteral("UPDATE tblTill SET currentCash = currentCash + 1 "
                                     "WHERE empid = '1'"));
            t.commit();
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
}
BENCHMARK(SingleRowDurableCommit)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(101);

void OpenSaleScreen(benchmark::State& state)
{
    QTemporaryDir dir;
    auto db = hallFile(dir, kItemsOnFile);
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(12, 0)));
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    globals.assignedTill = QStringLiteral("1");
    ScreenTracker screens;
    TickGate ticks;
    Services services{*db, clock, dialogs, printer, globals, screens, ticks};
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* screen = new frmPurchase(services, nullptr);
        screen->load();
        screen->show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(screen));
        // The time covers making, loading and showing the screen up to the end of the wait for its
        // window. Deleting the screen comes after and is left out.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        delete screen;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
}
BENCHMARK(OpenSaleScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace
