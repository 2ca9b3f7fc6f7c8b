// The floor shows who is coming: a table reserved within the lead time carries the party's
// time and name on its tile, busy or free, over redraws, until the party is seated, the
// reservation is cancelled or the party turns out a no-show.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "data/audit.h"
#include "floor/floorplan.h"
#include "floor/tabletile.h"
#include "reservations/floorreservations.h"
#include "reservations/reservationbook.h"
#include "reservations/reservations.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"

namespace {

// The fixture's clock stands at 10:00 on this day.
const QDate kDay(2026, 12, 22);

qint64 reserve(MainScreenFixture& f, const char* name, int table, QTime start, int minutes = 60)
{
    Reservation r;
    r.partyName = QLatin1String(name);
    r.tableNo = table;
    r.start = QDateTime(kDay, start);
    r.minutes = minutes;
    r.takenBy = QStringLiteral("1");
    const ReservationStored stored =
        addReservation(f.db(), AuditStamp{f.t.clock.now(), QString()}, r);
    EXPECT_EQ(stored.refusal, QString());
    return stored.id;
}

QString comingLine(const TableTile* tile)
{
    for (const TileLine& line : tile->currentLayout().lines) {
        if (line.kind == TileLine::Coming)
            return line.text;
    }
    return {};
}

void followAnnouncements()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(FloorReservations, ATableReservedWithinTheLeadTimeShowsThePartyOnItsTile)
{
    // Tiles the size a first start lays out for a small hall.
    MainScreenFixture f([](Database& db) {
        fixtureTill(db, QStringLiteral("1"));
        fixtureSettings(db, QStringLiteral("1"));
        for (int table = 1; table <= 4; ++table)
            fixturePoolTable(db, table);
        db.write(QStringLiteral("UPDATE tblPoolTableSettings SET Width = 2400, Height = 1500, "
                                "\"Left\" = 200 + (tableNo - 1) * 2600"));
    });
    const qint64 smith = reserve(f, "Smith", 3, QTime(10, 40));
    reserve(f, "Jones", 2, QTime(12, 0));
    FloorPlan& floor = f.main().floor();
    f.main().floorReservations().refresh();
    EXPECT_EQ(floor.tile(3)->coming(), QString()) << "40 minutes ahead, the lead is 30";

    f.t.clock.advanceSeconds(10 * 60);
    f.main().floorReservations().refresh();
    EXPECT_EQ(floor.tile(3)->coming(), QStringLiteral("10:40 AM Smith"));
    EXPECT_EQ(comingLine(floor.tile(3)), QStringLiteral("10:40 AM Smith"));
    EXPECT_EQ(floor.tile(3)->accessibleName(),
              QStringLiteral("Table 3, reserved 10:40 AM Smith, free"));
    for (const int k : {1, 2, 4})
        EXPECT_EQ(floor.tile(k)->coming(), QString()) << k;

    // Players who came without a reservation are signed in anyway: the busy tile keeps
    // telling the desk who is coming, through the redraw the sign-in announces.
    fixtureSignIn(f.db(), f.t.clock, 3, 2);
    announceTablesChanged(f.t.services, {3}, Repricing::Now);
    followAnnouncements();
    ASSERT_TRUE(floor.tile(3)->busy());
    EXPECT_EQ(comingLine(floor.tile(3)), QStringLiteral("10:40 AM Smith"));
    f.main().redrawTables();
    EXPECT_EQ(floor.tile(3)->coming(), QStringLiteral("10:40 AM Smith"));

    // Cancelled, the tile forgets it at the announcement.
    ASSERT_TRUE(cancelReservation(f.db(), AuditStamp{f.t.clock.now(), QString()}, smith));
    announceTablesChanged(f.t.services, {0}, Repricing::None);
    followAnnouncements();
    EXPECT_EQ(floor.tile(3)->coming(), QString());
    EXPECT_EQ(comingLine(floor.tile(3)), QString());
}

TEST(FloorReservations, TheLeadIsTheSettingAndALatePartyShowsUntilItIsANoShow)
{
    MainScreenFixture f(4);
    storeReservationTimes(f.db(), AuditStamp{f.t.clock.now(), QString()}, {60, 10});
    reserve(f, "Smith", 3, QTime(10, 50));
    FloorPlan& floor = f.main().floor();
    f.main().floorReservations().refresh();
    EXPECT_EQ(floor.tile(3)->coming(), QStringLiteral("10:50 AM Smith"));

    // Ten minutes late the party still is expected; one more and the minute's rebuild
    // marks it a no-show and announces it, which frees the tile.
    f.t.clock.advanceSeconds(60 * 60);
    f.main().buildSummary();
    f.main().floorReservations().refresh();
    EXPECT_EQ(floor.tile(3)->coming(), QStringLiteral("10:50 AM Smith"));
    f.t.clock.advanceSeconds(60);
    f.main().buildSummary();
    followAnnouncements();
    EXPECT_EQ(floor.tile(3)->coming(), QString());
}
