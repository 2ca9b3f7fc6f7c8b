// The step that gives every workstation its own till: a file of the version before keeps every
// row, no line on file holds a till, and the till the file had assigned goes on at the first
// workstation that starts on it, so a hall of one desk sees no change; a second desk starts
// without one.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/database.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

namespace {

constexpr int kPrevious = 9;

// A row in every table of a version-9 file (the opening hours come with it); till 1 assigned.
const QStringList kPreviousRows = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate) VALUES ('1', 1, 7.25)"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('1', 1000000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, dateClosed) "
                   "VALUES ('1', 3, '2026-12-01 22:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn, signedInAt) "
                   "VALUES (1, 1, '2026-12-24 19:00:00', 'BAR')"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active) "
                   "VALUES (1, 1, 'Ann', 1)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                   "VALUES ('C1', 'Cola', 12500)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                   "\"table\", player) VALUES (77, 'C1', 1, 12500, 0, 0), "
                   "(0, 'C1', 2, 25000, 1, 1)"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                   "VALUES ('2026-12-24 18:00:00', '1', 12500)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice, isTable) "
                   "VALUES (1, 'C1', 1, 12500, 0)"),
    QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                   "VALUES ('E1', 'Pat', 'Lee')"),
    QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, settings) VALUES ('E1', 1)"),
    QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, state, "
                   "zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', '1 Main St', "
                   "'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')"),
    QStringLiteral("INSERT INTO tblAudit (auditTime, action, detail) "
                   "VALUES ('2026-12-24 18:00:00', 'Table Rates Changed', 'Table 1')"),
    QStringLiteral("INSERT INTO tblRatePeriod (periodName, weekdays, startTime, endTime) "
                   "VALUES ('Late', 16, '22:00', '02:00')"),
    QStringLiteral("INSERT INTO tblRatePeriodTable (periodID, tableNo) VALUES (1, 1)"),
    QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, "
                   "seconds, amount) VALUES (1, 1, 1, '2026-12-24 19:00:00', "
                   "'2026-12-24 19:30:00', 1800, 40000)"),
    QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, tableNo, "
                   "fromTime, toTime, seconds, amount) VALUES (1, 1, 1, 1, 3, "
                   "'2026-12-24 17:00:00', '2026-12-24 18:00:00', 3600, 90000)"),
};

QString text(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(sql);
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values.join(u',');
}

} // namespace

TEST(WorkstationUpgrade, KeepsEveryRowAndTheFirstDeskGoesOnWithTheFilesTill)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    const QString copy = dir.filePath(QStringLiteral("before.mdb"));
    createFileAtVersion(path, kPrevious, kPreviousRows);
    createFileAtVersion(copy, kPrevious, kPreviousRows);

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    EXPECT_EQ(text(db, QStringLiteral("SELECT till || '/' || workstation FROM tblOpenOrders "
                                      "ORDER BY recordNumber")),
              QStringLiteral("/,/"));
    EXPECT_EQ(text(db, QStringLiteral("SELECT workstation FROM tblWorkstation")), QString());
    // The upgrade's own row in the trail still names the till the file had.
    EXPECT_EQ(text(db, QStringLiteral("SELECT till FROM tblAudit WHERE action = 'Schema "
                                      "Upgraded'")),
              QStringLiteral("1"));
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));

    opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& again = *opened.db;
    again.setWorkstation(QStringLiteral("COUNTER"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("1"));
    EXPECT_EQ(text(again, QStringLiteral("SELECT workstation || '=' || till FROM tblWorkstation")),
              QStringLiteral("COUNTER=1"));
    EXPECT_EQ(text(again, QStringLiteral("SELECT currentTill FROM tblSettings")),
              QStringLiteral("-1"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("1"));
    again.setWorkstation(QStringLiteral("BAR"));
    EXPECT_EQ(workstationTill(again), QStringLiteral("-1"));
}

// The file's till is taken only by a workstation without one, and only while no workstation
// holds it; once taken or found held, the settings row no longer offers it.
TEST(WorkstationUpgrade, TheFilesTillGoesToNoDeskThatHasATillOrWhenAnotherHoldsIt)
{
    const struct
    {
        const char* name;
        const char* before;   // tblWorkstation rows already there
        const char* expected; // this workstation's till afterwards
        const char* nextDesk; // the till of a desk without one that starts next
    } cases[] = {
        {"ThisDeskHasItsOwn", "('COUNTER', '2')", "2", "1"},
        {"AnotherDeskHoldsIt", "('BAR', '1')", "-1", "-1"},
        {"NobodyHasOne", nullptr, "1", "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        Database& db = t.db();
        db.setWorkstation(QStringLiteral("COUNTER"));
        fixtureTill(db, QStringLiteral("1"));
        fixtureTill(db, QStringLiteral("2"));
        db.write(QStringLiteral("UPDATE tblSettings SET currentTill = '1'"));
        if (c.before)
            db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ")
                     + QString::fromLatin1(c.before));
        EXPECT_EQ(workstationTill(db), QString::fromLatin1(c.expected));
        // Storing the till it has does not take the file's till either.
        EXPECT_EQ(assignTill(db, QDateTime(QDate(2026, 12, 24), QTime(20, 0)),
                             QString::fromLatin1(c.expected)),
                  QString());
        db.setWorkstation(QStringLiteral("DOOR"));
        EXPECT_EQ(workstationTill(db), QString::fromLatin1(c.nextDesk));
    }
}
