// Two desks, one relay module: the desk named in the controller's setup drives it and follows
// the other desk's changes; the other shows the states it stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "lights/lightkeeper.h"
#include "lights/lightmarks.h"
#include <QSqlQuery>
#include "lights/lightsetup.h"
#include "lights/lightstate.h"
#include "tests/support/lightpeers.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"

namespace {

constexpr int kDeadlineMs = 20000;

struct Desk
{
    Desk(const ServerConfig& config, const QString& name)
        : db(std::move(Database::openServer(config).db)),
          clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))),
          services{*db, clock, dialogs, printer, globals, screens, ticks, &main}
    {
        db->setWorkstation(name);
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
    FakeMainScreen main;
    Services services;
    std::unique_ptr<frmTimeKeeping> screen;
};

} // namespace

TEST(LightsTwoDesks, TheDrivingDeskFollowsTheOtherAndBothShowTheSameMarks)
{
    REQUIRE_TEST_SERVER();
    ModbusPeer module;
    ScratchServerDatabase hall;
    const quint16 port = module.port();
    Database::createOnServer(hall.config(), [port](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
        // Each desk has its till: neither start stops at the till prompt.
        fixtureTill(db, QStringLiteral("1"));
        fixtureTill(db, QStringLiteral("2"));
        db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES "
                                "('BAR', '1'), ('COUNTER', '2')"));
        for (int t = 1; t <= 3; ++t)
            fixturePoolTable(db, t);
        LightsSetup setup;
        LightControllerRow c;
        c.setup.controllerNo = 1;
        c.setup.address = QStringLiteral("127.0.0.1");
        c.setup.port = port;
        c.setup.timeoutMs = 3000; // the module answers from this test's loaded thread
        c.workstation = QStringLiteral("BAR");
        setup.controllers << c;
        for (int t = 1; t <= 3; ++t)
            setup.tables << TableLightRow{t, 1, t - 1};
        storeLightsSetup(db, AuditStamp{QDateTime(QDate(2026, 12, 22), QTime(9, 0)), {}}, setup);
    }).reset();
    Desk bar(hall.config(), QStringLiteral("BAR"));
    Desk counter(hall.config(), QStringLiteral("COUNTER"));
    ASSERT_NE(bar.db, nullptr);
    ASSERT_NE(counter.db, nullptr);
    ASSERT_TRUE(bar.screen->isVisible() && counter.screen->isVisible());
    EXPECT_EQ(bar.screen->lights().drivenControllers(), QSet<int>{1});
    EXPECT_TRUE(counter.screen->lights().drivenControllers().isEmpty());

    // A sign-in at the counter: the bar switches the light, the counter shows it confirmed.
    ASSERT_EQ(signInTable(*counter.db, counter.clock, 2, {PlayerEntry{}}, PendingAlarm{},
                          QStringLiteral("COUNTER")),
              SignInOutcome::Stored);
    announceTablesChanged(counter.services, {2}, Repricing::Now);
    EXPECT_TRUE(QTest::qWaitFor([&] { return module.coil(1); }, kDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const TableLightState& s : readTableLights(*counter.db))
                if (s.tableNo == 2)
                    return s.wanted && s.lit && !s.marked();
            return false;
        },
        kDeadlineMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return counter.screen->lightMarks().markedTables().isEmpty(); }, kDeadlineMs));

    // The module goes away, and the counter sells the table: both desks mark it and name the
    // controller; only the driving desk tried, and audited the outage once.
    module.stop();
    {
        Transaction tx(*counter.db);
        ASSERT_TRUE(signOutTableTime(*counter.db, counter.clock.now(), 2, 0));
        counter.db->write(QStringLiteral("DELETE FROM tblPlayerStep WHERE tableNo = 2"));
        tx.commit();
    }
    announceTablesChanged(counter.services, {2}, Repricing::AfterSale);
    for (Desk* desk : {&bar, &counter}) {
        auto* status = desk->screen->findChild<QLabel*>(QStringLiteral("lblLightsStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return status->text().startsWith(
                    QStringLiteral("Light controller 1 does not answer: "));
            },
            kDeadlineMs))
            << desk->db->workstation().toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return desk->screen->lightMarks().markedTables().contains(2); }, kDeadlineMs))
            << desk->db->workstation().toStdString();
    }
    // Requests already on the old connection may still be answered as the module goes, so
    // the outage may begin more than once; each beginning and end is one row, never one a try.
    QSqlQuery q = counter.db->read(QStringLiteral("SELECT action FROM tblAudit WHERE action IN "
                                                  "(?, ?) ORDER BY auditID"),
                                   {AuditAction::lightControllerDown,
                                    AuditAction::lightControllerBack});
    QStringList outages;
    while (q.next())
        outages << q.value(0).toString();
    ASSERT_FALSE(outages.isEmpty());
    EXPECT_EQ(outages.last(), AuditAction::lightControllerDown);
    for (qsizetype i = 1; i < outages.size(); ++i)
        EXPECT_NE(outages.at(i), outages.at(i - 1)) << outages.join(u',').toStdString();
}
