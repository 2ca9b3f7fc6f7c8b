/*
 * Checks how employees are added, loaded, changed, deleted and listed, and how pay rates turn into
 * text and back. An employee is one row in tblEmployeePersonal and one in tblEmployeeSecurity, and
 * the tests hold the store to treating the two as a unit: both are written, moved or removed, or
 * neither is. A change may also be given the entry as it was shown, and is then refused if the
 * stored employee differs from it by now. Table dumps taken before and after show that a refused
 * or failed call left nothing behind.
 */
#include <gtest/gtest.h>

#include "data/dberror.h"
#include "data/recordset.h"
#include "staff/employeestore.h"
#include "staff/passwords.h"
#include "staff/payrate.h"
#include "tests/support/auditfixtures.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/testdb.h"

namespace {

using namespace EmpInfo;

class EmployeeStore : public ::testing::Test
{
protected:
    Database& db() { return m_db.db(); }
    TestDatabase m_db;
};

TEST_F(EmployeeStore, AddedEmployeeLoadsAsTheScreenShowsIt)
{
    // Stored under " E7 " and looked up as " e7": blanks around an ID are dropped on both ways,
    // and the lookup ignores the case of the letter.
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral(" E7 ")));
    const auto loaded = loadEmployee(db(), QStringLiteral(" e7"));
    ASSERT_TRUE(loaded.has_value());
    const EmployeeFields& f = loaded->fields;
    EXPECT_EQ(f[Id], QStringLiteral("E7"));
    EXPECT_EQ(f[FirstName], QStringLiteral("Minnie"));
    EXPECT_EQ(f[Address2], QStringLiteral("Apt 3"));
    EXPECT_EQ(f[DateOfBirth], QStringLiteral("09/01/1976"));
    EXPECT_EQ(f[DateOfHire], QStringLiteral("03/15/2020"));
    EXPECT_EQ(f[DateOfTermination], QStringLiteral("01/01/2000"));
    EXPECT_EQ(f[Ssn], QStringLiteral("012345678"));
    EXPECT_EQ(f[PayRate], QStringLiteral("$1,234.50"));
    EXPECT_EQ(f[LastRaise], QStringLiteral("06/02/1998"));
    EXPECT_TRUE(f.password.isEmpty());
    EXPECT_EQ(loaded->rights, (EmployeeRights{true, false, true, false, false, true}));

    // Nothing of the stored hash is among the texts the screen gets.
    const QString stored = storedPassword(db(), QStringLiteral("E7"));
    ASSERT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
    // An Argon2 text reads $argon2id$version$parameters$salt$hash. The leading $ makes section 0
    // empty, so the salt is section 4 and the hash section 5.
    const QString salt = stored.section(u'$', 4, 4);
    const QString hash = stored.section(u'$', 5, 5);
    // The least lengths matter for the loop below: an empty salt or hash would be contained in
    // every text and make the search meaningless.
    ASSERT_GE(salt.size(), 16);
    ASSERT_GE(hash.size(), 32);
    for (const QString& text : f.info)
        EXPECT_FALSE(text.contains(salt) || text.contains(hash)) << text.toStdString();

    EXPECT_FALSE(loadEmployee(db(), QStringLiteral("E8")).has_value());
    EXPECT_FALSE(loadEmployee(db(), QString()).has_value());
}

TEST_F(EmployeeStore, StoredRightsAreTheColumnsAtTheirOrdinals)
{
    // These rights differ from the sample's in every box but the third, fifth and sixth taken
    // together, so values copied from the sample would not pass.
    EmployeeEntry e = sampleEmployee(QStringLiteral("E7"));
    e.rights = {false, true, false, true, true, false};
    addEmployee(db(), anyStamp(), e);
    RecordSet rs = RecordSet::onQuery(db(), QStringLiteral("tblEmployeeSecurity"),
                                      Criteria::eq(QStringLiteral("empid"), QStringLiteral("E7")));
    ASSERT_FALSE(rs.eof());
    // Box 1 is field 3 of the row and box 6 is field 8. Moving a column in tblEmployeeSecurity
    // would shift rights onto each other, and this loop catches it.
    for (int box = 1; box <= kRightCount; ++box)
        EXPECT_EQ(rs.field(box + 2).toBool(), e.rights[box - 1]) << box;
}

