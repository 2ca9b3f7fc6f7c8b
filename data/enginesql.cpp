#include "data/enginesql.h"

#include "data/database.h"

QString forUpdate(const Database& db, const QString& alias)
{
    if (db.engine() == Database::Engine::File)
        return QString();
    return alias.isEmpty() ? QStringLiteral(" FOR UPDATE")
                           : QStringLiteral(" FOR UPDATE OF ") + alias;
}

QString accrualStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        return QStringLiteral(
            "UPDATE tblPlayer SET "
            "playerTableCost = playerTableCost + MAX(g.price - intervalBilled, 0), "
            "intervalBilled = CASE WHEN g.restart OR g.price < intervalBilled THEN 0 "
            "ELSE COALESCE(g.live, g.price) END, "
            "timeActive = CASE WHEN g.restart OR g.price < intervalBilled THEN ? "
            "ELSE COALESCE(g.newStart, timeActive) END "
            "FROM (SELECT json_extract(value, '$[0]') AS tableNo, "
            "json_extract(value, '$[1]') AS since, json_extract(value, '$[2]') AS price, "
            "json_extract(value, '$[3]') AS restart, json_extract(value, '$[4]') AS playerNo, "
            "json_extract(value, '$[10]') AS live, json_extract(value, '$[11]') AS newStart "
            "FROM json_each(?)) AS g "
            "WHERE tblPlayer.tableNo = g.tableNo AND tblPlayer.timeActive IS g.since "
            "AND tblPlayer.active <> 0 AND (g.playerNo = 0 OR tblPlayer.playerNo = g.playerNo)");
    return QStringLiteral(
        "UPDATE tblPlayer SET "
        "playerTableCost = playerTableCost + greatest(g.price - intervalBilled, 0), "
        "intervalBilled = CASE WHEN g.restart OR g.price < intervalBilled THEN 0 "
        "ELSE COALESCE(g.live, g.price) END, "
        "timeActive = CASE WHEN g.restart OR g.price < intervalBilled THEN ? "
        "ELSE COALESCE(g.newStart, timeActive) END "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>2)::bigint AS price, (e.value->>3)::integer <> 0 AS restart, "
        "(e.value->>4)::bigint AS playerNo, (e.value->>10)::bigint AS live, "
        "e.value->>11 AS newStart "
        "FROM json_array_elements(?::json) AS e(value)) AS g "
        "WHERE tblPlayer.tableNo = g.tableNo "
        "AND tblPlayer.timeActive IS NOT DISTINCT FROM g.since AND tblPlayer.active <> 0 "
        "AND (g.playerNo = 0 OR tblPlayer.playerNo = g.playerNo)");
}

QString stepAccrualStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        return QStringLiteral(
            "UPDATE tblPlayerStep SET "
            "amount = amount + MAX(g.stepPrice - p.intervalBilled, 0), "
            "toTime = COALESCE(g.stepTo, ?), "
            "seconds = g.seconds, headCount = g.headCount, hourlyShare = g.share "
            "FROM (SELECT json_extract(value, '$[0]') AS tableNo, "
            "json_extract(value, '$[1]') AS since, json_extract(value, '$[4]') AS playerNo, "
            "json_extract(value, '$[5]') AS seconds, json_extract(value, '$[6]') AS headCount, "
            "json_extract(value, '$[7]') AS share, json_extract(value, '$[8]') AS stepPrice, "
            "json_extract(value, '$[9]') AS stepTo "
            "FROM json_each(?)) AS g "
            "JOIN tblPlayer AS p ON p.tableNo = g.tableNo AND p.timeActive IS g.since "
            "AND p.active <> 0 AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
            "WHERE tblPlayerStep.tableNo = p.tableNo AND tblPlayerStep.playerNo = p.playerNo "
            "AND tblPlayerStep.fromTime IS p.timeActive AND tblPlayerStep.stepNo = (SELECT "
            "MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND x.playerNo = "
            "p.playerNo)");
    return QStringLiteral(
        "UPDATE tblPlayerStep SET "
        "amount = tblPlayerStep.amount + greatest(g.stepPrice - p.intervalBilled, 0), "
        "toTime = COALESCE(g.stepTo, ?), "
        "seconds = g.seconds, headCount = g.headCount, hourlyShare = g.share "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>4)::bigint AS playerNo, (e.value->>5)::bigint AS seconds, "
        "(e.value->>6)::bigint AS headCount, (e.value->>7)::bigint AS share, "
        "(e.value->>8)::bigint AS stepPrice, e.value->>9 AS stepTo "
        "FROM json_array_elements(?::json) AS e(value)) AS g "
        "JOIN tblPlayer AS p ON p.tableNo = g.tableNo "
        "AND p.timeActive IS NOT DISTINCT FROM g.since AND p.active <> 0 "
        "AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
        "WHERE tblPlayerStep.tableNo = p.tableNo AND tblPlayerStep.playerNo = p.playerNo "
        "AND tblPlayerStep.fromTime IS NOT DISTINCT FROM p.timeActive AND tblPlayerStep.stepNo "
        "= (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND "
        "x.playerNo = p.playerNo)");
}

