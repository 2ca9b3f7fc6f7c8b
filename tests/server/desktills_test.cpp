// Two desks' tills on one shared server: a till signed out of a desk from another one is gone
// from that desk as soon as it looks again, and it is asked for a till.
#include <gtest/gtest.h>

#include <QLabel>

#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/database.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"
#include "till/frmtillmanagement.h"

namespace {

// One desk: its own connection under its own name, clock, boxes and program values.
struct Desk
{
    Desk(const ServerConfig& config, const QString& name)
        : db(std::move(Database::openServer(config).db)),
          clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))),
          services{*db, clock, dialogs, printer, globals, screens, ticks, &main}
    {
        db->setWorkstation(name);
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
};

} // namespace

TEST(DeskTills, ATillSignedOutFromAnotherDeskIsGoneAtTheNextLook)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        fixtureTill(db, QStringLiteral("1"));
    }).reset();
    Desk counter(hall.config(), QStringLiteral("COUNTER"));
    Desk bar(hall.config(), QStringLiteral("BAR"));
    ASSERT_EQ(assignTill(*counter.db, counter.clock.now(), QStringLiteral("1")), QString());
    counter.globals.assignedTill = QStringLiteral("1");

    frmTillManagement screen(counter.services, nullptr);
    QWidget other;
    counter.screens.registerScreen(&other, {});
    screen.show();
    counter.screens.activate(&screen);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("lblCurrentTill"))->text(),
              QStringLiteral("1"));

    // The counter's computer is out of order: the bar frees its till and takes it.
    EXPECT_EQ(assignTill(*bar.db, bar.clock.now(), QStringLiteral("1")),
              QStringLiteral("Till 1 is assigned to workstation COUNTER."));
    ASSERT_EQ(signTillOutOfOtherWorkstation(*bar.db, {bar.clock.now(), QString()},
                                            QStringLiteral("1")),
              QString());
    ASSERT_EQ(assignTill(*bar.db, bar.clock.now(), QStringLiteral("1")), QString());

    counter.screens.activate(&other);
    counter.screens.activate(&screen);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("lblCurrentTill"))->text(),
              QStringLiteral("No Current Till"));
    EXPECT_EQ(counter.globals.assignedTill, QStringLiteral("-1"));
    counter.screens.unregisterScreen(&other);
}