TEST_F(EmployeeStore, PasswordIsTrimmedAndSaltedAnewForEveryStore)
{
    // E1 and E2 get the same password once trimmed. The blank inside "Rack 9" belongs to it and
    // stays.
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1"), QStringLiteral("  Rack 9 ")));
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E2"), QStringLiteral("Rack 9")));
    const QString first = storedPassword(db(), QStringLiteral("E1"));
    const QString second = storedPassword(db(), QStringLiteral("E2"));
    // Equal passwords must not give equal stored texts; with a salt of its own for each store, two
    // employees sharing a password cannot be told from the table.
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("Rack")));
    for (const QString& stored : {first, second}) {
        EXPECT_TRUE(verifyPassword(QStringLiteral("Rack 9"), stored));
        EXPECT_FALSE(verifyPassword(QStringLiteral("rack 9"), stored));
    }

    // Changing E1 to the very same password must still make a new salt, so the stored text differs
    // while the password keeps verifying.
    ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"),
                               sampleEmployee(QStringLiteral("E1"), QStringLiteral("Rack 9"))));
    const QString again = storedPassword(db(), QStringLiteral("E1"));
    EXPECT_NE(again, first);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Rack 9"), again));
}

TEST_F(EmployeeStore, LoadingAndStoringUnchangedKeepsEverything)
{
    // Besides plain amounts these are texts that are only partly numbers or none at all. "1e3" is
    // read as 1 and "8abc" as 8, so what has to survive is the rate as first stored, not the text
    // typed.
    const char* rates[] = {"$9.50", "12.345", "0", "7.123456789", "-3.25", "", "1e3", "8abc"};
    for (const char* rate : rates) {
        SCOPED_TRACE(rate);
        EmployeeEntry e = sampleEmployee(QStringLiteral("E7"));
        e.fields[PayRate] = QString::fromUtf8(rate);
        // On the first round there is no E7 yet, so deleting a missing employee has to pass
        // without an exception.
        deleteEmployee(db(), anyStamp(), QStringLiteral("E7"));
        addEmployee(db(), anyStamp(), e);
        // A change salts the password anew even when it stays the same, so this text can match
        // later only if it leaves the raw hash out.
        const QString before = storedRows(db(), QStringLiteral("E7"));

        auto loaded = loadEmployee(db(), QStringLiteral("E7"));
        ASSERT_TRUE(loaded.has_value());
        // A loaded entry comes with an empty password, as the stored one cannot be read back, so
        // one is put in before storing.
        loaded->fields.password = QStringLiteral("chalk");
        ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("E7"), *loaded));
        EXPECT_EQ(storedRows(db(), QStringLiteral("E7")), before);
        EXPECT_EQ(loadEmployee(db(), QStringLiteral("E7"))->fields.info, loaded->fields.info);
    }
}

TEST_F(EmployeeStore, ChangingTheIdMovesBothRows)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E2")));
    EmployeeEntry changed = *loadEmployee(db(), QStringLiteral("E1"));
    changed.fields[Id] = QStringLiteral(" N9 ");
    changed.fields[City] = QStringLiteral("Nome");
    changed.fields.password = QStringLiteral("new");
    // The third argument names the stored employee to change, here in lower case, while the new ID
    // comes from the entry's own Id field and is trimmed to N9.
    ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("e1"), changed));

    EXPECT_EQ(personalRows(db(), u"E1"), 0);
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
    EXPECT_EQ(personalRows(db(), u"N9"), 1);
    EXPECT_EQ(securityRows(db(), u"N9"), 1);
    const auto moved = loadEmployee(db(), QStringLiteral("N9"));
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->fields[City], QStringLiteral("Nome"));
    EXPECT_EQ(moved->fields[PayRate], QStringLiteral("$1,234.50"));
    EXPECT_EQ(moved->rights, changed.rights);
    EXPECT_TRUE(verifyPassword(QStringLiteral("new"), storedPassword(db(), QStringLiteral("N9"))));
    // E2 is read as well, since an update that missed its condition on the ID would give every
    // employee the new city.
    EXPECT_EQ(loadEmployee(db(), QStringLiteral("E2"))->fields[City], QStringLiteral("Anchorage"));
}

