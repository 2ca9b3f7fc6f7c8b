#include "tabletime/accrual.h"

#include <optional>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "tabletime/accrualstatement.h"
#include "tabletime/pricer.h"
#include "tabletime/tablehold.h"

namespace {

// The running intervals of one table that began at the same moment are priced alike: a
// full hall is about a hundred such groups, not nine hundred players. Where a members-only
// rate period covers the table, each player is a group of his own.
struct AccrualGroup
{
    int tableNo = 0;
    QString timeActive; // null for a player whose interval has no start
    int playerNo = 0;   // 0: every active player of the table with this start
    Currency billed;    // the most any of its players' running interval billed so far
    Currency price;     // the whole interval from timeActive up to now
};

QJsonValue jsonText(const QString& text)
{
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

// One group whose running interval must be closed at now (the clock went back, or the
// zone's offset changed since it began) or billed more than it comes to now. Player by
// player: this happens a few times a year, not every minute.
void restartIntervals(Database& db, const AccrualGroup& g, const QList<PricedStretch>& stretches,
                      bool restartGroup, const QDateTime& now)
{
    const QString nowText = storedDateTime(now);
    const Currency total = priceOf(stretches);
    QString sql = QStringLiteral("SELECT playerNo, intervalBilled FROM tblPlayer WHERE "
                                 "tableNo = ? AND timeActive IS ? AND active <> 0");
    QVariantList values{g.tableNo, g.timeActive.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                         : QVariant(g.timeActive)};
    if (g.playerNo != 0) {
        sql += QStringLiteral(" AND playerNo = ?");
        values << g.playerNo;
    }
    QSqlQuery q = db.read(sql, values);
    QList<std::pair<int, Currency>> players;
    while (q.next())
        players.append({q.value(0).toInt(), Currency::fromUnits(q.value(1).toLongLong())});
    q.finish();
    Pricer pricer(db, g.tableNo);
    for (const auto& [playerNo, billed] : players) {
        // The clock went back past what was billed: keep it, and start again at now.
        const bool back = total < billed;
        db.write(QStringLiteral("UPDATE tblPlayer SET playerTableCost = playerTableCost + ?, "
                                "intervalBilled = ? WHERE tableNo = ? AND playerNo = ?"),
                 {QVariant::fromValue(back ? Currency() : total - billed),
                  QVariant::fromValue(back ? billed : total), g.tableNo,
                  playerNo});
        if (!restartGroup && !back)
            continue; // billed less than the others of his group: his interval goes on
        closeOpenSteps(db, pricer, g.tableNo, now, playerNo);
        db.write(QStringLiteral("UPDATE tblPlayer SET intervalBilled = 0, timeActive = ? "
                                "WHERE tableNo = ? AND playerNo = ?"),
                 {nowText, g.tableNo, playerNo});
        const int period = stretches.isEmpty() ? -1 : stretches.last().piece.period;
        const TableNow table = pricer.tables().value(g.tableNo);
        insertStep(db, g.tableNo, playerNo,
                   {nowText, nowText, StepReason::clockChanged, periodNameOf(pricer.book(), period),
                    table.headCount,
                    intervalPrice(rateOfPiece(pricer.book(), period, table.rates, table.headCount),
                                  table.headCount, 3600),
                    0, Currency()});
    }
}

// The minute's accrual: every running interval priced from its start up to now, cut where
// a rate period starts or ends, and each player billed what it comes to beyond what it
// billed before, in one statement for all (the groups go in as one bound JSON array, so the
// statement is prepared once). The charge steps are not written: an open step is read as
// its parts up to the accrual (openStepParts), and written so when it closes.
void accrue(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    Transaction tx(db);
    // Another desk's accrual, sign-out or move of these tables waits, or is waited for: the
    // reads below see what it left, so no interval is priced from rows being changed.
    if (tableNo)
        holdTables(db, {*tableNo});
    else
        holdAllTables(db);
    Pricer pricer(db, tableNo);
    const RateBook& book = pricer.book();
    // Players are read one by one only at tables a members-only rule covers.
    bool perPlayer = false;
    for (auto it = pricer.tables().cbegin(); it != pricer.tables().cend() && !perPlayer; ++it)
        perPlayer = book.membersMatter(it.key());
    QString sql = perPlayer ? QStringLiteral("SELECT tableNo, timeActive, intervalBilled, "
                                             "playerNo, memberID FROM tblPlayer WHERE "
                                             "active <> 0")
                            : QStringLiteral("SELECT tableNo, timeActive, MAX(intervalBilled) "
                                             "FROM tblPlayer WHERE active <> 0");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND tableNo = ?");
        values << *tableNo;
    }
    if (!perPlayer)
        sql += QStringLiteral(" GROUP BY tableNo, timeActive");
    QSqlQuery players = db.read(sql, values);
    QList<std::pair<AccrualGroup, QString>> found; // with the member number of its player
    QHash<std::pair<int, QString>, qsizetype> listed; // a table's group by its start
    while (players.next()) {
        const int table = players.value(0).toInt();
        if (!pricer.tables().contains(table))
            continue; // players whose table is gone are left as they are
        const QVariant timeActive = players.value(1);
        AccrualGroup g;
        g.tableNo = table;
        g.timeActive = timeActive.isNull() ? QString() : timeActive.toString();
        g.billed = Currency::fromUnits(players.value(2).toLongLong());
        QString memberID;
        if (perPlayer && book.membersMatter(table)) {
            g.playerNo = players.value(3).toInt();
            memberID = players.value(4).toString();
        } else if (perPlayer) {
            const auto it = listed.constFind({table, g.timeActive});
            if (it != listed.constEnd()) {
                AccrualGroup& known = found[*it].first;
                known.billed = std::max(known.billed, g.billed);
                continue; // this table's group is already listed
            }
            listed.insert({table, g.timeActive}, found.size());
        }
        found.append({g, memberID});
    }
    players.finish();

    QList<AccrualGroup> plain;
    struct Closed
    {
        AccrualGroup group;
        QList<PricedStretch> stretches;
        bool restart; // the clock went back past its start, or the zone's offset changed
    };
    QList<Closed> closed; // closed at now, player by player
    for (auto& [g, memberID] : found) {
        const QList<PricedStretch> stretches =
            pricer.stretches(db, g.tableNo, memberID, g.timeActive, now);
        g.price = priceOf(stretches);
        const bool restart = pricer.start(g.timeActive, now).restart;
        if (restart || g.price < g.billed)
            closed.append({g, stretches, restart});
        else
            plain.append(g);
    }
    // A player with no open step gets one before his interval is closed, and whenever his
    // table is accrued alone: before anything reads or changes it.
    if (tableNo || !closed.isEmpty())
        repairOpenSteps(db, tableNo);
    for (const Closed& c : closed)
        restartIntervals(db, c.group, c.stretches, c.restart, now);
    if (!plain.isEmpty()) {
        QJsonArray rows;
        for (const AccrualGroup& g : plain)
            rows.append(QJsonArray{g.tableNo, jsonText(g.timeActive),
                                   static_cast<qint64>(g.price.units()), g.playerNo});
        db.write(accrualStatement(db),
                 {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
    }
    tx.commit();
}

// Two desks of a shared hall accrue the same players each minute. The accrual bills an
// interval up to now, so running it again is harmless: when the server gives one of two
// crossing transactions up, it runs once more (unless it is part of a larger action, which
// its caller then repeats or refuses as a whole).
void accrueRetrying(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    for (int attempt = 1;; ++attempt) {
        try {
            accrue(db, now, tableNo);
            return;
        } catch (const ConflictError&) {
            if (db.inTransaction() || attempt == 3)
                throw;
        }
    }
}

} // namespace

void accrueTableTime(Database& db, const Clock& clock)
{
    accrueRetrying(db, clock.now(), std::nullopt);
}

void accrueTable(Database& db, int tableNo, const QDateTime& now)
{
    accrueRetrying(db, now, tableNo);
}

void closeRunningIntervals(Database& db, int tableNo, const QDateTime& now,
                           const QString& reason, int exceptPlayerNo)
{
    Transaction tx(db);
    accrue(db, now, tableNo);
    Pricer pricer(db, tableNo);
    closeOpenSteps(db, pricer, tableNo, now);
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, intervalBilled = 0 "
                            "WHERE tableNo = ? AND active <> 0"),
             {storedDateTime(now), tableNo});
    openSteps(db, tableNo, now, reason, 0, exceptPlayerNo);
    tx.commit();
}

void closeEveryRunningInterval(Database& db, const QDateTime& at, const QString& reason)
{
    Transaction tx(db);
    accrue(db, at, std::nullopt);
    Pricer pricer(db, std::nullopt);
    closeOpenSteps(db, pricer, std::nullopt, at);
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, intervalBilled = 0 "
                            "WHERE active <> 0"),
             {storedDateTime(at)});
    QSqlQuery q = db.read(QStringLiteral("SELECT DISTINCT tableNo FROM tblPlayer "
                                         "WHERE active <> 0"));
    QList<int> busy;
    while (q.next())
        busy << q.value(0).toInt();
    q.finish();
    for (int tableNo : busy)
        openSteps(db, tableNo, at, reason);
    tx.commit();
}
