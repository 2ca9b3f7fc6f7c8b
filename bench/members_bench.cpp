// The member list filled with 20,000 members (the logic alone and the whole screen), and the
// member number proposed among 20,000 members forming one unbroken run (the longest scan).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/transaction.h"
#include "staff/frmmemberlist.h"
#include "staff/memberlist.h"
#include "staff/membernumbers.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

// Can grow to 20505 at most: i * 104729 below is computed in int, and 20000 * 104729 =
// 2,094,580,000 is already close to the limit of 2,147,483,647.
constexpr int kMembers = 20000;

// Builds the file on first use and returns the same open database afterwards, so all repetitions
// read the same rows. The directory is declared first and so outlives the database, which keeps
// the file in place until it is closed.
Database& clubFile()
{
    static QTemporaryDir dir;
    static std::unique_ptr<Database> db = [] {
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        return Database::create(path, [](Database& d) {
            Transaction t(d);
            for (int i = 1; i <= kMembers; ++i) {
                // Names spread over the alphabet so no sort order meets the rows presorted.
                const int spread = (i * 7919) % kMembers;
                // 7919 and 20,000 share no factor, so no two last names are equal: i = 1 gives
                // Last07919, i = 3 gives Last03757. Member numbers run without a gap from ZM00001
                // to ZM20000, which MemberNumberProposed relies on.
                d.write(QStringLiteral("INSERT INTO tblMember (memberID, firstName, "
                                       "middleInitial, lastName, address1, city, state, "
                                       "zipCode, dateOfBirth, gender) VALUES (?, ?, ?, ?, "
                                       "'1 Main St', 'Springfield', 'IL', '62701', "
                                       "'1980-05-17 00:00:00', 'F')"),
                        {QStringLiteral("ZM%1").arg(i, 5, 10, QLatin1Char('0')),
                         QStringLiteral("First%1").arg((i * 104729) % kMembers),
                         QString(QChar(u'A' + i % 26)),
                         QStringLiteral("Last%1").arg(spread, 5, 10, QLatin1Char('0'))});
            }
            t.commit();
        });
    }();
    return *db;
}

void MemberListLines(benchmark::State& state)
{
    // Fetched before the loop, so building the file is not timed.
    Database& db = clubFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(memberListLines(db, MemberSortOrder::LastName));
}
BENCHMARK(MemberListLines)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void MemberListScreenFilled(benchmark::State& state)
{
    Database& db = clubFile();
    TickGate ticks;
    ScriptedDialogs dialogs;
    SystemClock clock;
    RecordingPrinter printer;
    Globals globals;
    ScreenTracker screens;
    Services services{db, clock, dialogs, printer, globals, screens, ticks};
    // One list is made and shown before timing starts, and every pass fills that same list again.
    frmMemberList list(services, nullptr);
    list.show();
    for (auto _ : state)
        list.fill(MemberSortOrder::LastName);
}
BENCHMARK(MemberListScreenFilled)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

void MemberNumberProposed(benchmark::State& state)
{
    Database& db = clubFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(findLowestMemberAvailable(db));
    // All numbers up to ZM20000 are taken, so the next must be ZM20001; any other answer marks the
    // run as failed instead of reporting a time for a wrong result.
    if (findLowestMemberAvailable(db) != QStringLiteral("ZM20001"))
        state.SkipWithError("unexpected proposal");
}
BENCHMARK(MemberNumberProposed)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
