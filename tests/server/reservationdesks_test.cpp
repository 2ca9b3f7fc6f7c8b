// Two desks over one hall's server: a reservation or a walk-in one desk takes shows on the
// other desk's open reservations and waiting list screens and on its floor as soon as it is
// told, not at the minute's rebuild.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "app/frmtimekeeping.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/database.h"
#include "floor/floorplan.h"
#include "floor/tabletile.h"
#include "reservations/frmreservations.h"
#include "reservations/frmwaitinglist.h"
#include "reservations/reservations.h"
#include "reservations/waitinglist.h"
#include "tests/support/testserver.h"
#include "tests/support/testservices.h"

namespace {

// Told well within this; the minute's rebuild would take up to sixty seconds.
constexpr int kToldWithinMs = 5000;

// One desk of the hall inside the test process, with its own connection and main screen. Member
// order matters: services is built from the members declared above it, so they must be initialised
// first, and screen, declared last, is destroyed first, while services and the connection still
// exist.
struct Desk
{
    explicit Desk(const ServerConfig& config)
        : db(std::move(Database::openServer(config).db)),
          clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0))),
          services{*db, clock, dialogs, printer, globals, screens, ticks, &main}
    {
        // The probe captures this, so it stays tied to this Desk's address; a Desk has to stay
        // where it was built.
        ticks.setBusyProbe([this] { return db->inTransaction(); });
        screen = std::make_unique<frmTimeKeeping>(services);
        screen->load();
        screen->show();
        followOtherDesks(services);
    }

    // Both desks share one QApplication, so topLevelWidgets() returns the windows of both; the
    // parent check keeps only those opened over this desk's main screen. Gives null when no such
    // screen is visible or it has no tree of that name.
    QTreeWidget* list(const char* screenName, const char* listName)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(screenName) && w->isVisible()
                && w->parentWidget() == screen.get())
                return w->findChild<QTreeWidget*>(QLatin1String(listName));
        }
        return nullptr;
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

// Text of column c, counted from 0, for the top-level rows in order; a null list gives an empty
// result.
QStringList column(QTreeWidget* list, int c)
{
    QStringList texts;
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(c);
    return texts;
}

} // namespace

TEST(ReservationDesks, WhatOneDeskTakesShowsOnTheOthersOpenScreensAndFloor)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')"));
        fixtureTill(db, QStringLiteral("1"));
        for (int t = 1; t <= 4; ++t)
            fixturePoolTable(db, t);
    }).reset();
    Desk a(hall.config());
    Desk b(hall.config());
    ASSERT_NE(a.db, nullptr);
    ASSERT_NE(b.db, nullptr);
    // Both screens are open before A stores anything, so the waits below can only be met by a
    // refresh of lists already on show.
    openWaitingList(b.services, b.screen.get());
    openReservations(b.services, b.screen.get());
    QTreeWidget* waiting = b.list("frmWaitingList", "lstWaiting");
    QTreeWidget* booked = b.list("frmReservations", "lstReservations");
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(booked, nullptr);

    WaitingParty garcia;
    garcia.partyName = QStringLiteral("Garcia");
    garcia.partySize = 3;
    addWaitingParty(*a.db, a.clock, garcia);
    announceReservationsChanged(a.services);
    // qWaitFor keeps the event loop running, which lets B's screens react in this same thread.
    // Comparing the whole column also rules out a second or repeated row.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return column(waiting, 1) == QStringList{QStringLiteral("Garcia")}; },
        kToldWithinMs));

    Reservation smith;
    smith.partyName = QStringLiteral("Smith");
    smith.tableNo = 3;
    // 20 * 60 = 1200 seconds after 10:00 is 10:20, still ahead on B's clock, which was set to the
    // same time.
    smith.start = a.clock.now().addSecs(20 * 60);
    smith.takenBy = QStringLiteral("A");
    ASSERT_EQ(addReservation(*a.db, AuditStamp{a.clock.now(), QString()}, smith).refusal,
              QString());
    announceReservationsChanged(a.services);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return column(booked, 4) == QStringList{QStringLiteral("Smith")}; },
        kToldWithinMs));
    // The floor is waited for separately, since the list being up to date does not show that the
    // tile is.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !b.screen->floor().tile(3)->coming().isEmpty(); }, kToldWithinMs));
    EXPECT_TRUE(b.screen->floor().tile(3)->coming().endsWith(QStringLiteral(" Smith")));

    // Gone from the list at A, gone from B's open list.
    partyLeft(*a.db, a.clock, waitingParties(*a.db).first().id);
    announceReservationsChanged(a.services);
    // The list held Garcia's row earlier, so an empty one means the removal arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return waiting->topLevelItemCount() == 0; },
                                kToldWithinMs));
    EXPECT_EQ(a.dialogs.count() + b.dialogs.count(), 0) << b.dialogs.lastMessageText().toStdString();
}
