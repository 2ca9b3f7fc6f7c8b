/*
 * Works out, per table, what table time earned in a period and how long the table was in use. The
 * first query reads the charge steps, adding up player seconds, noting which table each sale was
 * on and collecting stretches of wall-clock time. Those stretches are merged per table and spread
 * over a grid of weekdays and hours in real seconds. The second query reads the revenue lines and
 * uses what the first one noted to tell sales with history from those without, so the steps have
 * to be read first.
 */
#include "reports/tabletimehistory.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "data/database.h"
#include "data/enginesql.h"
#include "reports/localclock.h"

namespace {

// "Table 3 Table Time", "Table 3 Player 2 Table Time": the table the sale's time was on.
int tableNamedIn(const QString& description)
{
    // The number must open the text and be followed by a space, so "Table 12 Table Time" gives 12.
    // No match, or a number too large for an int, gives 0, which the caller takes as no table.
    static const QRegularExpression tableNo(QStringLiteral("^Table (\\d+) "));
    const QRegularExpressionMatch m = tableNo.match(description);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Spreads a stretch over the hours of the clock it was in, each piece in real seconds (the
// hour lived twice when the clock goes back counts both times).
qint64 spread(const Stretch& s, LocalClock& clock, TableTimeHistory& history)
{
    constexpr qint64 kDay = 86400;
    qint64 real = 0;
    for (qint64 t = s.from; t < s.to;) {
        // Cuts at the next full hour or at the end of the stretch: 5400 to 12600 becomes
        // 5400-7200, 7200-10800 and 10800-12600.
        const qint64 end = std::min(s.to, t - t % 3600 + 3600);
        const qint64 seconds = clock.epochOf(end) - clock.epochOf(t);
        // Wall seconds count from Julian day 0, so t / kDay is the day and t % kDay / 3600 the
        // hour. dayOfWeek() starts at 1 for Monday, hence the - 1.
        const auto weekday =
            static_cast<size_t>(QDate::fromJulianDay(t / kDay).dayOfWeek() - 1);
        history.inUseGrid[weekday][static_cast<size_t>(t % kDay / 3600)] += seconds;
        real += seconds;
        t = end;
    }
    return real;
}

} // namespace

QList<Stretch> merged(QList<Stretch> stretches)
{
    // With the starts in order, each stretch needs comparing only with the last one put out.
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    QList<Stretch> out;
    for (const Stretch& s : std::as_const(stretches)) {
        if (s.to <= s.from)
            continue;
        // The larger end wins, so 20-50 inside 0-100 changes nothing, while 100-130 touches it and
        // extends it to 130.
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
            // Counted per player: two steps of 3600 seconds over the same hour give 7200 here, but
            // 3600 once the stretches are merged.
            t.playerSeconds += q.value(4).toLongLong();
            const qint64 from = LocalClock::wallSeconds(q.value(2).toString());
            const qint64 to = LocalClock::wallSeconds(q.value(3).toString());
            // A step with a negative start, or an end not after its start, adds no stretch, though
            // its seconds were counted above.
            if (from >= 0 && to > from)
                stretches[table].append({from, to});
        }
    }
    LocalClock clock;
    for (auto it = stretches.begin(); it != stretches.end(); ++it) {
        TableTimeOfTable& t = history.tables[it.key()];
        // Merging has to come before spreading, or time shared by several players would enter the
        // grid once for each of them.
        t.inUse = merged(std::move(it.value()));
        for (const Stretch& s : std::as_const(t.inUse))
            t.inUseSeconds += spread(s, clock, history);
    }

    QSqlQuery q = db.read(tableTimeLinesStatement(db), bounds);
    while (q.next()) {
        const qint64 sale = q.value(0).toLongLong();
        const Currency amount = Currency::fromUnits(q.value(2).toLongLong());
        const bool kept = salesWithSteps.contains(sale);
        const int table = kept ? tableOfSale.value(sale) : tableNamedIn(q.value(1).toString());
        // The money goes to unassigned, and the sale is not counted under any table as lacking
        // history.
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
