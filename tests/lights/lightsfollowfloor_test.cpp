// The lights follow the floor: the real rules of the floor change the tables, the keeper
// follows the announcements, and a Modbus TCP relay module on the loopback holds the coils
// that are read back.
#include <gtest/gtest.h>

#include <functional>

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/transaction.h"
#include "lights/lightkeeper.h"
#include "lights/lightsetup.h"
#include "lights/lightstate.h"
#include "tests/support/lightpeers.h"
#include "tests/support/testservices.h"
#include "layout/layoutstore.h"
#include "floor/moveplayers.h"
#include "floor/playeractions.h"
#include "floor/resettables.h"
#include "floor/signin.h"
#include "floor/signout.h"

namespace {

constexpr int kDeadlineMs = 20000;

// Three tables, their lights on coils 0, 1 and 2 of one module driven by any desk.
struct Hall
{
    explicit Hall(LightRules rules = {}, quint16 port = 0)
    {
        Database& db = ts.database.db();
        for (int t = 1; t <= 3; ++t)
            fixturePoolTable(db, t);
        LightsSetup setup;
        LightControllerRow c;
        c.setup.controllerNo = 1;
        c.setup.address = QStringLiteral("127.0.0.1");
        c.setup.port = port ? port : module.port();
        // Generous: the module answers from this test's own thread, which a loaded machine
        // may hold up; a reply late past the timeout would begin a second outage.
        c.setup.timeoutMs = 3000;
        setup.controllers << c;
        for (int t = 1; t <= 3; ++t)
            setup.tables << TableLightRow{t, 1, t - 1};
        setup.rules = rules;
        storeLightsSetup(db, AuditStamp{ts.clock.now(), QString()}, setup);
        keeper = std::make_unique<LightKeeper>(ts.services);
        keeper->start();
    }

    Database& db() { return ts.database.db(); }
    // The change announced, and followed (the keeper follows once the announcement is over).
    void announce(const QList<int>& tables)
    {
        announceTablesChanged(ts.services, tables, Repricing::Now);
        QCoreApplication::processEvents();
    }
    void signIn(int table, int players)
    {
        QList<PlayerEntry> entries;
        for (int i = 0; i < players; ++i)
            entries << PlayerEntry{QString(), QStringLiteral("P%1").arg(i + 1)};
        ASSERT_EQ(signInTable(db(), ts.clock, table, entries, PendingAlarm{}),
                  SignInOutcome::Stored);
        announce({table});
    }
    // The table's time (player 0: all of it) sold, as the posting signs it out.
    void sell(int table, int player)
    {
        Transaction tx(db());
        ASSERT_TRUE(signOutTableTime(db(), ts.clock.now(), table, player));
        // The posting takes the sold player's charge steps along.
        if (player == 0)
            db().write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = ?"), {table});
        else
            db().write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = ? AND "
                                      "playerNo = ?"),
                       {table, player});
        tx.commit();
        announce({table});
    }
    bool coilsAre(std::array<bool, 3> wanted) const
    {
        for (int i = 0; i < 3; ++i)
            if (module.coil(i) != wanted[size_t(i)])
                return false;
        return true;
    }
    // Every light confirmed as the floor wants it, and the module's coils so.
    ::testing::AssertionResult settlesAt(std::array<bool, 3> wanted)
    {
        const bool settled = QTest::qWaitFor(
            [&] {
                if (!coilsAre(wanted))
                    return false;
                for (const TableLightState& s : readTableLights(db()))
                    if (s.tableNo > 0 && (s.marked() || s.lit != wanted[size_t(s.tableNo - 1)]))
                        return false;
                return true;
            },
            kDeadlineMs);
        if (settled)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "coils " << module.coil(0) << module.coil(1) << module.coil(2);
    }

    ModbusPeer module;
    TestServices ts;
    std::unique_ptr<LightKeeper> keeper;
};

