/*
 * Checks how pool tables are added, removed, placed and coloured in the database by reading the
 * stored rows back as text. A test builds its floor from fixture rows, calls functions of the
 * layout store, then compares rows() with an expected string, or compares full dumps when nothing
 * may change. The shown tables passed in are one desk's view of the floor, which is stored along
 * with the change or refused when it no longer fits.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/testdb.h"
#include "layout/layoutstore.h"

namespace {

const FloorSize kFloor{12000, 8000};

// Cells are joined by commas and records by spaces, so two records read "1,10 2,20" and an empty
// result gives an empty string. Queries that return several records need an ORDER BY, since the
// strings are compared whole.
QString rows(Database& db, const QString& sql)
{
    QStringList out;
    QSqlQuery q = db.read(sql);
    while (q.next()) {
        QStringList cells;
        // value(i) past the last column gives an invalid QVariant, which ends the loop without
        // asking for the column count.
        for (int i = 0; q.value(i).isValid(); ++i)
            cells << q.value(i).toString();
        out << cells.join(u',');
    }
    return out.join(u' ');
}

// The table's row must exist first, or the UPDATE matches nothing and the count stays behind the
// player rows.
void addPlayer(Database& db, int tableNo, int playerNo, const QString& name)
{
    db.write(QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active) "
                            "VALUES (?, ?, ?, 1)"),
             {tableNo, playerNo, name});
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = playersActive + 1 "
                            "WHERE tableNo = ?"),
             {tableNo});
}

void addOpenOrder(Database& db, int tableNo, int playerNo, const QString& itemID)
{
    db.write(QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, "
                            "\"table\", player) VALUES (7, ?, 1, ?, ?)"),
             {itemID, tableNo, playerNo});
}

TEST(AddTable, OnAnEmptyFloorIsTableOneBlackWithNoRatesCentred)
{
    TestDatabase t;
    const AddTableResult result = addTable(t.db(), {}, kFloor);
    EXPECT_EQ(result.outcome, AddTableResult::Outcome::Added);
    EXPECT_EQ(result.tableNo, 1);
    EXPECT_EQ(rows(t.db(), "SELECT tableNo, playersActive, playersInactive FROM tblPoolTable"),
              "1,0,0");
    // The columns are table number, nine rates, minimum charge, colour, left, top, width and
    // height. An 800 by 400 table is centred at (12000 - 800) / 2 = 5600 and (8000 - 400) / 2 =
    // 3800.
    EXPECT_EQ(rows(t.db(), "SELECT * FROM tblPoolTableSettings"),
              "1,0,0,0,0,0,0,0,0,0,0,0,5600,3800,800,400");
}

TEST(AddTable, CopiesTheLastTablesRatesSizeAndColourButNotItsMinimumCharge)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1, {5.0});
    fixturePoolTable(t.db(), 2, {6.0, 7.0, 8.5});
    t.db().write("UPDATE tblPoolTableSettings SET minChargePerPlayer = 20000, tableColor = 255, "
                 "Width = 500, Height = 1000 WHERE tableNo = 2");

    // The shown geometry is stored first.
    const ShownTables shown{{1, {10, 20, 800, 400}}, {2, {30, 40, 500, 1000}}};
    const AddTableResult result = addTable(t.db(), shown, kFloor);

    EXPECT_EQ(result.tableNo, 3);
    EXPECT_EQ(rows(t.db(), "SELECT tableNo, \"Left\", \"Top\" FROM tblPoolTableSettings "
                           "WHERE tableNo < 3 ORDER BY tableNo"),
              "1,10,20 2,30,40");
    // Rates read back as 10000 times the amount, 8.5 as 85000, and the third rate fills places
    // four to nine. The copied size moves the centre: (12000 - 500) / 2 = 5750 and (8000 - 1000) /
    // 2 = 3500.
    EXPECT_EQ(rows(t.db(), "SELECT * FROM tblPoolTableSettings WHERE tableNo = 3"),
              "3,60000,70000,85000,85000,85000,85000,85000,85000,85000,0,255,5750,3500,500,1000");
    EXPECT_EQ(rows(t.db(), "SELECT tableNo FROM tblPoolTable ORDER BY tableNo"), "1 2 3");
}

TEST(AddTable, RefusesAHundredthTableAndWritesNothing)
{
    TestDatabase t;
    for (int n = 1; n <= kMaxTables; ++n)
        fixturePoolTable(t.db(), n);
    const QString before = dumpAllTables(t.db());

    // The shown place 0, 0 differs from the fixture's 200, 200, so geometry stored ahead of the
    // refusal would change the dump.
    const AddTableResult result = addTable(t.db(), {{1, {0, 0, 800, 400}}}, kFloor);

    EXPECT_EQ(result.outcome, AddTableResult::Outcome::FloorFull);
    EXPECT_EQ(dumpAllTables(t.db()), before);
}

// Five free tables; 4 and 5 have players and open orders, table 2 has an order left open
// and a pending sale has a line on no table.
struct FloorWithPlayers
{
    // Table n gets rate n, which marks the table itself: after renumbering, the rate tells which
    // old table a settings row belongs to.
    FloorWithPlayers()
    {
        for (int n = 1; n <= 5; ++n)
            fixturePoolTable(db(), n, {double(n)});
        addPlayer(db(), 4, 1, "Ann");
        addPlayer(db(), 4, 2, "Bob");
        addPlayer(db(), 5, 1, "Cy");
        addOpenOrder(db(), 4, 2, "COLA");
        addOpenOrder(db(), 5, 1, "CHIPS");
        addOpenOrder(db(), 2, 1, "BEER");
        addOpenOrder(db(), 0, 0, "PENDING");
    }
    Database& db() { return t.db(); }

    TestDatabase t;
};

TEST(RemoveTable, ClosesTheGapInEveryTable)
{
    FloorWithPlayers floor;
    Database& db = floor.db();
    EXPECT_EQ(removeTable(db, anyStamp(), 3, {}), RemoveTableOutcome::Removed);

    EXPECT_EQ(rows(db, "SELECT tableNo, playersActive FROM tblPoolTable ORDER BY tableNo"),
              "1,0 2,0 3,2 4,1");
    // Each settings row keeps its own rates: old table 4 (rate 4) is now table 3.
    EXPECT_EQ(rows(db, "SELECT tableNo, rate1 FROM tblPoolTableSettings ORDER BY tableNo"),
              "1,10000 2,20000 3,40000 4,50000");
    EXPECT_EQ(rows(db, "SELECT tableNo, playerNo, Name FROM tblPlayer "
                       "ORDER BY tableNo, playerNo"),
              "3,1,Ann 3,2,Bob 4,1,Cy");
    // Only orders above the gap move down: COLA from 4 to 3, CHIPS from 5 to 4. BEER on table 2
    // and the pending line on table 0 keep their numbers.
    EXPECT_EQ(rows(db, "SELECT itemID, \"table\", player FROM tblOpenOrders "
                       "ORDER BY recordNumber"),
              "COLA,3,2 CHIPS,4,1 BEER,2,1 PENDING,0,0");
}

TEST(RemoveTable, TheFirstTableMovesEveryOther)
{
    TestDatabase t;
    for (int n = 1; n <= 3; ++n)
        fixturePoolTable(t.db(), n, {double(n)});
    EXPECT_EQ(removeTable(t.db(), anyStamp(), 1, {}), RemoveTableOutcome::Removed);
    EXPECT_EQ(rows(t.db(), "SELECT tableNo, rate1 FROM tblPoolTableSettings ORDER BY tableNo"),
              "1,20000 2,30000");
    EXPECT_EQ(rows(t.db(), "SELECT tableNo FROM tblPoolTable ORDER BY tableNo"), "1 2");
}

TEST(RemoveTable, RefusesATableInUseButStoresTheShownGeometry)
{
    struct Case
    {
        const char* name;
        int tableNo;
        const char* prepare;
        RemoveTableOutcome outcome;
    };
    // Table 4 has both players and an open order and must answer Active, so players are reported
    // ahead of orders. Paused players count as use, and so does a player row that no count
    // reflects.
    const Case cases[] = {
        {"players_signed_in", 4, "", RemoveTableOutcome::Active},
        {"all_players_paused", 1, "UPDATE tblPoolTable SET playersInactive = 2 WHERE tableNo = 1",
         RemoveTableOutcome::Active},
        {"player_rows_without_count", 1,
         "INSERT INTO tblPlayer (tableNo, playerNo) VALUES (1, 1)", RemoveTableOutcome::Active},
        {"open_order_left", 2, "", RemoveTableOutcome::HasOpenOrders},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloorWithPlayers floor;
        Database& db = floor.db();
        if (*c.prepare)
            db.write(c.prepare);
        // The expected dump is made by storing the shown place by hand, which is then overwritten
        // with 0, 0. The dumps match again only if the refused removal itself writes 11, 22.
        db.write("UPDATE tblPoolTableSettings SET \"Left\" = 11, \"Top\" = 22 WHERE tableNo = 1");
        const QString expected = dumpAllTables(db);
        db.write("UPDATE tblPoolTableSettings SET \"Left\" = 0, \"Top\" = 0 WHERE tableNo = 1");

        EXPECT_EQ(removeTable(db, anyStamp(), c.tableNo, {{1, {11, 22, 800, 400}}}), c.outcome);
        EXPECT_EQ(dumpAllTables(db), expected);
    }
}

TEST(RemoveTable, AFailedWriteAnywhereLeavesEveryTableAsItWas)
{
    const ShownTables shown{{1, {0, 0, 800, 400}}};
    int writes = 0;
    {
        FloorWithPlayers probe;
        // The armed failure lies far beyond the writes a removal needs, so this run goes through
        // and yields the number of writes to fail one by one below.
        probe.db().failNthWrite(1000);
        removeTable(probe.db(), anyStamp(), 3, shown);
        writes = probe.db().writesSoFar();
    }
    ASSERT_GT(writes, 5);

    FloorWithPlayers floor;
    Database& db = floor.db();
    const QString before = dumpAllTables(db);
    // One floor serves all rounds, which works only while each failed removal leaves it as it was;
    // a write that survived would show in this round's dump.
    for (int n = 1; n <= writes; ++n) {
        db.failNthWrite(n);
        EXPECT_THROW(removeTable(db, anyStamp(), 3, shown), DbError) << "write " << n;
        db.failNthWrite(0);
        EXPECT_EQ(dumpAllTables(db), before) << "write " << n;
    }
}

TEST(TableGeometry, StoresOnlyTheShownTables)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    fixturePoolTable(t.db(), 2);
    storeTableGeometry(t.db(), {{2, {1.5, 2.5, 425, 850}}});
    EXPECT_EQ(rows(t.db(), "SELECT tableNo, \"Left\", \"Top\", Width, Height "
                           "FROM tblPoolTableSettings ORDER BY tableNo"),
              "1,200,200,800,400 2,1.5,2.5,425,850");
}

TEST(FloorColor, IsStoredInTheSettingsRow)
{
    TestDatabase t;
    storeFloorColor(t.db(), 0x00FF8040);
    EXPECT_EQ(rows(t.db(), "SELECT layoutBackColor FROM tblSettings"),
              QString::number(0x00FF8040));
}

} // namespace

// The floor shown at this desk before another desk removed a table: its later numbers are
// other tables now, so neither its places nor an added or removed table is stored.
TEST(TableGeometry, AFloorShownBeforeATableWasRemovedElsewhereStoresNothing)
{
    TestDatabase t;
    Database& db = t.db();
    ShownTables shown;
    for (int n = 1; n <= 4; ++n) {
        fixturePoolTable(db, n);
        shown.insert(n, TableRect{100.0 * n, 50, 800, 400});
    }
    ASSERT_EQ(removeTable(db, anyStamp(), 2, {}), RemoveTableOutcome::Removed);
    const QString before = dumpAllTables(db);
    // Three tables are left but the shown map still holds number 4, so it is out of date.
    // Accepting it would give old table 2's place, 200, to what was table 3.
    EXPECT_FALSE(storeTableGeometry(db, shown));
    EXPECT_EQ(addTable(db, shown, kFloor).outcome, AddTableResult::Outcome::FloorChanged);
    // Table 3 exists and is free, so the refusal comes from the shown floor alone.
    EXPECT_EQ(removeTable(db, anyStamp(), 3, shown), RemoveTableOutcome::FloorChanged);
    EXPECT_EQ(dumpAllTables(db), before);

    // Read again, the floor is stored as shown.
    shown.remove(4);
    EXPECT_TRUE(storeTableGeometry(db, shown));
    EXPECT_EQ(rows(db, "SELECT tableNo, \"Left\" FROM tblPoolTableSettings ORDER BY tableNo"),
              "1,100 2,200 3,300");
}
