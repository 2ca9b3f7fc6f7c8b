/*
 * Writes audit trail rows and lists the action names a filter can offer. Both appendAudit forms
 * end in one INSERT, which looks up the till itself, so callers pass only the moment, action,
 * detail and employee.
 */
#include "data/audit.h"

#include "data/database.h"
#include "data/recordset.h"

// Kept by hand beside the constants: a new action missing here is still recorded but not listed.
QStringList AuditAction::all()
{
    return {resetTables,     saleLineRemoved, saleAbandoned,   tableRemoved,
            tableRatesChanged, ratePeriodsChanged, itemAdded,     itemChanged,     itemRemoved,
            tillSignedOut,   tillAssigned,    tillCountedDown, paidIn,   paidOut,
            noSale,          employeeAdded,
            employeeChanged, employeeDeleted, timePunchCorrected, loginFailed, firstStart,
            settingsChanged, schemaUpgraded, reservationTaken, reservationChanged,
            reservationCancelled, leagueChanged, lightSwitched, lightControllerDown,
            lightControllerBack, discountsChanged, discountGiven,
            saleRefunded, saleVoided, accountAdjusted, creditLimitChanged,
            packagesChanged};
}

void appendAudit(Database& db, const QDateTime& at, const QString& action,
                 const QString& detail, const QString& employeeID)
{
    // The workstation's own till comes first, then currentTill unless it is '-1', then ''. The
    // till is read as the row is written, so assignTill records a sign-out before deleting the
    // assignment.
    db.write(QStringLiteral("INSERT INTO tblAudit (auditTime, empid, till, action, detail) "
                            "VALUES (?, COALESCE(?, ''), COALESCE((SELECT till "
                            "FROM tblWorkstation WHERE workstation = ?), (SELECT "
                            "NULLIF(currentTill, '-1') FROM tblSettings LIMIT 1), ''), ?, "
                            "COALESCE(?, ''))"),
             {storedDateTime(at), employeeID, db.workstation(), action, detail});
}

void appendAudit(Database& db, const AuditStamp& stamp, const QString& action,
                 const QString& detail)
{
    appendAudit(db, stamp.at, action, detail, stamp.employeeID);
}
