/*
 * Checks how an employee's ID, password and right turn into one outcome, using real rows in a test
 * database. SetUp stores three logins that differ in their rights, and a table of attempts runs
 * over them through both check and findEmployee. Two more tests change the tables with plain SQL
 * first, to show that an empty ID is not matched and that a failed read is reported instead of
 * granted.
 */
#include <gtest/gtest.h>

#include "data/database.h"
#include "staff/authorization.h"
#include "tests/support/loginfixture.h"
#include "tests/support/testdb.h"

namespace {

using Outcome = EmployeeCheck::Outcome;

class EmployeeCheckTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fixtureLoginEmployee(db(), "ab12", "Secret 1", {Right::tableManagement,
                                                       Right::changeInventory});
        // The false leaves cd34 without a rights row, so a correct password for it must still end
        // in RightNotHeld.
        fixtureLoginEmployee(db(), "cd34", "pw", {}, false);
        fixtureLoginEmployee(db(), "ef56", "pw", {Right::refundsAndCorrections});
    }
    Database& db() { return m_t.db(); }

    TestDatabase m_t;
};

TEST_F(EmployeeCheckTest, ChecksEmployeePasswordAndRight)
{
    const struct
    {
        const char* name;
        const char* id;
        const char* password;
        // A plain number, so the table can also ask for values that name no right: 1 for the pay
        // rate and Right::last + 1 for one past the end.
        qint16 right;
        Outcome outcome;
    } cases[] = {
        {"right_held", "ab12", "Secret 1", Right::tableManagement, Outcome::Granted},
        {"id_with_spaces_and_other_case", "  AB12 ", "Secret 1", Right::changeInventory,
         Outcome::Granted},
        {"password_with_spaces_around", "ab12", "  Secret 1   ", Right::tableManagement,
         Outcome::Granted},
        {"password_in_other_case", "ab12", "secret 1", Right::tableManagement,
         Outcome::IncorrectPassword},
        {"password_missing_inner_space", "ab12", "Secret1", Right::tableManagement,
         Outcome::IncorrectPassword},
        {"empty_password", "ab12", "", Right::tableManagement, Outcome::IncorrectPassword},
        {"right_not_held", "ab12", "Secret 1", Right::employeeManagement, Outcome::RightNotHeld},
        {"no_rights_row", "cd34", "pw", Right::tableManagement, Outcome::RightNotHeld},
        {"pay_rate_is_no_right", "ab12", "Secret 1", 1, Outcome::RightNotHeld},
        {"refunds_not_held", "ab12", "Secret 1", Right::refundsAndCorrections,
         Outcome::RightNotHeld},
        {"refunds_held", "ef56", "pw", Right::refundsAndCorrections, Outcome::Granted},
        {"ordinal_past_the_rights", "ef56", "pw", Right::last + 1, Outcome::RightNotHeld},
        {"empty_id", "", "Secret 1", Right::tableManagement, Outcome::UnknownEmployee},
        {"blank_id", "   ", "Secret 1", Right::tableManagement, Outcome::UnknownEmployee},
        {"unknown_id", "zz99", "Secret 1", Right::tableManagement, Outcome::UnknownEmployee},
        {"id_as_sql", "x' OR '1'='1", "Secret 1", Right::tableManagement,
         Outcome::UnknownEmployee},
    };
    const EmployeeCheck check(db());
    for (const auto& c : cases) {
        EXPECT_EQ(check.check(c.id, c.password, c.right).outcome, c.outcome) << c.name;
        const Outcome found = check.findEmployee(c.id).outcome;
        // Looking up the ID alone must agree with the full check: a wrong password or a missing
        // right still means the employee was found.
        EXPECT_EQ(found == Outcome::UnknownEmployee, c.outcome == Outcome::UnknownEmployee)
            << c.name;
    }
}

TEST_F(EmployeeCheckTest, AnEmployeeWithAnEmptyIdIsNeverFoundByAnEmptyName)
{
    // Without this row the lookup would fail simply because nothing matches; with it, a plain
    // comparison with '' would find an employee.
    db().write("INSERT INTO tblEmployeePersonal (empid) VALUES ('')");
    EXPECT_EQ(EmployeeCheck(db()).findEmployee("").outcome, Outcome::UnknownEmployee);
}

TEST_F(EmployeeCheckTest, AnUnreadableDatabaseNeverGrants)
{
    // ab12 would be granted here if the table could still be read.
    db().write("DROP TABLE tblEmployeeSecurity");
    const EmployeeCheck::Result result =
        EmployeeCheck(db()).check("ab12", "Secret 1", Right::tableManagement);
    EXPECT_EQ(result.outcome, Outcome::DatabaseUnreadable);
    EXPECT_FALSE(result.problem.isEmpty());
}

} // namespace
