#include "tabletime/accrualstatement.h"

#include "data/enginesql.h"

namespace {

// The players of group g: the active players of its table whose running interval began at
// its start (only its player when it names one).
QString playersOfGroup(const Database& db, const QString& p)
{
    return p + QStringLiteral(".tableNo = g.tableNo AND ")
           + sameOrBothNull(db, p + QStringLiteral(".timeActive"), QStringLiteral("g.since"))
           + QStringLiteral(" AND ") + p + QStringLiteral(".active <> 0 AND (g.playerNo = 0 OR ")
           + p + QStringLiteral(".playerNo = g.playerNo)");
}

} // namespace

QString accrualStatement(const Database& db)
{
    return jsonGroupsCte(db, {QStringLiteral("tableNo:int"), QStringLiteral("since:text"),
                              QStringLiteral("price:int"), QStringLiteral("playerNo:int")})
           + QStringLiteral("UPDATE tblPlayer SET playerTableCost = playerTableCost + ")
           + greatest(db) + QStringLiteral("(g.price - intervalBilled, 0), intervalBilled = ")
           + greatest(db) + QStringLiteral("(g.price, intervalBilled) FROM g WHERE ")
           + playersOfGroup(db, QStringLiteral("tblPlayer"));
}
