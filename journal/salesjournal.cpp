/*
 * Reads one day's sales from tblTransaction into JournalEntry values and words their tenders for
 * display. Amounts are taken over as whole units, so no rounding takes place on the way.
 */
#include "journal/salesjournal.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "ui/moneytext.h"

QList<JournalEntry> journalForDay(Database& db, const QDate& day)
{
    // The range is half open, from midnight to the next midnight: a sale at 23:59:59 belongs to
    // this day and one at 00:00:00 to the next, so no sale is listed on two days.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT transactionID, transactionDate, empid, totalCost, amountPaidCash, "
                       "amountPaidCheck, amountPaidCredit, \"Change\" FROM tblTransaction "
                       "WHERE transactionDate >= ? AND transactionDate < ? "
                       "ORDER BY transactionDate DESC, transactionID DESC"),
        {storedDateTime(QDateTime(day, QTime(0, 0))),
         storedDateTime(QDateTime(day.addDays(1), QTime(0, 0)))});
    QList<JournalEntry> entries;
    while (q.next()) {
        JournalEntry e;
        e.transactionID = q.value(0).toLongLong();
        // The time of day straight from the stored text: a full local date-time would look
        // the time zone up for every row.
        e.time = QTime::fromString(q.value(1).toString().mid(11, 8), QStringLiteral("HH:mm:ss"));
        // The till is read from the empid column.
        e.till = q.value(2).toString();
        e.total = Currency::fromUnits(q.value(3).toLongLong());
        e.paidCash = Currency::fromUnits(q.value(4).toLongLong());
        e.paidCheck = Currency::fromUnits(q.value(5).toLongLong());
        e.paidCredit = Currency::fromUnits(q.value(6).toLongLong());
        e.change = Currency::fromUnits(q.value(7).toLongLong());
        entries.append(e);
    }
    return entries;
}

// Amounts appear as recorded, with the change not taken off. Only zero is skipped, so a negative
// amount is listed too.
QString tendersText(const JournalEntry& e)
{
    QStringList parts;
    if (!e.paidCash.isZero())
        parts << QStringLiteral("Cash ") + moneyText(e.paidCash);
    if (!e.paidCheck.isZero())
        parts << QStringLiteral("Check ") + moneyText(e.paidCheck);
    if (!e.paidCredit.isZero())
        parts << QStringLiteral("Credit ") + moneyText(e.paidCredit);
    return parts.isEmpty() ? QStringLiteral("None") : parts.join(QStringLiteral(", "));
}
