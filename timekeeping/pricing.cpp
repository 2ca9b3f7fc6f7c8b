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

// The active players of one table whose intervals started at the same moment pay the same
// price: a full hall is about a hundred such groups, not nine hundred players.
struct AccrualGroup
{
    int tableNo;
    QString timeActive; // null for a player whose interval has no start
    Currency price;
};

// All accruals of one rebuild in one statement: the groups go in as one bound JSON array of
// [tableNo, timeActive, price], so the statement text never changes and is prepared once.
void storeAccruals(Database& db, const QList<AccrualGroup>& groups, const QString& now)
{
    QJsonArray rows;
    for (const AccrualGroup& g : groups) {
        rows.append(QJsonArray{g.tableNo,
                               g.timeActive.isNull() ? QJsonValue() : QJsonValue(g.timeActive),
                               static_cast<qint64>(g.price.units())});
    }
    const QString json = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    // The price is added in the statement, so the stored cost grows by exactly the price.
    db.write(accrualStatement(db), {now, json});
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
    QSqlQuery players = db.read(QStringLiteral("SELECT DISTINCT tableNo, timeActive FROM tblPlayer "
                                               "WHERE active <> 0"));
    QList<AccrualGroup> groups;
    // Reading a local time through the time zone is costly; most groups share their start.
    QHash<QString, qint64> secondsSince;
    while (players.next()) {
        const auto table = tables.constFind(players.value(0).toInt());
        if (table == tables.constEnd())
            continue; // players whose table is gone are left as they are
        const QVariant timeActive = players.value(1);
        const QString since = timeActive.isNull() ? QString() : timeActive.toString();
        auto seconds = secondsSince.constFind(since);
        if (seconds == secondsSince.constEnd())
            seconds = secondsSince.insert(since, elapsedSeconds(fromStoredDateTime(since), now));
        groups.append({table.key(), since,
                       intervalPrice(table->forActive(), table->playersActive, *seconds)});
    }
    if (!groups.isEmpty())
        storeAccruals(db, groups, storedDateTime(now));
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
