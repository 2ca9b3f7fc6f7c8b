#include "data/recordset.h"

#include <cmath>
#include <limits>

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/database.h"
#include "data/keyfold.h"
#include "data/dberror.h"
#include "data/recordsetvalues.h"
#include "data/typedtext.h"

namespace {

using namespace storedvalue;

// Fixed width with the largest unit first, so for four-digit years stored moments sort as text in
// time order. Fractions of a second are dropped.
const QString kStoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// -1, 0 or 1, or nothing when the two cannot be compared (a null on either side).
std::optional<int> compareRaw(const QVariant& a, const QVariant& b, bool trimA)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    // Whole numbers are compared as qint64, because a double cannot hold every integer above 2^53
    // exactly. Only when either side is a Double are both compared as doubles.
    if (isNumber(a) && isNumber(b)) {
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
            const double x = a.toDouble();
            const double y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // All other pairs, a number against text included, compare as text in key order, so "JOE"
    // equals "joe". Only the row's side is ever trimmed, as in termsSql.
    QString x = a.toString();
    if (trimA)
        x = x.trimmed();
    return compareKeys(x, b.toString());
}

} // namespace

QString storedDateTime(const QDateTime& moment)
{
    return moment.toString(kStoredFormat);
}

namespace {

// The digits at [from, from + count) of text as a number, or -1 when one is not a digit.
int digitsAt(const QString& text, int from, int count)
{
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

} // namespace

QDateTime fromStoredDateTime(const QString& text)
{
    // Stored times are read by the hundred in a posting and a report: the stored form is read
    // digit by digit here, where Qt's format-driven parse costs about ten times as much. Any
    // other text, and a moment near a change of the clock, is left to that parse, so the
    // answer is always the one it gives.
    if (text.size() == 19 && text[4] == u'-' && text[7] == u'-' && text[10] == u' '
        && text[13] == u':' && text[16] == u':') {
        const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2),
                  day = digitsAt(text, 8, 2), hour = digitsAt(text, 11, 2),
                  minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
        const QDate date(year, month, day);
        const QTime time(hour, minute, second);
        if (year > 0 && date.isValid() && time.isValid()) {
            // Away from a change of the clock (none within three hours either way) the local
            // time names one moment; near one it may name two, and the parse picks which.
            const QDateTime moment(date, time);
            if (moment.isValid() && moment.date() == date && moment.time() == time) {
                const int offset = moment.offsetFromUtc();
                if (moment.addSecs(-3 * 3600).offsetFromUtc() == offset
                    && moment.addSecs(3 * 3600).offsetFromUtc() == offset)
                    return moment;
            }
        }
    }
    return QDateTime::fromString(text, kStoredFormat);
}

QDateTime FieldValue::toDateTime() const
{
    if (m_raw.isNull())
        return QDateTime();
    return fromStoredDateTime(m_raw.toString());
}

// How a set on a table pages. The set's order is its order columns, then the row id, so
// every row has a distinct key. The window holds consecutive rows of that order; a page
// after it is read with "key > the last key read", a page before it with "key < the first
// key read", so rows removed or added in between neither shift nor repeat a page. The keys
// the window was read from stay when its rows are removed, so paging goes on from there.
// A search reads the first matching row by a query of its own and makes it the window.
namespace {
constexpr int kPageRows = 64;
constexpr int kWindowRows = 1024; // the most rows a set keeps; farther ones are dropped
} // namespace

RecordSet::RecordSet(Database& db, QString table, QString sql, QVariantList values)
    : m_db(&db), m_table(std::move(table)), m_sql(std::move(sql)), m_values(std::move(values))
{
}

RecordSet RecordSet::onTable(Database& db, const QString& table)
{
    return onQuery(db, table, Criteria());
}

