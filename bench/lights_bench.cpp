// The lights beside the floor: from a sign-in's commit to the coil set on a Modbus TCP relay
// module on the loopback (median of a run), and a sign-in's own time (the rule, its
// announcement and the lights' following of it) with a controller that never answers
// against a hall without lights.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QModbusDataUnit>
#include <QModbusTcpServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/transaction.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "lights/lightkeeper.h"
#include "lights/lightsetup.h"
#include "ui/recordingprinter.h"
#include "ui/screentracker.h"
#include "ui/scripteddialogs.h"
#include "ui/tickgate.h"

namespace {

using Clock_ = std::chrono::steady_clock;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A hall of one table, its light on coil 0 of the controller at port (none: no lights).
struct Hall
{
    explicit Hall(quint16 port)
        : db(Database::create(dir.filePath(QStringLiteral("tavoro.mdb")),
                              [](Database& d) {
                                  d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) "
                                                         "VALUES ('1')"));
                                  d.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo) "
                                                         "VALUES (1)"));
                                  d.write(QStringLiteral("INSERT INTO tblPoolTableSettings "
                                                         "(tableNo, rate1) VALUES (1, 80000)"));
                              })),
          clock(QDateTime(QDate(2026, 12, 22), QTime(12, 0))),
          services{*db, clock, dialogs, printer, globals, screens, ticks}
    {
        ticks.setBusyProbe([this] { return db->inTransaction(); });
        if (port) {
            LightsSetup setup;
            LightControllerRow c;
            c.setup.controllerNo = 1;
            c.setup.address = QStringLiteral("127.0.0.1");
            c.setup.port = port;
            setup.controllers << c;
            setup.tables << TableLightRow{1, 1, 0};
            storeLightsSetup(*db, AuditStamp{clock.now(), QString()}, setup);
        }
        keeper = std::make_unique<LightKeeper>(services);
        keeper->start();
    }
    // The sign-in as the desk makes it: the rule, then its announcement, then the events the
    // announcement left for its followers.
    void signIn()
    {
        signInTable(*db, clock, 1, {PlayerEntry{QString(), QStringLiteral("Ann")}},
                    PendingAlarm{});
        announceTablesChanged(services, {1}, Repricing::Now);
        QCoreApplication::processEvents();
    }
    void signOut()
    {
        Transaction tx(*db);
        signOutTableTime(*db, clock.now(), 1, 0);
        db->write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = 1"));
        tx.commit();
        announceTablesChanged(services, {1}, Repricing::AfterSale);
        QCoreApplication::processEvents();
        clock.advanceSeconds(60);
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
    std::unique_ptr<LightKeeper> keeper;
};

struct Module
{
    Module()
    {
        QModbusDataUnitMap map;
        map.insert(QModbusDataUnit::Coils, QModbusDataUnit(QModbusDataUnit::Coils, 0, 8));
        server.setMap(map);
        server.setServerAddress(1);
        port = freePort();
        server.setConnectionParameter(QModbusDevice::NetworkAddressParameter,
                                      QStringLiteral("127.0.0.1"));
        server.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
        server.connectDevice();
    }
    bool coil() const
    {
        quint16 value = 0;
        server.data(QModbusDataUnit::Coils, 0, &value);
        return value != 0;
    }
    QModbusTcpServer server;
    quint16 port = 0;
};

bool waitFor(const std::function<bool()>& done)
{
    const auto deadline = Clock_::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock_::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void SignInToCoilSet(benchmark::State& state)
{
    Module module;
    Hall hall(module.port);
    std::vector<double> ms;
    for (auto _ : state) {
        signInTable(*hall.db, hall.clock, 1, {PlayerEntry{QString(), QStringLiteral("Ann")}},
                    PendingAlarm{});
        const auto committed = Clock_::now();
        announceTablesChanged(hall.services, {1}, Repricing::Now);
        if (!waitFor([&] { return module.coil(); }))
            state.SkipWithError("the coil was never set");
        const std::chrono::duration<double> took = Clock_::now() - committed;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        hall.signOut();
        waitFor([&] { return !module.coil(); });
    }
    state.counters["median_ms"] = median(ms);
}
BENCHMARK(SignInToCoilSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(51);

// 0: no lights; 1: the table's light on a controller that takes the connection and never
// answers (each try waits its whole 1 s timeout on the lights' thread); 2: on a module that
// answers. "rule_ms": the sign-in stored and announced, the floor redrawn (what the operator
// waits for); "with_followers_ms": and the events the announcement left, the lights' storing
// of the wanted state and of the answers among them.
void SignIn(benchmark::State& state)
{
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection())
            held << s;
    });
    Module module;
    const quint16 port = state.range(0) == 0   ? 0
                         : state.range(0) == 1 ? silent.serverPort()
                                               : module.port;
    Hall hall(port);
    std::vector<double> rule;
    std::vector<double> all;
    for (auto _ : state) {
        const auto start = Clock_::now();
        signInTable(*hall.db, hall.clock, 1, {PlayerEntry{QString(), QStringLiteral("Ann")}},
                    PendingAlarm{});
        announceTablesChanged(hall.services, {1}, Repricing::Now);
        const std::chrono::duration<double> stored = Clock_::now() - start;
        QCoreApplication::processEvents();
        const std::chrono::duration<double> took = Clock_::now() - start;
        state.SetIterationTime(took.count());
        rule.push_back(stored.count() * 1000.0);
        all.push_back(took.count() * 1000.0);
        hall.signOut();
    }
    state.counters["rule_ms"] = median(rule);
    state.counters["with_followers_ms"] = median(all);
}
BENCHMARK(SignIn)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(101);

} // namespace
