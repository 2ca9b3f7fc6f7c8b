/*
 * Checks, stores and lists money put into a till or taken out of it outside sales. recordPaid
 * writes the entry to tblPaidInOut, adds it to the till's running total in tblTill and leaves an
 * audit row, in one transaction, so the three agree. paidSinceLastCount reads the entries back
 * from the till's latest closing on. Refusals come back as text to show, an empty text meaning
 * success.
 */
#include "till/paidinout.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "till/tillcount.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(paidinout)
};

// These words are what the kind column holds. paidSinceLastCount compares with "in" and takes
// anything else as paid out, so a change here needs one there.
const char* storedKind(PaidKind kind)
{
    return kind == PaidKind::In ? "in" : "out";
}

} // namespace

QString paidAmountProblem(const QString& typed)
{
    const std::optional<Currency> amount = readTypedAmount(typed);
    if (!amount)
        return Texts::tr("Please enter the amount.");
    if (*amount <= Currency())
        return Texts::tr("The amount must be more than 0.");
    // A Currency can hold parts of a cent: 12.345 changes when rounded and is refused, 12.50 does
    // not and passes.
    if (amount->roundedToCents() != *amount)
        return Texts::tr("The amount is in whole cents.");
    return QString();
}

QString recordPaid(Database& db, const AuditStamp& stamp, const PaidEntry& entry)
{
    const QString reason = entry.reason.trimmed();
    if (reason.isEmpty())
        return Texts::tr("Please give the reason.");
    if (reason.size() > kPaidReasonLength)
        return Texts::tr("The reason has at most %1 characters.").arg(kPaidReasonLength);
    if (entry.amount <= Currency() || entry.amount.roundedToCents() != entry.amount)
        return Texts::tr("The amount must be more than 0, in whole cents.");

    // The lock comes before findTill so the cash figure stays true until the commit. With 50.00 in
    // cash, two payments of 40.00 made at once could otherwise both pass the check; now the second
    // waits and reads the figures the first left.
    Transaction transaction(db);
    // A sale posting into the till at another desk, or its count-down, waits for this.
    db.read(QStringLiteral("SELECT empid FROM tblTill WHERE empid = ?") + forUpdate(db),
            {entry.till})
        .finish();
    const std::optional<TillRow> till = findTill(db, entry.till);
    if (!till)
        return Texts::tr("Till \"%1\" is not on file.").arg(entry.till);
    if (entry.kind == PaidKind::Out) {
        const Currency cash = systemFigures(*till).byTender[PaymentMethod::Cash];
        if (entry.amount > cash)
            return Texts::tr("Till %1 should hold only %2 in cash.\nNothing was paid out.")
                .arg(till->empid, moneyText(cash));
    }
    db.write(QStringLiteral("INSERT INTO tblPaidInOut (till, paidAt, kind, amount, reason, "
                            "empid, workstation) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {till->empid, storedDateTime(stamp.at), QString::fromLatin1(storedKind(entry.kind)),
              QVariant::fromValue(entry.amount), reason, stamp.employeeID, db.workstation()});
    // A column name cannot be a bound value, so it is chosen from two literals; both %1 markers in
    // the statement take it.
    const QString column = entry.kind == PaidKind::In ? QStringLiteral("currentPaidIn")
                                                      : QStringLiteral("currentPaidOut");
    db.write(QStringLiteral("UPDATE tblTill SET %1 = %1 + ? WHERE empid = ?").arg(column),
             {QVariant::fromValue(entry.amount), till->empid});
    appendAudit(db, stamp, entry.kind == PaidKind::In ? AuditAction::paidIn : AuditAction::paidOut,
                QStringLiteral("Till %1: %2, %3").arg(till->empid, moneyText(entry.amount), reason));
    transaction.commit();
    return QString();
}

QList<PaidRow> paidSinceLastCount(Database& db, const QString& till)
{
    QList<PaidRow> rows;
    // MAX gives NULL for a till never counted, and comparing with NULL would drop its rows;
    // COALESCE keeps them. Entries of the same moment follow paidID.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT kind, amount, reason, empid, paidAt FROM tblPaidInOut "
                       "WHERE till = ? AND paidAt >= COALESCE((SELECT MAX(dateClosed) FROM "
                       "tblClosedTill WHERE tillNumber = ?), '') ORDER BY paidAt, paidID"),
        {till, till});
    while (q.next())
        rows << PaidRow{q.value(0).toString() == u"in" ? PaidKind::In : PaidKind::Out,
                        Currency::fromUnits(q.value(1).toLongLong()), q.value(2).toString(),
                        q.value(3).toString(), q.value(4).toString()};
    return rows;
}
