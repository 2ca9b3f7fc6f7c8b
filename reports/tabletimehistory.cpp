#include "reports/tabletimehistory.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"

namespace {

// "Table 3 Table Time", "Table 3 Player 2 Table Time": the table the sale's time was on.
int tableNamedIn(const QString& description)
{
    static const QRegularExpression tableNo(QStringLiteral("^Table (\\d+) "));
    const QRegularExpressionMatch m = tableNo.match(description);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

qint64 epochOf(const QString& stored)
{
    const QDateTime moment = fromStoredDateTime(stored);
    return moment.isValid() ? moment.toSecsSinceEpoch() : 0;
}

} // namespace

qint64 TableTimeOfTable::inUseSeconds() const
{
    qint64 sum = 0;
    for (const Stretch& s : inUse)
        sum += s.to - s.from;
    return sum;
}

QList<Stretch> merged(QList<Stretch> stretches)
{
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    QList<Stretch> out;
    for (const Stretch& s : std::as_const(stretches)) {
        if (s.to <= s.from)
            continue;
        if (!out.isEmpty() && s.from <= out.last().to)
            out.last().to = std::max(out.last().to, s.to);
        else
            out.append(s);
    }
    return out;
}

TableTimeHistory tableTimeHistory(Database& db, const ReportPeriod& period)
{
    TableTimeHistory history;
    const QVariantList bounds{period.storedFrom(), period.storedTo()};

    // The steps of the period's sales: by the sale's date, then through the steps' key.
    QHash<int, QList<Stretch>> stretches;
    QSet<qint64> salesWithSteps;
    QHash<qint64, int> tableOfSale; // the table the sale's steps were on
    {
        QSqlQuery q = db.read(
            QStringLiteral("SELECT s.transactionID, s.tableNo, s.fromTime, s.toTime, s.seconds "
                           "FROM tblTransaction t JOIN tblPostedStep s "
                           "ON s.transactionID = t.transactionID "
                           "WHERE t.transactionDate >= ? AND t.transactionDate < ?"),
            bounds);
        while (q.next()) {
            const qint64 sale = q.value(0).toLongLong();
            const int table = q.value(1).toInt();
            salesWithSteps.insert(sale);
            tableOfSale.insert(sale, table);
            TableTimeOfTable& t = history.tables[table];
            t.playerSeconds += q.value(4).toLongLong();
            if (!q.value(2).isNull() && !q.value(3).isNull())
                stretches[table].append({epochOf(q.value(2).toString()),
                                         epochOf(q.value(3).toString())});
        }
    }
    for (auto it = stretches.begin(); it != stretches.end(); ++it)
        history.tables[it.key()].inUse = merged(std::move(it.value()));

    QSqlQuery q = db.read(
        QStringLiteral("SELECT t.transactionID, l.itemID, l.linePrice "
                       "FROM tblTransaction t JOIN tblLineItem l "
                       "ON l.transactionID = t.transactionID "
                       "WHERE t.transactionDate >= ? AND t.transactionDate < ? "
                       "AND l.isTable = 1"),
        bounds);
    while (q.next()) {
        const qint64 sale = q.value(0).toLongLong();
        const Currency amount = Currency::fromUnits(q.value(2).toLongLong());
        const bool kept = salesWithSteps.contains(sale);
        const int table = kept ? tableOfSale.value(sale) : tableNamedIn(q.value(1).toString());
        if (table <= 0) {
            history.unassigned += amount;
            continue;
        }
        TableTimeOfTable& t = history.tables[table];
        t.revenue += amount;
        if (kept)
            t.revenueWithHistory += amount;
        else
            ++t.salesWithoutHistory;
    }
    return history;
}
