// One rebuild of the table summary for a full hall (99 tables x 9 active players): the
// accrual of every player's table time and the summary lines, on a file database in WAL
// mode with synchronous=FULL. Beside it the naive form: each player's table and rates read
// with queries of their own and each accrual stored by its own durable commit, then one
// total query per table.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"
#include "tabletime/pricing.h"
#include "floor/summary.h"

namespace {

constexpr int kTables = 99;
constexpr int kPlayers = 9;

std::unique_ptr<Database> fullHall(const QTemporaryDir& dir, const Clock& clock)
{
    return Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), [&clock](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
        const QString timeIn = storedDateTime(clock.now());
        for (int t = 1; t <= kTables; ++t) {
            db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, "
                                    "rate3, rate4, rate5, rate6, rate7, rate8, rate9) VALUES "
                                    "(?, 80000, 90000, 100000, 110000, 120000, 130000, 140000, "
                                    "150000, 160000)"),
                     {t});
            db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                                    "VALUES (?, ?, ?)"),
                     {t, kPlayers, timeIn});
            for (int p = 1; p <= kPlayers; ++p) {
                db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, "
                                        "timeIn, timeActive) VALUES (?, ?, 1, ?, ?)"),
                         {t, p, timeIn, timeIn});
                // The open step of his charge history, as signing in stores it.
                db.write(QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, "
                                        "fromTime, toTime, reason, headCount, hourlyShare) "
                                        "VALUES (?, ?, 1, ?, ?, 'Signed in', ?, ?)"),
                         {t, p, timeIn, timeIn, kPlayers, 160000 / kPlayers});
            }
        }
    });
}

struct Hall
{
    Hall() : clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))), db(fullHall(dir, clock)) {}
    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<Database> db;
};

// As a first draft would write it: everything looked up per row, every row its own commit.
QStringList naiveRebuild(Database& db, const Clock& clock)
{
    const QDateTime now = clock.now();
    QSqlQuery players = db.read(QStringLiteral("SELECT rowid, tableNo, timeActive, "
                                               "intervalBilled FROM tblPlayer "
                                               "WHERE active <> 0 ORDER BY rowid"));
    QList<std::tuple<qint64, int, QString, qint64>> rows;
    while (players.next())
        rows.append({players.value(0).toLongLong(), players.value(1).toInt(),
                     players.value(2).toString(), players.value(3).toLongLong()});
    for (const auto& [rowId, tableNo, timeActive, billed] : rows) {
        QSqlQuery table = db.read(
            QStringLiteral("SELECT playersActive FROM tblPoolTable WHERE tableNo = ?"), {tableNo});
        table.next();
        const int active = table.value(0).toInt();
        QSqlQuery rates = db.read(
            QStringLiteral("SELECT * FROM tblPoolTableSettings WHERE tableNo = ?"), {tableNo});
        rates.next();
        const Currency price =
            intervalPrice(Currency::fromUnits(rates.value(active).toLongLong()), active,
                          elapsedSeconds(fromStoredDateTime(timeActive), now));
        db.write(QStringLiteral("UPDATE tblPlayer SET intervalBilled = ?, "
                                "playerTableCost = playerTableCost + ? WHERE rowid = ?"),
                 {static_cast<qlonglong>(price.units()),
                  static_cast<qlonglong>(price.units() - billed), rowId});
    }
    QStringList lines;
    QSqlQuery tables = db.read(QStringLiteral("SELECT tableNo, playersActive, playersInactive "
                                              "FROM tblPoolTable ORDER BY rowid"));
    while (tables.next()) {
        const int tableNo = tables.value(0).toInt();
        lines << summaryLine(tableNo, tables.value(1).toInt(), tables.value(2).toInt(),
                             tableTotal(db, tableNo));
    }
    return lines;
}

void SummaryRebuildFullHall(benchmark::State& state)
{
    Hall hall;
    for (auto _ : state) {
        hall.clock.advanceSeconds(60);
        accrueTableTime(*hall.db, hall.clock);
        benchmark::DoNotOptimize(summaryRows(*hall.db));
    }
}

