/*
 * Pins down the rules an employee's fields must pass before they are stored: their order, their
 * messages, and which box and how much of it the caller is told to mark. Each case starts from a
 * complete, valid employee, breaks one thing and compares the step number of the rule that refused
 * it. Validation also writes into the fields it is given, turning letters into capitals and
 * filling empty dates, so later tests look at the fields again after a refusal. A database with
 * two employees answers whether an ID is taken, and a fixed clock supplies today's date.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/hallformat.h"

#include "data/clock.h"
#include "staff/employeevalidation.h"
#include "tests/support/testdb.h"

namespace {

using namespace EmpInfo;

const QString kPhone = QStringLiteral(
    "Please enter a valid phone number.\n10 digits, no delimiters.(ex. 9075552346)\n"
    "Note:Phone numbers are not required.");
const QString kTaken =
    QStringLiteral("This employee ID is already being taken.\nPlease choose a different one.");

// Passes each rule as it stands, so a case that changes one field can fail only through that
// field. Address2 and Phone2 stay empty because they are optional, and the dates mix two-digit and
// four-digit years because both are accepted.
EmployeeFields validFields()
{
    EmployeeFields f;
    f[Id] = QStringLiteral("NEW1");
    f[FirstName] = QStringLiteral("Minnie");
    f[MiddleInitial] = QStringLiteral("J");
    f[LastName] = QStringLiteral("Fats");
    f[Address1] = QStringLiteral("12 Rail St");
    f[City] = QStringLiteral("Anchorage");
    f[State] = QStringLiteral("AK");
    f[Zip] = QStringLiteral("99501");
    f[Phone] = QStringLiteral("9075552346");
    f[Gender] = QStringLiteral("F");
    f[DateOfBirth] = QStringLiteral("09/01/76");
    f[DateOfHire] = QStringLiteral("03/15/2020");
    f[DateOfTermination] = QStringLiteral("01/01/00");
    f[Ssn] = QStringLiteral("123456789");
    f[PayRate] = QStringLiteral("$9.50");
    f[LastRaise] = QStringLiteral("06/02/98");
    f.password = QStringLiteral("chalk");
    return f;
}

class EmployeeValidation : public ::testing::Test
{
protected:
    EmployeeValidation()
    {
        // Stored with blanks around it, as an older program might have left it.
        m_db.db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName) "
                                       "VALUES (' AB1 ', 'Cue')"));
        // A second employee, so that someone editing AB1 has another person's ID to collide with.
        m_db.db().write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName) "
                                       "VALUES ('ZZ9', 'Rack')"));
    }

    // An empty editing ID stands for a new employee, for whom each stored ID counts as taken. The
    // fields go in by reference, so the caller sees the capitals and dates that validation filled
    // in, even when a rule refuses.
    std::optional<EmployeeFieldProblem> validate(EmployeeFields& f, const QString& editing = {})
    {
        return validateEmployeeInfo(f, editing, m_db.db(), m_clock);
    }

    TestDatabase m_db;
    // Fixed so that a date filled in from today can be compared as text: 12/22/2026.
    ManualClock m_clock{QDateTime(QDate(2026, 12, 22), QTime(10, 0))};
};

struct FieldCase
{
    const char* name;
    // May be empty, which leaves the valid fields untouched.
    std::function<void(EmployeeFields&)> change;
    const char* editing; // editingEmployeeId
    int step;            // 0: every rule holds
    // The box the caller should go to: an index into the fields, or kPasswordBox for the password,
    // which is held outside them.
    int field;
    // Belongs to the rule and not to the text typed: "907-555-23" has 10 characters but 11 is
    // expected, and "13/01/20" has 8 but 10 is expected. Rules about a missing value give 0, since
    // there is nothing to mark.
    int selectLength;
    QString message;
};

TEST_F(EmployeeValidation, EachRuleInOrder)
{
    // The returned function keeps only the pointer to the text, which is fine for the string
    // literals passed here because they live as long as the program.
    auto set = [](int index, const char* text) {
        return [=](EmployeeFields& f) { f[index] = QString::fromUtf8(text); };
    };
    const QString dateLines = QStringLiteral("\nDate format is MM/DD/YY\n(ex: 09/01/76)");
    const QString ssnLines =
        QStringLiteral("\nFormat is 9 digits, no delimiters\n(ex: 123456789)");
    // The rows follow the steps from 1 to 21, with accepted variants next to the rule they come
    // close to breaking. A new rule in the middle shifts the step numbers of the rows after it.
    const FieldCase cases[] = {
        {"valid", {}, "", 0, 0, 0, {}},
        {"no id", set(Id, ""), "", 1, Id, 0, QStringLiteral("Please enter a employee ID.")},
        {"blank id", set(Id, "   "), "", 1, Id, 0, QStringLiteral("Please enter a employee ID.")},
        {"taken id", set(Id, "AB1"), "", 2, Id, 6, kTaken},
        {"taken id other case", set(Id, "ab1"), "", 2, Id, 6, kTaken},
        {"taken id with spaces", set(Id, " aB1 "), "", 2, Id, 6, kTaken},
        {"edited keeps own id", set(Id, "AB1"), "AB1", 0, 0, 0, {}},
        {"edited keeps own id, other case", set(Id, "ab1 "), "AB1", 0, 0, 0, {}},
        {"edited takes another's id", set(Id, "zz9"), "AB1", 2, Id, 6, kTaken},
        {"edited takes a free id", set(Id, "NEW2"), "AB1", 0, 0, 0, {}},
        {"no first name", set(FirstName, ""), "", 3, FirstName, 0,
         QStringLiteral("Please enter a first name.")},
        {"middle initial digit", set(MiddleInitial, "4"), "", 4, MiddleInitial, 0,
         QStringLiteral("Please enter a valid middle initial.")},
        {"middle initial lower case", set(MiddleInitial, "q"), "", 0, 0, 0, {}},
        {"no middle initial", set(MiddleInitial, ""), "", 0, 0, 0, {}},
        {"no last name", set(LastName, ""), "", 5, LastName, 0,
         QStringLiteral("Please enter a last name.")},
        {"no address", set(Address1, ""), "", 6, Address1, 0,
         QStringLiteral("Please enter a street or box address.")},
        {"no city", set(City, ""), "", 7, City, 0, QStringLiteral("Please enter a city.")},
        {"no state", set(State, ""), "", 8, State, 0, QStringLiteral("Please enter a state.")},
        {"no zip", set(Zip, ""), "", 9, Zip, 0, QStringLiteral("Please enter a zip code.")},
        {"phone with zeros", set(Phone, "9070000000"), "", 0, 0, 0, {}},
        {"phone with dashes", set(Phone, "907-555-23"), "", 10, Phone, 11, kPhone},
        {"no phone", set(Phone, ""), "", 0, 0, 0, {}},
        {"phone2 with dashes", set(Phone2, "907-555-23"), "", 11, Phone2, 11, kPhone},
        {"phone2 digits", set(Phone2, "9075552346"), "", 0, 0, 0, {}},
        {"no gender", set(Gender, ""), "", 12, Gender, 0,
         QStringLiteral("Please enter M/F for gender.")},
        {"gender X", set(Gender, "x"), "", 13, Gender, 2,
         QStringLiteral("Please enter M/F for gender.")},
        {"gender lower case", set(Gender, "m"), "", 0, 0, 0, {}},
        {"no birth date", set(DateOfBirth, ""), "", 14, DateOfBirth, 0,
         QStringLiteral("Please enter a Date-Of-Birth.") + dateLines},
        {"30th of February", set(DateOfBirth, "02/30/76"), "", 15, DateOfBirth, 10,
         QStringLiteral("Please enter a valid Date-Of-Birth.") + dateLines},
        {"birth date letters", set(DateOfBirth, "sept 1st"), "", 15, DateOfBirth, 10,
         QStringLiteral("Please enter a valid Date-Of-Birth.") + dateLines},
        {"birth date four-digit year", set(DateOfBirth, "9/1/1976"), "", 0, 0, 0, {}},
        {"bad hire date", set(DateOfHire, "13/01/20"), "", 16, DateOfHire, 10,
         QStringLiteral("Please enter a valid Date-Of-Hire.") + dateLines},
        {"bad termination", set(DateOfTermination, "00/00/00"), "", 17, DateOfTermination, 10,
         QStringLiteral("Please enter a valid Date-Of-Termination.") + dateLines},
        {"no SSN", set(Ssn, ""), "", 18, Ssn, 0, QStringLiteral("Please enter a SSN.") + ssnLines},
        {"SSN with dashes", set(Ssn, "123-45-67"), "", 19, Ssn, 11,
         QStringLiteral("Please enter a valid SSN.") + ssnLines},
        {"SSN starting with zero", set(Ssn, "012345678"), "", 0, 0, 0, {}},
        {"bad last raise", set(LastRaise, "06/31/98"), "", 20, LastRaise, 10,
         QStringLiteral("Please enter a valid Last-Raise-Date.\nDate format is MM/DD/YY\n"
                        "(ex: 06/02/98)")},
        {"any pay rate", set(PayRate, "lots"), "", 0, 0, 0, {}},
        {"no address2", set(Address2, ""), "", 0, 0, 0, {}},
        {"no password", [](EmployeeFields& f) { f.password.clear(); }, "", 21, kPasswordBox, 0,
         QStringLiteral("Please enter a password.")},
        {"blank password", [](EmployeeFields& f) { f.password = QStringLiteral("  "); }, "", 21,
         kPasswordBox, 0, QStringLiteral("Please enter a password.")},
        {"first broken rule wins",
         [](EmployeeFields& f) {
             // Breaks steps 7, 18 and 21 at once; only the lowest, the city, may be reported.
             f[City].clear();
             f[Ssn].clear();
             f.password.clear();
         },
         "", 7, City, 0, QStringLiteral("Please enter a city.")},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmployeeFields f = validFields();
        // Calling an empty std::function throws, and the "valid" case has none.
        if (c.change)
            c.change(f);
        const auto result = validate(f, QString::fromUtf8(c.editing));
        if (c.step == 0) {
            // The message is read only when the expectation fails, which is when a result exists;
            // a passing case never touches the empty optional.
            EXPECT_FALSE(result.has_value()) << result->message.toStdString();
            continue;
        }
        // Stops the test here, because the lines below read through the result.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->step, c.step);
        EXPECT_EQ(result->field, c.field);
        EXPECT_EQ(result->selectLength, c.selectLength);
        EXPECT_EQ(result->message, c.message);
    }
}

// The date hints speak the hall's date format; a US hall's read as ever.
TEST_F(EmployeeValidation, DateHintsFollowTheHallsFormat)
{
    const struct
    {
        DateFormat format;
        const char* lines;
    } cases[] = {
        {DateFormat::MonthDayYear, "\nDate format is MM/DD/YY\n(ex: 09/01/76)"},
        {DateFormat::DayMonthYearDots, "\nDate format is DD.MM.YY\n(ex: 01.09.76)"},
        {DateFormat::YearMonthDay, "\nDate format is YY-MM-DD\n(ex: 76-09-01)"},
    };
    for (const auto& c : cases) {
        HallFormat hall;
        hall.dateFormat = c.format;
        // Made anew in each turn of the loop, so each format is in force only while its own case
        // is validated.
        const ScopedHallFormat in(hall);
        EmployeeFields f = validFields();
        // Unreadable in each of the three orders, because the month would be 31 wherever it
        // stands. The same text therefore reaches the birth date message under each format.
        f[DateOfBirth] = QStringLiteral("31/31/31");
        const auto problem = validate(f);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->message,
                  QStringLiteral("Please enter a valid Date-Of-Birth.") + QString::fromLatin1(c.lines))
            << dateFormatWord(c.format).toStdString();
    }
    HallFormat hall;
    hall.dateFormat = DateFormat::DayMonthYear;
    const ScopedHallFormat in(hall);
    EXPECT_EQ(dateOrderWords(hall.dateFormat), QStringLiteral("day/month/year"));
    EXPECT_EQ(datePatternText(hall.dateFormat, false), QStringLiteral("DD/MM/YYYY"));
}

TEST_F(EmployeeValidation, AllEmptyGivesOnlyTheIdMessage)
{
    EmployeeFields f;
    const auto result = validate(f);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->step, 1);
    // Fields are numbered from 1, so the loop runs up to and including kCount.
    for (int i = 1; i <= kCount; ++i)
        EXPECT_TRUE(f[i].isEmpty()) << i; // nothing filled before the first rule
}

TEST_F(EmployeeValidation, CapitalsAndDateDefaultsStayWhenALaterRuleFails)
{
    EmployeeFields f = validFields();
    f[MiddleInitial] = QStringLiteral("q");
    f[Gender] = QStringLiteral("m");
    f[DateOfHire].clear();
    f[DateOfTermination].clear();
    f[LastRaise].clear();
    // Stops validation at step 18. The hire and termination dates (16 and 17) have been filled by
    // then, while the last raise (20) has not been reached.
    f[Ssn].clear();
    const auto result = validate(f);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->step, 18);
    EXPECT_EQ(f[MiddleInitial], QStringLiteral("Q"));
    EXPECT_EQ(f[Gender], QStringLiteral("M"));
    EXPECT_EQ(f[DateOfHire], QStringLiteral("12/22/2026"));
    EXPECT_EQ(f[DateOfTermination], QStringLiteral("01/01/00"));
    // The last raise comes after the SSN: not reached, so not filled.
    EXPECT_TRUE(f[LastRaise].isEmpty());

    // With the SSN mended, validation runs on to the missing password at step 21 and passes the
    // last raise at step 20 on the way, which fills it from the clock.
    f[Ssn] = QStringLiteral("012345678");
    f.password.clear();
    ASSERT_EQ(validate(f)->step, 21);
    EXPECT_EQ(f[LastRaise], QStringLiteral("12/22/2026"));
    // The default 01/01/00 must itself count as a date, or the next validation of the same fields
    // would refuse what this one filled in.
    EXPECT_TRUE(isEmployeeDate(f[DateOfTermination]));
}

TEST_F(EmployeeValidation, RefusedGenderStaysInCapitals)
{
    EmployeeFields f = validFields();
    f[Gender] = QStringLiteral("x");
    // The letter is turned into a capital before it is judged, so the caller shows X even though
    // it was refused.
    ASSERT_EQ(validate(f)->step, 13);
    EXPECT_EQ(f[Gender], QStringLiteral("X"));
}

TEST_F(EmployeeValidation, TypedIdIsOnlyAValue)
{
    EmployeeFields f = validFields();
    // Spliced into the query text, this could match the fixture's rows and be refused as taken.
    // Treated as a value it is just an unused ID.
    f[Id] = QStringLiteral("' OR 1=1 --");
    EXPECT_FALSE(validate(f).has_value());
}

} // namespace
