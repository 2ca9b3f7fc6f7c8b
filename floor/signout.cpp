/*
 * Prices the time of a table or of one player for a sale, and takes the sold players off the
 * floor. Both hand-off functions bring the stored costs up to now, read them, and let priceHandOff
 * subtract what packages cover and add the minimum charge. They leave the players signed in;
 * signOutTableTime removes them in a later step. soldPlayersKey records who was there when the
 * price was made, so that a change in between can be noticed.
 */
#include "floor/signout.h"

#include <QSqlQuery>
#include <QStringList>

#include "accounts/packagehours.h"
#include "data/database.h"
#include "lights/lightstate.h"
#include "tabletime/accrual.h"
#include "tabletime/chargesteps.h"

// With a minimum of 5.00, a cost of 3.20 gives 1.80, and a cost of 5.00 or more gives zero.
Currency minimumChargeTopUp(Database& db, int tableNo, Currency playerCost)
{
    // The settings row acts as a switch for the table's own row: when the charge is off, or the
    // table has no settings, no row comes back and the result is zero.
    QSqlQuery q = db.read(QStringLiteral("SELECT s.minChargePerPlayer FROM tblSettings t, "
                                         "tblPoolTableSettings s WHERE t.applyMinimumCharge <> 0 "
                                         "AND s.tableNo = ? LIMIT 1"),
                          {tableNo});
    if (!q.next())
        return Currency();
    const Currency minimum = Currency::fromUnits(q.value(0).toLongLong());
    return playerCost < minimum ? minimum - playerCost : Currency();
}

namespace {

// The players' packages of hours cover what they can of their time first; the rest is what
// is sold, raised to the minimum charge where it falls below it. A player whose time the
// packages cover whole pays nothing and no minimum.
void priceHandOff(Database& db, HandOff& handOff, int tableNo)
{
    QList<std::pair<int, Currency>> players;
    for (auto it = handOff.playerCosts.constBegin(); it != handOff.playerCosts.constEnd(); ++it)
        players.append({it.key(), it.value()});
    const TableTimeCover covers = coverTableTime(db, tableNo, players, handOff.at);
    // Set to zero before adding up, because playerHandOff has already put the full cost here and
    // it would be counted twice.
    handOff.tableCost = Currency();
    handOff.minimumCharge = Currency();
    for (const auto& [playerNo, cost] : players) {
        const auto cover = covers.byPlayer.constFind(playerNo);
        Currency priced = cost;
        // Stays true for a player without cover, who pays for all his time and so is subject to
        // the minimum.
        bool pricedAny = true;
        if (cover != covers.byPlayer.constEnd()) {
            // A cost of 12.00 with 9.00 covered leaves 3.00. Against a minimum of 5.00 the top-up
            // is 2.00, so this player adds 5.00 to tableCost in the end, 2.00 of it also shown in
            // minimumCharge.
            priced -= cover->coveredValue;
            pricedAny = cover->pricedSeconds > 0;
            handOff.playerCovered.insert(playerNo, cover->coveredValue);
            handOff.playerCoveredSeconds.insert(playerNo, cover->coveredSeconds);
        }
        handOff.tableCost += priced;
        const Currency topUp = pricedAny ? minimumChargeTopUp(db, tableNo, priced) : Currency();
        if (topUp > Currency()) {
            handOff.playerTopUps.insert(playerNo, topUp);
            handOff.minimumCharge += topUp;
        }
    }
    // From here on tableCost includes the minimum charge, so the two must not be added together
    // again.
    handOff.tableCost += handOff.minimumCharge;
}

} // namespace

// The accrual has to come first, since the query reads the costs it brings up to date. A table
// without players gives a hand-off with no costs and an empty players key.
HandOff wholeTableHandOff(Database& db, const QDateTime& now, int tableNo)
{
    accrueTable(db, tableNo, now);
    HandOff handOff;
    handOff.tableNo = static_cast<qint16>(tableNo);
    handOff.at = now;
    QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, playerTableCost FROM tblPlayer "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    while (q.next())
        handOff.playerCosts.insert(q.value(0).toInt(),
                                   Currency::fromUnits(q.value(1).toLongLong()));
    // Ends the read before priceHandOff sends further queries.
    q.finish();
    priceHandOff(db, handOff, tableNo);
    handOff.players = soldPlayersKey(db, tableNo, 0);
    return handOff;
}