QString stepPiecesStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        return QStringLiteral(
            "INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, reason, "
            "periodName, headCount, hourlyShare, seconds, amount) "
            "SELECT p.tableNo, p.playerNo, (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE "
            "x.tableNo = p.tableNo AND x.playerNo = p.playerNo) + g.k, g.fromTime, g.toTime, "
            "g.reason, g.periodName, g.headCount, g.share, g.seconds, g.amount "
            "FROM (SELECT json_extract(value, '$[0]') AS tableNo, "
            "json_extract(value, '$[1]') AS since, json_extract(value, '$[2]') AS playerNo, "
            "json_extract(value, '$[3]') AS k, json_extract(value, '$[4]') AS fromTime, "
            "json_extract(value, '$[5]') AS toTime, json_extract(value, '$[6]') AS reason, "
            "json_extract(value, '$[7]') AS periodName, json_extract(value, '$[8]') AS "
            "headCount, json_extract(value, '$[9]') AS share, json_extract(value, '$[10]') AS "
            "seconds, json_extract(value, '$[11]') AS amount FROM json_each(?)) AS g "
            "JOIN tblPlayer AS p ON p.tableNo = g.tableNo AND p.timeActive IS g.since "
            "AND p.active <> 0 AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
            "ORDER BY p.tableNo, p.playerNo, g.k");
    return QStringLiteral(
        "INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, reason, "
        "periodName, headCount, hourlyShare, seconds, amount) "
        "SELECT p.tableNo, p.playerNo, (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE "
        "x.tableNo = p.tableNo AND x.playerNo = p.playerNo) + g.k, g.fromTime, g.toTime, "
        "g.reason, g.periodName, g.headCount, g.share, g.seconds, g.amount "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>2)::bigint AS playerNo, (e.value->>3)::bigint AS k, "
        "e.value->>4 AS fromTime, e.value->>5 AS toTime, e.value->>6 AS reason, "
        "e.value->>7 AS periodName, (e.value->>8)::bigint AS headCount, "
        "(e.value->>9)::bigint AS share, (e.value->>10)::bigint AS seconds, "
        "(e.value->>11)::bigint AS amount FROM json_array_elements(?::json) AS e(value)) AS g "
        "JOIN tblPlayer AS p ON p.tableNo = g.tableNo "
        "AND p.timeActive IS NOT DISTINCT FROM g.since AND p.active <> 0 "
        "AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
        "ORDER BY p.tableNo, p.playerNo, g.k");
}

namespace {

// The file's reads of a period's lines through idxLineItemCode begin with these: the bound
// from and to; the period's first and last sale numbers (lo, hi) and whether every number
// between them is one of its sales (whole); and otherwise the sales in that range dated
// outside the period (stray: the clock was set back, or a sale has no date). A code's lines
// of the period are then one range of the index, less the strays', which are looked for only
// when there are any.
const char* const kPeriodRangeCtes =
    "WITH RECURSIVE "
    "bounds(fromDate, toDate) AS (SELECT ?, ?), "
    "period(lo, hi, whole) AS (SELECT MIN(t.transactionID), MAX(t.transactionID), "
    "MAX(t.transactionID) - MIN(t.transactionID) + 1 = COUNT(*) "
    "FROM bounds b JOIN tblTransaction t "
    "ON t.transactionDate >= b.fromDate AND t.transactionDate < b.toDate), "
    "stray(transactionID) AS (SELECT t.transactionID FROM period p "
    "JOIN tblTransaction t ON t.transactionID BETWEEN p.lo AND p.hi JOIN bounds b "
    "WHERE t.transactionDate IS NULL OR t.transactionDate < b.fromDate "
    "OR t.transactionDate >= b.toDate), ";

// The condition on a line l of a code: it belongs to one of the period's sales.
const char* const kInPeriodRange =
    "l.transactionID BETWEEN (SELECT lo FROM period) AND (SELECT hi FROM period) "
    "AND ((SELECT whole FROM period) "
    "OR l.transactionID NOT IN (SELECT transactionID FROM stray))";

} // namespace