void insertFiveRules(Database& db)
{
    const QStringList rules = {
        QStringLiteral("('Happy Hour', 1, 127, '10:01', '13:00', 1, 75)"),
        QStringLiteral("('Weekend', 2, 96, '18:00', '23:00', 0, 100)"),
        QStringLiteral("('Late', 3, 16, '22:00', '02:00', 1, 120)"),
        QStringLiteral("('Morning', 4, 31, '06:00', '09:00', 1, 50)"),
        QStringLiteral("('Members', 5, 127, '00:00', '06:00', 1, 80)"),
    };
    for (const QString& r : rules)
        db.write(QStringLiteral("INSERT INTO tblRatePeriod (periodName, listOrder, weekdays, "
                                "startTime, endTime, usePercent, percent) VALUES ")
                 + r);
}

// Five rate periods covering every table: four not in force, and one that starts inside
// every minute measured (its start is moved a minute on, untimed, before each rebuild), so
// each rebuild prices all 891 running intervals in two pieces at two rates. The charge steps
// are not written: a step is cut at a rule's start when it is read or closed.
void SummaryRebuildFullHallFiveRules(benchmark::State& state)
{
    Hall hall;
    hall.clock.advanceSeconds(30); // rebuilds at hh:mm:30, so each minute holds a rule start
    insertFiveRules(*hall.db);
    accrueTableTime(*hall.db, hall.clock);
    for (auto _ : state) {
        state.PauseTiming();
        const QTime start = hall.clock.now().time().addSecs(30);
        hall.db->write(QStringLiteral("UPDATE tblRatePeriod SET startTime = ?, endTime = ? "
                                      "WHERE listOrder = 1"),
                       {start.toString(QStringLiteral("HH:mm")),
                        start.addSecs(3 * 3600).toString(QStringLiteral("HH:mm"))});
        state.ResumeTiming();
        hall.clock.advanceSeconds(60);
        accrueTableTime(*hall.db, hall.clock);
        benchmark::DoNotOptimize(summaryRows(*hall.db));
    }
}

// Where the cut at a rule's start is written: every running interval of the full hall
// closed at once (as saving the rate periods does), each open step crossing the start of
// Happy Hour written as its two parts and a new step opened for every player.
void ChargeStepsClosedFullHall(benchmark::State& state)
{
    Hall hall;
    insertFiveRules(*hall.db);
    hall.clock.advanceSeconds(30);
    for (auto _ : state) {
        state.PauseTiming();
        const QTime start = hall.clock.now().time().addSecs(30);
        hall.db->write(QStringLiteral("UPDATE tblRatePeriod SET startTime = ?, endTime = ? "
                                      "WHERE listOrder = 1"),
                       {start.toString(QStringLiteral("HH:mm")),
                        start.addSecs(3 * 3600).toString(QStringLiteral("HH:mm"))});
        hall.clock.advanceSeconds(60);
        state.ResumeTiming();
        closeEveryRunningInterval(*hall.db, hall.clock.now(), StepReason::ratesChanged);
    }
}

void SummaryRebuildFullHallNaive(benchmark::State& state)
{
    Hall hall;
    for (auto _ : state) {
        hall.clock.advanceSeconds(60);
        benchmark::DoNotOptimize(naiveRebuild(*hall.db, hall.clock));
    }
}

// The same naive queries inside one transaction: the work without the 891 durable commits,
// the fair naive program to compare the rebuild with.
void SummaryRebuildFullHallNaiveOneTransaction(benchmark::State& state)
{
    Hall hall;
    for (auto _ : state) {
        hall.clock.advanceSeconds(60);
        Transaction t(*hall.db);
        benchmark::DoNotOptimize(naiveRebuild(*hall.db, hall.clock));
        t.commit();
    }
}

BENCHMARK(SummaryRebuildFullHall)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(SummaryRebuildFullHallFiveRules)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(ChargeStepsClosedFullHall)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(SummaryRebuildFullHallNaive)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(SummaryRebuildFullHallNaiveOneTransaction)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
