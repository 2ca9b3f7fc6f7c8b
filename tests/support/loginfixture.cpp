#include "tests/support/loginfixture.h"

#include "data/database.h"
#include "data/recordset.h"
#include "staff/passwords.h"

void fixtureLoginEmployee(Database& db, const QString& empid, const QString& password,
                          std::initializer_list<int> rights, bool withRightsRow)
{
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