RecordSet RecordSet::onQuery(Database& db, const QString& table, const Criteria& filter,
                             const QStringList& orderBy)
{
    const auto& columns = tableColumns(table);
    if (columns.isEmpty())
        throw DbError(QStringLiteral("Unknown table %1.").arg(table));
    RecordSet rs(db, table, QString(), {});
    for (const ColumnInfo& c : columns) {
        rs.m_columns << c.name;
        rs.m_types << c.type;
    }
    QStringList where;
    rs.termsSql(filter, where, rs.m_values);
    // For a table, m_sql holds only the WHERE condition (empty for all rows) and m_values its
    // bound values. For free SQL, m_sql is the whole statement.
    rs.m_sql = where.join(QStringLiteral(" AND "));
    for (const QString& c : orderBy)
        rs.m_orderColumns << rs.columnIndex(c);
    rs.refresh();
    return rs;
}

RecordSet RecordSet::onKey(Database& db, const QString& table, const QString& column,
                           const QString& value)
{
    // The plain comparison goes first because an index on the column can serve it, whereas trim()
    // around the column rules an ordinary index out. eof() is what makes the first set read its
    // page; only when that is empty is the trimmed search set up.
    RecordSet exact = onQuery(db, table, Criteria::eq(column, value));
    if (!exact.eof())
        return exact;
    return onQuery(db, table, Criteria().andWhere(column, Criteria::Op::Eq, value, true));
}

RecordSet RecordSet::onSql(Database& db, const QString& sql, const QVariantList& values)
{
    RecordSet rs(db, QString(), sql, values);
    rs.refresh();
    return rs;
}

void RecordSet::termsSql(const Criteria& criteria, QStringList& parts,
                         QVariantList& values) const
{
    static const char* ops[] = {"=", "<>", ">", ">=", "<", "<="};
    for (const Criteria::Term& term : criteria.terms()) {
        const int index = columnIndex(term.column);
        // trim() drops the column's collation; text matches must still ignore letter case.
        const QString trimmed = m_db->engine() == Database::Engine::File
                                    ? QStringLiteral("trim(%1) COLLATE NOCASE")
                                    : QStringLiteral("trim(%1)::citext");
        const QString name = quotedIdentifier(m_columns[index]);
        const QString col = term.trimmedColumn ? trimmed.arg(name) : name;
        parts << QStringLiteral("%1 %2 ?").arg(col, QLatin1String(ops[int(term.op)]));
        values << storable(index, term.value);
    }
}

void RecordSet::refresh()
{
    // A pending edit or addNew is dropped, and the set goes back to its start.
    m_mode = Mode::None;
    m_window.clear();
    m_pos = 0;
    m_noMatch = false;
    m_afterDelete = false;
    m_lowKey.clear();
    m_highKey.clear();
    m_deletedKey.clear();
    m_atStart = true;
    m_base = 0;
    if (onTableSource()) {
        // Nothing is read until the set is looked at: a set opened to add rows reads none.
        m_unopened = true;
        m_atEnd = false;
        return;
    }
    m_unopened = false;
    m_atEnd = true;
    // Free SQL is read to its end here, so m_atStart and m_atEnd are both true from now on and no
    // paging takes place. The column names come from the result, since no table describes them.
    QSqlQuery q = m_db->read(m_sql, m_values);
    const QSqlRecord rec = q.record();
    m_columns.clear();
    m_types.clear();
    for (int i = 0; i < rec.count(); ++i) {
        m_columns << rec.fieldName(i);
        m_types << ColumnType::Text;
    }
    const int n = static_cast<int>(m_columns.size());
    while (q.next()) {
        Row row;
        row.values.reserve(n);
        for (int i = 0; i < n; ++i)
            row.values << q.value(i);
        m_window << row;
    }
    q.finish();
}

void RecordSet::ensureOpen() const
{
    if (!m_unopened)
        return;
    // Cleared before the fetch. With both keys still empty, fetchForward reads the first page of
    // the set.
    m_unopened = false;
    fetchForward();
}

RecordSet::Row RecordSet::rowFrom(qint64 id, QVariantList values) const
{
    Row row;
    row.id = id;
    // The key is copied out of values before they are moved into the row. It holds the order
    // columns in order and the row id last, the layout keyCondition relies on.
    for (int c : m_orderColumns)
        row.key << values[c];
    row.key << id;
    row.values = std::move(values);
    return row;
}