struct FloorCase
{
    const char* name;
    LightRules rules;
    std::function<void(Hall&)> before; // brings the lights to a starting state
    std::function<void(Hall&)> act;
    std::array<bool, 3> coils;
};

class LightsFollowFloor : public ::testing::TestWithParam<FloorCase>
{
};

} // namespace

TEST_P(LightsFollowFloor, TheCoilsFollowWhatTheRuleLeftOnTheFloor)
{
    const FloorCase& c = GetParam();
    Hall hall(c.rules);
    ASSERT_TRUE(hall.settlesAt({false, false, false}));
    if (c.before)
        c.before(hall);
    c.act(hall);
    EXPECT_TRUE(hall.settlesAt(c.coils)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightsFollowFloor,
    ::testing::Values(
        FloorCase{"sign-in", {}, nullptr, [](Hall& h) { h.signIn(2, 2); }, {false, true, false}},
        FloorCase{"last player sold", {},
                  [](Hall& h) {
                      h.signIn(1, 1);
                      ASSERT_TRUE(h.settlesAt({true, false, false}));
                  },
                  [](Hall& h) { h.sell(1, 1); }, {false, false, false}},
        FloorCase{"one of two sold", {},
                  [](Hall& h) {
                      h.signIn(1, 2);
                      ASSERT_TRUE(h.settlesAt({true, false, false}));
                  },
                  [](Hall& h) { h.sell(1, 2); }, {true, false, false}},
        FloorCase{"whole table sold", {},
                  [](Hall& h) {
                      h.signIn(1, 3);
                      h.signIn(3, 1);
                      ASSERT_TRUE(h.settlesAt({true, false, true}));
                  },
                  [](Hall& h) { h.sell(1, 0); }, {false, false, true}},
        FloorCase{"all paused, light kept", {},
                  [](Hall& h) {
                      h.signIn(1, 1);
                      ASSERT_TRUE(h.settlesAt({true, false, false}));
                  },
                  [](Hall& h) {
                      ASSERT_EQ(togglePlayer(h.db(), h.ts.clock, 1, 1).found, true);
                      h.announce({1});
                  },
                  {true, false, false}},
        FloorCase{"all paused, light off by the setting", LightRules{true, 0},
                  [](Hall& h) {
                      h.signIn(1, 2);
                      ASSERT_TRUE(h.settlesAt({true, false, false}));
                      togglePlayer(h.db(), h.ts.clock, 1, 1);
                      h.announce({1});
                      ASSERT_TRUE(h.settlesAt({true, false, false})); // one still plays
                  },
                  [](Hall& h) {
                      togglePlayer(h.db(), h.ts.clock, 1, 2);
                      h.announce({1});
                  },
                  {false, false, false}},
        FloorCase{"whole table moved", {},
                  [](Hall& h) {
                      h.signIn(1, 2);
                      ASSERT_TRUE(h.settlesAt({true, false, false}));
                  },
                  [](Hall& h) {
                      ASSERT_TRUE(movePlayers(h.db(), h.ts.clock, 1, 0, 3).moved);
                      h.announce({1, 3});
                  },
                  {false, false, true}},
        FloorCase{"Reset Tables", {},
                  [](Hall& h) {
                      h.signIn(1, 2);
                      h.signIn(2, 1);
                      ASSERT_TRUE(h.settlesAt({true, true, false}));
                  },
                  [](Hall& h) {
                      resetTables(h.db(), h.ts.clock);
                      h.announce({0});
                  },
                  {false, false, false}}),
    [](const ::testing::TestParamInfo<FloorCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(LightsGrace, TheLightStaysOnTheSecondsSetAfterTheLastSaleThenGoesOff)
{
    Hall hall(LightRules{false, 30});
    hall.signIn(1, 1);
    ASSERT_TRUE(hall.settlesAt({true, false, false}));
    hall.sell(1, 1);
    // Still on, and wanted on until the seconds are over.
    ASSERT_TRUE(hall.settlesAt({true, false, false}));
    hall.ts.clock.advanceSeconds(29);
    hall.keeper->checkNow();
    ASSERT_TRUE(hall.settlesAt({true, false, false}));
    hall.ts.clock.advanceSeconds(2);
    hall.keeper->checkNow();
    EXPECT_TRUE(hall.settlesAt({false, false, false}));

    // A sign-in during the seconds keeps the light on and ends them.
    hall.signIn(2, 1);
    ASSERT_TRUE(hall.settlesAt({false, true, false}));
    hall.sell(2, 1);
    hall.signIn(2, 1);
    hall.ts.clock.advanceSeconds(60);
    hall.keeper->checkNow();
    EXPECT_TRUE(hall.settlesAt({false, true, false}));
}

TEST(LightsRemovedTable, ARemovedTablesLightGoesOffAndTheLaterTablesKeepTheirWires)
{
    Hall hall;
    hall.signIn(3, 1);
    // Table 2 is free, its light on by hand for the men taking it away.
    ASSERT_TRUE(switchLightByHand(hall.db(), AuditStamp{hall.ts.clock.now(), QStringLiteral("7")},
                                  2, true, QStringLiteral("moving the table")));
    hall.announce({2});
    ASSERT_TRUE(hall.settlesAt({false, true, true}));

    ASSERT_EQ(removeTable(hall.db(), AuditStamp{hall.ts.clock.now(), QString()}, 2, {}),
              RemoveTableOutcome::Removed);
    hall.announce({0});
    // Coil 1 was table 2's; table 3, now table 2, is still on coil 2 and still lit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hall.module.coil(1); }, kDeadlineMs));
    EXPECT_TRUE(hall.module.coil(2));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<TableLightState> lights = readTableLights(hall.db());
            return lights.size() == 2 && lights.at(0).tableNo == 1 && lights.at(1).tableNo == 2
                   && lights.at(1).channel == 2 && lights.at(1).lit && lights.at(1).wanted;
        },
        kDeadlineMs));
}

