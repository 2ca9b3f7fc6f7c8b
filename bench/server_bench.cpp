// The shared server next to the file: a posted sale, the full hall's rebuild (99 tables x 9
// players: accrual and summary rows), and a sign-in at one desk until the other desk's floor
// has drawn it (on the file: until the same desk's floor has). The server is the one
// TAVORO_BENCH_SERVER names (connection words of a role that may create databases, e.g.
// "host=/tmp/tavoro-pg port=5432 user=tavoro"); without it only the file runs.
#include <benchmark/benchmark.h>

#include <atomic>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/serverconfig.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "floor/floorplan.h"
#include "tabletime/accrual.h"
#include "floor/signin.h"
#include "floor/summary.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

constexpr int kTables = 99;
constexpr int kPlayers = 9;
const QDateTime kStart(QDate(2026, 12, 22), QTime(10, 0, 0));

void runOn(const ServerConfig& server, const QString& database, const QString& sql)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("bench-admin-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setDatabaseName(database);
        if (!db.open())
            throw DbError(db.lastError().text());
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw DbError(q.lastError().text());
    }
    QSqlDatabase::removeDatabase(name);
}

// A new database on the benchmark server, or nothing when none is configured.
std::optional<ServerConfig> scratchServer()
{
    const QString words = qEnvironmentVariable("TAVORO_BENCH_SERVER");
    if (words.isEmpty())
        return std::nullopt;
    static std::atomic<int> counter{0};
    QString problem;
    auto config = ServerConfig::fromWords(words + QStringLiteral(" dbname=postgres"), &problem);
    if (!config)
        throw DbError(problem);
    const QString name = QStringLiteral("tavoro_bench_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++counter);
    runOn(*config, QStringLiteral("postgres"),
          QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                         "LC_COLLATE 'C' LC_CTYPE 'C'").arg(name));
    config->database = name;
    return config;
}

void seedHall(Database& db, int playersPerTable)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
    db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
    db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                            "quantityInStock) VALUES ('COLA', 'Cola', 20000, -1)"));
    const QString timeIn = storedDateTime(kStart);
    for (int t = 1; t <= kTables; ++t) {
        db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate3, "
                                "rate4, rate5, rate6, rate7, rate8, rate9, \"Left\", \"Top\", "
                                "Width, Height) VALUES (?, 80000, 90000, 100000, 110000, "
                                "120000, 130000, 140000, 150000, 160000, ?, ?, 800, 400)"),
                 {t, 200.0 + ((t - 1) % 10) * 1000.0, 200.0 + ((t - 1) / 10) * 700.0});
        db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                                "VALUES (?, ?, ?)"),
                 {t, playersPerTable, playersPerTable > 0 ? QVariant(timeIn) : QVariant()});
        for (int p = 1; p <= playersPerTable; ++p)
            db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, timeIn, "
                                    "timeActive) VALUES (?, ?, 1, ?, ?)"),
                     {t, p, timeIn, timeIn});
    }
}

// The hall on the file (server false) or on the benchmark server.
struct Hall
{
    Hall(bool onServer, int playersPerTable)
    {
        const auto seed = [playersPerTable](Database& db) { seedHall(db, playersPerTable); };
        if (onServer) {
            server = scratchServer();
            if (server)
                db = Database::createOnServer(*server, seed);
        } else {
            db = Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), seed);
        }
    }
    ~Hall()
    {
        db.reset();
        if (server)
            runOn(*server, QStringLiteral("postgres"),
                  QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(server->database));
    }
    QTemporaryDir dir;
    std::optional<ServerConfig> server;
    std::unique_ptr<Database> db;
};

void SalePosted(benchmark::State& state)
{
    Hall hall(state.range(0) != 0, 0);
    if (!hall.db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    ManualClock clock(kStart);
    qint32 purchase = 1000;
    for (auto _ : state) {
        ++purchase;
        addItemLine(*hall.db, purchase, QStringLiteral("COLA"), 1, Currency::fromWhole(2),
                    QStringLiteral("1"));
        SaleToPost sale;
        sale.purchaseID = purchase;
        sale.till = QStringLiteral("1");
        sale.saleTotal = Currency::fromWhole(2);
        sale.paid[PaymentMethod::Cash] = Currency::fromWhole(5);
        benchmark::DoNotOptimize(postSale(*hall.db, clock, sale));
    }
}

void FullHallRebuild(benchmark::State& state)
{
    Hall hall(state.range(0) != 0, kPlayers);
    if (!hall.db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    ManualClock clock(kStart);
    accrueTableTime(*hall.db, clock);
    for (auto _ : state) {
        clock.advanceSeconds(60);
        accrueTableTime(*hall.db, clock);
        benchmark::DoNotOptimize(summaryRows(*hall.db));
    }
}

// One desk's main screen over a database, following the other desks.
struct Desk
{
    explicit Desk(std::unique_ptr<Database> opened)
        : db(std::move(opened)), clock(kStart),
          services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
        ticks.setBusyProbe([this] { return db->inTransaction(); });
        screen = std::make_unique<frmTimeKeeping>(services);
        screen->load();
        screen->show();
        followOtherDesks(services);
    }
    std::unique_ptr<Database> db;
    ManualClock clock;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    TickGate ticks;
    Services services;
    std::unique_ptr<frmTimeKeeping> screen;
};

void SignInSeenOnTheFloor(benchmark::State& state)
{
    const bool onServer = state.range(0) != 0;
    Hall hall(onServer, 0);
    if (!hall.db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    Desk a(std::move(hall.db));
    std::unique_ptr<Desk> other;
    if (onServer)
        other = std::make_unique<Desk>(std::move(Database::openServer(*hall.server).db));
    Desk& b = other ? *other : a;
    const QColor red(255, 0, 0);
    int table = 0;
    for (auto _ : state) {
        table = table % kTables + 1;
        signInTable(*a.db, a.clock, table, QList<PlayerEntry>(2), PendingAlarm(),
                    QStringLiteral("A"));
        announceTablesChanged(a.services, {table}, Repricing::Now);
        if (!QTest::qWaitFor([&] { return b.screen->floor().buttonColor(table) == red; }, 2000))
            state.SkipWithError("the other desk never drew the sign-in");
        state.PauseTiming();
        a.db->write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = ?"), {table});
        a.db->write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0 WHERE tableNo = ?"),
                    {table});
        announceTablesChanged(a.services, {table}, Repricing::None);
        (void)QTest::qWaitFor([&] { return b.screen->floor().buttonColor(table) != red; }, 2000);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(SalePosted)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(FullHallRebuild)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(SignInSeenOnTheFloor)->ArgName("server")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(7)->ReportAggregatesOnly(true);
