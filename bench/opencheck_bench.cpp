// What the integrity check costs at every start: opening a tavoro.mdb of about 24 MB (a year
// of a busy hall's history, scaled down) as the program opens it, next to the same open with
// PRAGMA quick_check alone timed on a plain connection, in the same run.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "bench/historyfile.h"
#include "data/database.h"

namespace {

QString historyFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    if (!QFileInfo::exists(path)) {
        HistoryShape shape;
        shape.salesPerYear = 75000;
        shape.membersPerYear = 20000;
        writeHistoryFile(path, shape)->close();
        std::printf("file: %.1f MB\n", QFileInfo(path).size() / 1e6);
    }
    return path;
}

void OpenAsTheProgramDoes(benchmark::State& state)
{
    const QString path = historyFile();
    for (auto _ : state) {
        auto opened = Database::open(path);
        if (!opened.db)
            state.SkipWithError(qPrintable(opened.problem));
        opened.db.reset();
    }
}
BENCHMARK(OpenAsTheProgramDoes)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void QuickCheckAlone(benchmark::State& state)
{
    const QString path = historyFile();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("qc"));
        db.setDatabaseName(path);
        db.open();
        for (auto _ : state) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA quick_check"));
            q.next();
            if (q.value(0).toString() != QLatin1String("ok"))
                state.SkipWithError("the file fails its check");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("qc"));
}
BENCHMARK(QuickCheckAlone)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
