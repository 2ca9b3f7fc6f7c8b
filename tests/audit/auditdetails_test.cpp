/*
 * Performs audited actions on a small test database and compares the text of the resulting audit
 * row word for word. The actions are resetting tables, removing and abandoning sale lines, and
 * adding, changing and deleting an employee. Steps within a test build on each other: later rows
 * describe the state that earlier calls left behind. The employee test also joins the rows' text
 * and searches it for passwords, social security numbers and hash markers.
 */
#include <gtest/gtest.h>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "sale/pendinglines.h"
#include "staff/employeestore.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"
#include "floor/resettables.h"

// What the rows say: enough to tell later what was lost or changed, and never a secret.
namespace {

// Takes the first row as the latest, so it depends on auditRows listing the newest first. With no
// rows it returns an empty string, and the comparison fails instead of reading past the list.
QString lastDetail(Database& db)
{
    const QList<AuditRow> rows = auditRows(db);
    return rows.isEmpty() ? QString() : rows.first().detail;
}

TEST(AuditDetails, ResetTablesNamesWhatEachTableLost)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 1);
    fixturePoolTable(t.db(), 4);
    fixtureTableInUse(t.db(), 1, 2, 0, false);
    fixturePlayer(t.db(), 1, 1, true, money(1.25));
    fixturePlayer(t.db(), 1, 2, true, money(1.25), money(12.40));
    fixtureTableInUse(t.db(), 4, 1, 0, false);
    fixturePlayer(t.db(), 4, 1, true, money(3.66));
    // The two lines for player 2 add up to $11.25, while the row reports $12.40 open: that total
    // is the amount kept on the player. Table time is 1.25 + 1.25 + 3.66 = $6.16.
    fixtureOpenOrder(t.db(), 21, QStringLiteral("COKE"), 4, money(10.00), 1, 2);
    fixtureOpenOrder(t.db(), 21, QStringLiteral("CHIPS"), 1, money(1.25), 1, 2);
    // Belongs to no table or player, so the expected row does not list it.
    fixtureOpenOrder(t.db(), 22, QStringLiteral("BEER"), 1, money(3.00)); // a sale in progress
    resetTables(t.db(), anyClock());
    EXPECT_EQ(lastDetail(t.db()),
              QStringLiteral("2 tables, 3 players: $6.16 of table time and $12.40 of open orders "
                             "lost (table 1: 2 players, $2.50 and $12.40 open; table 4: 1 "
                             "player, $3.66 and $0.00 open); open order lines deleted: table 1 "
                             "player 2: COKE x 4 $10.00, table 1 player 2: CHIPS x 1 $1.25"));

    // One table with one player is said so.
    fixtureTableInUse(t.db(), 4, 1, 0, false);
    fixturePlayer(t.db(), 4, 1, true, money(3.66));
    resetTables(t.db(), anyClock());
    EXPECT_EQ(lastDetail(t.db()),
              QStringLiteral("1 table, 1 player: $3.66 of table time and $0.00 of open orders "
                             "lost (table 4: 1 player, $3.66 and $0.00 open)"));
}

TEST(AuditDetails, TheSaleLinesRemovedAndAbandonedAreNamed)
{
    TestDatabase t;
    fixturePoolTable(t.db(), 3);
    fixtureTableInUse(t.db(), 3, 1, 0, false);
    fixturePlayer(t.db(), 3, 1, true, money(4), money(2));
    fixtureOpenOrder(t.db(), 55, QStringLiteral("COKE"), 2, money(2), 3, 1);
    fixtureOpenOrder(t.db(), 55, QStringLiteral("Table 3 Table Time"), 1, money(4), 0, 0, true);
    fixtureOpenOrder(t.db(), 55, QStringLiteral("CHIPS"), 1, money(1.25));

    removeBagLine(t.db(), anyClock(), 55, 0);
    EXPECT_EQ(lastDetail(t.db()),
              QStringLiteral("Sale 55: COKE x 2 $2.00 (open order of table 3 player 1)"));
    // COKE is already gone, so two lines are left: 4.00 + 1.25 = $5.25.
    abandonPendingLines(t.db(), anyClock(), 55);
    EXPECT_EQ(lastDetail(t.db()), QStringLiteral("Sale 55, 2 lines worth $5.25: Table 3 Table "
                                                 "Time x 1 $4.00; CHIPS x 1 $1.25"));
    // A sale closed with nothing in it is not worth a row.
    abandonPendingLines(t.db(), anyClock(), 56);
    EXPECT_EQ(auditRows(t.db()).size(), 2);
}

// Which fields and rights changed, by name; no value of the password, its hash or the
// social security number, whichever of them changed.
TEST(AuditDetails, AnEmployeesChangesAreNamedWithoutTheirSecrets)
{
    TestDatabase t;
    addEmployee(t.db(), anyStamp(), sampleEmployee(QStringLiteral("E7"), QStringLiteral("pw1")));
    EXPECT_EQ(lastDetail(t.db()), QStringLiteral("E7 Minnie Fats with Open All Cash Drawers, "
                                                 "Member Management, System Settings"));
    EmployeeEntry changed = sampleEmployee(QStringLiteral("E7"), QStringLiteral("pw2"));
    changed.fields[EmpInfo::Ssn] = QStringLiteral("987654321");
    changed.fields[EmpInfo::City] = QStringLiteral("Nome");
    // Against the rights named when E7 was added, Inventory Maintenance is new and System Settings
    // is gone; the two rights held both before and after stay out of the row.
    changed.rights = {true, true, true, false, false, false};
    changeEmployee(t.db(), anyStamp(), QStringLiteral("E7"), changed);
    const QString detail = lastDetail(t.db());
    EXPECT_EQ(detail, QStringLiteral("E7 Minnie Fats: changed: city, social security number; "
                                     "granted: Inventory Maintenance; withdrawn: System "
                                     "Settings"));
    // The row names the rights held after the change above, not those E7 was added with.
    deleteEmployee(t.db(), anyStamp(), QStringLiteral("E7"));
    EXPECT_EQ(lastDetail(t.db()), QStringLiteral("E7 Minnie Fats, who held Open All Cash "
                                                 "Drawers, Inventory Maintenance, Member "
                                                 "Management"));

    QString trail;
    for (const AuditRow& row : auditRows(t.db()))
        trail += row.detail + row.employeeID + row.till;
    // $argon2 and $7$ begin Argon2 and scrypt hash strings, so a stored hash would be found
    // without knowing its value.
    for (const char* secret : {"pw1", "pw2", "987654321", "012345678", "$argon2", "$7$"})
        EXPECT_FALSE(trail.contains(QLatin1String(secret))) << secret;
}

} // namespace