TEST_F(EmployeeStore, ChangeOfAMissingEmployeeWritesNothing)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
    // E1 now has a personal row but no security row. Such a half employee counts as missing: the
    // change returns false and must not touch the row that is there.
    db().write(QStringLiteral("DELETE FROM tblEmployeeSecurity"));
    const QString before = dumpAllTables(db());
    EXPECT_FALSE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), sampleEmployee(QStringLiteral("E1"))));
    EXPECT_FALSE(
        changeEmployee(db(), anyStamp(), QStringLiteral("GONE"), sampleEmployee(QStringLiteral("GONE"))));
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(EmployeeStore, AFailedWriteLeavesNoHalfEmployee)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
    const QString before = dumpAllTables(db());
    // Adding takes more than one write. With the second failing, the first has already gone
    // through and must be rolled back for the dump to match.
    db().failNthWrite(2);
    EXPECT_THROW(addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E2"))), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);

    // The entry carries another ID, so a change left half done would show E1's data split between
    // E1 and N1.
    EmployeeEntry moved = sampleEmployee(QStringLiteral("N1"));
    db().failNthWrite(2);
    EXPECT_THROW(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), moved), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);

    db().failNthWrite(2);
    EXPECT_THROW(deleteEmployee(db(), anyStamp(), QStringLiteral("E1")), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);
    db().failNthWrite(0);
}

// What another desk changed in E1 between this desk choosing him and applying its change.
struct ChangeMeanwhile
{
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table below capture nothing.
    void (*change)(EmployeeEntry&);
};

TEST_F(EmployeeStore, AChangeOverAnotherDesksChangeStoresNothingAndAFreshOneLands)
{
    // The cases reach both tables: the city is personal data, while a right is a column of
    // tblEmployeeSecurity. A comparison that looked at one row only would let some of them
    // through.
    const ChangeMeanwhile cases[] = {
        {"a personal field", [](EmployeeEntry& e) { e.fields[City] = QStringLiteral("Nome"); }},
        {"a date", [](EmployeeEntry& e) { e.fields[DateOfTermination] = QStringLiteral("1/2/27"); }},
        {"the pay rate", [](EmployeeEntry& e) { e.fields[PayRate] = QStringLiteral("$20.00"); }},
        {"a right", [](EmployeeEntry& e) { e.rights[1] = !e.rights[1]; }},
    };
    for (const ChangeMeanwhile& c : cases) {
        SCOPED_TRACE(c.name);
        deleteEmployee(db(), anyStamp(), QStringLiteral("E1"));
        addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
        const auto shownHere = loadEmployee(db(), QStringLiteral("e1"));
        ASSERT_TRUE(shownHere.has_value());

        // Both desks start from the same shown entry. This one stores first, when the database
        // still equals what it was shown, so its change is accepted.
        EmployeeEntry there = *shownHere;
        c.change(there);
        there.fields.password = QStringLiteral("there");
        ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), there, shownHere));
        const QString afterThere = dumpAllTables(db());

        // This entry still holds the old city, date, rate or right. Storing it whole for the sake
        // of a phone number would put the old value back over the other desk's.
        EmployeeEntry here = *shownHere;
        here.fields[Phone] = QStringLiteral("555-0100");
        here.fields.password = QStringLiteral("here");
        // The exception is caught by hand instead of with EXPECT_THROW, because its text is
        // checked too. It names the employee as E1, the stored form, though he was looked up as
        // "e1".
        try {
            changeEmployee(db(), anyStamp(), QStringLiteral("E1"), here, shownHere);
            ADD_FAILURE() << "the change over the other desk's was stored";
        } catch (const ChangedMeanwhileError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Employee E1 was changed at another workstation "
                                               "after you opened it.\nNothing was stored; the "
                                               "employee is shown as it is now."));
        }
        EXPECT_EQ(dumpAllTables(db()), afterThere);

        // Read again, the same change lands over the other desk's.
        const auto shownAgain = loadEmployee(db(), QStringLiteral("E1"));
        ASSERT_TRUE(shownAgain.has_value());
        here = *shownAgain;
        here.fields[Phone] = QStringLiteral("555-0100");
        here.fields.password = QStringLiteral("here");
        ASSERT_TRUE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), here, shownAgain));
        EXPECT_EQ(loadEmployee(db(), QStringLiteral("E1"))->fields.info, here.fields.info);
        EXPECT_TRUE(verifyPassword(QStringLiteral("here"), storedPassword(db(), u"E1")));
    }
}

