// The shared server next to the file: a posted sale, the full hall's rebuild (99 tables x 9
// players: accrual and summary rows), and a sign-in at one desk until the other desk's floor
// has drawn it (on the file: until the same desk's floor has). The server is the one
// TAVORO_BENCH_SERVER names (connection words of a role that may create databases, e.g.
// "host=/tmp/tavoro-pg port=5432 user=tavoro"); without it only the file runs.
//
// The posted sale and the rebuild also run on ten years of the history hall (historyfile.h):
// the file is kept in $TAVORO_HISTORY_DIR (default /tmp/tavoro-history) as history_bench keeps
// it, the server's database stays on the server as tavoro_history_10_v<schema version>; each
// is written when missing (the server's in a few minutes). Each posting on a server also
// counts the requests it made of the server (each one exchange it waits for) and the
// statements it prepared, from libpq's trace.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "bench/historyfile.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/schema.h"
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

// Runs one statement over a connection opened just for it, named by a counter so that names never
// repeat in the process. A failed open or statement throws DbError.
void runOn(const ServerConfig& server, const QString& database, const QString& sql)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("bench-admin-%1").arg(++counter);
    {
        // The inner block ends the life of db and q before removeDatabase: Qt wants no handle or
        // query of a connection alive when its name is removed.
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
    // The process id keeps two runs on one machine apart, and the counter the calls within one
    // run. A database name cannot be a bound parameter, so it goes into the SQL text.
    const QString name = QStringLiteral("tavoro_bench_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++counter);
    // PostgreSQL lets template0 be copied with an encoding or locale other than its own; template1
    // would be refused if it differed.
    runOn(*config, QStringLiteral("postgres"),
          QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                         "LC_COLLATE 'C' LC_CTYPE 'C'").arg(name));
    config->database = name;
    return config;
}

// With playersPerTable 0 the tables stand empty and their timeIn is NULL; with 9 there are 891
// active players, all timed from kStart.
void seedHall(Database& db, int playersPerTable)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
    db.write(QStringLiteral("INSERT INTO tblTill (empid) VALUES ('1')"));
    db.write(QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, "
                            "quantityInStock) VALUES ('COLA', 'Cola', 20000, -1)"));
    const QString timeIn = storedDateTime(kStart);
    for (int t = 1; t <= kTables; ++t) {
        // Ten tables to a row: table 10 lands at Left 9200, Top 200, table 11 at 200, 900 and
        // table 99 at 8200, 6500. The division by 10 is of integers, which is what makes the rows.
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
        // The connection must close before the database is dropped, and on the file before dir
        // removes the folder. FORCE makes the server end sessions still open on the database.
        db.reset();
        if (server)
            runOn(*server, QStringLiteral("postgres"),
                  QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(server->database));
    }
    QTemporaryDir dir;
    std::optional<ServerConfig> server;
    std::unique_ptr<Database> db;
};

// What one run of fn asked of the server: the requests it waited for (a simple query or the
// end of an extended one) and the statements it prepared, read from libpq's trace.
struct Exchanges
{
    int requests = 0;
    int prepared = 0;
};

Exchanges exchangesOf(Database& db, const std::function<void()>& fn)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* trace = open_memstream(&text, &size);
    db.traceServer(trace);
    fn();
    db.traceServer(nullptr);
    std::fclose(trace);
    Exchanges seen;
    for (const QByteArray& line : QByteArray(text, qsizetype(size)).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3 || fields[0] != "F")
            continue;
        if (fields[2] == "Query" || fields[2] == "Sync")
            ++seen.requests;
        // A statement is prepared by a Parse message, or by a PREPARE sent as a simple query.
        if (fields[2] == "Parse"
            || (fields[2] == "Query" && fields.size() > 3
                && fields[3].trimmed().startsWith("\"PREPARE")))
            ++seen.prepared;
    }
    std::free(text);
    return seen;
}

// Posts one sale of one cola (item itemID at price), paid in cash, and returns what it did.
PostedSale postOne(Database& db, const Clock& clock, qint32 purchase, const QString& itemID,
                   Currency price)
{
    addItemLine(db, purchase, itemID, 1, price, QStringLiteral("1"));
    SaleToPost sale;
    sale.purchaseID = purchase;
    sale.till = QStringLiteral("1");
    sale.saleTotal = price;
    sale.paid[PaymentMethod::Cash] = Currency::fromWhole(10);
    return postSale(db, clock, sale);
}

void postSales(benchmark::State& state, Database& db, const QString& itemID, Currency price)
{
    ManualClock clock(kStart);
    qint32 purchase = 1000;
    for (auto _ : state) {
        ++purchase;
        benchmark::DoNotOptimize(postOne(db, clock, purchase, itemID, price));
    }
    // One sale more, counted: what a posting asks of the server once it has run before.
    const Exchanges seen = exchangesOf(db, [&] { postOne(db, clock, ++purchase, itemID, price); });
    state.counters["requests"] = seen.requests;
    state.counters["prepared"] = seen.prepared;
}

void rebuildHall(benchmark::State& state, Database& db)
{
    ManualClock clock(kStart);
    accrueTableTime(db, clock);
    for (auto _ : state) {
        clock.advanceSeconds(60);
        accrueTableTime(db, clock);
        benchmark::DoNotOptimize(summaryRows(db));
    }
    const Exchanges seen = exchangesOf(db, [&] {
        clock.advanceSeconds(60);
        accrueTableTime(db, clock);
        summaryRows(db);
    });
    state.counters["requests"] = seen.requests;
    state.counters["prepared"] = seen.prepared;
}