// "key > given" (after) or "key < given" in the set's order, where NULL comes where the
// engine's ORDER BY puts it: first in SQLite, last on the server. The columns compare with
// their own collation, as the ORDER BY does.
QString RecordSet::keyCondition(const QVariantList& key, bool after, QVariantList& values) const
{
    const bool nullsFirst = m_db->engine() == Database::Engine::File;
    QString sql = after ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?");
    QVariantList bound{key.last()};
    for (int i = static_cast<int>(m_orderColumns.size()) - 1; i >= 0; --i) {
        const QString col = quotedIdentifier(m_columns[m_orderColumns[i]]);
        const QVariant& v = key[i];
        QVariantList here;
        QString beyond;
        if (nullsFirst) {
            if (v.isNull()) {
                beyond = after ? QStringLiteral("%1 IS NOT NULL").arg(col)
                               : QStringLiteral("1 = 0");
            } else {
                beyond = after ? QStringLiteral("%1 > ?").arg(col)
                               : QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(col);
                here << v;
            }
        } else {
            if (v.isNull()) {
                beyond = after ? QStringLiteral("1 = 0")
                               : QStringLiteral("%1 IS NOT NULL").arg(col);
            } else {
                beyond = after ? QStringLiteral("(%1 > ? OR %1 IS NULL)").arg(col)
                               : QStringLiteral("%1 < ?").arg(col);
                here << v;
            }
        }
        // SQLite's IS is the server's IS NOT DISTINCT FROM: equal, or both NULL.
        const QString same = m_db->engine() == Database::Engine::File
                                 ? QStringLiteral("(%1 OR (%2 IS ? AND %3))")
                                 : QStringLiteral("(%1 OR (%2 IS NOT DISTINCT FROM ? AND %3))");
        sql = same.arg(beyond, col, sql);
        bound = here + QVariantList{v} + bound;
    }
    values << bound;
    return sql;
}

