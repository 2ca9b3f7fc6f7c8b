#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/dberror.h"
#include "data/recordset.h"
#include "staff/employeestore.h"
#include "staff/passwords.h"
#include "staff/payrate.h"
#include "tests/support/testdb.h"

namespace {

using namespace EmpInfo;

EmployeeEntry entry(const QString& id, const QString& password = QStringLiteral("chalk"))
{
    EmployeeEntry e;
    EmployeeFields& f = e.fields;
    f[Id] = id;
    f[FirstName] = QStringLiteral(" Minnie ");
    f[MiddleInitial] = QStringLiteral("J");
    f[LastName] = QStringLiteral("Fats");
    f[Address1] = QStringLiteral("12 Rail St");
    f[Address2] = QStringLiteral("Apt 3 ");
    f[City] = QStringLiteral("Anchorage");
    f[State] = QStringLiteral("AK");
    f[Zip] = QStringLiteral("99501");
    f[Phone] = QStringLiteral("9075552346");
    f[Gender] = QStringLiteral("F");
    f[DateOfBirth] = QStringLiteral("09/01/76");
    f[DateOfHire] = QStringLiteral("3/15/2020");
    f[DateOfTermination] = QStringLiteral("01/01/00");
    f[Ssn] = QStringLiteral("012345678");
    f[PayRate] = QStringLiteral("$1,234.50");
    f[LastRaise] = QStringLiteral("06/02/98");
    f.password = password;
    e.rights = {true, false, true, false, false, true};
    return e;
}

// Every stored column of both rows but the password, which is hashed anew on every store.
QString storedRows(Database& db, const QString& id)
{
    QString out;
    QSqlQuery p = db.read(QStringLiteral("SELECT empid, firstName, middleInitial, lastName, "
                                         "address1, address2, city, state, zipCode, phone, "
                                         "phone2, gender, dateOfBirth, dateOfHire, "
                                         "dateOfTermination, SSN FROM tblEmployeePersonal "
                                         "WHERE empid = ?"),
                          {id});
    QSqlQuery s = db.read(QStringLiteral("SELECT * FROM tblEmployeeSecurity WHERE empid = ?"),
                          {id});
    for (QSqlQuery* q : {&p, &s}) {
        while (q->next()) {
            for (int i = 0; i < 16 && q->value(i).isValid(); ++i)
                out += q->value(i).toString() + u'|';
            out += u'\n';
        }
    }
    return out;
}

QString storedPassword(Database& db, const QString& id)
{
    QSqlQuery q = db.read(
        QStringLiteral("SELECT \"Password\" FROM tblEmployeePersonal WHERE empid = ?"), {id});
    return q.next() ? q.value(0).toString() : QString();
}

int rowCount(Database& db, const QString& table, const QString& id)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT count(*) FROM %1 WHERE empid = ?").arg(table),
                          {id});
    q.next();
    return q.value(0).toInt();
}

class EmployeeStore : public ::testing::Test
{
protected:
    Database& db() { return m_db.db(); }
    TestDatabase m_db;
};

TEST_F(EmployeeStore, AddedEmployeeLoadsAsTheScreenShowsIt)
{
    addEmployee(db(), entry(QStringLiteral(" E7 ")));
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
    const QString salt = stored.section(u'$', 4, 4);
    const QString hash = stored.section(u'$', 5, 5);
    ASSERT_GE(salt.size(), 16);
    ASSERT_GE(hash.size(), 32);
    for (const QString& text : f.info)
        EXPECT_FALSE(text.contains(salt) || text.contains(hash)) << text.toStdString();

    EXPECT_FALSE(loadEmployee(db(), QStringLiteral("E8")).has_value());
    EXPECT_FALSE(loadEmployee(db(), QString()).has_value());
}

TEST_F(EmployeeStore, StoredRightsAreTheColumnsAtTheirOrdinals)
{
    EmployeeEntry e = entry(QStringLiteral("E7"));
    e.rights = {false, true, false, true, true, false};
    addEmployee(db(), e);
    RecordSet rs = RecordSet::onQuery(db(), QStringLiteral("tblEmployeeSecurity"),
                                      Criteria::eq(QStringLiteral("empid"), QStringLiteral("E7")));
    ASSERT_FALSE(rs.eof());
    for (int box = 1; box <= kRightCount; ++box)
        EXPECT_EQ(rs.field(box + 2).toBool(), e.rights[box - 1]) << box;
}

TEST_F(EmployeeStore, PasswordIsTrimmedAndSaltedAnewForEveryStore)
{
    addEmployee(db(), entry(QStringLiteral("E1"), QStringLiteral("  Rack 9 ")));
    addEmployee(db(), entry(QStringLiteral("E2"), QStringLiteral("Rack 9")));
    const QString first = storedPassword(db(), QStringLiteral("E1"));
    const QString second = storedPassword(db(), QStringLiteral("E2"));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("Rack")));
    for (const QString& stored : {first, second}) {
        EXPECT_TRUE(verifyPassword(QStringLiteral("Rack 9"), stored));
        EXPECT_FALSE(verifyPassword(QStringLiteral("rack 9"), stored));
    }

    ASSERT_TRUE(changeEmployee(db(), QStringLiteral("E1"),
                               entry(QStringLiteral("E1"), QStringLiteral("Rack 9"))));
    const QString again = storedPassword(db(), QStringLiteral("E1"));
    EXPECT_NE(again, first);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Rack 9"), again));
}