void SalePosted(benchmark::State& state)
{
    Hall hall(state.range(0) != 0, 0);
    if (!hall.db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    postSales(state, *hall.db, QStringLiteral("COLA"), Currency::fromWhole(2));
}

void FullHallRebuild(benchmark::State& state)
{
    Hall hall(state.range(0) != 0, kPlayers);
    if (!hall.db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    rebuildHall(state, *hall.db);
}

// Ten years of the history hall: the file history_bench keeps, or the database kept on the
// benchmark server; written when missing.
std::unique_ptr<Database> tenYears(bool onServer)
{
    HistoryShape shape;
    shape.years = 10;
    if (!onServer) {
        const QString folder = qEnvironmentVariableIsEmpty("TAVORO_HISTORY_DIR")
                                   ? QStringLiteral("/tmp/tavoro-history")
                                   : qEnvironmentVariable("TAVORO_HISTORY_DIR");
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("history-10.mdb"));
        if (QFile::exists(path)) {
            auto opened = Database::open(path);
            if (opened.db)
                return std::move(opened.db);
        }
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        return writeHistoryFile(path, shape);
    }
    const QString words = qEnvironmentVariable("TAVORO_BENCH_SERVER");
    if (words.isEmpty())
        return nullptr;
    QString problem;
    auto config = ServerConfig::fromWords(words + QStringLiteral(" dbname=postgres"), &problem);
    if (!config)
        throw DbError(problem);
    config->database = QStringLiteral("tavoro_history_10_v%1").arg(kSchemaVersion);
    auto opened = Database::openServer(*config);
    if (opened.db)
        return std::move(opened.db);
    runOn(*config, QStringLiteral("postgres"),
          QStringLiteral("DROP DATABASE IF EXISTS %1").arg(config->database));
    runOn(*config, QStringLiteral("postgres"),
          QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                         "LC_COLLATE 'C' LC_CTYPE 'C'").arg(config->database));
    return writeHistoryServer(*config, shape);
}

// Sales and rebuilds on ten years of history leave the hall as the next run needs it: each
// run posts its own purchases, and the accrual only moves the players' time on.
void SalePostedTenYears(benchmark::State& state)
{
    auto db = tenYears(state.range(0) != 0);
    if (!db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    QSqlQuery price = db->read(QStringLiteral("SELECT itemPrice FROM tblItem WHERE itemID = ?"),
                               {QStringLiteral("100001")});
    const Currency each = price.next() ? Currency::fromUnits(price.value(0).toLongLong())
                                       : Currency::fromWhole(2);
    postSales(state, *db, QStringLiteral("100001"), each);
}

void FullHallRebuildTenYears(benchmark::State& state)
{
    auto db = tenYears(state.range(0) != 0);
    if (!db) {
        state.SkipWithError("TAVORO_BENCH_SERVER is not set");
        return;
    }
    rebuildHall(state, *db);
}

// One desk's main screen over a database, following the other desks.
struct Desk
{
    explicit Desk(std::unique_ptr<Database> opened)
        : db(std::move(opened)), clock(kStart),
          services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
        // The probe reports an open transaction on this desk's connection as busy. It captures
        // this, so a Desk must stay where it was built.
        ticks.setBusyProbe([this] { return db->inTransaction(); });
        screen = std::make_unique<frmTimeKeeping>(services);
        screen->load();
        screen->show();
        followOtherDesks(services);
    }
    // The order of the fields matters: services is built from *db and the members declared above
    // it, and destruction runs in reverse, which takes the screen down first while db is still
    // there.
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
    // The desk takes over the connection: hall.db is null from here, while hall.server stays for
    // opening the second desk and for the drop. Both desks are declared after hall, so they are
    // gone before its destructor drops the database.
    Desk a(std::move(hall.db));
    std::unique_ptr<Desk> other;
    if (onServer)
        other = std::make_unique<Desk>(std::move(Database::openServer(*hall.server).db));
    Desk& b = other ? *other : a;
    const QColor red(255, 0, 0);
    int table = 0;
    for (auto _ : state) {
        // Walks tables 1 to 99 and round again: 0 gives 1, 98 gives 99, 99 gives 1.
        table = table % kTables + 1;
        signInTable(*a.db, a.clock, table, QList<PlayerEntry>(2), PendingAlarm(),
                    QStringLiteral("A"));
        announceTablesChanged(a.services, {table}, Repricing::Now);
        // qWaitFor runs the event loop while it waits, so this one thread can serve the events of
        // both desks. It ends once the button is red, or after 2 seconds.
        if (!QTest::qWaitFor([&] { return b.screen->floor().buttonColor(table) == red; }, 2000))
            state.SkipWithError("the other desk never drew the sign-in");
        // Untimed, the table is emptied again and b is given time to repaint it, so that the next
        // pass does not time events left from this one.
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
BENCHMARK(SalePostedTenYears)->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(FullHallRebuildTenYears)->ArgName("server")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(SignInSeenOnTheFloor)->ArgName("server")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(7)->ReportAggregatesOnly(true);
