/*
 * Reads one business day's rows of tblTransaction into JournalEntry values and words two of their
 * details for display: which sale a refund pays back, and the tenders of a sale. The tender list
 * drives both the columns selected and the loop that reads them, so both have to keep the order of
 * tenders().
 */
#include "journal/salesjournal.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/businessday.h"
#include "data/database.h"
#include "data/recordset.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(salesjournal)
};

} // namespace

QList<JournalEntry> journalForDay(Database& db, const QDate& day)
{
    const BusinessDays bounds = businessDays(day, day, readOpeningHours(db));
    // The upper bound is exclusive: a sale stamped exactly at bounds.to is not listed.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT transactionID, transactionDate, empid, totalCost, \"Change\", "
                       "refundOf, isVoid, ")
            + tenderColumns(&Tender::paidColumn)
            + QStringLiteral(" FROM tblTransaction "
                             "WHERE transactionDate >= ? AND transactionDate < ? "
                             "ORDER BY transactionDate DESC, transactionID DESC"),
        {bounds.from, bounds.to});
    QList<JournalEntry> entries;
    while (q.next()) {
        JournalEntry e;
        e.transactionID = q.value(0).toLongLong();
        // The time of day straight from the stored text: a full local date-time would look
        // the time zone up for every row.
        e.time = QTime::fromString(q.value(1).toString().mid(11, 8), QStringLiteral("HH:mm:ss"));
        e.till = q.value(2).toString();
        e.total = Currency::fromUnits(q.value(3).toLongLong());
        e.change = Currency::fromUnits(q.value(4).toLongLong());
        // A NULL refundOf reads as 0, which refundMark takes for an ordinary sale.
        e.refundOf = q.value(5).toLongLong();
        e.isVoid = q.value(6).toLongLong() != 0;
        // Columns 0 to 6 are the fixed ones read above; a column added to the SELECT before the
        // tenders has to move this start.
        int column = 7;
        for (const Tender& t : tenders())
            e.paid[t.method] = Currency::fromUnits(q.value(column++).toLongLong());
        entries.append(e);
    }
    return entries;
}

QString refundMark(qint64 refundOf, bool isVoid)
{
    if (refundOf == 0)
        return {};
    return isVoid ? Texts::tr("VOID of sale %1").arg(refundOf)
                  : Texts::tr("REFUND of sale %1").arg(refundOf);
}

QString tendersText(const JournalEntry& e)
{
    QStringList parts;
    for (const Tender& t : tenders()) {
        // Only zero is skipped, so the negative amounts of a refund are listed too.
        if (const Currency amount = e.paid[t.method]; !amount.isZero())
            parts << t.captionText() + QStringLiteral(" ") + moneyText(amount);
    }
    return parts.isEmpty() ? Texts::tr("None") : parts.join(QStringLiteral(", "));
}
