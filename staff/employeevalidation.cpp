/*
 * Runs an employee's typed fields through one fixed chain of rules and gives back the first rule
 * broken, or nothing when they all hold. The ID is settled first, against the database; the
 * remaining rules look only at the texts, the clock and the hall's date format. The chain also
 * edits the caller's fields as it goes, putting letters in capitals and filling in empty dates, so
 * the object that was checked is the one to store. Small helpers build the message texts and test
 * characters, and each refusal carries the box to focus and how much of it to select.
 */
#include "staff/employeevalidation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "data/hallformat.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/keyfold.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "staff/passwords.h"
#include "staff/payrate.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the free functions below a static tr() with its own translation context, since none of
    // them belongs to a QObject.
    Q_DECLARE_TR_FUNCTIONS(employeevalidation)
};

// Above any hourly pay, and still shown as money with cents.
constexpr double kMostPayRate = 1000000.0;

// A date as the hall writes it, with the two-digit year employee dates are typed with.
QString shortDateExample(const QDate& date)
{
    // The year is swapped as text: 1976 % 100 gives "76". A year such as 2005 gives 5, which the
    // padding turns into "05".
    return hallDateText(date, hallFormat())
        .replace(QString::number(date.year()), QString::number(date.year() % 100).rightJustified(2, u'0'));
}

// A function in spite of its constant-like name: the text is built at each call, so it follows the
// translation and the hall's date format in force at that moment. A static string could be fixed
// before either was set.
QString kDateLines()
{
    return Texts::tr("\nDate format is %1\n(ex: %2)")
        .arg(datePatternText(hallFormat().dateFormat, true), shortDateExample(QDate(1976, 9, 1)));
}
QString kPhoneMessage()
{
    return Texts::tr("Please enter a valid phone number.\n10 digits, no delimiters.(ex. 9075552346)"
                     "\nNote:Phone numbers are not required.");
}
QString kSsnLines()
{
    return Texts::tr("\nFormat is 9 digits, no delimiters\n(ex: 123456789)");
}

// An empty text passes, because all_of holds for no characters. A field that must be filled
// therefore needs its own check for emptiness first. Digits of other scripts, which QChar::isDigit
// would accept, are refused.
bool allDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Only A to Z counts, so "É" is refused, and so is any text that is not exactly one character
// long.
bool isCapitalLetter(const QString& text)
{
    return text.size() == 1 && text[0] >= u'A' && text[0] <= u'Z';
}

bool idIsTaken(Database& db, const QString& id)
{
    return !RecordSet::onKey(db, QStringLiteral("tblEmployeePersonal"), QStringLiteral("empid"), id)
                .eof();
}

EmployeeFieldProblem problem(int step, const QString& message, int field, int selectLength = 0)
{
    return EmployeeFieldProblem{step, message, field, selectLength};
}

} // namespace

bool isEmployeeDate(const QString& text)
{
    return readTypedDate(text).has_value();
}

