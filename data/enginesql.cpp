#include "data/enginesql.h"

#include "data/database.h"

QString accrualStatement(const Database& db)
{
    if (db.engine() == Database::Engine::File)
        return QStringLiteral("UPDATE tblPlayer SET timeActive = ?, "
                              "playerTableCost = playerTableCost + json_extract(g.value, '$[2]') "
                              "FROM json_each(?) AS g "
                              "WHERE tblPlayer.tableNo = json_extract(g.value, '$[0]') "
                              "AND tblPlayer.timeActive IS json_extract(g.value, '$[1]') "
                              "AND tblPlayer.active <> 0");
    return QStringLiteral("UPDATE tblPlayer SET timeActive = ?, "
                          "playerTableCost = playerTableCost + (g.value->>2)::bigint "
                          "FROM json_array_elements(?::json) AS g(value) "
                          "WHERE tblPlayer.tableNo = (g.value->>0)::bigint "
                          "AND tblPlayer.timeActive IS NOT DISTINCT FROM (g.value->>1) "
                          "AND tblPlayer.active <> 0");
}
