#include "till/tillclosing.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillclosing)
};
QVariant money(Currency amount)
{
    return QVariant::fromValue(amount);
}

// Raises the counter of day closes and answers its new value. The raise holds the counter's
// row until the transaction ends: a close at another desk waits for it, then raises what this
// one stored (or, when this one rolled back, what it left), so no number is taken twice or
// skipped.
qint32 nextZNumber(Database& db)
{
    if (db.write(QStringLiteral("UPDATE tblZCounter SET lastZNumber = lastZNumber + 1 "
                                "WHERE counterNo = 1"))
        != 1)
        throw DbError(Texts::tr("The counter of day closes is missing from the file."));
    QSqlQuery q = db.read(QStringLiteral("SELECT lastZNumber FROM tblZCounter WHERE counterNo = 1"));
    if (!q.next())
        throw DbError(Texts::tr("The counter of day closes is missing from the file."));
    return static_cast<qint32>(q.value(0).toLongLong());
}
} // namespace

TillClosing closeTill(Database& db, const Clock& clock, const TillCount& count)
{
    TillClosing result;
    Transaction transaction(db);
    // A sale posting into this till at another desk adds to the totals read below, or waits
    // until they are set back to nothing and then counts in the till's next count.
    db.read(QStringLiteral("SELECT empid FROM tblTill WHERE empid = ?") + forUpdate(db),
            {count.tillNumber})
        .finish();

    const std::optional<TillRow> till = findTill(db, count.tillNumber);
    if (!till)
        throw DbError(Texts::tr("Till \"%1\" is no longer on file.").arg(count.tillNumber));
    if (const QString inUse = tillInUseProblem(db, till->empid, count.tillNumber);
        !inUse.isEmpty()) {
        result.outcome = TillClosing::Outcome::InUse;
        result.message = inUse;
        return result;
    }
    if (count.shown
        && (till->startingCash != count.shown->startingCash
            || till->current != count.shown->current || till->paidIn != count.shown->paidIn
            || till->paidOut != count.shown->paidOut)) {
        result.outcome = TillClosing::Outcome::TotalsChanged;
        result.till = till;
        return result;
    }
    TenderAmounts totals = till->current;
    // What the drawer should hold in cash: the cash taken, the float, and what was paid into
    // it or out of it for a reason.
    totals[PaymentMethod::Cash] += count.startingCash + till->paidIn - till->paidOut;
    const Currency variance = count.variance(totals.total());

    result.zNumber = nextZNumber(db);

    QStringList columns;
    QVariantList values;
    const auto add = [&columns, &values](const QString& column, const QVariant& value) {
        columns << column;
        values << value;
    };
    add(QStringLiteral("tillNumber"), count.tillNumber);
    for (int i = 0; i < kDenominationCount; ++i)
        add(denominations()[i].column, count.counts[i]);
    for (const Tender& t : tenders()) {
        if (t.closedTotalColumn)
            add(QString::fromLatin1(t.closedTotalColumn), money(totals[t.method]));
        if (t.closedCountedColumn)
            add(QString::fromLatin1(t.closedCountedColumn), money(count.counted[t.method]));
    }
    add(QStringLiteral("startingCash"), money(count.startingCash));
    add(QStringLiteral("variance"), money(variance));
    add(QStringLiteral("dateClosed"), storedDateTime(clock.now()));
    add(QStringLiteral("zNumber"), result.zNumber);
    add(QStringLiteral("paidIn"), money(till->paidIn));
    add(QStringLiteral("paidOut"), money(till->paidOut));
    result.recordNumber = static_cast<qint32>(
        db.insertRow(QStringLiteral("INSERT INTO tblClosedTill (%1) VALUES (%2)")
                         .arg(columns.join(QStringLiteral(", ")),
                              QStringList(columns.size(), QStringLiteral("?"))
                                  .join(QStringLiteral(", "))),
                     values));

    // The running totals start again from nothing.
    QStringList cleared;
    for (const Tender& t : tenders()) {
        if (t.tillColumn)
            cleared << QString::fromLatin1(t.tillColumn);
    }
    cleared << QStringLiteral("currentAccount") << QStringLiteral("currentPaidIn")
            << QStringLiteral("currentPaidOut");
    db.write(QStringLiteral("UPDATE tblTill SET %1 = 0 WHERE empid = ?")
                 .arg(cleared.join(QStringLiteral(" = 0, "))),
             {till->empid});

    appendAudit(db, clock.now(), AuditAction::tillCountedDown,
                QStringLiteral("Till %1: counted %2 against %3, variance %4; report %5, Z %6")
                    .arg(count.tillNumber, moneyText(count.countedTotal()),
                         moneyText(totals.total()), moneyText(variance))
                    .arg(result.recordNumber)
                    .arg(result.zNumber));

    transaction.commit();
    return result;
}