// Both database lookups come before the first edit of f, so a DbError leaves the fields as they
// were typed. The ID check holds nothing for the later store: another desk may still take the ID
// in between, which addEmployee reports as DuplicateKeyError.
std::optional<EmployeeFieldProblem> validateEmployeeInfo(EmployeeFields& f,
                                                         const QString& editingEmployeeId,
                                                         Database& db, const Clock& clock)
{
    using namespace EmpInfo;

    // An ID of nothing but blanks would be stored as an empty ID that no one can load or
    // log in with, so it counts as empty.
    const QString id = f[Id].trimmed();
    if (id.isEmpty())
        return problem(1, Texts::tr("Please enter a employee ID."), Id);
    // The comparison comes first so that an employee edited under his own ID does not collide with
    // his own row. While adding, editingEmployeeId is empty and cannot equal id, which is known
    // not to be empty here, so the lookup runs.
    if (!sameKey(id, editingEmployeeId.trimmed())
        && idIsTaken(db, id)) {
        return problem(2,
                       Texts::tr("This employee ID is already being taken.\n"
                                 "Please choose a different one."),
                       Id, 6);
    }
    // Letters outside A-Z keep their case in the file's key, so "JÉ1" beside "Jé1" would be
    // a second employee that everyone takes for the first.
    if (const QString near = keyTooCloseTo(db, QStringLiteral("tblEmployeePersonal"),
                                           QStringLiteral("empid"), id);
        !near.isEmpty() && !sameKey(near, editingEmployeeId.trimmed())) {
        // Shares step 2 with the taken ID. The employee's own ID is exempt, so "Jé1" may be
        // changed to "JÉ1" on his own record when that is the close ID found.
        return problem(2,
                       Texts::tr("This employee ID differs from the employee ID \"%1\" "
                                 "only in the case of a letter outside A to Z.\n"
                                 "Please choose a different one.")
                           .arg(near),
                       Id, 6);
    }

    if (f[FirstName].isEmpty())
        return problem(3, Texts::tr("Please enter a first name."), FirstName);

    // Optional, so an empty box passes. Capitals are set before the test: "q" becomes "Q" and
    // passes, while "ß" becomes "SS" and is refused for its length.
    if (!f[MiddleInitial].isEmpty()) {
        f[MiddleInitial] = f[MiddleInitial].toUpper();
        if (!isCapitalLetter(f[MiddleInitial]))
            return problem(4, Texts::tr("Please enter a valid middle initial."), MiddleInitial);
    }

    if (f[LastName].isEmpty())
        return problem(5, Texts::tr("Please enter a last name."), LastName);
    if (f[Address1].isEmpty())
        return problem(6, Texts::tr("Please enter a street or box address."), Address1);
    if (f[City].isEmpty())
        return problem(7, Texts::tr("Please enter a city."), City);
    if (f[State].isEmpty())
        return problem(8, Texts::tr("Please enter a state."), State);
    if (f[Zip].isEmpty())
        return problem(9, Texts::tr("Please enter a zip code."), Zip);

    // An empty phone passes through allDigits, which is what makes both numbers optional.
    if (!allDigits(f[Phone]))
        return problem(10, kPhoneMessage(), Phone, 11);
    if (!allDigits(f[Phone2]))
        return problem(11, kPhoneMessage(), Phone2, 11);

    const QString genderMessage = Texts::tr("Please enter M/F for gender.");
    // Emptiness is tested apart from a wrong letter because an empty box has nothing to select and
    // gets the focus alone.
    if (f[Gender].isEmpty())
        return problem(12, genderMessage, Gender);
    f[Gender] = f[Gender].toUpper();
    if (f[Gender] != u"F" && f[Gender] != u"M")
        return problem(13, genderMessage, Gender, 2);

    if (f[DateOfBirth].isEmpty())
        return problem(14, Texts::tr("Please enter a Date-Of-Birth.") + kDateLines(), DateOfBirth);
    if (!isEmployeeDate(f[DateOfBirth]))
        return problem(15, Texts::tr("Please enter a valid Date-Of-Birth.") + kDateLines(),
                       DateOfBirth, 10);

    // The default skips isEmployeeDate, which judges only what was typed.
    if (f[DateOfHire].isEmpty())
        f[DateOfHire] = dateText(clock.today());
    else if (!isEmployeeDate(f[DateOfHire]))
        return problem(16, Texts::tr("Please enter a valid Date-Of-Hire.") + kDateLines(),
                       DateOfHire, 10);

    // Unlike the dates of hire and last raise, an empty termination date becomes this fixed text
    // and not today.
    if (f[DateOfTermination].isEmpty())
        f[DateOfTermination] = QStringLiteral("01/01/00");
    else if (!isEmployeeDate(f[DateOfTermination]))
        return problem(17, Texts::tr("Please enter a valid Date-Of-Termination.") + kDateLines(),
                       DateOfTermination, 10);

    // Has to come before the digit test, which would let an empty number through.
    if (f[Ssn].isEmpty())
        return problem(18, Texts::tr("Please enter a SSN.") + kSsnLines(), Ssn);
    if (!allDigits(f[Ssn]))
        return problem(19, Texts::tr("Please enter a valid SSN.") + kSsnLines(), Ssn, 11);

    // A pay rate the screen cannot show or store as money ("inf" from 400 nines) is refused.
    if (const double rate = payRateFromText(f[PayRate]);
        !std::isfinite(rate) || rate < 0.0 || rate >= kMostPayRate)
        return problem(22,
                       Texts::tr("Please enter a valid pay rate.\n"
                                 "An hourly amount from %1 to %2")
                           .arg(moneyText(Currency()), moneyText(Currency::fromCents(99999999))),
                       PayRate, static_cast<int>(f[PayRate].size()));

    if (f[LastRaise].isEmpty())
        f[LastRaise] = dateText(clock.today());
    else if (!isEmployeeDate(f[LastRaise]))
        return problem(20,
                       Texts::tr("Please enter a valid Last-Raise-Date.\n"
                                 "Date format is %1\n(ex: %2)")
                           .arg(datePatternText(hallFormat().dateFormat, true),
                                shortDateExample(QDate(1998, 6, 2))),
                       LastRaise, 10);

    // Blanks alone would be stored as the empty password, which anyone could type.
    if (f.password.trimmed().isEmpty())
        return problem(21, Texts::tr("Please enter a password."), kPasswordBox);
    // The login compares the whole text, so a longer password is refused, never cut.
    if (trimmedPassword(f.password).size() > kMostPasswordLength)
        return problem(23,
                       Texts::tr("A password has at most 10 characters.\n"
                                 "Please enter a shorter one."),
                       kPasswordBox);

    // Reached only when every rule held; f now has its capitals and dates filled in, the state
    // addEmployee asks for.
    return std::nullopt;
}