TEST(LightsRestart, AModuleThatRestartedIsSetRightAtTheNextMinute)
{
    Hall hall;
    hall.signIn(1, 1);
    hall.signIn(3, 2);
    ASSERT_TRUE(hall.settlesAt({true, false, true}));
    hall.module.allOff(); // power came back: every relay open
    ASSERT_TRUE(hall.coilsAre({false, false, false}));
    hall.keeper->checkNow();
    EXPECT_TRUE(hall.settlesAt({true, false, true}));
}

TEST(LightsByHand, AManualSwitchHoldsThroughTheMinuteUntilTheNextSignInOrSale)
{
    Hall hall;
    Database& db = hall.db();
    ASSERT_TRUE(switchLightByHand(db, AuditStamp{hall.ts.clock.now(), QStringLiteral("7")}, 2,
                                  true, QStringLiteral("cleaning")));
    hall.announce({2});
    ASSERT_TRUE(hall.settlesAt({false, true, false}));
    hall.keeper->checkNow();
    hall.ts.clock.advanceSeconds(300);
    hall.keeper->checkNow();
    ASSERT_TRUE(hall.settlesAt({false, true, false}));

    // The party signs in: the floor takes over; their sale puts it off.
    hall.signIn(2, 1);
    ASSERT_TRUE(hall.settlesAt({false, true, false}));
    hall.sell(2, 1);
    EXPECT_TRUE(hall.settlesAt({false, false, false}));

    // Off by hand while a table plays (a broken lamp), until its sale.
    hall.signIn(1, 1);
    ASSERT_TRUE(hall.settlesAt({true, false, false}));
    switchLightByHand(db, AuditStamp{hall.ts.clock.now(), QStringLiteral("7")}, 1, false,
                      QStringLiteral("lamp repair"));
    hall.announce({1});
    ASSERT_TRUE(hall.settlesAt({false, false, false}));
    hall.keeper->checkNow();
    ASSERT_TRUE(hall.settlesAt({false, false, false}));
    hall.sell(1, 1);
    hall.signIn(1, 1);
    EXPECT_TRUE(hall.settlesAt({true, false, false}));

    QSqlQuery q = db.read(QStringLiteral("SELECT empid, detail FROM tblAudit WHERE action = ? "
                                         "ORDER BY auditID"),
                          {AuditAction::lightSwitched});
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + u' ' + q.value(1).toString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("7 Table 2 light on by hand: cleaning"),
                                 QStringLiteral("7 Table 1 light off by hand: lamp repair")}));
}

