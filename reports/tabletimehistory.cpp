#include "reports/tabletimehistory.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include "core/businessday.h"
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

// Spreads a real stretch over the hours of the clock it was in (the hour lived twice when
// the clock goes back gets both its times), each under the weekday of its business day.
qint64 spread(const Stretch& s, LocalClock& clock, const std::array<OpeningHours, 7>& hours,
              TableTimeHistory& history)
{
    constexpr qint64 kDay = 86400;
    for (qint64 t = s.from; t < s.to;) {
        const qint64 wall = clock.wallOf(t);
        const qint64 end = std::min(s.to, t + 3600 - wall % 3600);
        const QDate date = QDate::fromJulianDay(wall / kDay);
        const QTime time = QTime(0, 0).addSecs(static_cast<int>(wall % kDay));
        const auto weekday =
            static_cast<size_t>(businessDateOf(date, time, hours).dayOfWeek() - 1);
        history.inUseGrid[weekday][static_cast<size_t>(wall % kDay / 3600)] += end - t;
        t = end;
    }
    return s.to - s.from;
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

TableTimeHistory tableTimeHistory(Database& db, const ReportPeriod& calendarDays)
{
    const std::array<OpeningHours, 7> hours = readOpeningHours(db);
    const ReportPeriod period = inBusinessDays(calendarDays, hours);
    TableTimeHistory history;
    const QVariantList bounds{period.storedFrom(), period.storedTo()};

    // The steps of the period's sales: by the sale's date, then through the steps' key.
    QHash<int, QList<Stretch>> stretches;
    QSet<qint64> salesWithSteps;
    QHash<qint64, int> tableOfSale; // the table the sale's steps were on
    LocalClock clock;
    {
        // A player's steps in order: each begins where the one before ended, which tells
        // the two readings of the hour lived twice apart.
        QSqlQuery q = db.read(
            QStringLiteral("SELECT s.transactionID, s.tableNo, s.fromTime, s.toTime, s.seconds, "
                           "s.lineNo, s.playerNo "
                           "FROM tblTransaction t JOIN tblPostedStep s "
                           "ON s.transactionID = t.transactionID "
                           "WHERE t.transactionDate >= ? AND t.transactionDate < ? "
                           "ORDER BY s.transactionID, s.lineNo, s.playerNo, s.stepNo"),
            bounds);
        std::tuple<qint64, int, int> player{-1, 0, 0};
        qint64 previousEnd = std::numeric_limits<qint64>::min();
        while (q.next()) {
            const qint64 sale = q.value(0).toLongLong();
            const int table = q.value(1).toInt();
            salesWithSteps.insert(sale);
            tableOfSale.insert(sale, table);
            TableTimeOfTable& t = history.tables[table];
            const qint64 seconds = q.value(4).toLongLong();
            t.playerSeconds += seconds;
            const std::tuple<qint64, int, int> whose{sale, q.value(5).toInt(),
                                                     q.value(6).toInt()};
            if (whose != player) {
                player = whose;
                previousEnd = std::numeric_limits<qint64>::min();
            }
            const qint64 fromWall = LocalClock::wallSeconds(q.value(2).toString());
            const qint64 toWall = LocalClock::wallSeconds(q.value(3).toString());
            if (fromWall < 0 || toWall < 0)
                continue;
            qint64 from = clock.epochOf(fromWall, previousEnd);
            // A first step begun in the hour lived twice: the reading its end names says which.
            if (seconds > 0 && clock.wallOf(from + seconds) != toWall) {
                const qint64 later = clock.epochOf(fromWall, from + 1);
                if (clock.wallOf(later + seconds) == toWall)
                    from = later;
            }
            // The step's own seconds are real; a step without them ends where its end reads.
            const qint64 to = seconds > 0 ? from + seconds : clock.epochOf(toWall, from);
            if (to > from) {
                stretches[table].append({from, to});
                previousEnd = to;
            }
        }
    }
    for (auto it = stretches.begin(); it != stretches.end(); ++it) {
        TableTimeOfTable& t = history.tables[it.key()];
        t.inUse = merged(std::move(it.value()));
        for (const Stretch& s : std::as_const(t.inUse))
            t.inUseSeconds += spread(s, clock, hours, history);
    }

    // A refund of table time counts against the sale it paid back, as no sale of its own.
    QHash<qint64, qint64> saleOfRefund;
    {
        QSqlQuery refunds = db.read(QStringLiteral("SELECT transactionID, refundOf FROM "
                                                   "tblTransaction WHERE transactionDate >= ? "
                                                   "AND transactionDate < ? AND refundOf <> 0"),
                                    bounds);
        while (refunds.next())
            saleOfRefund.insert(refunds.value(0).toLongLong(), refunds.value(1).toLongLong());
    }
    QSqlQuery q = db.read(tableTimeLinesStatement(db), bounds);
    while (q.next()) {
        const qint64 line = q.value(0).toLongLong();
        const bool refund = saleOfRefund.contains(line);
        const qint64 sale = saleOfRefund.value(line, line);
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
        else if (!refund)
            ++t.salesWithoutHistory;
    }
    return history;
}