QString soldPerCodeStatement(const Database& db, SoldLinesWalk walk)
{
    if (walk == SoldLinesWalk::ByCode && db.engine() == Database::Engine::File)
        // SQLite groups only by sorting; walking the code index in order sums each code's lines
        // as one range of it. The codes are found by skipping from one to the next (each a
        // look-up in the index). Quantities are whole numbers, which the JSON text carries
        // exactly.
        return QLatin1String(kPeriodRangeCtes)
               + QStringLiteral(
                   "codes(isTable, itemID) AS ("
                   "SELECT 0, (SELECT MIN(itemID) FROM tblLineItem WHERE isTable = 0) "
                   "UNION ALL SELECT 1, (SELECT MIN(itemID) FROM tblLineItem WHERE isTable = 1) "
                   "UNION ALL SELECT c.isTable, (SELECT MIN(l.itemID) FROM tblLineItem l "
                   "WHERE l.isTable = c.isTable AND l.itemID > c.itemID) "
                   "FROM codes c WHERE c.itemID IS NOT NULL), "
                   "sold(isTable, itemID, sums) AS MATERIALIZED ("
                   "SELECT c.isTable, c.itemID, (SELECT json_array(TOTAL(l.quantity), "
                   "SUM(l.linePrice), COUNT(*)) FROM tblLineItem l "
                   "WHERE l.isTable = c.isTable AND l.itemID = c.itemID AND ")
               + QLatin1String(kInPeriodRange)
               + QStringLiteral(
                   ") FROM codes c WHERE c.itemID IS NOT NULL) "
                   "SELECT s.isTable, s.itemID, s.sums ->> 0, s.sums ->> 1, s.sums ->> 2, "
                   "i.itemDescription, i.itemGroup "
                   "FROM sold s LEFT JOIN tblItem i ON s.isTable = 0 AND i.itemID = s.itemID "
                   "WHERE s.sums ->> 2 > 0");
    return QStringLiteral(
        "SELECT g.isTable, g.itemID, g.quantity, g.amount, g.lines, "
        "i.itemDescription, i.itemGroup FROM ("
        "SELECT l.isTable AS isTable, l.itemID AS itemID, "
        "SUM(l.quantity) AS quantity, SUM(l.linePrice) AS amount, "
        "COUNT(*) AS lines FROM tblTransaction t JOIN tblLineItem l "
        "ON l.transactionID = t.transactionID "
        "WHERE t.transactionDate >= ? AND t.transactionDate < ? "
        "GROUP BY l.isTable, l.itemID) g "
        "LEFT JOIN tblItem i ON g.isTable = 0 AND i.itemID = g.itemID");
}

QString tableTimeLinesStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        // Table time is sold under few codes (one per table, and per player), so walking
        // them in the code index costs a look-up each besides the lines, however long the
        // period; reaching them through the period's sales would read all of its lines.
        return QLatin1String(kPeriodRangeCtes)
               + QStringLiteral(
                   "codes(itemID) AS ("
                   "SELECT (SELECT MIN(itemID) FROM tblLineItem WHERE isTable = 1) "
                   "UNION ALL SELECT (SELECT MIN(l.itemID) FROM tblLineItem l "
                   "WHERE l.isTable = 1 AND l.itemID > c.itemID) "
                   "FROM codes c WHERE c.itemID IS NOT NULL) "
                   "SELECT l.transactionID, l.itemID, l.linePrice FROM codes c "
                   "JOIN tblLineItem l ON l.isTable = 1 AND l.itemID = c.itemID AND ")
               + QLatin1String(kInPeriodRange);
    return QStringLiteral("SELECT t.transactionID, l.itemID, l.linePrice "
                          "FROM tblTransaction t JOIN tblLineItem l "
                          "ON l.transactionID = t.transactionID "
                          "WHERE t.transactionDate >= ? AND t.transactionDate < ? "
                          "AND l.isTable = 1");
}
