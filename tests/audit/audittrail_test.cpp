/*
 * Checks the audit trail as stored data: what the file refuses, what a row records, how rows are
 * filtered, and which rows an upgrade, a first start and a change made on a screen leave behind.
 * Rows go in through appendAudit or through the program's own operations and come back through
 * auditRows, newest first, so index 0 is the latest entry. Most tests pass in fixed times, which
 * lets them compare moments exactly. The last test drives the main screen through a login to see
 * whose ID ends up in the row.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "app/firststart.h"
#include "audit/audittrail.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/schema.h"
#include "sale/frminventory.h"
#include "staff/authorization.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/loginfixture.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/oldfiles.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

const QDateTime kMorning(QDate(2026, 12, 23), QTime(9, 15, 0));

// The file itself refuses to change or remove a row of the trail, whoever asks: the
// program's own writes and a hand edit over a plain connection alike.
TEST(AuditTrail, TheFileRefusesToChangeOrRemoveARow)
{
    TestDatabase t;
    appendAudit(t.db(), kMorning, AuditAction::resetTables, QStringLiteral("2 tables"));
    // Dumps every table, not just the trail, so a refused edit that still altered something
    // elsewhere would show as well.
    const QString before = dumpAllTables(t.db());
    const char* const edits[] = {
        "UPDATE tblAudit SET detail = 'nothing'",
        "UPDATE tblAudit SET empid = 'boss' WHERE auditID = 1",
        "DELETE FROM tblAudit",
        "DELETE FROM tblAudit WHERE auditID = 1",
    };
    for (const char* sql : edits) {
        EXPECT_THROW(t.db().write(QString::fromLatin1(sql)), DbError) << sql;
        EXPECT_EQ(dumpAllTables(t.db()), before) << sql;
    }
    // Closed first, so that the refusals below come from the file and not from anything the
    // program set up on its own connection.
    t.close();

    QSqlDatabase plain =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hand"));
    {
        plain.setDatabaseName(t.path());
        ASSERT_TRUE(plain.open());
        // Has to be destroyed before removeDatabase below, because Qt wants no query left on a
        // connection that is being removed. The enclosing block sees to that.
        QSqlQuery q(plain);
        EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM tblAudit")));
        EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("append-only")));
        EXPECT_FALSE(q.exec(QStringLiteral("UPDATE tblAudit SET action = 'x'")));
        // A result stands before its first record until next() is called, so both calls must
        // succeed before the count can be read.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM tblAudit")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        plain.close();
    }
    // Lets go of the last handle on the connection; Qt warns about a connection still in use if
    // one remains when it is removed.
    plain = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("hand"));
}

TEST(AuditTrail, ARowNamesTheEmployeeOrElseTheWorkstationsTill)
{
    TestDatabase t;
    // The only source of the 7 expected below: neither appendAudit call passes a till.
    fixtureSettings(t.db(), QStringLiteral("7"));
    appendAudit(t.db(), kMorning, AuditAction::itemAdded, QStringLiteral("CK Cola"),
                QStringLiteral("boss"));
    appendAudit(t.db(), kMorning.addSecs(1), AuditAction::saleAbandoned, QStringLiteral("Sale 9"));
    const QList<AuditRow> rows = auditRows(t.db());
    ASSERT_EQ(rows.size(), 2);
    // The later append comes first. It names no employee, so who() falls back to the till. The
    // other row shows the employee but still stores the till beside the ID.
    EXPECT_EQ(rows[0].action, AuditAction::saleAbandoned);
    EXPECT_EQ(rows[0].who(), QStringLiteral("Till 7"));
    EXPECT_EQ(rows[1].who(), QStringLiteral("boss"));
    EXPECT_EQ(rows[1].till, QStringLiteral("7"));
    EXPECT_EQ(rows[1].at, kMorning);
}

// Newest first; a day holds its own moments from midnight to midnight; a kind is matched
// whole; the two together narrow further. The values are bound: a quote is only a value.
TEST(AuditTrail, FilteredByDayAndByKindNewestFirst)
{
    TestDatabase t;
    // The rows sit on the edges of the day: a is at 23:59:59 on the 22nd, b at midnight, e at
    // 23:59:59 on the 23rd and f at the next midnight. The 23rd must therefore hold b to e and
    // neither a nor f.
    const QDateTime day(QDate(2026, 12, 23), QTime(0, 0, 0));
    appendAudit(t.db(), day.addSecs(-1), AuditAction::resetTables, QStringLiteral("a"));
    appendAudit(t.db(), day, AuditAction::loginFailed, QStringLiteral("b"));
    appendAudit(t.db(), day.addSecs(3600), AuditAction::resetTables, QStringLiteral("c"));
    // Same second as c. The expected "edcb" puts d ahead of it, so the order cannot rest on the
    // time alone: of two rows at one moment, the one added later comes first.
    appendAudit(t.db(), day.addSecs(3600), AuditAction::resetTables, QStringLiteral("d"));
    appendAudit(t.db(), day.addDays(1).addSecs(-1), AuditAction::itemAdded, QStringLiteral("e"));
    appendAudit(t.db(), day.addDays(1), AuditAction::resetTables, QStringLiteral("f"));

    // Joins the one-letter details into a single word, so one comparison covers both which rows
    // were found and their order.
    const auto details = [&](const AuditFilter& filter) {
        QStringList list;
        for (const AuditRow& row : auditRows(t.db(), filter))
            list << row.detail;
        return list.join(QString());
    };
    // A null day or an empty action leaves that condition out. With both set, the 23rd and Reset
    // Tables give "dc": a and f fall out by day, b and e by kind.
    const struct
    {
        QDate day;
        QString action;
        const char* expected;
    } cases[] = {
        {QDate(), QString(), "fedcba"},
        {QDate(2026, 12, 23), QString(), "edcb"},
        {QDate(2026, 12, 22), QString(), "a"},
        {QDate(), AuditAction::resetTables, "fdca"},
        {QDate(2026, 12, 23), AuditAction::resetTables, "dc"},
        {QDate(2026, 12, 25), QString(), ""},
        {QDate(), QStringLiteral("Reset Tables' OR '1'='1"), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(details({c.day, c.action}), QString::fromLatin1(c.expected))
            << c.day.toString().toStdString() << " " << c.action.toStdString();
}

// An older file is upgraded with the trail and the trail's first row says so; every row of
// every other table stays.
TEST(AuditTrail, AnUpgradedFileGetsTheTrailWithTheUpgradesRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    const int previous = 4; // the version before the audit trail came
    // Puts one row into each table counted below, so a table that the upgrade empties, or a row it
    // doubles, shows up as a count other than 1.
    createFileAtVersion(
        path, previous,
        {QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('3')"),
         QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('3', 1000000)"),
         QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed) "
                        "VALUES ('3', '2026-12-01 22:00:00')"),
         QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive) VALUES (1, 1)"),
         QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)"),
         QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active) "
                        "VALUES (1, 1, 'Ann', 1)"),
         QStringLiteral("INSERT INTO tblItem (itemID, itemDescription) VALUES ('C1', 'Cola')"),
         QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID) VALUES (77, 'C1')"),
         QStringLiteral("INSERT INTO tblTransaction (empid, totalCost) VALUES ('3', 10)"),
         QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID) VALUES (1, 'C1')"),
         QStringLiteral("INSERT INTO tblEmployeePersonal (empid, lastName) VALUES ('E1', 'Lee')"),
         QStringLiteral("INSERT INTO tblEmployeeSecurity (empid) VALUES ('E1')"),
         QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, "
                        "state, zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', "
                        "'1 Main', 'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')")});
    // Opening the file is what upgrades it. A failure comes back as a null db with the reason in
    // problem.
    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    // Refers into opened.db, so it must not be used after the reset further down.
    Database& db = *opened.db;
    for (const char* table : {"tblSettings", "tblTill", "tblClosedTill", "tblPoolTable",
                              "tblPoolTableSettings", "tblPlayer", "tblItem", "tblOpenOrders",
                              "tblTransaction", "tblLineItem", "tblEmployeePersonal",
                              "tblEmployeeSecurity", "tblMember"})
        EXPECT_EQ(rowCount(db, QString::fromLatin1(table)), 1) << table;
    const QList<AuditRow> rows = auditRows(db);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].action, AuditAction::schemaUpgraded);
    // The 3 was written to tblSettings of the old file, so the upgrade's row takes its till from
    // the file being upgraded.
    EXPECT_EQ(rows[0].till, QStringLiteral("3"));
    // Only the beginning is compared, and it is built from kSchemaVersion, so raising the schema
    // version does not break the test.
    EXPECT_TRUE(rows[0].detail.startsWith(
        QStringLiteral("From version %1 to %2").arg(previous).arg(kSchemaVersion)));
    // The refusal has to arrive with the upgrade as well, not only in files created new.
    EXPECT_THROW(db.write(QStringLiteral("DELETE FROM tblAudit")), DbError);

    // Opened again, nothing more is upgraded and nothing more recorded.
    opened.db.reset();
    auto again = Database::open(path);
    ASSERT_NE(again.db, nullptr);
    EXPECT_EQ(auditRows(*again.db).size(), 1);
}

TEST(AuditTrail, TheFirstStartIsTheTrailsFirstRowAndHoldsNoPassword)
{
    QTemporaryDir dir;
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket");
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("100");
    a.employeeId = QStringLiteral("boss");
    a.firstName = QStringLiteral("Pat");
    a.lastName = QStringLiteral("Owner");
    a.password = a.passwordAgain = QStringLiteral("s3cret");
    a.starterTables = 4;
    a.hourlyRate = QStringLiteral("8");
    // The callback fills the new file before create returns, so its audit row can be read straight
    // away.
    auto db = Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), [&](Database& fresh) {
        seedNewDatabase(fresh, a, QSizeF(24000, 11000), kMorning);
    });
    const QList<AuditRow> rows = auditRows(*db);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].action, AuditAction::firstStart);
    EXPECT_EQ(rows[0].at, kMorning);
    EXPECT_EQ(rows[0].till, QStringLiteral("1"));
    EXPECT_EQ(rows[0].detail, QStringLiteral("New file for \"Corner Pocket\": till 1, first "
                                             "employee boss with every right, 4 starter "
                                             "tables"));
    EXPECT_FALSE(rows[0].detail.contains(QStringLiteral("s3cret")));
}

// Who: the employee the login let through, by his ID as stored, for every change made on
// the screen he opened.
TEST(AuditTrail, TheEmployeeWhoLoggedInIsNamedForTheScreensChanges)
{
    MainScreenFixture f(2);
    // Stored as Pat1 but typed as pat1 at the login below. The login accepts the other case, while
    // the trail must carry the stored spelling.
    fixtureLoginEmployee(f.db(), QStringLiteral("Pat1"), QStringLiteral("pw"),
                         {Right::changeInventory});
    fixtureItem(f.db(), QStringLiteral("CHIPS"), QStringLiteral("Chips"), money(1.25), 10);

    // Set up before the trigger, because the login is answered while trigger() is still running.
    BoxAnswerer login([](QWidget* box) { logInOn(box, QStringLiteral("pat1"), "pw"); });
    f.find<QAction>(QStringLiteral("mnuInventory"))->trigger();
    ASSERT_TRUE(login.answered());
    auto* inventory = f.main().findChild<frmInventory*>();
    ASSERT_NE(inventory, nullptr);
    inventory->findChild<QPushButton*>(QStringLiteral("cmdEdit"))->click();
    // Typing the ID and pressing Return selects the item that cmdRemove then deletes.
    QTest::keyClicks(inventory->field(0), QStringLiteral("CHIPS"));
    QTest::keyClick(inventory->field(0), Qt::Key_Return);
    // Given before the click, since the question about the removal is asked and answered inside
    // click().
    f.t.dialogs.answerMessage(DialogButton::Yes);
    inventory->findChild<QPushButton*>(QStringLiteral("cmdRemove"))->click();

    ASSERT_EQ(rowCount(f.db(), QStringLiteral("tblItem")), 0);
    const QList<AuditRow> rows = auditRows(f.db());
    // Exactly one row: the successful login itself leaves none.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].action, AuditAction::itemRemoved);
    EXPECT_EQ(rows[0].employeeID, QStringLiteral("Pat1"));
    EXPECT_EQ(rows[0].detail, QStringLiteral("CHIPS Chips: price $1.25, stock 10"));
}

} // namespace