TEST_F(EmployeeStore, LoadingAndStoringUnchangedKeepsEverything)
{
    const char* rates[] = {"$9.50", "12.345", "0", "7.123456789", "-3.25", "", "1e3", "8abc"};
    for (const char* rate : rates) {
        SCOPED_TRACE(rate);
        EmployeeEntry e = entry(QStringLiteral("E7"));
        e.fields[PayRate] = QString::fromUtf8(rate);
        deleteEmployee(db(), QStringLiteral("E7"));
        addEmployee(db(), e);
        const QString before = storedRows(db(), QStringLiteral("E7"));

        auto loaded = loadEmployee(db(), QStringLiteral("E7"));
        ASSERT_TRUE(loaded.has_value());
        loaded->fields.password = QStringLiteral("chalk");
        ASSERT_TRUE(changeEmployee(db(), QStringLiteral("E7"), *loaded));
        EXPECT_EQ(storedRows(db(), QStringLiteral("E7")), before);
        EXPECT_EQ(loadEmployee(db(), QStringLiteral("E7"))->fields.info, loaded->fields.info);
    }
}

TEST_F(EmployeeStore, ChangingTheIdMovesBothRows)
{
    addEmployee(db(), entry(QStringLiteral("E1")));
    addEmployee(db(), entry(QStringLiteral("E2")));
    EmployeeEntry changed = *loadEmployee(db(), QStringLiteral("E1"));
    changed.fields[Id] = QStringLiteral(" N9 ");
    changed.fields[City] = QStringLiteral("Nome");
    changed.fields.password = QStringLiteral("new");
    ASSERT_TRUE(changeEmployee(db(), QStringLiteral("e1"), changed));

    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeePersonal"), QStringLiteral("E1")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeeSecurity"), QStringLiteral("E1")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeePersonal"), QStringLiteral("N9")), 1);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeeSecurity"), QStringLiteral("N9")), 1);
    const auto moved = loadEmployee(db(), QStringLiteral("N9"));
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->fields[City], QStringLiteral("Nome"));
    EXPECT_EQ(moved->fields[PayRate], QStringLiteral("$1,234.50"));
    EXPECT_EQ(moved->rights, changed.rights);
    EXPECT_TRUE(verifyPassword(QStringLiteral("new"), storedPassword(db(), QStringLiteral("N9"))));
    EXPECT_EQ(loadEmployee(db(), QStringLiteral("E2"))->fields[City], QStringLiteral("Anchorage"));
}

TEST_F(EmployeeStore, ChangeOfAMissingEmployeeWritesNothing)
{
    addEmployee(db(), entry(QStringLiteral("E1")));
    db().write(QStringLiteral("DELETE FROM tblEmployeeSecurity"));
    const QString before = dumpAllTables(db());
    EXPECT_FALSE(changeEmployee(db(), QStringLiteral("E1"), entry(QStringLiteral("E1"))));
    EXPECT_FALSE(changeEmployee(db(), QStringLiteral("GONE"), entry(QStringLiteral("GONE"))));
    EXPECT_EQ(dumpAllTables(db()), before);
}

TEST_F(EmployeeStore, AFailedWriteLeavesNoHalfEmployee)
{
    addEmployee(db(), entry(QStringLiteral("E1")));
    const QString before = dumpAllTables(db());
    db().failNthWrite(2);
    EXPECT_THROW(addEmployee(db(), entry(QStringLiteral("E2"))), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);

    EmployeeEntry moved = entry(QStringLiteral("N1"));
    db().failNthWrite(2);
    EXPECT_THROW(changeEmployee(db(), QStringLiteral("E1"), moved), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);

    db().failNthWrite(2);
    EXPECT_THROW(deleteEmployee(db(), QStringLiteral("E1")), DbError);
    EXPECT_EQ(dumpAllTables(db()), before);
    db().failNthWrite(0);
}

TEST_F(EmployeeStore, DeleteRemovesBothRowsOfThatEmployeeOnly)
{
    addEmployee(db(), entry(QStringLiteral("E1")));
    addEmployee(db(), entry(QStringLiteral("E2")));
    deleteEmployee(db(), QStringLiteral(" e1 "));
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeePersonal"), QStringLiteral("E1")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeeSecurity"), QStringLiteral("E1")), 0);
    EXPECT_TRUE(loadEmployee(db(), QStringLiteral("E2")).has_value());
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblEmployeeSecurity"), QStringLiteral("E2")), 1);
}

TEST_F(EmployeeStore, ListIsByLastNameFirstNameAndId)
{
    EXPECT_TRUE(employeeListLines(db()).isEmpty());
    db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                              "VALUES ('B2', 'Ann', 'Cue'), ('A9 ', 'Ann', 'cue'), "
                              "(' C1', 'Zed ', ' Ball'), ('A1', 'Bob', 'Cue')"));
    EXPECT_EQ(employeeListLines(db()).join(u'/'),
              QStringLiteral("C1  Ball, Zed/A9  cue, Ann/B2  Cue, Ann/A1  Cue, Bob"));
}

TEST(PayRateText, ReadsBackToTheSameRate)
{
    const double rates[] = {0.0, 9.5, 1234.5, 12.345, 7.123456789, -3.25, 1e7, 0.1 + 0.2};
    for (double rate : rates) {
        const QString text = payRateText(rate);
        EXPECT_EQ(payRateFromText(text), rate) << text.toStdString();
    }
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
    const Case cases[] = {
        {"", 0.0},          {"   ", 0.0},        {"$1,234.50", 1234.5}, {"-$5.00", -5.0},
        {" 7.5 ", 7.5},     {"12abc", 12.0},     {"abc", 0.0},          {"$12abc", 0.0},
        {"1e3", 1.0},       {"1,23", 1.0},       {"$-2", -2.0},         {".25", 0.25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payRateFromText(QString::fromUtf8(c.text)), c.rate) << c.text;
}

} // namespace
