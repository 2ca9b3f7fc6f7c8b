// The step that records which workstation signed a table in: a file of the version before
// keeps every row, and its tables read as signed in nowhere in particular.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "data/database.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 6;

// A row in every table of a version-6 file (the opening hours come with it).
const QStringList kPreviousRows = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate) VALUES ('1', 1, 7.25)"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('1', 1000000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, dateClosed) "
                   "VALUES ('1', 3, '2026-12-01 22:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                   "VALUES (1, 1, '2026-12-24 19:00:00'), (2, 0, NULL)"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active) "
                   "VALUES (1, 1, 'Ann', 1)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                   "VALUES ('C1', 'Cola', 12500)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice) "
                   "VALUES (77, 'C1', 1, 12500)"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                   "VALUES ('2026-12-24 18:00:00', '1', 12500)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice) "
                   "VALUES (1, 'C1', 1, 12500)"),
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

} // namespace

TEST(SignedInUpgrade, KeepsEveryRowAndSignsNoTableToAWorkstation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    const QString copy = dir.filePath(QStringLiteral("before.mdb"));
    createFileAtVersion(path, kPrevious, kPreviousRows);
    createFileAtVersion(copy, kPrevious, kPreviousRows);

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    QSqlQuery q = opened.db->read(
        QStringLiteral("SELECT tableNo, signedInAt FROM tblPoolTable ORDER BY tableNo"));
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString() + u'=' + q.value(1).toString();
    EXPECT_EQ(tables, (QStringList{QStringLiteral("1="), QStringLiteral("2=")}));
    q.finish();
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));
}
