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

} // namespace

QString jsonGroupsCte(const Database& db, const QStringList& columns)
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

QString sameOrBothNull(const Database& db, const QString& a, const QString& b)
{
    return a + (onFile(db) ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT DISTINCT FROM "))
           + b;
}

QString greatest(const Database& db)
{
    return onFile(db) ? QStringLiteral("MAX") : QStringLiteral("greatest");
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
                   "SUM(l.linePrice - l.discount), COUNT(*)) FROM tblLineItem l "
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
        "SUM(l.quantity) AS quantity, SUM(l.linePrice - l.discount) AS amount, "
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
