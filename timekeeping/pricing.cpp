#include "timekeeping/pricing.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

QString rateColumns()
{
    QString columns;
    for (int n = 1; n <= kMaxPlayersAtTable; ++n)
        columns += QStringLiteral(", s.rate%1").arg(n);
    return columns;
}

struct TableNow
{
    int headCount = 0;
    HourlyRates rates;
};

// Every table that has both its rows (or the one asked for), with its head-count and rates.
QHash<int, TableNow> readTables(Database& db, std::optional<int> tableNo)
{
    QHash<int, TableNow> tables;
    QString sql = QStringLiteral("SELECT t.tableNo, t.playersActive") + rateColumns()
                  + QStringLiteral(" FROM tblPoolTable t JOIN tblPoolTableSettings s "
                                   "ON s.tableNo = t.tableNo");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" WHERE t.tableNo = ?");
        values << *tableNo;
    }
    QSqlQuery q = db.read(sql, values);
    while (q.next()) {
        TableNow t;
        t.headCount = q.value(1).toInt();
        for (int n = 1; n <= kMaxPlayersAtTable; ++n)
            t.rates.forHeadCount[n] = Currency::fromUnits(q.value(1 + n).toLongLong());
        tables.insert(q.value(0).toInt(), t);
    }
    return tables;
}

// The running intervals of one table that began at the same moment are priced alike: a
// full hall is about a hundred such groups, not nine hundred players.
struct AccrualGroup
{
    int tableNo;
    QString timeActive; // null for a player whose interval has no start
    Currency price;     // the whole interval from timeActive up to now
    bool restart;       // close the interval at now and start the next one there
};

// How one interval start reads at this moment.
struct IntervalStart
{
    QDateTime from; // the moment the stored start names; invalid when there is none
    bool restart = false;
};

IntervalStart readStart(const QString& stored, const QDateTime& now)
{
    IntervalStart start;
    if (stored.isNull()) {
        start.restart = true;
        return start;
    }
    start.from = momentNotAfter(fromStoredDateTime(stored), now);
    // A clock set back, or a change of the zone's offset since the start: the stored local
    // time could be misread later, so the interval is billed up to now and closed.
    start.restart = start.from > now || start.from.offsetFromUtc() != now.offsetFromUtc();
    return start;
}

// All accruals in one statement: the groups go in as one bound JSON array of
// [tableNo, timeActive, price, restart], so the statement text never changes and is
// prepared once. Each player's cost grows by what his interval bills beyond what it billed
// before (never less than nothing, should the clock have gone back); a restarted interval
// begins at now with nothing billed.
void storeAccruals(Database& db, const QList<AccrualGroup>& groups, const QString& now)
{
    QJsonArray rows;
    for (const AccrualGroup& g : groups) {
        rows.append(QJsonArray{g.tableNo,
                               g.timeActive.isNull() ? QJsonValue() : QJsonValue(g.timeActive),
                               static_cast<qint64>(g.price.units()), g.restart ? 1 : 0});
    }
    const QString json = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    db.write(accrualStatement(db), {now, json});
}

void accrue(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    Transaction tx(db);
    const QHash<int, TableNow> tables = readTables(db, tableNo);
    QString sql = QStringLiteral("SELECT DISTINCT tableNo, timeActive FROM tblPlayer "
                                 "WHERE active <> 0");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND tableNo = ?");
        values << *tableNo;
    }
    QSqlQuery players = db.read(sql, values);
    QList<AccrualGroup> groups;
    // Reading a local time through the time zone is costly; most groups share their start.
    QHash<QString, IntervalStart> starts;
    while (players.next()) {
        const auto table = tables.constFind(players.value(0).toInt());
        if (table == tables.constEnd())
            continue; // players whose table is gone are left as they are
        const QVariant timeActive = players.value(1);
        const QString since = timeActive.isNull() ? QString() : timeActive.toString();
        auto start = starts.constFind(since);
        if (start == starts.constEnd())
            start = starts.insert(since, readStart(since, now));
        groups.append({table.key(), since,
                       priceInterval(table->rates, table->headCount, start->from, now),
                       start->restart});
    }
    players.finish();
    if (!groups.isEmpty())
        storeAccruals(db, groups, storedDateTime(now));
    tx.commit();
}

} // namespace

Currency HourlyRates::at(int headCount) const
{
    return headCount >= 1 && headCount <= kMaxPlayersAtTable ? forHeadCount[headCount]
                                                             : Currency();
}

Currency intervalPrice(Currency hourlyRate, int headCount, qint64 seconds)
{
    if (headCount < 1 || headCount > kMaxPlayersAtTable || seconds <= 0)
        return Currency();
    const __int128 numerator = static_cast<__int128>(hourlyRate.units()) * seconds;
    const __int128 denominator = static_cast<__int128>(headCount) * 3600;
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 units = magnitude / denominator;
    const __int128 rest = magnitude % denominator;
    if (2 * rest > denominator || (2 * rest == denominator && units % 2 != 0))
        ++units;
    return Currency::fromUnits(static_cast<std::int64_t>(negative ? -units : units));
}

Currency priceInterval(const HourlyRates& rates, int headCount, const QDateTime& from,
                       const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return Currency();
    return intervalPrice(rates.at(headCount), headCount, from.secsTo(to));
}

void accrueTableTime(Database& db, const Clock& clock)
{
    accrue(db, clock.now(), std::nullopt);
}

void accrueTable(Database& db, int tableNo, const QDateTime& now)
{
    accrue(db, now, tableNo);
}

void closeRunningIntervals(Database& db, int tableNo, const QDateTime& now)
{
    Transaction tx(db);
    accrue(db, now, tableNo);
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, intervalBilled = 0 "
                            "WHERE tableNo = ? AND active <> 0"),
             {storedDateTime(now), tableNo});
    tx.commit();
}

Currency tableTotal(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(openOrderCost), 0), "
                                         "COALESCE(SUM(playerTableCost), 0) FROM tblPlayer "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    if (!q.next())
        return Currency();
    return Currency::fromUnits(q.value(0).toLongLong())
           + Currency::fromUnits(q.value(1).toLongLong());
}
