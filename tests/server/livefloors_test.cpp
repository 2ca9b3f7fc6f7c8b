// Two desks' main screens over one shared server: what one desk changes shows on the other's
// floor and summary within a second, without waiting for the minute's rebuild.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/frmtimekeeping.h"
#include "core/tablechanges.h"
#include "data/database.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"
#include "floor/floorplan.h"
#include "floor/signin.h"
#include "floor/summarypanel.h"

namespace {

const QColor kRed(255, 0, 0);

// One desk: its own connection, clock, boxes and main screen, following the others.
struct Desk
{
    explicit Desk(const ServerConfig& config)
        : db(std::move(Database::openServer(config).db)),
          clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))),
          services{*db, clock, dialogs, printer, globals, screens, ticks, &main}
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
    FakeMainScreen main;
    Services services;
    std::unique_ptr<frmTimeKeeping> screen;
};

} // namespace

TEST(LiveFloors, ASignInAtOneDeskIsDrawnAtTheOtherWithinASecond)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
        fixtureTill(db, QStringLiteral("1"));
        for (int t = 1; t <= 6; ++t)
            fixturePoolTable(db, t);
    }).reset();
    Desk a(hall.config());
    Desk b(hall.config());
    ASSERT_NE(a.db, nullptr);
    ASSERT_NE(b.db, nullptr);
    ASSERT_NE(b.screen->floor().buttonColor(3), kRed);

    QList<PlayerEntry> two(2);
    two[0].name = QStringLiteral("Ann");
    ASSERT_EQ(signInTable(*a.db, a.clock, 3, two, PendingAlarm(), QStringLiteral("A")),
              SignInOutcome::Stored);
    QElapsedTimer seen;
    seen.start();
    announceTablesChanged(a.services, {3}, Repricing::Now);
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.screen->floor().buttonColor(3) == kRed; }, 1000));
    EXPECT_LT(seen.elapsed(), 1000);
    EXPECT_TRUE(b.screen->summary().lines().join(u'\n').contains(QLatin1String("Table 3")));

    // And back: the other desk's reset frees the table here.
    b.db->write(QStringLiteral("DELETE FROM tblPlayer"));
    b.db->write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0"));
    announceTablesChanged(b.services, {0}, Repricing::Now);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.screen->floor().buttonColor(3) != kRed; }, 1000));
    // A desk is not told its own changes.
    EXPECT_TRUE(b.dialogs.count() == 0 && a.dialogs.count() == 0);
}
