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

    auto till = RecordSet::onQuery(db, QStringLiteral("tblTill"),
                                   Criteria::eq(QStringLiteral("empid"), count.tillNumber));
    if (till.eof())
        throw DbError(Texts::tr("Till \"%1\" is no longer on file.").arg(count.tillNumber));
    if (const QString inUse = tillInUseProblem(db, till.field(QStringLiteral("empid")).toText(),
                                               count.tillNumber);
        !inUse.isEmpty()) {
        result.outcome = TillClosing::Outcome::InUse;
        result.message = inUse;
        return result;
    }
    if (count.shown) {
        const std::optional<TillRow> now = findTill(db, count.tillNumber);
        if (!now || now->startingCash != count.shown->startingCash
            || now->current != count.shown->current || now->paidIn != count.shown->paidIn
            || now->paidOut != count.shown->paidOut) {
            result.outcome = TillClosing::Outcome::TotalsChanged;
            result.till = now;
            return result;
        }
    }
    const auto stored = [&till](const QString& column) { return till.field(column).toCurrency(); };
    TenderAmounts totals = TenderAmounts::fromColumns(&Tender::tillColumn, stored);
    const Currency paidIn = stored(QStringLiteral("currentPaidIn"));
    const Currency paidOut = stored(QStringLiteral("currentPaidOut"));
    // What the drawer should hold in cash: the cash taken, the float, and what was paid into
    // it or out of it for a reason.
    totals[PaymentMethod::Cash] += count.startingCash + paidIn - paidOut;
    const Currency variance = count.variance(totals.total());

    result.zNumber = nextZNumber(db);

    auto closed = RecordSet::onTable(db, QStringLiteral("tblClosedTill"));
    closed.addNew();
    closed.setValue(QStringLiteral("tillNumber"), count.tillNumber);
    for (int i = 0; i < kDenominationCount; ++i)
        closed.setValue(denominations()[i].column, count.counts[i]);
    for (const Tender& t : tenders()) {
        if (t.closedTotalColumn)
            closed.setValue(QString::fromLatin1(t.closedTotalColumn), money(totals[t.method]));
        if (t.closedCountedColumn)
            closed.setValue(QString::fromLatin1(t.closedCountedColumn),
                            money(count.counted[t.method]));
    }
    closed.setValue(QStringLiteral("startingCash"), money(count.startingCash));
    closed.setValue(QStringLiteral("variance"), money(variance));
    closed.setValue(QStringLiteral("dateClosed"), clock.now());
    closed.setValue(QStringLiteral("zNumber"), result.zNumber);
    closed.setValue(QStringLiteral("paidIn"), money(paidIn));
    closed.setValue(QStringLiteral("paidOut"), money(paidOut));
    closed.update();
    result.recordNumber = static_cast<qint32>(closed.lastAddedId());

    till.edit();
    for (const Tender& t : tenders()) {
        if (t.tillColumn)
            till.setValue(QString::fromLatin1(t.tillColumn), money(Currency()));
    }
    till.setValue(QStringLiteral("currentAccount"), 0);
    till.setValue(QStringLiteral("currentPaidIn"), money(Currency()));
    till.setValue(QStringLiteral("currentPaidOut"), money(Currency()));
    till.update();

    appendAudit(db, clock.now(), AuditAction::tillCountedDown,
                QStringLiteral("Till %1: counted %2 against %3, variance %4; report %5, Z %6")
                    .arg(count.tillNumber, moneyText(count.countedTotal()),
                         moneyText(totals.total()), moneyText(variance))
                    .arg(result.recordNumber)
                    .arg(result.zNumber));

    transaction.commit();
    return result;
}
