/*
 * Turns a Source into one SELECT per page and runs it. The public look-ups differ only in the
 * condition, bound values and direction they hand to page(), which adds the filter, the sort and
 * the limit and splits each result row into column values and order key. No position is kept
 * between calls: to go on, the caller passes back the key of the first or last row it holds.
 */
#include "data/keysetpager.h"

#include <QSqlQuery>

#include "data/database.h"

namespace {

// A column's name in double quotes; the row id stays bare, the name both engines know it by.
QString quotedColumn(const QString& identifier)
{
    if (identifier.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0)
        return identifier;
    QString q = identifier;
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString quotedList(const QStringList& names, const QString& suffix = QString())
{
    QStringList out;
    for (const QString& n : names)
        out << quotedColumn(n) + suffix;
    return out.join(u',');
}

// "(a, b) > (?, ?)": a row-value comparison, which SQLite answers by seeking the index.
QString keyComparison(const QStringList& order, const char* op)
{
    QStringList marks;
    for (qsizetype i = 0; i < order.size(); ++i)
        marks << QStringLiteral("?");
    // A single order column needs no row value: "id" > ? is enough. Either form takes one bound
    // value per order column, in the same order.
    if (order.size() == 1)
        return QStringLiteral("%1 %2 ?").arg(quotedColumn(order.first()), QLatin1String(op));
    return QStringLiteral("(%1) %2 (%3)")
        .arg(quotedList(order), QLatin1String(op), marks.join(u','));
}

} // namespace

KeysetPager::KeysetPager(Database& db, Source source) : m_db(db), m_source(std::move(source)) {}

QList<KeysetPager::Row> KeysetPager::page(const QString& condition, const QVariantList& values,
                                          bool backward, int rows) const
{
    QStringList where;
    QVariantList bound;
    if (!m_source.filter.isEmpty()) {
        where << QStringLiteral("(%1)").arg(m_source.filter);
        // Values are bound by position, so the filter's go in first, as its placeholders do. Its
        // parentheses keep an OR inside it from escaping the AND that joins the page condition.
        bound << m_source.filterValues;
    }
    if (!condition.isEmpty()) {
        where << condition;
        bound << values;
    }
    // "+column" keeps the planner from walking the order's index past every filtered-out row.
    const QString sortPrefix = m_source.sortFilteredRows ? QStringLiteral("+") : QString();
    QStringList order;
    for (const QString& c : m_source.order)
        order << sortPrefix + quotedColumn(c) + (backward ? QStringLiteral(" DESC") : QString());
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                      .arg(quotedList(m_source.columns), quotedList(m_source.order),
                           quotedColumn(m_source.table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY %1 LIMIT %2").arg(order.join(u',')).arg(rows);

    QList<Row> out;
    QSqlQuery q = m_db.read(sql, bound);
    const int n = static_cast<int>(m_source.columns.size());
    const int k = static_cast<int>(m_source.order.size());
    while (q.next()) {
        Row row;
        for (int i = 0; i < n; ++i)
            row.values << q.value(i);
        // The key follows the columns in the SELECT: with three columns and two order columns,
        // values are fields 0 to 2 and the key is fields 3 and 4.
        for (int i = 0; i < k; ++i)
            row.key << q.value(n + i);
        out << row;
    }
    q.finish();
    // A backward page is read descending so that LIMIT keeps the rows nearest the key. Three rows
    // before 50 arrive as 49, 48, 47 and are returned as 47, 48, 49.
    if (backward)
        std::reverse(out.begin(), out.end());
    return out;
}

QList<KeysetPager::Row> KeysetPager::first(int rows) const
{
    return page(QString(), {}, false, rows);
}

QList<KeysetPager::Row> KeysetPager::last(int rows) const
{
    return page(QString(), {}, true, rows);
}

QList<KeysetPager::Row> KeysetPager::after(const QVariantList& key, int rows) const
{
    return page(keyComparison(m_source.order, ">"), key, false, rows);
}

QList<KeysetPager::Row> KeysetPager::before(const QVariantList& key, int rows) const
{
    return page(keyComparison(m_source.order, "<"), key, true, rows);
}

QList<KeysetPager::Row> KeysetPager::from(const QVariant& value, int rows) const
{
    return page(QStringLiteral("%1 >= ?").arg(quotedColumn(m_source.order.first())), {value}, false,
                rows);
}
