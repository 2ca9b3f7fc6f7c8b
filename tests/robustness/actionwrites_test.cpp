/*
 * Runs one parameterized test over a table of cases, each a setup that fills a fresh database and
 * an action that calls the store functions directly, without any screen. The action is handed to
 * exerciseWriteFailures, which calls it again and again on that same database, so each run depends
 * on the one before having left nothing behind. The test counts the failures that come back as
 * DbError and compares the count with the number of writes tried. Afterwards it reads the audit
 * trail, where only the rows of the one successful run may have been added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <QDate>
#include <QDateTime>

#include "audit/audittrail.h"
#include "core/settings.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/inventory.h"
#include "sale/openorders.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "staff/employeestore.h"
#include "staff/memberrecords.h"
#include "till/tillclosing.h"
#include "till/tillstore.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/faultinjection.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"
#include "layout/layoutstore.h"
#include "floor/moveplayers.h"
#include "floor/playeractions.h"
#include "tabletime/rateperiodchanges.h"
#include "tabletime/rateperiodstore.h"
#include "tabletime/accrual.h"
#include "floor/resettables.h"
#include "floor/signin.h"
#include "tabletime/tablerates.h"

// Every multi-row action of the hall's logic, run once per write with that write failing:
// the action reports the failure (DbError), the file is exactly as before, and the action
// succeeds when nothing fails.
namespace {

// The number that ties the fixture's sale lines to the sale posted or abandoned in the actions;
// both sides must use the same one.
constexpr qint32 kPurchase = 4711;
const QString kTill = QStringLiteral("1");
// Earlier than the 11:30 at which the actions run, so rows written by a setup carry a different
// time from those under test.
const QDateTime kSetUp(QDate(2026, 12, 22), QTime(9, 0, 0));

// The cases fill these fields by position, so a new field belongs at the end with a default, as
// the last two have. The setup runs once for a case, the action many times.
struct ActionCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int minWrites; // the action must really write this many rows, or the case tests nothing
    std::function<void(Database&)> setup;
    std::function<void(Database&, const Clock&)> action;
    // The audit trail rows the action adds, oldest first, and whether the employee who
    // was authorized is named (else the workstation's till stands for who).
    QStringList audited = {};
    bool byEmployee = false;
};

const QString kBoss = QStringLiteral("boss");

// The stamp for actions that need an authorized employee: the time of the test's clock, and the
// employee the audit row is expected to name.
AuditStamp boss(const Clock& c)
{
    return {c.now(), kBoss};
}

// A till, three items (cola tracked with 10 in stock) and tables 1 to 4 with their rates.
void hall(Database& db)
{
    // The workstation gets till 1 as its own, which is what the actions that record no employee
    // and those that sign a till out build on.
    fixtureTill(db, kTill, money(50));
    db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES (?, ?)"),
             {db.workstation(), kTill});
    fixtureItem(db, QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
    fixtureItem(db, QStringLiteral("CH"), QStringLiteral("Chips"), money(1.25));
    fixtureItem(db, QStringLiteral("BR"), QStringLiteral("Beer"), money(3.50), 2);
    for (int table = 1; table <= 4; ++table)
        fixturePoolTable(db, table, {8.0, 10.0});
}

// Table 3 with two players, each with an open order left on him.
void tableThreeInUse(Database& db)
{
    // Two playing, none paused. The players' second amounts, 2.00 and 3.50, equal their open
    // orders below, so tab and orders agree.
    fixtureTableInUse(db, 3, 2, 0);
    fixturePlayer(db, 3, 1, true, money(4), money(2));
    fixturePlayer(db, 3, 2, true, money(4), money(3.50));
    fixtureOpenOrder(db, 900, QStringLiteral("CK"), 1, money(2), 3, 1);
    fixtureOpenOrder(db, 901, QStringLiteral("BR"), 1, money(3.50), 3, 2);
}

// A sale in progress: two item lines.
void pendingItems(Database& db)
{
    // 3 colas at 2.00 make 6.00 and 2 beers at 3.50 make 7.00, so a sale of these lines totals
    // 13.00.
    fixtureOpenOrder(db, kPurchase, QStringLiteral("CK"), 3, money(6));
    fixtureOpenOrder(db, kPurchase, QStringLiteral("BR"), 2, money(7));
}

// A sale of table 3's time with both players' open orders brought in.
void pendingTableTime(Database& db)
{
    tableThreeInUse(db);
    // Giving the open orders the number of the sale is what brings them into it; they keep their
    // table and player.
    db.write(QStringLiteral("UPDATE tblOpenOrders SET lineItemID = ? WHERE \"table\" = 3"),
             {kPurchase});
    // The time of both players, 4.00 each. With the orders of 2.00 and 3.50 and the extra cola at
    // 2.00, the sale comes to 15.50.
    fixtureOpenOrder(db, kPurchase, QStringLiteral("Table 3 Table Time"), 1, money(8), 0, 0,
                     true);
    fixtureOpenOrder(db, kPurchase, QStringLiteral("CK"), 1, money(2));
}

// Builds a sale paid partly by check and partly in cash, so that more than one kind of payment is
// posted. Player 0 means the whole table.
SaleToPost sale(Currency total, bool tableTime = false, qint16 player = 0)
{
    SaleToPost s;
    s.purchaseID = kPurchase;
    s.till = kTill;
    s.saleTotal = total;
    s.paid[PaymentMethod::Check] = money(5);
    // Always 20.00 more than is due: for a total of 13.00, 5.00 by check and 28.00 in cash, so the
    // sale also has change to give.
    s.paid[PaymentMethod::Cash] = total - money(5) + money(20);
    s.tableTimeIncluded = tableTime;
    // The table is named only when its time is sold; a plain sale has table 0.
    s.saleTable = tableTime ? 3 : 0;
    s.salePlayer = player;
    return s;
}

// A rule limited to tables 2 and 3, at 75 % of their rates.
RatePeriod happyHour()
{
    RatePeriod p;
    p.name = QStringLiteral("Happy Hour");
    p.weekdays = 31;
    p.start = QTime(16, 0);
    p.end = QTime(18, 0);
    // The list of tables counts only while this is false, which is why the copy made for the
    // second rule clears the list and sets it to true.
    p.allTables = false;
    p.tables = {2, 3};
    p.usePercent = true;
    p.percent = 75;
    return p;
}

// Two rules on file, the second covering tables 2 and 3.
void twoRules(Database& db)
{
    // Lays down the hall itself, so cases use it alone as their setup and do not call hall() as
    // well.
    hall(db);
    RatePeriod late = happyHour();
    late.name = QStringLiteral("Late");
    late.allTables = true;
    late.tables.clear();
    // Stored first, so it is at position 0 in the rate book and Happy Hour at position 1, the one
    // the cases pick with at(1). The audit rows of both are in place before the test starts
    // counting.
    storeRatePeriod(db, {kSetUp, kBoss}, late);
    storeRatePeriod(db, {kSetUp, kBoss}, happyHour());
}

// Positions for tables 1 to the given number, each 100 further along than the last so that no two
// are alike.
ShownTables shownFloor(int tables)
{
    ShownTables shown;
    for (int t = 1; t <= tables; ++t)
        shown.insert(t, TableRect{100.0 * t, 200.0, 800.0, 400.0});
    return shown;
}

// Takes its entry by value and returns the altered copy, with two fields and one right changed, so
// a change touches more than one kind of data.
EmployeeEntry changed(EmployeeEntry e)
{
    e.fields[EmpInfo::LastName] = QStringLiteral("Rack");
    e.fields[EmpInfo::City] = QStringLiteral("Springfield");
    e.rights[1] = true;
    return e;
}

// The field constants count from 1 and the entry from 0, hence the - 1 throughout. The first name
// has blanks around it, as a typed name may.
MemberEntry memberEntry(const QString& number)
{
    MemberEntry m;
    m[kFirstName - 1] = QStringLiteral(" Minnie ");
    m[kLastName - 1] = QStringLiteral("Fats");
    m[kAddress1 - 1] = QStringLiteral("1 Cue Lane");
    m[kCity - 1] = QStringLiteral("Reno");
    m[kState - 1] = QStringLiteral("NV");
    m[kZipCode - 1] = QStringLiteral("89501");
    m[kDateOfBirth - 1] = QStringLiteral("04/01/1970");
    m[kGender - 1] = QStringLiteral("F");
    m[kMemberNumber - 1] = number;
    return m;
}

// All values are text, amounts included, as they come from an entry screen. With the code of an
// existing item this is a change to it, with a new code an addition.
ItemEntry itemEntry(const QString& code)
{
    return {code, QStringLiteral("Nachos"), QStringLiteral("Food"), QStringLiteral("1.10"),
            QStringLiteral("12"), QStringLiteral("2.75"), QStringLiteral("40")};
}

// Table 3 with player 1 paused and player 2 playing.
void tableThreeHalfPaused(Database& db)
{
    // The player is paused first and the table's figures written again after it, now one playing
    // and one paused, so that table and players agree.
    tableThreeInUse(db);
    db.write(QStringLiteral("UPDATE tblPlayer SET active = 0 WHERE tableNo = 3 AND playerNo = 1"));
    fixtureTableInUse(db, 3, 1, 1);
}

// The least number of writes is a lower bound, not an exact count: it catches an action that
// quietly does less than it should. Cases without audited actions must add no audit row at all.
const ActionCase kCases[] = {
    {"SignInATable", 4,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         // An alarm is set with the sign-in, so its storing is among the writes that are made to
         // fail.
         PendingAlarm alarm;
         alarm.set = true;
         alarm.amount = money(20);
         // Three kinds of player: one with number and name, one with a name only, one with
         // neither.
         signInTable(db, c, 2,
                     {{QStringLiteral("00001"), QStringLiteral("Minnie")},
                      {QString(), QStringLiteral("Fats")},
                      {QString(), QString()}},
                     alarm);
     }},
    {"PauseAPlayer", 2,
     [](Database& db) { hall(db); tableThreeInUse(db); },
     [](Database& db, const Clock& c) { togglePlayer(db, c, 3, 2); }},
    {"ResumeAPlayer", 2,
     [](Database& db) { hall(db); tableThreeHalfPaused(db); },
     [](Database& db, const Clock& c) { togglePlayer(db, c, 3, 1); }},
    {"AddAPlayer", 2,
     [](Database& db) { hall(db); tableThreeInUse(db); },
     [](Database& db, const Clock& c) {
         // Number and name come with blanks around them, as they might be typed.
         addPlayer(db, c, 3, QStringLiteral(" 00007 "), QStringLiteral(" Willie "));
     }},
    // One statement stores every player's accrual.
    {"AccrueTableTime", 1,
     [](Database& db) {
         // Two tables in use with three players between them, so the accrual spans more than one
         // table.
         hall(db);
         tableThreeInUse(db);
         fixtureTableInUse(db, 1, 1, 0);
         fixturePlayer(db, 1, 1);
     },
     [](Database& db, const Clock& c) { accrueTableTime(db, c); }},
    {"ResetTables", 4,
     [](Database& db) {
         // One table has a paused player and the other has none, so the reset meets both states.
         hall(db);
         tableThreeHalfPaused(db);
         fixtureTableInUse(db, 1, 1, 0);
         fixturePlayer(db, 1, 1);
     },
     [](Database& db, const Clock& c) { resetTables(db, c); },
     {AuditAction::resetTables}},
    {"PostPlainSale", 6,
     [](Database& db) { hall(db); pendingItems(db); },
     [](Database& db, const Clock& c) { postSale(db, c, sale(money(13))); }},
    {"PostSaleOfAWholeTable", 8,
     [](Database& db) { hall(db); pendingTableTime(db); },
     [](Database& db, const Clock& c) { postSale(db, c, sale(money(15.50), true)); }},
    {"PostSaleOfOnePlayer", 6,
     [](Database& db) {
         // Player 2 pays 4.00 for his time and 3.50 for his beer, 7.50 in all, while player 1 and
         // his cola stay on table 3.
         hall(db);
         tableThreeInUse(db);
         // His open order brought in with his time, as the sale screen does.
         db.write(QStringLiteral("UPDATE tblOpenOrders SET lineItemID = ? WHERE \"table\" = 3 "
                                 "AND player = 2"),
                  {kPurchase});
         fixtureOpenOrder(db, kPurchase, QStringLiteral("Table 3 Player 2 Table Time"), 1,
                          money(4), 0, 0, true);
     },
     [](Database& db, const Clock& c) { postSale(db, c, sale(money(7.50), true, 2)); }},
    {"BringInTableTimeWithOpenOrders", 3,
     [](Database& db) { hall(db); tableThreeInUse(db); },
     [](Database& db, const Clock&) { bringInTableTime(db, kPurchase, kTill, 3, 0, money(8)); }},
    {"LeaveOrderOpen", 2,
     [](Database& db) { hall(db); tableThreeInUse(db); pendingItems(db); },
     [](Database& db, const Clock&) { leaveOrderOpen(db, kPurchase, 3, 2, money(13)); }},
    {"RemoveABroughtInOpenOrderLine", 2,
     [](Database& db) { hall(db); pendingTableTime(db); },
     [](Database& db, const Clock& c) { removeBagLine(db, c, kPurchase, 1); },
     {AuditAction::saleLineRemoved}},
    {"RemoveAnItemLine", 1,
     [](Database& db) { hall(db); pendingItems(db); },
     [](Database& db, const Clock& c) { removeBagLine(db, c, kPurchase, 0); },
     {AuditAction::saleLineRemoved}},
    {"CloseASaleUnposted", 1,
     [](Database& db) { hall(db); pendingTableTime(db); },
     [](Database& db, const Clock& c) { abandonPendingLines(db, c, kPurchase); },
     {AuditAction::saleAbandoned}},
    {"CloseTill", 2,
     [](Database& db) {
         hall(db);
         db.write(QStringLiteral("DELETE FROM tblWorkstation")); // a till no desk holds
         // Amounts are stored in ten-thousandths: 1230000 is 123.00, 50000 is 5.00 and 70000 is
         // 7.00.
         db.write(QStringLiteral("UPDATE tblTill SET currentCash = 1230000, currentCheck = "
                                 "50000, currentCredit = 70000 WHERE empid = ?"),
                  {kTill});
     },
     [](Database& db, const Clock& c) {
         // The count agrees with the till: 50.00 starting cash and 123.00 taken make the 173.00
         // counted, and check and credit match as well.
         TillCount count;
         count.tillNumber = kTill;
         count.counts[0] = 3;
         count.startingCash = money(50);
         count.counted[PaymentMethod::Cash] = money(173);
         count.counted[PaymentMethod::Check] = money(5);
         count.counted[PaymentMethod::Credit] = money(7);
         closeTill(db, c, count);
     },
     {AuditAction::tillCountedDown}},
    {"AddEmployee", 2,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         addEmployee(db, boss(c), sampleEmployee(QStringLiteral("E7")));
     },
     {AuditAction::employeeAdded}, true},
    {"ChangeEmployee", 2,
     [](Database& db) {
         hall(db);
         // Stamped with the earlier time and written during the setup, so its audit row is not
         // mistaken for one of the action's.
         addEmployee(db, {kSetUp, kBoss}, sampleEmployee(QStringLiteral("E7")));
     },
     [](Database& db, const Clock& c) {
         // The number changes too, from E7 to E8. Each run looks for E7, so a failed run that had
         // already renamed the employee would break the next one.
         changeEmployee(db, boss(c), QStringLiteral("E7"),
                        changed(sampleEmployee(QStringLiteral("E8"))));
     },
     {AuditAction::employeeChanged}, true},
    {"DeleteEmployee", 2,
     [](Database& db) {
         hall(db);
         addEmployee(db, {kSetUp, kBoss}, sampleEmployee(QStringLiteral("E7")));
     },
     [](Database& db, const Clock& c) { deleteEmployee(db, boss(c), QStringLiteral("E7")); },
     {AuditAction::employeeDeleted}, true},
    {"AddMember", 1,
     [](Database& db) { hall(db); fixtureMember(db, QStringLiteral("00001")); },
     [](Database& db, const Clock&) {
         addMember(db, memberEntry(QStringLiteral("00002")), kTill, QDate(2026, 12, 22));
     }},
    {"ChangeMember", 1,
     [](Database& db) { hall(db); fixtureMember(db, QStringLiteral("00001")); },
     [](Database& db, const Clock&) {
         // The number stays as it is; the other fields change.
         applyMemberChanges(db, QStringLiteral("00001"), memberEntry(QStringLiteral("00001")));
     }},
    {"AddItem", 1,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) { addItem(db, boss(c), itemEntry(QStringLiteral("NA"))); },
     {AuditAction::itemAdded}, true},
    {"ChangeItem", 1,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         applyItemChanges(db, boss(c), QStringLiteral("CK"), itemEntry(QStringLiteral("CK")));
     },
     {AuditAction::itemChanged}, true},
    {"RemoveItem", 1,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) { removeItem(db, boss(c), QStringLiteral("BR")); },
     {AuditAction::itemRemoved}, true},
    {"AdjustStock", 1,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) { adjustStock(db, boss(c), QStringLiteral("CK"), 24); },
     {AuditAction::itemChanged}, true},
    {"ApplyLayoutChanges", 4,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock&) { storeTableGeometry(db, shownFloor(4)); }},
    {"AddTable", 5,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock&) {
         // The four tables on the floor are passed with their positions, since adding one stores
         // the whole floor and not just the new table.
         addTable(db, shownFloor(4), FloorSize{12000.0, 8000.0});
     }},
    {"RemoveATableBeforeOnesInUse", 8,
     [](Database& db) { hall(db); tableThreeInUse(db); },
     [](Database& db, const Clock& c) { removeTable(db, boss(c), 2, shownFloor(4)); },
     {AuditAction::tableRemoved}, true},
    {"StoreTableRates", 2,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         // Two of the amounts and the color are set; the rest stay at their defaults.
         TableRates rates;
         rates.amounts[0] = money(9);
         rates.amounts[9] = money(1.5);
         rates.color = 0x00FF00;
         storeTableRates(db, boss(c), 2, rates);
     },
     {AuditAction::tableRatesChanged}, true},
    {"AddARatePeriod", 4,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) { storeRatePeriod(db, boss(c), happyHour()); },
     {AuditAction::ratePeriodsChanged}, true},
    {"MoveAPlayerWithHisTabToABusyTable", 8,
     [](Database& db) {
         hall(db);
         tableThreeInUse(db);
         fixtureTableInUse(db, 1, 1, 0);
         fixturePlayer(db, 1, 1, true, money(1));
         // No WHERE, so this reaches the players of both tables. 10:30 is one hour before the
         // test's clock, which gives the move playing time to settle.
         db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = '2026-12-22 10:30:00'"));
     },
     [](Database& db, const Clock& c) { movePlayers(db, c, 3, 2, 1); }},
    {"MoveAWholeTableToAFreeTable", 6,
     [](Database& db) {
         // Unlike the case before, nobody is at the table moved to, and everybody at table 3 goes,
         // which player 0 asks for.
         hall(db);
         tableThreeInUse(db);
         db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = '2026-12-22 10:30:00'"));
     },
     [](Database& db, const Clock& c) { movePlayers(db, c, 3, 0, 4); }},
    {"SaveARatePeriodWhileTablesPlay", 8,
     [](Database& db) {
         // The entry saved below carries no id from the book, so it is added as a third rule while
         // table 3 is playing.
         twoRules(db);
         tableThreeInUse(db);
         db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = '2026-12-22 10:30:00'"));
     },
     [](Database& db, const Clock& c) { saveRatePeriodNow(db, boss(c), happyHour()); },
     {AuditAction::ratePeriodsChanged}, true},
    {"MoveARatePeriodWhileTablesPlay", 5,
     [](Database& db) {
         twoRules(db);
         tableThreeInUse(db);
         db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = '2026-12-22 10:30:00'"));
     },
     [](Database& db, const Clock& c) {
         // The id is read from the book in each run instead of being remembered, and -1 moves the
         // rule one place up, ahead of the other.
         moveRatePeriodNow(db, boss(c), loadRateBook(db).periods().at(1).id, -1);
     },
     {AuditAction::ratePeriodsChanged}, true},
    {"ChangeARatePeriod", 5,
     twoRules,
     [](Database& db, const Clock& c) {
         // Starting from the stored rule keeps its id, which makes this a change and not an
         // addition. Its tables go from 2 and 3 to 1 and 4, so old table rows are replaced as
         // well.
         RatePeriod p = loadRateBook(db).periods().at(1);
         p.tables = {1, 4};
         p.percent = 50;
         storeRatePeriod(db, boss(c), p);
     },
     {AuditAction::ratePeriodsChanged}, true},
    {"MoveARatePeriodUp", 3,
     twoRules,
     [](Database& db, const Clock& c) {
         // The same move as above through the plain store function, with no table in play.
         moveRatePeriod(db, boss(c), loadRateBook(db).periods().at(1).id, -1);
     },
     {AuditAction::ratePeriodsChanged}, true},
    {"RemoveARatePeriod", 3,
     twoRules,
     [](Database& db, const Clock& c) {
         removeRatePeriod(db, boss(c), loadRateBook(db).periods().at(1).id);
     },
     {AuditAction::ratePeriodsChanged}, true},
    {"SignATillOutAndAssignAnother", 3,
     [](Database& db) { hall(db); fixtureTill(db, QStringLiteral("2")); },
     [](Database& db, const Clock& c) {
         // A refusal comes back as text and not as an exception. Turning it into a DbError makes
         // it count as a failed run; otherwise an action that did nothing would look like one that
         // succeeded.
         if (const QString refused = assignTill(db, c.now(), QStringLiteral("2"));
             !refused.isEmpty())
             throw DbError(refused);
     },
     {AuditAction::tillSignedOut, AuditAction::tillAssigned}},
    {"AddATill", 2,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         // The starting cash is passed as typed text. A refusal is turned into a DbError here too,
         // so it cannot pass for a success.
         if (const TillChange refused = addTill(db, boss(c), QStringLiteral("9"), "75");
             !refused.isEmpty())
             throw DbError(refused);
     },
     {AuditAction::settingsChanged}, true},
    {"RemoveATill", 2,
     [](Database& db) { hall(db); fixtureTill(db, QStringLiteral("9")); },
     [](Database& db, const Clock& c) {
         // Till 9 was added by the setup and is not the one this workstation holds, which is till
         // 1.
         if (const TillChange refused = removeTill(db, boss(c), QStringLiteral("9"));
             !refused.isEmpty())
             throw DbError(refused);
     },
     {AuditAction::settingsChanged}, true},
    {"ChangeSettings", 3,
     [](Database& db) { hall(db); },
     [](Database& db, const Clock& c) {
         // Starts from the settings on file, so only the values set here differ. All of them
         // together leave a single audit row.
         HallSettings s = readHallSettings(db);
         s.hasTax = true;
         s.taxRate = 8.25;
         s.backupsKept.days = 10;
         storeHallSettings(db, boss(c), s);
     },
     {AuditAction::settingsChanged}, true},
};

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// ActionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds nothing: the database is made inside the test, so the cases share no state.
class ActionWrites : public ::testing::TestWithParam<ActionCase>
{
};

} // namespace

TEST_P(ActionWrites, AFailedWriteLeavesTheFileAsItWasAndTheRepeatSucceeds)
{
    const ActionCase& c = GetParam();
    TestDatabase t;
    Database& db = t.db();
    // A clock that stands still, so the time expected in the audit rows can be compared exactly.
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(11, 30, 0)));
    // Once only, ahead of all the runs: a leftover from a failed run is not wiped away but carried
    // into the next.
    c.setup(db);
    // Several setups write audit rows of their own; they are subtracted later.
    const qsizetype auditedBefore = auditRows(db).size();

    int reported = 0;
    bool lastRunFailed = false;
    // Returns how many writes were made to fail. The second function is called after such a run
    // with the number of the write.
    const int points = exerciseWriteFailures(
        db,
        [&] {
            // Cleared at the start of each run, so that it speaks for the latest run alone and not
            // for an earlier failure.
            lastRunFailed = false;
            try {
                c.action(db, clock);
            } catch (const DbError&) {
                // Only DbError counts as a proper report. Any other exception is not caught here
                // and fails the test.
                ++reported;
                lastRunFailed = true;
            }
        },
        [&](int n) { EXPECT_TRUE(lastRunFailed) << "write " << n << " failed unreported"; });
    EXPECT_GE(points, c.minWrites);
    // One report for each failed write: fewer would mean a failure was swallowed, more that a run
    // failed without being made to.
    EXPECT_EQ(reported, points);
    // The last run had no write failing and must have gone through.
    EXPECT_FALSE(lastRunFailed);

    // Exactly the action's own rows, once: every failed run above took its row back with it.
    const QList<AuditRow> rows = auditRows(db);
    // Stops the test on a difference, because the loop below indexes the rows by the expected
    // number.
    ASSERT_EQ(rows.size() - auditedBefore, c.audited.size());
    for (qsizetype i = 0; i < c.audited.size(); ++i) {
        // The trail is read newest first while the expected actions are listed oldest first. With
        // two of them, the first is compared with rows[1] and the second with rows[0].
        const AuditRow& row = rows[c.audited.size() - 1 - i];
        EXPECT_EQ(row.action, c.audited[i]);
        EXPECT_EQ(row.at, clock.now());
        // Without an authorized employee the column must be empty, not filled with some default.
        EXPECT_EQ(row.employeeID, c.byEmployee ? kBoss : QString());
        EXPECT_FALSE(row.detail.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionWrites, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                             // Shows the case by its name in the test's title instead of by a
                             // number, so one action can be picked out with a filter.
                             return std::string(info.param.name);
                         });