TEST_F(EmployeeStore, AnEmployeeDeletedSinceHeWasShownIsNotFound)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E2")));
    const auto shown = loadEmployee(db(), QStringLiteral("E1"));
    deleteEmployee(db(), anyStamp(), QStringLiteral("E1"));
    const QString before = dumpAllTables(db());
    EmployeeEntry entry = *shown;
    entry.fields.password = QStringLiteral("chalk");
    // A vanished employee gives false and not ChangedMeanwhileError, even though a shown entry is
    // passed: there is nothing left to compare it with.
    EXPECT_FALSE(changeEmployee(db(), anyStamp(), QStringLiteral("E1"), entry, shown));
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(EmployeeStore, DeleteRemovesBothRowsOfThatEmployeeOnly)
{
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E1")));
    addEmployee(db(), anyStamp(), sampleEmployee(QStringLiteral("E2")));
    // The ID is given with blanks and in lower case, so deleting has to match IDs the same way
    // loading does.
    deleteEmployee(db(), anyStamp(), QStringLiteral(" e1 "));
    EXPECT_EQ(personalRows(db(), u"E1"), 0);
    EXPECT_EQ(securityRows(db(), u"E1"), 0);
    EXPECT_TRUE(loadEmployee(db(), QStringLiteral("E2")).has_value());
    EXPECT_EQ(securityRows(db(), u"E2"), 1);
}

TEST_F(EmployeeStore, ListIsByLastNameFirstNameAndId)
{
    EXPECT_TRUE(employeeListLines(db()).isEmpty());
    // Only personal rows are inserted, so the list does not depend on security rows. Sorting
    // ignores case and outer blanks: " Ball" comes first, "cue" and "Cue" are equal, Ann goes
    // before Bob, and A9 goes before B2 only by its ID.
    db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                              "VALUES ('B2', 'Ann', 'Cue'), ('A9 ', 'Ann', 'cue'), "
                              "(' C1', 'Zed ', ' Ball'), ('A1', 'Bob', 'Cue')"));
    EXPECT_EQ(employeeListLines(db()).join(u'/'),
              QStringLiteral("C1  Ball, Zed/A9  cue, Ann/B2  Cue, Ann/A1  Cue, Bob"));
}

TEST(PayRateText, ReadsBackToTheSameRate)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the text must carry as many digits as the
    // value needs. 1e7 must be written without an exponent, since reading stops at the "e".
    const double rates[] = {0.0, 9.5, 1234.5, 12.345, 7.123456789, -3.25, 1e7, 0.1 + 0.2};
    for (double rate : rates) {
        const QString text = payRateText(rate);
        EXPECT_EQ(payRateFromText(text), rate) << text.toStdString();
    }
    // Two decimals are the least shown; a third appears only when the rate has one.
    EXPECT_EQ(payRateText(9.5), QStringLiteral("$9.50"));
    EXPECT_EQ(payRateText(12.345), QStringLiteral("$12.345"));
}

TEST(PayRateText, TypedTexts)
{
    struct Case
    {
        const char* text;
        double rate;
    };
    // A whole currency amount is read with its sign, $ and thousands commas. Otherwise only the
    // number at the very start counts: "12abc" gives 12, "1,23" stops at the comma and gives 1,
    // and "$12abc" gives 0 because it starts with no digit.
    const Case cases[] = {
        {"", 0.0},          {"   ", 0.0},        {"$1,234.50", 1234.5}, {"-$5.00", -5.0},
        {" 7.5 ", 7.5},     {"12abc", 12.0},     {"abc", 0.0},          {"$12abc", 0.0},
        {"1e3", 1.0},       {"1,23", 1.0},       {"$-2", -2.0},         {".25", 0.25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payRateFromText(QString::fromUtf8(c.text)), c.rate) << c.text;
}

} // namespace
