#include "staff/authorization.h"

#include "core/services.h"
#include "data/database.h"
#include "data/recordset.h"
#include "staff/frmlogin.h"
#include "staff/passwords.h"

namespace {

bool isRightOrdinal(qint16 right)
{
    return right >= Right::first && right <= Right::last;
}

EmployeeCheck::Result unreadable(const DbError& error)
{
    return {EmployeeCheck::Outcome::DatabaseUnreadable, error.text(), {}};
}

} // namespace

// Granted means only that the ID exists: no password or right is looked at, and the result carries
// no employee ID.
EmployeeCheck::Result EmployeeCheck::findEmployee(const QString& typedId) const
{
    const QString id = typedId.trimmed();
    if (id.isEmpty())
        return {Outcome::UnknownEmployee, {}, {}};
    try {
        RecordSet personal = RecordSet::onQuery(m_db, QStringLiteral("tblEmployeePersonal"),
                                                Criteria::eq(QStringLiteral("empid"), id));
        return {personal.eof() ? Outcome::UnknownEmployee : Outcome::Granted, {}, {}};
    } catch (const DbError& error) {
        return unreadable(error);
    }
}

EmployeeCheck::Result EmployeeCheck::check(const QString& typedId, const QString& typedPassword,
                                           qint16 right) const
{
    const QString id = typedId.trimmed();
    if (id.isEmpty())
        return {Outcome::UnknownEmployee, {}, {}};
    try {
        RecordSet personal = RecordSet::onQuery(m_db, QStringLiteral("tblEmployeePersonal"),
                                                Criteria::eq(QStringLiteral("empid"), id));
        if (personal.eof())
            return {Outcome::UnknownEmployee, {}, {}};
        if (!verifyPassword(typedPassword, personal.field(QStringLiteral("Password")).toText()))
            return {Outcome::IncorrectPassword, {}, {}};

        // Only the yes/no right columns count; the ordinals before them are the ID, the pay
        // rate and the date of the last raise.
        if (!isRightOrdinal(right))
            return {Outcome::RightNotHeld, {}, {}};
        // From here on the ID as stored replaces the one typed, both for finding the rights and in
        // the result.
        const QString empid = personal.field(QStringLiteral("empid")).toText();
        RecordSet security = RecordSet::onQuery(m_db, QStringLiteral("tblEmployeeSecurity"),
                                                Criteria::eq(QStringLiteral("empid"), empid));
        // An employee without a security row holds no rights; eof() is tested first because
        // field() needs a row to read.
        if (security.eof() || !security.field(right).toBool())
            return {Outcome::RightNotHeld, {}, {}};
        return {Outcome::Granted, {}, empid};
    } catch (const DbError& error) {
        return unreadable(error);
    }
}

Access authorize(Services& services, QWidget* owner, qint16 right)
{
    frmLogin dialog(services, owner, right);
    dialog.exec();
    return dialog.access();
}
