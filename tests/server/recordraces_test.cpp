// Two desks changing the same employees and members at the same moment: desk A's change is
// held open at the point of the race, desk B's runs into it, and A commits once B waits.
// No key is stored twice in any letter case, Employee Management always keeps a holder, and
// the loser is told in plain words with nothing of its action stored.
#include <gtest/gtest.h>

#include <functional>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "staff/employeestore.h"
#include "staff/memberrecords.h"
#include "tests/support/employeefixtures.h"
#include "tests/support/qtprinters.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testserver.h"

namespace {

// Plays a table of two-desk races against a scratch server database and compares what each desk
// was told with what the tables then hold. Helpers wrap the employee and member store calls so
// that an action ends as a short text, whether it succeeds, finds nothing or throws a DbError. A
// row of the table pairs one such action for desk A with one for desk B, plus the expected texts
// and optional setup and closing checks. The parameterised test seeds the database, has
// runHeldRace play the pair, then checks the outcomes and the rules that hold across the races.
const AuditStamp kStamp{QDateTime(QDate(2026, 12, 24), QTime(19, 0)), QStringLiteral("BOSS")};
// Counted from one, while the rights array is indexed from zero, so code that reaches the right
// subtracts one: 4 becomes rights[3].
constexpr int kEmployeeManagement = 4;

// The sample's own setting for Employee Management is overwritten either way, so a race depends
// only on the flag passed here and not on what sampleEmployee happens to grant.
EmployeeEntry employee(const QString& id, bool employeeManagement)
{
    EmployeeEntry e = sampleEmployee(id);
    e.rights[kEmployeeManagement - 1] = employeeManagement;
    return e;
}

// The fields are filled by position, with the city seventh and the member number last, so a change
// in the order of MemberEntry must be followed here. The default city, Dayton, differs from the
// Akron and Toledo the races write, which makes a stored change visible.
MemberEntry member(const QString& number, const QString& city = QStringLiteral("Dayton"))
{
    return {QStringLiteral("Ann"), QStringLiteral("B"), QStringLiteral("Carter"),
            QStringLiteral("Annie"), QStringLiteral("12 Elm St"), QString(),
            city, QStringLiteral("OH"), QStringLiteral("45402"),
            QStringLiteral("07/04/85"), QStringLiteral("F"), number};
}

// "done", the action's own answer, or "refused: " and the first line of what it threw.
QString tried(const std::function<QString()>& action)
{
    try {
        return action();
    } catch (const DbError& e) {
        // Only the first line is kept, so the expected texts in the table need not repeat whatever
        // follows it in the message. An exception that is not a DbError passes through and does
        // not become an outcome.
        return QStringLiteral("refused: ") + e.text().section(u'\n', 0, 0);
    }
}

// "done" here means only that addEmployee did not throw; a duplicate ID shows as a "refused: "
// text.
QString adding(Database& db, const QString& id, bool employeeManagement = false)
{
    return tried([&] {
        addEmployee(db, kStamp, employee(id, employeeManagement));
        return QStringLiteral("done");
    });
}

// This has no "not found" answer: deleting an employee who is already gone also ends in "done",
// which the race with Z1 at both desks relies on.
QString deleting(Database& db, const QString& id)
{
    return tried([&] {
        deleteEmployee(db, kStamp, id);
        return QStringLiteral("done");
    });
}

// Builds a new entry from the sample with the right switched off and passes no earlier record, so
// the change is not compared with what a desk had been shown. The refusal expected in these races
// is therefore the one about the last holder.
QString takingEmployeeManagementFrom(Database& db, const QString& id)
{
    return tried([&] {
        return changeEmployee(db, kStamp, id, employee(id, false)) ? QStringLiteral("done")
                                                                    : QStringLiteral("not found");
    });
}

// The date comes from the fixed stamp, so the result does not depend on the day the test runs.
QString addingMember(Database& db, const QString& number)
{
    return tried([&] {
        addMember(db, member(number), QStringLiteral("A"), kStamp.at.date());
        return QStringLiteral("done");
    });
}

// Passes no shown record, unlike changingMemberAsShown, so what is left to observe is whether the
// member still exists: false from applyMemberChanges becomes "not found".
QString changingMember(Database& db, const QString& number)
{
    return tried([&] {
        return applyMemberChanges(db, number, member(number, QStringLiteral("Akron")))
                   ? QStringLiteral("done")
                   : QStringLiteral("not found");
    });
}

// Unlike the employee deletion, this reports whether a member was there, so the slower of two
// desks deleting the same member gets "not found".
QString deletingMember(Database& db, const QString& number)
{
    return tried([&] {
        return deleteMember(db, number) ? QStringLiteral("done") : QStringLiteral("not found");
    });
}

// The desk shows the member, the operator types a city and applies it.
QString changingMemberAsShown(Database& db, const QString& number, const QString& city)
{
    return tried([&] {
        const auto shown = findMember(db, number);
        if (!shown)
            return QStringLiteral("not found");
        // The operator's edit goes into a copy, because shown is passed on unchanged as the record
        // to compare with. In the race desk B reads Dayton while desk A's Akron is still
        // uncommitted, so B's Toledo is refused once A has committed.
        MemberEntry entry = *shown;
        entry[kCity - 1] = city;
        return applyMemberChanges(db, number, entry, shown) ? QStringLiteral("done")
                                                            : QStringLiteral("not found");
    });
}

// The desk shows the employee, the operator types a city and applies it.
QString changingEmployeeAsShown(Database& db, const QString& id, const QString& city)
{
    return tried([&] {
        const auto shown = loadEmployee(db, id);
        if (!shown)
            return QStringLiteral("not found");
        // As with members, the edit is made in a copy and the loaded record goes along untouched,
        // so that changeEmployee can tell that another desk has stored something in between. The
        // password is set explicitly instead of being taken over from the loaded record.
        EmployeeEntry entry = *shown;
        entry.fields[EmpInfo::City] = city;
        entry.fields.password = QStringLiteral("chalk");
        return changeEmployee(db, kStamp, id, entry, shown) ? QStringLiteral("done")
                                                            : QStringLiteral("not found");
    });
}

// Joins the first column of each row with spaces, so a query for IDs may give "X1 Y1" and a count
// gives "1". No rows give an empty string, which the checks read as "none".
QString rows(Database& db, const QString& sql)
{
    QStringList out;
    QSqlQuery q = db.read(sql);
    while (q.next())
        out << q.value(0).toString();
    return out.join(u' ');
}

// Keys held twice, letter case aside, in any of the tables whose key ignores it.
QString duplicateKeys(Database& db)
{
    // Keys are grouped after trimming and upper-casing, so "ab7" and "AB7" fall into one group
    // with a count of 2 and come back as "AB7". Hits from different tables are run together
    // without a separator; the test only asks whether the result is empty.
    QString out;
    for (const auto& [table, column] :
         {std::pair{"tblEmployeePersonal", "empid"}, {"tblEmployeeSecurity", "empid"},
          {"tblMember", "memberID"}})
        out += rows(db, QStringLiteral("SELECT upper(trim(%2)) FROM %1 GROUP BY upper(trim(%2)) "
                                       "HAVING count(*) > 1")
                            .arg(QLatin1String(table), QLatin1String(column)));
    return out;
}

// Sorted by ID so that the text is predictable: after threeEmployees it is "X1 Y1", and after X1
// has been deleted it is "Y1".
QString holdersOfEmployeeManagement(Database& db)
{
    return rows(db, QStringLiteral("SELECT trim(empid) FROM tblEmployeeSecurity WHERE "
                                   "EmployeeManagement <> 0 ORDER BY empid"));
}

// One race as data. The rows of kRaces fill these members by position, so their order matters. The
// two actions return the texts made by the helpers above, and those are compared word for word
// with outcomeA and outcomeB.
struct Race
{
    const char* name;
    // Optional, like after: a row may leave either one empty, and the test checks for that before
    // calling, since calling an empty std::function throws.
    std::function<void(Database&)> before;
    std::function<QString(Database&)> atA; // held open while desk B runs into it
    std::function<QString(Database&)> atB;
    QString outcomeA;
    QString outcomeB;
    std::function<void(Database&)> after;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the race's name for the
// parameter instead of a dump of its bytes.
void PrintTo(const Race& r, std::ostream* os)
{
    *os << r.name;
}

// X and Y hold Employee Management, Z does not.
void threeEmployees(Database& db)
{
    // Two holders are the smallest number that makes the last-holder races possible: either may go
    // alone, but not both. Z1 can be deleted without touching that rule.
    addEmployee(db, kStamp, employee(QStringLiteral("X1"), true));
    addEmployee(db, kStamp, employee(QStringLiteral("Y1"), true));
    addEmployee(db, kStamp, employee(QStringLiteral("Z1"), false));
}

// The single row lets the closing checks count tblMember or read its city without naming a member.
void oneMember(Database& db)
{
    addMember(db, member(QStringLiteral("ZM00001")), QStringLiteral("A"), kStamp.at.date());
}

// Desk A wins in each row, so outcomeA is "done" throughout; the rows differ in what desk B meets
// after waiting. It is refused for a key already taken, for the last holder of the right or for a
// record changed since it was shown, or it acts on what A left and answers "done" or "not found".
const Race kRaces[] = {
    {"TheSameEmployeeIdAddedAtBothDesks", threeEmployees,
     [](Database& db) { return adding(db, QStringLiteral("ab7")); },
     [](Database& db) { return adding(db, QStringLiteral("AB7")); }, QStringLiteral("done"),
     QStringLiteral("refused: The employee ID AB7 was just stored at another workstation."),
     [](Database& db) {
         // Desk A typed the ID in lower case, so its audit entry is the one looked for, and it
         // must be there exactly once.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblAudit WHERE action = "
                                           "'Employee Added' AND detail LIKE 'ab7%'")),
                   QStringLiteral("1"));
     }},
    {"BothHoldersOfEmployeeManagementDeletedAtOnce", threeEmployees,
     [](Database& db) { return deleting(db, QStringLiteral("X1")); },
     [](Database& db) { return deleting(db, QStringLiteral("Y1")); }, QStringLiteral("done"),
     QStringLiteral("refused: Employee Y1 is the only employee who holds Employee Management."),
     [](Database& db) { EXPECT_EQ(holdersOfEmployeeManagement(db), QStringLiteral("Y1")); }},
    {"OneHolderLosesTheRightWhileTheOtherIsDeleted", threeEmployees,
     [](Database& db) { return takingEmployeeManagementFrom(db, QStringLiteral("X1")); },
     [](Database& db) { return deleting(db, QStringLiteral("Y1")); }, QStringLiteral("done"),
     QStringLiteral("refused: Employee Y1 is the only employee who holds Employee Management."),
     [](Database& db) { EXPECT_EQ(holdersOfEmployeeManagement(db), QStringLiteral("Y1")); }},
    {"BothHoldersLoseTheRightAtOnce", threeEmployees,
     [](Database& db) { return takingEmployeeManagementFrom(db, QStringLiteral("Y1")); },
     [](Database& db) { return takingEmployeeManagementFrom(db, QStringLiteral("X1")); },
     QStringLiteral("done"),
     QStringLiteral("refused: Employee X1 is the only employee who holds Employee Management."),
     [](Database& db) { EXPECT_EQ(holdersOfEmployeeManagement(db), QStringLiteral("X1")); }},
    {"TheSameEmployeeDeletedAtBothDesks", threeEmployees,
     [](Database& db) { return deleting(db, QStringLiteral("Z1")); },
     [](Database& db) { return deleting(db, QStringLiteral("Z1")); }, QStringLiteral("done"),
     QStringLiteral("done"),
     [](Database& db) {
         // Both desks answer "done", but only one deletion may reach the audit: the second desk
         // finds Z1 gone and must leave no entry of its own.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblAudit WHERE action = "
                                           "'Employee Deleted'")),
                   QStringLiteral("1"));
     }},
    {"TheSameMemberNumberAddedAtBothDesks", {},
     [](Database& db) { return addingMember(db, QStringLiteral("zm00002")); },
     [](Database& db) { return addingMember(db, QStringLiteral("ZM00002")); },
     QStringLiteral("done"),
     QStringLiteral("refused: Member number ZM00002 is already on file: another workstation "
                    "stored it a moment ago."),
     {}},
    {"AMemberChangedWhileHeIsDeleted", oneMember,
     [](Database& db) { return deletingMember(db, QStringLiteral("ZM00001")); },
     [](Database& db) { return changingMember(db, QStringLiteral("ZM00001")); },
     QStringLiteral("done"), QStringLiteral("not found"),
     [](Database& db) {
         // A count of 0 shows that desk B's late change did not bring the deleted member back.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblMember")),
                   QStringLiteral("0"));
     }},
    {"AMemberDeletedWhileHeIsChanged", oneMember,
     [](Database& db) { return changingMember(db, QStringLiteral("ZM00001")); },
     [](Database& db) { return deletingMember(db, QStringLiteral("ZM00001")); },
     QStringLiteral("done"), QStringLiteral("done"),
     [](Database& db) {
         // The deletion has to take effect on the row as desk A changed it, so waiting for the
         // change must not leave the member behind.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT count(*) FROM tblMember")),
                   QStringLiteral("0"));
     }},
    // Desk B showed the employee before desk A's change landed. X1 keeps Employee Management,
    // so only his own rows are held.
    {"TheSameEmployeeChangedAtBothDesks", threeEmployees,
     [](Database& db) { return changingEmployeeAsShown(db, QStringLiteral("X1"), "Akron"); },
     [](Database& db) { return changingEmployeeAsShown(db, QStringLiteral("X1"), "Toledo"); },
     QStringLiteral("done"),
     QStringLiteral("refused: Employee X1 was changed at another workstation after you opened "
                    "it."),
     [](Database& db) {
         // The first desk's city must still stand; Toledo here would mean that desk B had
         // overwritten a change its operator never saw.
         EXPECT_EQ(rows(db, QStringLiteral("SELECT city FROM tblEmployeePersonal WHERE empid = "
                                           "'X1'")),
                   QStringLiteral("Akron"));
     }},
    {"TheSameMemberChangedAtBothDesks", oneMember,
     [](Database& db) { return changingMemberAsShown(db, QStringLiteral("ZM00001"), "Akron"); },
     [](Database& db) { return changingMemberAsShown(db, QStringLiteral("ZM00001"), "Toledo"); },
     QStringLiteral("done"),
     QStringLiteral("refused: Member ZM00001 was changed at another workstation after you "
                    "opened it."),
     [](Database& db) {
         EXPECT_EQ(rows(db, QStringLiteral("SELECT city FROM tblMember")),
                   QStringLiteral("Akron"));
     }},
    {"TheSameMemberDeletedAtBothDesks", oneMember,
     [](Database& db) { return deletingMember(db, QStringLiteral("ZM00001")); },
     [](Database& db) { return deletingMember(db, QStringLiteral("ZM00001")); },
     QStringLiteral("done"), QStringLiteral("not found"), {}},
};

