#include "data/enginesql.h"

#include "data/database.h"

QString accrualStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        return QStringLiteral(
            "UPDATE tblPlayer SET "
            "playerTableCost = playerTableCost + MAX(g.price - intervalBilled, 0), "
            "intervalBilled = CASE WHEN g.restart OR g.price < intervalBilled THEN 0 "
            "ELSE g.price END, "
            "timeActive = CASE WHEN g.restart OR g.price < intervalBilled THEN ? "
            "ELSE timeActive END "
            "FROM (SELECT json_extract(value, '$[0]') AS tableNo, "
            "json_extract(value, '$[1]') AS since, json_extract(value, '$[2]') AS price, "
            "json_extract(value, '$[3]') AS restart, json_extract(value, '$[4]') AS playerNo "
            "FROM json_each(?)) AS g "
            "WHERE tblPlayer.tableNo = g.tableNo AND tblPlayer.timeActive IS g.since "
            "AND tblPlayer.active <> 0 AND (g.playerNo = 0 OR tblPlayer.playerNo = g.playerNo)");
    return QStringLiteral(
        "UPDATE tblPlayer SET "
        "playerTableCost = playerTableCost + greatest(g.price - intervalBilled, 0), "
        "intervalBilled = CASE WHEN g.restart OR g.price < intervalBilled THEN 0 "
        "ELSE g.price END, "
        "timeActive = CASE WHEN g.restart OR g.price < intervalBilled THEN ? "
        "ELSE timeActive END "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>2)::bigint AS price, (e.value->>3)::integer <> 0 AS restart, "
        "(e.value->>4)::bigint AS playerNo "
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
            "amount = amount + MAX(g.price - p.intervalBilled, 0), toTime = ?, "
            "seconds = g.seconds, headCount = g.headCount, hourlyShare = g.share "
            "FROM (SELECT json_extract(value, '$[0]') AS tableNo, "
            "json_extract(value, '$[1]') AS since, json_extract(value, '$[2]') AS price, "
            "json_extract(value, '$[4]') AS playerNo, json_extract(value, '$[5]') AS seconds, "
            "json_extract(value, '$[6]') AS headCount, json_extract(value, '$[7]') AS share "
            "FROM json_each(?)) AS g "
            "JOIN tblPlayer AS p ON p.tableNo = g.tableNo AND p.timeActive IS g.since "
            "AND p.active <> 0 AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
            "WHERE tblPlayerStep.tableNo = p.tableNo AND tblPlayerStep.playerNo = p.playerNo "
            "AND tblPlayerStep.fromTime IS p.timeActive AND tblPlayerStep.stepNo = (SELECT "
            "MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND x.playerNo = "
            "p.playerNo)");
    return QStringLiteral(
        "UPDATE tblPlayerStep SET "
        "amount = tblPlayerStep.amount + greatest(g.price - p.intervalBilled, 0), toTime = ?, "
        "seconds = g.seconds, headCount = g.headCount, hourlyShare = g.share "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>2)::bigint AS price, (e.value->>4)::bigint AS playerNo, "
        "(e.value->>5)::bigint AS seconds, (e.value->>6)::bigint AS headCount, "
        "(e.value->>7)::bigint AS share "
        "FROM json_array_elements(?::json) AS e(value)) AS g "
        "JOIN tblPlayer AS p ON p.tableNo = g.tableNo "
        "AND p.timeActive IS NOT DISTINCT FROM g.since AND p.active <> 0 "
        "AND (g.playerNo = 0 OR p.playerNo = g.playerNo) "
        "WHERE tblPlayerStep.tableNo = p.tableNo AND tblPlayerStep.playerNo = p.playerNo "
        "AND tblPlayerStep.fromTime IS NOT DISTINCT FROM p.timeActive AND tblPlayerStep.stepNo "
        "= (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND "
        "x.playerNo = p.playerNo)");
}