QList<RecordSet::Row> RecordSet::fetch(const QString& condition, const QVariantList& values,
                                       bool backward, int limit) const
{
    QStringList names;
    for (const QString& c : m_columns)
        names << quotedIdentifier(c);
    QStringList where;
    QVariantList bound;
    if (!m_sql.isEmpty()) {
        where << QStringLiteral("(%1)").arg(m_sql);
        bound << m_values;
    }
    if (!condition.isEmpty()) {
        where << condition;
        bound << values;
    }
    QStringList order;
    const char* direction = backward ? " DESC" : "";
    for (int c : m_orderColumns)
        order << quotedIdentifier(m_columns[c]) + QLatin1String(direction);
    order << QStringLiteral("rowid") + QLatin1String(direction);
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2")
                      .arg(names.join(u','), quotedIdentifier(m_table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY %1 LIMIT %2").arg(order.join(u',')).arg(limit);

    QSqlQuery q = m_db->read(sql, bound);
    QList<Row> rows;
    const int n = static_cast<int>(m_columns.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i + 1);
        rows << rowFrom(q.value(0).toLongLong(), std::move(row));
    }
    q.finish();
    return rows;
}

void RecordSet::fetchForward() const
{
    QVariantList values;
    // No high key means nothing has been read yet, so the page starts at the beginning of the set.
    const QString condition = m_highKey.isEmpty() ? QString()
                                                  : keyCondition(m_highKey, true, values);
    const QList<Row> rows = fetch(condition, values, false, kPageRows);
    // A short page proves the end. A set of exactly 64 rows fills its page, so its end is noticed
    // only by the next fetch, which comes back empty.
    if (rows.size() < kPageRows)
        m_atEnd = true;
    if (rows.isEmpty())
        return;
    if (m_lowKey.isEmpty())
        m_lowKey = rows.first().key;
    // Taken from what was read, not from the window, so that removing rows later does not move the
    // point where the next page starts.
    m_highKey = rows.last().key;
    m_window << rows;
    trimWindow(true);
}

void RecordSet::fetchBackward() const
{
    QVariantList values;
    const QString condition = m_lowKey.isEmpty() ? QString()
                                                 : keyCondition(m_lowKey, false, values);
    // The rows arrive in descending order, the one nearest the window first.
    const QList<Row> rows = fetch(condition, values, true, kPageRows);
    if (m_highKey.isEmpty() && !rows.isEmpty())
        m_highKey = rows.first().key;
    // Prepending one by one restores the ascending order. m_pos moves along with the rows: coming
    // from -1, a full page of 64 leaves it at 63, the row just before the old first one.
    for (const Row& row : rows) {
        m_window.prepend(row);
        m_lowKey = row.key;
        ++m_pos;
    }
    // A short page reached the first row of the set, so the count of rows before the window is
    // known to be 0, even if it was unknown (-1) until now.
    if (rows.size() < kPageRows) {
        m_atStart = true;
        m_base = 0;
    } else if (m_base >= 0) {
        m_base -= rows.size();
    }
    trimWindow(false);
}

// Keeps the window to kWindowRows, dropping rows from the end away from the current row.
void RecordSet::trimWindow(bool keepEnd) const
{
    const int excess = static_cast<int>(m_window.size()) - kWindowRows;
    if (excess <= 0)
        return;
    if (keepEnd) {
        // At least a page is kept before the current row, so stepping back does not read again at
        // once. With 1088 rows and m_pos at 1024, excess is 64 and 960 could go: 64 are dropped,
        // m_pos becomes 960 and a known m_base grows by 64.
        const int drop = std::min(excess, m_pos - kPageRows);
        if (drop <= 0)
            return;
        m_window.remove(0, drop);
        m_pos -= drop;
        // The low key must follow the cut, and m_atStart must fall, or going back would skip the
        // dropped rows.
        m_lowKey = m_window.first().key;
        m_atStart = false;
        if (m_base >= 0)
            m_base += drop;
    } else {
        // The mirror case: a page is kept after the current row. The high key moves back to the
        // last row left, so the dropped rows are read again when needed.
        const int drop = std::min<int>(excess, static_cast<int>(m_window.size()) - 1 - m_pos
                                                   - kPageRows);
        if (drop <= 0)
            return;
        m_window.remove(m_window.size() - drop, drop);
        m_highKey = m_window.last().key;
        m_atEnd = false;
    }
}

// The window becomes this one row, wherever it stands in the set.
void RecordSet::startWindowAt(const Row& row)
{
    m_unopened = false;
    m_window = {row};
    m_pos = 0;
    m_lowKey = row.key;
    m_highKey = row.key;
    // Nothing is known of the neighbours, so both ends count as open and the next move past this
    // row reads a page from its key. The row's position is unknown too (-1) until absolutePosition
    // counts it.
    m_atStart = false;
    m_atEnd = false;
    m_base = -1;
    m_afterDelete = false;
}

bool RecordSet::bof() const
{
    ensureOpen();
    return m_pos < 0 || (m_window.isEmpty() && m_atStart && m_atEnd);
}

bool RecordSet::eof() const
{
    ensureOpen();
    // An empty set, with both ends reached, is at BOF and EOF at once.
    return m_pos >= m_window.size() || (m_window.isEmpty() && m_atStart && m_atEnd);
}

qint64 RecordSet::countWhere(const QString& condition, const QVariantList& values) const
{
    QStringList where;
    QVariantList bound;
    if (!m_sql.isEmpty()) {
        where << QStringLiteral("(%1)").arg(m_sql);
        bound << m_values;
    }
    if (!condition.isEmpty()) {
        where << condition;
        bound << values;
    }
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedIdentifier(m_table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QSqlQuery q = m_db->read(sql, bound);
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

int RecordSet::recordCount() const
{
    ensureOpen();
    // With both ends in the window its size is the answer; otherwise the database counts the rows.
    if (m_atStart && m_atEnd)
        return static_cast<int>(m_window.size());
    return static_cast<int>(countWhere(QString(), {}));
}

int RecordSet::absolutePosition() const
{
    ensureOpen();
    // m_base is the number of rows before the window, counted once and then kept up to date by the
    // fetches and trims. The position is zero-based: 128 rows before the window and m_pos 5 give
    // 133.
    if (m_base < 0) {
        QVariantList values;
        // values goes in by reference to both calls, so countWhere sees what keyCondition has put
        // there by the time it runs.
        m_base = m_lowKey.isEmpty() ? 0 : countWhere(keyCondition(m_lowKey, false, values), values);
    }
    return static_cast<int>(m_base + m_pos);
}

void RecordSet::moveFirst()
{
    ensureOpen();
    m_afterDelete = false;
    // A window that starts at the first row only needs m_pos set back. Any other is thrown away,
    // and with its keys cleared fetchForward begins at the top.
    if (!m_atStart) {
        m_window.clear();
        m_lowKey.clear();
        m_highKey.clear();
        m_atStart = true;
        m_atEnd = false;
        m_base = 0;
        fetchForward();
    }
    m_pos = 0;
}

void RecordSet::moveLast()
{
    ensureOpen();
    m_afterDelete = false;
    // Reads the last page directly instead of walking to it. With the keys cleared, fetchBackward
    // takes the end of the set; how many rows precede that page stays unknown unless the page is
    // short.
    if (!m_atEnd) {
        m_window.clear();
        m_lowKey.clear();
        m_highKey.clear();
        m_atStart = false;
        m_atEnd = true;
        m_base = -1;
        m_pos = 0;
        fetchBackward();
    }
    // fetchBackward has moved m_pos along with the rows it put in, so it is set anew here.
    m_pos = m_window.isEmpty() ? 0 : static_cast<int>(m_window.size()) - 1;
}

void RecordSet::moveNext()
{
    ensureOpen();
    // After a removal m_pos already points at the row that followed the removed one, so the first
    // step forward only clears the mark.
    if (m_afterDelete)
        m_afterDelete = false;
    else if (m_pos < m_window.size())
        ++m_pos;
    // Fetched as soon as the window is passed, so eof() is true only when no row follows.
    if (m_pos >= m_window.size() && !m_atEnd)
        fetchForward();
}

void RecordSet::movePrevious()
{
    ensureOpen();
    m_afterDelete = false;
    // Holds after a removal as well: the row before the removed one is at m_pos - 1. Stepping back
    // stops at -1, which is BOF.
    if (m_pos >= 0)
        --m_pos;
    if (m_pos < 0 && !m_atStart)
        fetchBackward();
}

void RecordSet::move(int rows)
{
    ensureOpen();
    m_afterDelete = false;
    qint64 left = rows;
    while (left > 0) {
        const qint64 room = m_window.size() - m_pos; // steps to EOF
        // From m_pos 60 in a window of 64, move(10) uses 4 steps to reach 64, fetches a page and
        // takes the other 6, ending at 70 if nothing was trimmed.
        if (left < room) {
            m_pos += static_cast<int>(left);
            break;
        }
        left -= room;
        m_pos = static_cast<int>(m_window.size());
        if (m_atEnd)
            break;
        fetchForward();
    }
    while (left < 0) {
        // Index -1 may be reached too, hence the + 1. From m_pos 3, move(-10) uses 4 steps to
        // reach -1, a full page puts m_pos at 63, and the other 6 lead to 57.
        if (-left <= m_pos + 1) {
            m_pos += static_cast<int>(left);
            break;
        }
        left += m_pos + 1;
        m_pos = -1;
        if (m_atStart)
            break;
        fetchBackward();
    }
    // A move that stops just outside the window still has to look for the rows there, or the set
    // would seem to end.
    if (m_pos >= m_window.size() && !m_atEnd)
        fetchForward();
    if (m_pos < 0 && !m_atStart)
        fetchBackward();
}

bool RecordSet::matches(const QVariantList& row, const Criteria& criteria) const
{
    for (const Criteria::Term& term : criteria.terms()) {
        const int index = columnIndex(term.column);
        QVariant target;
        try {
            target = m_table.isEmpty() ? term.value : storable(index, term.value);
        } catch (const DbError&) {
            return false; // a value the column cannot hold matches no row
        }
        const auto c = compareRaw(row[index], target, term.trimmedColumn);
        // A NULL on either side fails the term whatever its operator, <> included, as it does in
        // SQL.
        if (!c)
            return false;
        bool ok = false;
        switch (term.op) {
        case Criteria::Op::Eq: ok = *c == 0; break;
        case Criteria::Op::Ne: ok = *c != 0; break;
        case Criteria::Op::Gt: ok = *c > 0; break;
        case Criteria::Op::Ge: ok = *c >= 0; break;
        case Criteria::Op::Lt: ok = *c < 0; break;
        case Criteria::Op::Le: ok = *c <= 0; break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool RecordSet::findInMemory(const Criteria& criteria, int from)
{
    for (int i = std::max(0, from); i < m_window.size(); ++i) {
        if (matches(m_window[i].values, criteria)) {
            m_pos = i;
            m_noMatch = false;
            m_afterDelete = false;
            return true;
        }
    }
    // A failed search leaves the current row as it was; only the no-match mark tells.
    m_noMatch = true;
    return false;
}

// The first row of the set matching the criteria (after the given key when there is one).
bool RecordSet::findBySql(const Criteria& criteria, const QVariantList* afterKey)
{
    QStringList parts;
    QVariantList values;
    try {
        termsSql(criteria, parts, values);
    } catch (const DbError&) {
        m_noMatch = true; // a value the column cannot hold matches no row
        return false;
    }
    // Added last, so its values follow those of the criteria, as its placeholders do.
    if (afterKey)
        parts << keyCondition(*afterKey, true, values);
    // Joined to the set's own filter and order by fetch, so the one row returned is the first
    // match within this set. The window is replaced only when there is one.
    const QList<Row> rows = fetch(parts.join(QStringLiteral(" AND ")), values, false, 1);
    if (rows.isEmpty()) {
        m_noMatch = true;
        return false;
    }
    startWindowAt(rows.first());
    m_noMatch = false;
    return true;
}

bool RecordSet::findFirst(const Criteria& criteria)
{
    ensureOpen();
    if (!onTableSource())
        return findInMemory(criteria, 0);
    return findBySql(criteria, nullptr);
}

bool RecordSet::findNext(const Criteria& criteria)
{
    ensureOpen();
    if (!onTableSource())
        return findInMemory(criteria, m_afterDelete ? m_pos : m_pos + 1);
    // The removed row is no longer in the window, so the search goes on from its saved key.
    if (m_afterDelete)
        return findBySql(criteria, &m_deletedKey);
    // Before the first row, the next match is the first one of the set.
    if (m_pos < 0)
        return findBySql(criteria, nullptr);
    if (m_pos >= m_window.size()) {
        m_noMatch = true; // nothing comes after the last row
        return false;
    }
    const QVariantList key = m_window[m_pos].key;
    return findBySql(criteria, &key);
}

int RecordSet::columnIndex(const QString& column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DbError(QStringLiteral("Item not found in this collection: %1.").arg(column));
}

const QVariantList& RecordSet::currentRow() const
{
    // After a removal there is no current row until a move or a search, although m_pos already
    // points at the following one.
    if (m_afterDelete || bof() || eof())
        throw DbError(QStringLiteral("No current record."));
    return m_window[m_pos].values;
}

FieldValue RecordSet::field(const QString& column) const
{
    const int index = columnIndex(column);
    // While a change is pending, the buffer is read, so a caller sees the values it has set before
    // they are written.
    if (m_mode != Mode::None)
        return FieldValue(m_buffer[index]);
    return FieldValue(currentRow()[index]);
}

FieldValue RecordSet::field(int ordinal) const
{
    if (ordinal < 0 || ordinal >= m_columns.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1.").arg(ordinal));
    if (m_mode != Mode::None)
        return FieldValue(m_buffer[ordinal]);
    return FieldValue(currentRow()[ordinal]);
}

