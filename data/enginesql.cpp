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
            "json_extract(value, '$[3]') AS restart FROM json_each(?)) AS g "
            "WHERE tblPlayer.tableNo = g.tableNo AND tblPlayer.timeActive IS g.since "
            "AND tblPlayer.active <> 0");
    return QStringLiteral(
        "UPDATE tblPlayer SET "
        "playerTableCost = playerTableCost + greatest(g.price - intervalBilled, 0), "
        "intervalBilled = CASE WHEN g.restart OR g.price < intervalBilled THEN 0 "
        "ELSE g.price END, "
        "timeActive = CASE WHEN g.restart OR g.price < intervalBilled THEN ? "
        "ELSE timeActive END "
        "FROM (SELECT (e.value->>0)::bigint AS tableNo, e.value->>1 AS since, "
        "(e.value->>2)::bigint AS price, (e.value->>3)::integer <> 0 AS restart "
        "FROM json_array_elements(?::json) AS e(value)) AS g "
        "WHERE tblPlayer.tableNo = g.tableNo "
        "AND tblPlayer.timeActive IS NOT DISTINCT FROM g.since AND tblPlayer.active <> 0");
}