// Needs no shared setup: each race creates its own scratch database in the test body, so no rows
// carry over from one to the next.
class RecordRace : public ::testing::TestWithParam<Race>
{
};

// Lets desk A commit its setup first, then plays the held race and judges the outcomes, the tables
// and last the race's own closing check.
TEST_P(RecordRace, TheSecondDeskIsRefusedPlainlyOrActsOnWhatTheFirstLeft)
{
    REQUIRE_TEST_SERVER();
    const Race& race = GetParam();
    ScratchServerDatabase hall;
    // The creating connection is closed at once by reset(); the desks work through connections
    // opened afterwards.
    Database::createOnServer(hall.config(), [](Database& db) {
        db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    }).reset();
    auto deskA = Database::openServer(hall.config());
    auto watcher = Database::openServer(hall.config());
    // These stop the test with the server's problem text before the pointers are dereferenced
    // below.
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr) << watcher.problem.toStdString();
    Database& a = *deskA.db;
    if (race.before)
        race.before(a);

    // Desk A and the watcher are handed over as open connections, while desk B is given only as
    // the configuration and its action.
    const HeldRace run = runHeldRace(hall.config(), a, *watcher.db, race.atA, race.atB);
    // A refusal by the database layer arrives in outcomeB through tried(), so text in errorB means
    // that desk B failed in some other way.
    EXPECT_EQ(run.errorB, QString());
    // Without this a race could pass with the desks simply taking turns: two deletions of Z1 one
    // after the other also give "done" twice.
    EXPECT_TRUE(run.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(run.outcomeA, race.outcomeA);
    EXPECT_EQ(run.outcomeB, race.outcomeB);
    // Checked after each race, including those with no closing check of their own.
    EXPECT_EQ(duplicateKeys(a), QString());
    // Employee Management keeps a holder while there are employees at all.
    EXPECT_EQ(holdersOfEmployeeManagement(a).isEmpty(),
              rows(a, QStringLiteral("SELECT count(*) FROM tblEmployeeSecurity")) == u"0");
    if (race.after)
        race.after(a);
}

// The race names become part of the test names, so they must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Races, RecordRace, ::testing::ValuesIn(kRaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
