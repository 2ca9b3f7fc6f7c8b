// The step that adds the right "Refunds and Corrections": whoever holds Employee Management on
// the older file holds it afterwards, nobody else does, and every other row stays as it was.
#include <gtest/gtest.h>

#include "data/database.h"
#include "data/recordset.h"
#include "staff/authorization.h"
#include "staff/employeestore.h"
#include "staff/passwords.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 14;

// Three employees as the older program stored them: a manager of employees, one who holds every
// other right, and one with a rights row of nothing.
QStringList threeEmployees()
{
    setPasswordHashCost(PasswordCost::Minimal);
    const QString hash = hashPassword(QStringLiteral("rack"));
    const QString personal = QStringLiteral(
        "INSERT INTO tblEmployeePersonal (empid, \"Password\", firstName, lastName) "
        "VALUES ('%1', '%2', 'Pat', 'Lee')");
    return rowsInEveryTable(
        kPrevious,
        {personal.arg(QStringLiteral("BOSS"), hash), personal.arg(QStringLiteral("ALL"), hash),
         personal.arg(QStringLiteral("NONE"), hash),
         QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, employeeManagement) "
                        "VALUES ('BOSS', 1)"),
         QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, openAllCashDrawers, "
                        "changeInventory, memberManagement, tableManagement, settings) "
                        "VALUES ('ALL', 1, 1, 1, 1, 1)"),
         QStringLiteral("INSERT INTO tblEmployeeSecurity (empid) VALUES ('NONE')")});
}

} // namespace

TEST(RefundsRightUpgrade, WhoeverManagesEmployeesHoldsItAndNobodyElse)
{
    const OlderFileAndCopy files(kPrevious, threeEmployees());
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    EXPECT_TRUE(opened.notice.contains(QStringLiteral("Refunds and Corrections")))
        << opened.notice.toStdString();

    const struct
    {
        const char* empid;
        bool refunds;
    } cases[] = {{"BOSS", true}, {"ALL", false}, {"NONE", false}};
    const EmployeeCheck check(db);
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.empid);
        SCOPED_TRACE(c.empid);
        EXPECT_EQ(check.check(id, QStringLiteral("rack"), Right::refundsAndCorrections).outcome,
                  c.refunds ? EmployeeCheck::Outcome::Granted
                            : EmployeeCheck::Outcome::RightNotHeld);
        // The right is the last column, so the rights before it keep their ordinals.
        RecordSet security = RecordSet::onQuery(db, QStringLiteral("tblEmployeeSecurity"),
                                                Criteria::eq(QStringLiteral("empid"), id));
        ASSERT_FALSE(security.eof());
        EXPECT_EQ(security.field(Right::refundsAndCorrections).toBool(), c.refunds);
        EXPECT_EQ(security.field(Right::employeeManagement).toBool(), c.refunds);
        const auto loaded = loadEmployee(db, id);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->rights.back(), c.refunds);
    }
    opened.db.reset();
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(files.path, files.before));
}
