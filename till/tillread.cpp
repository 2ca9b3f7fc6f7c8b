/*
 * Produces a snapshot of one till's running totals. outputTillRead drives the flow: readTill
 * gathers the till row, the last count-down, the number of sales and the paid rows, tillReadLines
 * lays them out, and outputDocument sends the page. The money figures are not stored in the read;
 * systemFigures derives them from the till row when the page is laid out.
 */
#include "till/tillread.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "till/tillreport.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillread)
};

const QString kRule = QStringLiteral("--------------------------");
const QString kEmptyLine = QStringLiteral("\n");

} // namespace

std::optional<TillRead> readTill(Database& db, const QString& tillNumber, const QDateTime& now)
{
    std::optional<TillRow> till = findTill(db, tillNumber);
    if (!till)
        return std::nullopt;
    TillRead read;
    read.till = *till;
    read.readAt = now;
    {
        // MAX over no rows still gives one row, holding null, so the null test is what leaves
        // lastCountDown invalid. The block ends this query before the next one starts.
        QSqlQuery q = db.read(
            QStringLiteral("SELECT MAX(dateClosed) FROM tblClosedTill WHERE tillNumber = ?"),
            {till->empid});
        if (q.next() && !q.value(0).isNull())
            read.lastCountDown = fromStoredDateTime(q.value(0).toString());
    }
    // Without a count-down the bound becomes '', which sorts before any non-empty text, so all the
    // till's sales count. The comparison is strict: a sale stamped exactly at the last count-down
    // is left out.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT COUNT(*) FROM tblTransaction WHERE empid = ? AND refundOf = 0 "
                       "AND transactionDate > COALESCE((SELECT MAX(dateClosed) FROM "
                       "tblClosedTill WHERE tillNumber = ?), '')"),
        {till->empid, till->empid});
    if (q.next())
        read.sales = q.value(0).toLongLong();
    q.finish();
    read.paid = paidSinceLastCount(db, till->empid);
    return read;
}

QList<PrintLine> tillReadLines(const QString& businessHeader, const TillRead& read)
{
    const SystemFigures figures = systemFigures(read.till);
    QList<PrintLine> lines;
    lines << plainLine(businessHeader);
    lines << plainLine(kRule + kEmptyLine);
    lines << boldLine(Texts::tr("READ TILL (X) - NOT A COUNT-DOWN") + kEmptyLine);
    lines << boldLine(Texts::tr("Till Number = ") + read.till.empid + kEmptyLine);
    lines << plainLine(kRule);
    lines << boldLine(Texts::tr("Running Totals:"));
    for (const Tender& t : tenders()) {
        if (!t.tillColumn)
            continue;
        lines << plainLine(Texts::tr("Total %1 = ").arg(t.countCaptionText())
                       + moneyText(figures.byTender[t.method])
                       + (t.givesChange ? kEmptyLine : QString()));
    }
    // Tenders without a till column are skipped above, so the loop cannot tell which printed line
    // is its last; the gap after the block is added here.
    lines.last().text += kEmptyLine;
    lines << plainLine(Texts::tr("Till Total = ") + moneyText(figures.tillTotal));
    lines << plainLine(Texts::tr("Starting Cash = ") + moneyText(figures.startingCash) + kEmptyLine);
    addPaidLines(lines, figures.paidIn, figures.paidOut);
    lines << italicLine(Texts::tr("Total Sales = ") + moneyText(figures.totalSales));
    lines << plainLine(kRule + kEmptyLine);
    lines << plainLine(Texts::tr("Sales = ") + QString::number(read.sales));
    for (const PaidRow& p : read.paid) {
        const QDateTime at = fromStoredDateTime(p.at);
        // All four values go in through one arg call, so a reason that itself contains "%1" is
        // printed as typed, not filled in.
        lines << plainLine((p.kind == PaidKind::In ? Texts::tr("Paid In %1 at %2 by %3: %4")
                                               : Texts::tr("Paid Out %1 at %2 by %3: %4"))
                           .arg(moneyText(p.amount), timeText(at.time()), p.empid, p.reason));
    }
    lines << plainLine(Texts::tr("Last Count-Down = ")
                   + (read.lastCountDown.isValid() ? generalDateText(read.lastCountDown)
                                                   : Texts::tr("none")));
    lines << plainLine(Texts::tr("Read At = ") + generalDateText(read.readAt));
    return lines;
}

TillReadOutput outputTillRead(Services& services, const QString& tillNumber)
{
    TillReadOutput result;
    std::optional<TillRead> read;
    try {
        read = readTill(services.db, tillNumber, services.clock.now());
    } catch (const DbError& e) {
        // A failed read still counts as found, so that false keeps its one meaning and the error
        // text is not mistaken for a missing till.
        result.found = true;
        result.output.error = e.text();
        return result;
    }
    if (!read)
        return result;
    result.found = true;
    result.output = outputDocument(services, DocumentKind::TillRead, read->till.empid,
                                   read->readAt.date(),
                                   tillReadLines(services.globals.businessHeader, *read));
    return result;
}
