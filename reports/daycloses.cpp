/*
 * Lists the till count-downs of a period and lays them out as a report table. dayCloses reads the
 * rows of tblClosedTill and adds up each one's tenders; dayClosesTable only formats that result
 * and needs no database. The order by Z number set in the query is relied on by the note under the
 * table.
 */
#include "reports/daycloses.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/tenders.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DayCloses)
};

} // namespace

DayCloses dayCloses(Database& db, const ReportPeriod& period)
{
    DayCloses result;
    result.period = period;
    // The end of the period is excluded, so a till closed exactly then belongs to the next period
    // and is not listed twice.
    const QString sql =
        QStringLiteral("SELECT zNumber, recordNumber, tillNumber, dateClosed, %1, %2, variance "
                       "FROM tblClosedTill WHERE dateClosed >= ? AND dateClosed < ? "
                       "ORDER BY zNumber")
            .arg(tenderColumns(&Tender::closedTotalColumn),
                 tenderColumns(&Tender::closedCountedColumn));
    QSqlQuery q = db.read(sql, {period.storedFrom(), period.storedTo()});
    const auto amount = [&q](int column) { return Currency::fromUnits(q.value(column).toLongLong()); };
    while (q.next()) {
        DayClose c;
        c.zNumber = static_cast<qint32>(q.value(0).toLongLong());
        c.recordNumber = static_cast<qint32>(q.value(1).toLongLong());
        c.tillNumber = q.value(2).toString();
        c.closedAt = fromStoredDateTime(q.value(3).toString());
        // Four fixed columns come first, then the tender totals, then the counted amounts. With
        // three tenders having both, the totals are columns 4 to 6, the counted 7 to 9 and the
        // variance 10. The loops skip tenders without a column and must keep to the order of
        // tenderColumns, or amounts land in the wrong sum.
        int column = 4;
        for (const Tender& t : tenders())
            if (t.closedTotalColumn)
                c.tillTotal += amount(column++);
        for (const Tender& t : tenders())
            if (t.closedCountedColumn)
                c.counted += amount(column++);
        // After both loops column stands just past the last counted amount, which is where the
        // query puts the variance.
        c.variance = amount(column);
        result.closes << c;
    }
    return result;
}

ReportTable dayClosesTable(const DayCloses& closes)
{
    ReportTable table;
    table.title = Texts::tr("Day Closes");
    table.headers = {Texts::tr("Z Number"),     Texts::tr("Till"),    Texts::tr("Closed"),
                     Texts::tr("Till Total"),   Texts::tr("Counted"), Texts::tr("Variance"),
                     Texts::tr("Report Number")};
    // Summed for the note only; the table gets no total row.
    Currency variance;
    for (const DayClose& c : closes.closes) {
        table.rows << QList<ReportCell>{
            ReportCell::ofCount(c.zNumber),
            ReportCell::ofText(c.tillNumber),
            ReportCell::ofText(c.closedAt.isValid() ? generalDateText(c.closedAt) : QString()),
            ReportCell::ofMoney(c.tillTotal),
            ReportCell::ofMoney(c.counted),
            ReportCell::ofMoney(c.variance),
            ReportCell::ofCount(c.recordNumber)};
        variance += c.variance;
    }
    if (closes.closes.isEmpty()) {
        table.notes << Texts::tr("No till was counted down in this period.");
    } else {
        // first() and last() are the lowest and highest Z number because the closes come sorted.
        // The empty check above keeps them from being called on an empty list.
        table.notes << Texts::tr("Z numbers %1 to %2; the variance of them all is %3.")
                           .arg(closes.closes.first().zNumber)
                           .arg(closes.closes.last().zNumber)
                           .arg(moneyText(variance));
    }
    return table;
}