TEST(LightsUnreachable, ASignInIsAsFastAsWithoutLightsAndTheTableIsMarked)
{
    // Nothing answers on this port: every switch fails (after the connection is refused).
    HttpPeer silent(true);
    Hall hall(LightRules{}, silent.port());
    TestServices plain;
    Database& plainDb = plain.database.db();
    for (int t = 1; t <= 3; ++t)
        fixturePoolTable(plainDb, t);

    auto timeSignIns = [](TestServices& ts, int table) {
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(signInTable(ts.database.db(), ts.clock, table, {PlayerEntry{}}, PendingAlarm{}),
                  SignInOutcome::Stored);
        announceTablesChanged(ts.services, {table}, Repricing::Now);
        QCoreApplication::processEvents(); // the keeper follows here: still no waiting
        return took.nsecsElapsed();
    };
    qint64 withLights = 0;
    qint64 without = 0;
    for (int t = 1; t <= 3; ++t) {
        withLights += timeSignIns(hall.ts, t);
        without += timeSignIns(plain, t);
    }
    // The controller's timeout is 3 s a try: one sign-in that waited for it takes 3 s more than
    // the same sign-in without lights. The bound grows with what the plain sign-ins took, so a
    // loaded machine slowing both does not read as waiting; on an idle machine it stays below
    // one wait.
    EXPECT_LT(withLights, 2 * without + 2'500'000'000LL)
        << "with " << withLights << " without " << without;

    // Each table is marked, the status line's text names the controller, and the outage is
    // audited once however often it is tried.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<TableLightState> lights = readTableLights(hall.db());
            return std::all_of(lights.cbegin(), lights.cend(), [](const TableLightState& s) {
                return s.marked() && !s.lastError.isEmpty();
            });
        },
        kDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !unreachableControllers(hall.db()).isEmpty(); },
                                kDeadlineMs));
    EXPECT_TRUE(unreachableControllers(hall.db()).first().startsWith(
        QStringLiteral("Light controller 1 does not answer: ")));
    for (int i = 0; i < 3; ++i)
        hall.keeper->checkNow();
    QCoreApplication::processEvents();
    auto auditCount = [&](const QString& action) {
        QSqlQuery q = hall.db().read(
            QStringLiteral("SELECT COUNT(*) FROM tblAudit WHERE action = ?"), {action});
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(auditCount(AuditAction::lightControllerDown), 1);
    EXPECT_EQ(auditCount(AuditAction::lightControllerBack), 0);
}

TEST(LightsUnreachable, AControllerBackIsAuditedOnceAndEveryLightSetRight)
{
    Hall hall;
    hall.module.stop();
    hall.signIn(1, 1);
    hall.signIn(2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unreachableControllers(hall.db()).isEmpty(); },
                                kDeadlineMs));
    ASSERT_TRUE(hall.module.start());
    // The growing pause's next try (1 s, 2 s, ...) finds it.
    EXPECT_TRUE(hall.settlesAt({true, true, false}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return unreachableControllers(hall.db()).isEmpty(); },
                                kDeadlineMs));
    QSqlQuery q = hall.db().read(QStringLiteral("SELECT action FROM tblAudit WHERE action LIKE "
                                                "'Light Controller%' ORDER BY auditID"));
    QStringList actions;
    while (q.next())
        actions << q.value(0).toString();
    EXPECT_EQ(actions, (QStringList{AuditAction::lightControllerDown,
                                    AuditAction::lightControllerBack}));
}
