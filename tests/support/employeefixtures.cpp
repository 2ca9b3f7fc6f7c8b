/*
 * Gives employee tests a filled-in entry to store and plain ways to look at what reached the two
 * employee tables. The readers query the tables directly with SQL instead of going through the
 * employee store, so a test can compare the stored rows with what it handed in. All of them pick
 * rows by empid.
 */
#include "tests/support/employeefixtures.h"

#include <QSqlQuery>

#include "data/database.h"

using namespace EmpInfo;

EmployeeEntry sampleEmployee(const QString& id, const QString& password)
{
    EmployeeEntry e;
    EmployeeFields& f = e.fields;
    // Only the id and the password vary between calls; two samples are otherwise equal, so a test
    // that needs different values has to change the entry it gets.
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
    f[DateOfHire] = QStringLiteral("3/15/20");
    f[DateOfTermination] = QStringLiteral("01/01/00");
    f[Ssn] = QStringLiteral("012345678");
    f[PayRate] = QStringLiteral("$1,234.50");
    f[LastRaise] = QStringLiteral("06/02/98");
    f.password = password;
    e.rights = {true, false, true, false, false, true};
    return e;
}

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
    // The personal row comes first, then the security row, each value followed by a bar and each
    // row by a line break. A missing row adds nothing, so an id in neither table gives an empty
    // text.
    for (QSqlQuery* q : {&p, &s}) {
        while (q->next()) {
            // The personal query names 16 columns. The security query may return fewer, and
            // value() past the last column is invalid, which ends the row.
            for (int i = 0; i < 16 && q->value(i).isValid(); ++i)
                out += q->value(i).toString() + u'|';
            out += u'\n';
        }
    }
    return out;
}

QString storedPassword(Database& db, QStringView id)
{
    QSqlQuery q = db.read(
        QStringLiteral("SELECT \"Password\" FROM tblEmployeePersonal WHERE empid = ?"),
        {id.toString()});
    // A null string means that there is no such employee row.
    return q.next() ? q.value(0).toString() : QString();
}

namespace {

int rowsWithId(Database& db, const QString& sql, QStringView id)
{
    QSqlQuery q = db.read(sql, {id.toString()});
    // count(*) yields one row even when nothing matches, so an unknown id reads as 0.
    q.next();
    return q.value(0).toInt();
}

} // namespace

int personalRows(Database& db, QStringView id)
{
    return rowsWithId(
        db, QStringLiteral("SELECT count(*) FROM tblEmployeePersonal WHERE empid = ?"), id);
}

int securityRows(Database& db, QStringView id)
{
    return rowsWithId(
        db, QStringLiteral("SELECT count(*) FROM tblEmployeeSecurity WHERE empid = ?"), id);
}