// The same steps for one player, with nullopt when his row is gone.
std::optional<HandOff> playerHandOff(Database& db, const QDateTime& now, int tableNo,
                                     int playerNo)
{
    accrueTable(db, tableNo, now);
    QSqlQuery q = db.read(QStringLiteral("SELECT playerTableCost FROM tblPlayer "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    if (!q.next())
        return std::nullopt;
    HandOff handOff;
    handOff.tableNo = static_cast<qint16>(tableNo);
    handOff.playerNo = static_cast<qint16>(playerNo);
    handOff.tableCost = Currency::fromUnits(q.value(0).toLongLong());
    handOff.at = now;
    // priceHandOff works from this map; the tableCost set above is replaced there by the priced
    // amount.
    handOff.playerCosts.insert(playerNo, handOff.tableCost);
    handOff.players = soldPlayersKey(db, tableNo, playerNo);
    q.finish();
    priceHandOff(db, handOff, tableNo);
    return handOff;
}

// Joins number and time in of each player, as in "1@t1;3@t3". The sort by number matters: without
// it the same players could give two different texts, and a comparison would fail.
QString soldPlayersKey(Database& db, int tableNo, int playerNo)
{
    QString sql = QStringLiteral("SELECT playerNo, timeIn FROM tblPlayer WHERE tableNo = ?");
    QVariantList values{tableNo};
    if (playerNo != 0) {
        sql += QStringLiteral(" AND playerNo = ?");
        values << playerNo;
    }
    QSqlQuery q = db.read(sql + QStringLiteral(" ORDER BY playerNo"), values);
    QStringList players;
    while (q.next())
        players << q.value(0).toString() + u'@' + q.value(1).toString();
    return players.join(u';');
}

// Removes one player or everybody. The order counts: the running intervals are closed while the
// player still counts, then his row goes, then the table's count, and then the open steps are
// priced again.
bool signOutTableTime(Database& db, const QDateTime& now, int tableNo, int playerNo)
{
    QSqlQuery tableRow = db.read(QStringLiteral("SELECT playersActive, playersInactive "
                                                "FROM tblPoolTable WHERE tableNo = ?"),
                                 {tableNo});
    if (!tableRow.next())
        return false;
    const int active = tableRow.value(0).toInt();
    const int inactive = tableRow.value(1).toInt();
    tableRow.finish();
    // A light switched by hand follows the floor again from the table's next sale on.
    endManualLight(db, tableNo);

    // The only player of a table is sold as the whole table.
    if (active + inactive == 1)
        playerNo = 0;

    if (playerNo != 0) {
        QSqlQuery player = db.read(QStringLiteral("SELECT active FROM tblPlayer "
                                                  "WHERE tableNo = ? AND playerNo = ?"),
                                   {tableNo, playerNo});
        if (!player.next())
            return false;
        // Read before the row is deleted. It picks the count to lower, and a paused player leaves
        // the number of active ones as it was, so the others' intervals run on.
        const bool wasActive = player.value(0).toLongLong() != 0;
        player.finish();
        // One fewer active: the others' running intervals end here at the old count.
        if (wasActive)
            closeRunningIntervals(db, tableNo, now, StepReason::left, playerNo);
        db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = ? AND playerNo = ?"),
                 {tableNo, playerNo});
        // Lowers the one count he belonged to, which keeps the table's counts in step with its
        // rows in tblPlayer.
        db.write(wasActive ? QStringLiteral("UPDATE tblPoolTable SET playersActive = "
                                            "playersActive - 1 WHERE tableNo = ?")
                           : QStringLiteral("UPDATE tblPoolTable SET playersInactive = "
                                            "playersInactive - 1 WHERE tableNo = ?"),
                 {tableNo});
        // Comes after the count is lowered, so the table row already holds the smaller number of
        // active players.
        if (wasActive)
            repriceOpenSteps(db, tableNo, now);
        return true;
    }
    db.write(QStringLiteral("DELETE FROM tblPlayer WHERE tableNo = ?"), {tableNo});
    // The alarm fields go back to zero with the counts, so the next party does not inherit an
    // alarm.
    db.write(QStringLiteral("UPDATE tblPoolTable SET playersActive = 0, playersInactive = 0, "
                            "alarmset = 0, costAlarmSet = 0, timeLimitAlarmSet = 0, "
                            "timeLimitAlarm = 0 WHERE tableNo = ?"),
             {tableNo});
    return true;
}
