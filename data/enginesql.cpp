#include "data/enginesql.h"

#include "data/database.h"

QString forUpdate(const Database& db, const QString& alias)
{
    if (db.engine() == Database::Engine::File)
        return QString();
    return alias.isEmpty() ? QStringLiteral(" FOR UPDATE")
                           : QStringLiteral(" FOR UPDATE OF ") + alias;
}

namespace {

bool onFile(const Database& db)
{
    return db.engine() == Database::Engine::File;
}

// The JSON array bound first, as the materialized table g with these columns: "name:type"
// (type: int or text) in the order of the array's elements.
QString groupsOf(const Database& db, const QStringList& columns)
{
    QString select;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString name = columns.at(i).section(u':', 0, 0);
        const bool text = columns.at(i).section(u':', 1, 1) == QLatin1String("text");
        if (!select.isEmpty())
            select += QStringLiteral(", ");
        if (onFile(db))
            select += QStringLiteral("json_extract(value, '$[%1]') AS %2").arg(i).arg(name);
        else if (text)
            select += QStringLiteral("e.value->>%1 AS %2").arg(i).arg(name);
        else
            select += QStringLiteral("(e.value->>%1)::bigint AS %2").arg(i).arg(name);
    }
    return QStringLiteral("WITH g AS MATERIALIZED (SELECT ") + select
           + (onFile(db) ? QStringLiteral(" FROM json_each(?)) ")
                         : QStringLiteral(" FROM json_array_elements(?::json) AS e(value)) "));
}

// "a IS b" where either may be null.
QString sameOrBothNull(const Database& db, const QString& a, const QString& b)
{
    return a + (onFile(db) ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT DISTINCT FROM "))
           + b;
}

QString greatest(const Database& db)
{
    return onFile(db) ? QStringLiteral("MAX") : QStringLiteral("greatest");
}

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
    return groupsOf(db, {QStringLiteral("tableNo:int"), QStringLiteral("since:text"),
                         QStringLiteral("price:int"), QStringLiteral("playerNo:int")})
           + QStringLiteral("UPDATE tblPlayer SET playerTableCost = playerTableCost + ")
           + greatest(db) + QStringLiteral("(g.price - intervalBilled, 0), intervalBilled = ")
           + greatest(db) + QStringLiteral("(g.price, intervalBilled) FROM g WHERE ")
           + playersOfGroup(db, QStringLiteral("tblPlayer"));
}
