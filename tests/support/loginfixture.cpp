/*
 * Stores an employee for login tests, and plays the keystrokes of a login into a dialog found by
 * its field names. The two halves meet only in the ID and password the test passes to both.
 */
#include "tests/support/loginfixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "data/database.h"
#include "data/recordset.h"
#include "staff/passwords.h"

void fixtureLoginEmployee(Database& db, const QString& empid, const QString& password,
                          std::initializer_list<int> rights, bool withRightsRow)
{
    // Must come before hashPassword below, so that this employee's hash is already made at the
    // cheap cost.
    setPasswordHashCost(PasswordCost::Minimal);
    db.write(QStringLiteral("INSERT INTO tblEmployeePersonal (empid, \"Password\", firstName, "
                            "lastName) VALUES (?, ?, 'Test', 'Employee')"),
             {empid, hashPassword(password)});
    if (!withRightsRow)
        return;
    RecordSet security = RecordSet::onTable(db, QStringLiteral("tblEmployeeSecurity"));
    security.addNew();
    security.setValue(QStringLiteral("empid"), empid);
    security.setValue(QStringLiteral("payrate"), 12.5);
    for (int ordinal : rights)
        security.setValue(ordinal, true);
    security.update();
}

void logInOn(QWidget* loginDialog, const QString& empid, const QString& password)
{
    auto* id = loginDialog->findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    auto* pw = loginDialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    // A dialog lacking either field gets no keys at all.
    if (!id || !pw)
        return;
    QTest::keyClicks(id, empid);
    QTest::keyClick(id, Qt::Key_Down);
    // Lets events queued by leaving the ID field run before the password is typed.
    QCoreApplication::processEvents();
    QTest::keyClicks(pw, password);
    QTest::keyClick(pw, Qt::Key_Return);
}
