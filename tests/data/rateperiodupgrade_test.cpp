// The step that brings the rate periods and the charge history adds tables only: every row
// of a file of the version before stays as it was, and the new tables refuse what no rule or
// step may hold.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/database.h"
#include "data/dberror.h"
#include "data/schema.h"
#include "tests/support/oldfiles.h"

namespace {

// A row in every table of a file of the version before (the opening hours come with it).
const QStringList kPreviousRows = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate, applyMinimumCharge) "
                   "VALUES ('1', 1, 7.25, 1)"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('1', 1000000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, dateClosed) "
                   "VALUES ('1', 3, '2026-12-01 22:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                   "VALUES (1, 1, '2026-12-24 19:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, minChargePerPlayer) "
                   "VALUES (1, 80000, 50000)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, timeIn, timeActive, "
                   "playerTableCost, intervalBilled) VALUES (1, 1, 'Ann', 1, "
                   "'2026-12-24 19:00:00', '2026-12-24 19:00:00', 1200, 1200)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                   "VALUES ('C1', 'Cola', 12500)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice) "
                   "VALUES (77, 'C1', 2, 25000)"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                   "VALUES ('2026-12-24 18:00:00', '1', 107800)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice) "
                   "VALUES (1, 'C1', 1, 100500)"),
    QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                   "VALUES ('E1', 'Pat', 'Lee')"),
    QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, tableManagement) VALUES ('E1', 1)"),
    QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, state, "
                   "zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', '1 Main St', "
                   "'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')"),
    QStringLiteral("INSERT INTO tblAudit (auditTime, action, detail) "
                   "VALUES ('2026-12-24 18:00:00', 'Table Rates Changed', 'Table 1')"),
};

bool accepted(Database& db, const QString& sql)
{
    try {
        db.write(sql);
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

TEST(RatePeriodUpgrade, KeepsEveryRowAndTheNewTablesRefuseBadRules)
{
    // Version 5 is the one before the rate periods; the later steps run too.
    constexpr int kBeforeRatePeriods = 5;
    const OlderFileAndCopy files(kBeforeRatePeriods, kPreviousRows);
    const QString& path = files.path;
    const QString& copy = files.before;

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    for (const char* table : {"tblRatePeriod", "tblRatePeriodTable", "tblPlayerStep",
                              "tblPostedStep"}) {
        QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        ASSERT_TRUE(q.next()) << table;
        EXPECT_EQ(q.value(0).toInt(), 0) << table;
    }

    const QString rule = QStringLiteral(
        "INSERT INTO tblRatePeriod (periodName, weekdays, startTime, endTime, firstDate, "
        "lastDate, percent, rate1) VALUES (%1)");
    EXPECT_TRUE(accepted(db, rule.arg(QStringLiteral(
                                 "'Late', 16, '22:00', '02:00', '2026-12-01 00:00:00', "
                                 "'2026-12-31 00:00:00', 1000, 0"))));
    const char* refused[] = {
        "'  ', 16, '22:00', '02:00', NULL, NULL, 100, 0",                // empty name
        "'Late', 0, '22:00', '02:00', NULL, NULL, 100, 0",               // no day
        "'Late', 128, '22:00', '02:00', NULL, NULL, 100, 0",             // no such day
        "'Late', 16, '22:00', '22:00', NULL, NULL, 100, 0",              // start = end
        "'Late', 16, '24:00', '02:00', NULL, NULL, 100, 0",              // no such time
        "'Late', 16, '9:00', '12:00', NULL, NULL, 100, 0",               // not HH:MM
        "'Late', 16, '22:00', '02:60', NULL, NULL, 100, 0",              // no such minute
        "'Late', 16, '22:00', '02:00', '2026-12-31 00:00:00', '2026-12-01 00:00:00', 100, 0",
        "'Late', 16, '22:00', '02:00', NULL, NULL, 1001, 0",             // percentage > 1000
        "'Late', 16, '22:00', '02:00', NULL, NULL, -1, 0",               // negative percentage
        "'Late', 16, '22:00', '02:00', NULL, NULL, 100, -1",             // negative rate
    };
    for (const char* values : refused)
        EXPECT_FALSE(accepted(db, rule.arg(QLatin1String(values)))) << values;
    opened.db.reset();

    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(path, copy));
}
