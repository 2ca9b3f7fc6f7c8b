#include "staff/failedlogins.h"

#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "staff/employeefields.h"

namespace {

QString rightName(qint16 right)
{
    // The check boxes run from chkSecurity(1), the right at ordinal 3.
    if (right >= Right::first && right <= Right::last)
        return rightCaption(right - 2);
    return QStringLiteral("right %1").arg(right);
}

void recordRefusal(Database& db, const Clock& clock, const QString& typedId,
                   EmployeeCheck::Outcome outcome, qint16 right, const QString& forWhat)
{
    QString why;
    switch (outcome) {
    case EmployeeCheck::Outcome::UnknownEmployee:
        why = QStringLiteral("unknown employee ID");
        break;
    case EmployeeCheck::Outcome::IncorrectPassword:
        why = QStringLiteral("incorrect password");
        break;
    case EmployeeCheck::Outcome::RightNotHeld:
        why = QStringLiteral("does not hold %1").arg(rightName(right));
        break;
    case EmployeeCheck::Outcome::Granted:
    case EmployeeCheck::Outcome::DatabaseUnreadable:
        return;
    }
    // An ID that matches no employee is as often a password typed into the wrong box as a
    // slip of the ID, and the trail is kept for ever: only its length is recorded.
    const QString id = typedId.trimmed();
    const QString detail =
        outcome == EmployeeCheck::Outcome::UnknownEmployee
            ? QStringLiteral("unknown ID of %1 characters for %2: %3")
                  .arg(id.size())
                  .arg(forWhat, why)
            : QStringLiteral("ID \"%1\" for %2: %3").arg(id.left(20), forWhat, why);
    try {
        appendAudit(db, clock.now(), AuditAction::loginFailed, detail);
    } catch (const DbError&) {
        // The refusal needs no row to stand; the desk is not told of a row it cannot fix.
    }
}

} // namespace

void recordFailedLogin(Database& db, const Clock& clock, const QString& typedId,
                       EmployeeCheck::Outcome outcome, qint16 right)
{
    recordRefusal(db, clock, typedId, outcome, right, rightName(right));
}

void recordFailedPunch(Database& db, const Clock& clock, const QString& typedId,
                       EmployeeCheck::Outcome outcome)
{
    recordRefusal(db, clock, typedId, outcome, 0, QStringLiteral("the time clock"));
}
