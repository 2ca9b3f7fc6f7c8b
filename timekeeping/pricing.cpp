#include "timekeeping/pricing.h"

#include <QHash>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

constexpr int kMaxPlayers = 9;

// The hourly rates of one table, indexed by the number of active players (1..9).
struct TableRates
{
    int playersActive = 0;
    Currency rate[kMaxPlayers + 1];
    Currency forActive() const
    {
        return playersActive >= 1 && playersActive <= kMaxPlayers ? rate[playersActive]
                                                                  : Currency();
    }
};

QString rateColumns()
{
    QString columns;
    for (int n = 1; n <= kMaxPlayers; ++n)
        columns += QStringLiteral(", s.rate%1").arg(n);
    return columns;
}

// Every table that has both its rows, with its count of active players and its rates.
QHash<int, TableRates> readTableRates(Database& db)
{
    QHash<int, TableRates> tables;
    QSqlQuery q = db.read(QStringLiteral("SELECT t.tableNo, t.playersActive") + rateColumns()
                          + QStringLiteral(" FROM tblPoolTable t JOIN tblPoolTableSettings s "
                                           "ON s.tableNo = t.tableNo"));
    while (q.next()) {
        TableRates r;
        r.playersActive = q.value(1).toInt();
        for (int n = 1; n <= kMaxPlayers; ++n)
            r.rate[n] = Currency::fromUnits(q.value(1 + n).toLongLong());
        tables.insert(q.value(0).toInt(), r);
    }
    return tables;
}

// All accruals of one rebuild in one statement: the rows go in as one bound JSON array of
// [rowid, price] pairs, so the statement text never changes and is prepared once.
void storeAccruals(Database& db, const QList<std::pair<qint64, Currency>>& accruals,
                   const QString& now)
{
    QString pairs;
    pairs.reserve(accruals.size() * 16 + 2);
    pairs += u'[';
    for (const auto& [rowId, price] : accruals) {
        if (pairs.size() > 1)
            pairs += u',';
        pairs += u'[' + QString::number(rowId) + u',' + QString::number(price.units()) + u']';
    }
    pairs += u']';
    // The price is added in the statement, so the stored cost grows by exactly the price.
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, "
                            "playerTableCost = playerTableCost + accrual.price "
                            "FROM (SELECT json_extract(value, '$[0]') AS id, "
                            "json_extract(value, '$[1]') AS price FROM json_each(?)) AS accrual "
                            "WHERE tblPlayer.rowid = accrual.id"),
             {now, pairs});
}

} // namespace

Currency intervalPrice(Currency hourlyRate, int playersActive, qint64 seconds)
{
    if (playersActive < 1 || playersActive > kMaxPlayers || seconds <= 0)
        return Currency();
    const Currency share =
        Currency::roundFromDouble(hourlyRate.toDouble() / static_cast<double>(playersActive));
    return Currency::roundFromDouble(share.toDouble() / 3600.0 * static_cast<double>(seconds));
}

Currency priceRunningInterval(Database& db, int tableNo, int playerNo, const QDateTime& now)
{
    QSqlQuery player = db.read(QStringLiteral("SELECT active, timeActive FROM tblPlayer "
                                              "WHERE tableNo = ? AND playerNo = ?"),
                               {tableNo, playerNo});
    if (!player.next() || player.value(0).toLongLong() == 0)
        return Currency();
    const QDateTime timeActive = fromStoredDateTime(player.value(1).toString());

    QSqlQuery table = db.read(QStringLiteral("SELECT t.playersActive") + rateColumns()
                                  + QStringLiteral(" FROM tblPoolTable t JOIN "
                                                   "tblPoolTableSettings s ON s.tableNo = "
                                                   "t.tableNo WHERE t.tableNo = ?"),
                              {tableNo});
    if (!table.next())
        return Currency();
    const int active = table.value(0).toInt();
    if (active < 1 || active > kMaxPlayers)
        return Currency();
    const Currency rate = Currency::fromUnits(table.value(active).toLongLong());
    return intervalPrice(rate, active, elapsedSeconds(timeActive, now));
}

void accrueTableTime(Database& db, const Clock& clock)
{
    const QDateTime now = clock.now();
    Transaction tx(db);
    const QHash<int, TableRates> tables = readTableRates(db);
    QSqlQuery players = db.read(QStringLiteral("SELECT rowid, tableNo, timeActive FROM tblPlayer "
                                               "WHERE active <> 0 ORDER BY rowid"));
    QList<std::pair<qint64, Currency>> accruals;
    while (players.next()) {
        const auto table = tables.constFind(players.value(1).toInt());
        if (table == tables.constEnd())
            continue; // a player whose table is gone is left as he is
        const QDateTime timeActive = fromStoredDateTime(players.value(2).toString());
        const Currency price = intervalPrice(table->forActive(), table->playersActive,
                                             elapsedSeconds(timeActive, now));
        accruals.append({players.value(0).toLongLong(), price});
    }
    if (!accruals.isEmpty())
        storeAccruals(db, accruals, storedDateTime(now));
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
