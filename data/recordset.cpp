#include "data/recordset.h"

#include <cmath>
#include <limits>

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/database.h"
#include "data/dberror.h"
#include "data/typedtext.h"

namespace {

const QString kStoredFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

bool isCurrency(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

// -1, 0 or 1, or nothing when the two cannot be compared (a null on either side).
std::optional<int> compareRaw(const QVariant& a, const QVariant& b, bool trimA)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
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
    QString x = a.toString();
    if (trimA)
        x = x.trimmed();
    const int c = QString::compare(x, b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

[[noreturn]] void refuse(const QString& column, const QVariant& value)
{
    throw DbError(QStringLiteral("The value \"%1\" cannot be stored in the column %2.")
                      .arg(value.toString(), column));
}

qint64 rangeChecked(const QString& column, const QVariant& original, qint64 v, ColumnType type)
{
    qint64 lo = std::numeric_limits<qint32>::min();
    qint64 hi = std::numeric_limits<qint32>::max();
    if (type == ColumnType::Int16) {
        lo = std::numeric_limits<qint16>::min();
        hi = std::numeric_limits<qint16>::max();
    }
    if (v < lo || v > hi)
        refuse(column, original);
    return v;
}

// Text columns never hold NULL; a null QString would be bound as NULL.
QString emptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

} // namespace

QString storedDateTime(const QDateTime& moment)
{
    return moment.toString(kStoredFormat);
}

QDateTime fromStoredDateTime(const QString& text)
{
    return QDateTime::fromString(text, kStoredFormat);
}

QDateTime FieldValue::toDateTime() const
{
    if (m_raw.isNull())
        return QDateTime();
    return fromStoredDateTime(m_raw.toString());
}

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
    QStringList names;
    for (const ColumnInfo& c : columns)
        names << quoted(c.name);
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(names.join(u','), quoted(table));
    QVariantList values;
    QStringList where;
    RecordSet probe(db, table, QString(), {});
    for (const ColumnInfo& c : columns) {
        probe.m_columns << c.name;
        probe.m_types << c.type;
    }
    for (const Criteria::Term& term : filter.terms()) {
        const int index = probe.columnIndex(term.column);
        static const char* ops[] = {"=", "<>", ">", ">=", "<", "<="};
        // trim() drops the column's collation; text matches must still ignore letter case.
        const QString trimmed = db.engine() == Database::Engine::File
                                    ? QStringLiteral("trim(%1) COLLATE NOCASE")
                                    : QStringLiteral("trim(%1)::citext");
        const QString col = term.trimmedColumn ? trimmed.arg(quoted(probe.m_columns[index]))
                                               : quoted(probe.m_columns[index]);
        where << QStringLiteral("%1 %2 ?").arg(col, QLatin1String(ops[int(term.op)]));
        values << probe.storable(index, term.value);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order;
    for (const QString& c : orderBy)
        order << quoted(probe.m_columns[probe.columnIndex(c)]);
    order << QStringLiteral("rowid");
    sql += QStringLiteral(" ORDER BY ") + order.join(u',');

    RecordSet rs(db, table, sql, values);
    rs.m_columns = probe.m_columns;
    rs.m_types = probe.m_types;
    rs.refresh();
    return rs;
}

RecordSet RecordSet::onSql(Database& db, const QString& sql, const QVariantList& values)
{
    RecordSet rs(db, QString(), sql, values);
    rs.refresh();
    return rs;
}

void RecordSet::refresh()
{
    m_mode = Mode::None;
    m_rows.clear();
    m_rowIds.clear();
    QSqlQuery q = m_db->read(m_sql, m_values);
    const bool updatable = !m_table.isEmpty();
    if (!updatable) {
        const QSqlRecord rec = q.record();
        m_columns.clear();
        m_types.clear();
        for (int i = 0; i < rec.count(); ++i) {
            m_columns << rec.fieldName(i);
            m_types << ColumnType::Text;
        }
    }
    const int offset = updatable ? 1 : 0;
    const int n = static_cast<int>(m_columns.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i + offset);
        m_rows << row;
        m_rowIds << (updatable ? q.value(0).toLongLong() : 0);
    }
    q.finish();
    m_pos = 0;
    m_noMatch = false;
    m_afterDelete = false;
}

void RecordSet::moveFirst()
{
    m_pos = 0;
    m_afterDelete = false;
}

void RecordSet::moveLast()
{
    m_pos = m_rows.isEmpty() ? 0 : static_cast<int>(m_rows.size()) - 1;
    m_afterDelete = false;
}

void RecordSet::moveNext()
{
    if (m_afterDelete)
        m_afterDelete = false;
    else if (m_pos < m_rows.size())
        ++m_pos;
}

void RecordSet::movePrevious()
{
    m_afterDelete = false;
    if (m_pos >= 0)
        --m_pos;
}

void RecordSet::move(int rows)
{
    m_afterDelete = false;
    const qint64 target = static_cast<qint64>(m_pos) + rows;
    m_pos = static_cast<int>(std::clamp<qint64>(target, -1, m_rows.size()));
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

bool RecordSet::findFirst(const Criteria& criteria)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (matches(m_rows[i], criteria)) {
            m_pos = i;
            m_noMatch = false;
            m_afterDelete = false;
            return true;
        }
    }
    m_noMatch = true;
    return false;
}

bool RecordSet::findNext(const Criteria& criteria)
{
    const int start = m_afterDelete ? m_pos : m_pos + 1;
    for (int i = std::max(0, start); i < m_rows.size(); ++i) {
        if (matches(m_rows[i], criteria)) {
            m_pos = i;
            m_noMatch = false;
            m_afterDelete = false;
            return true;
        }
    }
    m_noMatch = true;
    return false;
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
    if (m_afterDelete || bof() || eof())
        throw DbError(QStringLiteral("No current record."));
    return m_rows[m_pos];
}

FieldValue RecordSet::field(const QString& column) const
{
    const int index = columnIndex(column);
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

QVariant RecordSet::storable(int index, const QVariant& value) const
{
    const QString& column = m_columns[index];
    const ColumnType type = m_types[index];
    if (!value.isValid() || value.isNull()) {
        if (type == ColumnType::Text)
            return emptyText();
        return QVariant();
    }
    switch (type) {
    case ColumnType::Text:
        if (isCurrency(value))
            refuse(column, value);
        return value.toString().isNull() ? emptyText() : value.toString();
    case ColumnType::Int16:
    case ColumnType::Int32:
    case ColumnType::AutoNumber: {
        if (isText(value)) {
            const auto v = readTypedInteger(value.toString(), std::numeric_limits<qint64>::min(),
                                            std::numeric_limits<qint64>::max());
            if (!v)
                refuse(column, value);
            return rangeChecked(column, value, *v, type);
        }
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            if (!std::isfinite(d) || std::fabs(d) > 4e18)
                refuse(column, value);
            return rangeChecked(column, value, static_cast<qint64>(std::nearbyint(d)), type);
        }
        if (isNumber(value))
            return rangeChecked(column, value, value.toLongLong(), type);
        refuse(column, value);
    }
    case ColumnType::Currency:
        if (isCurrency(value))
            return static_cast<qlonglong>(value.value<Currency>().units());
        if (isText(value)) {
            const auto v = readTypedAmount(value.toString());
            if (!v)
                refuse(column, value);
            return static_cast<qlonglong>(v->units());
        }
        if (value.typeId() == QMetaType::Double) {
            try {
                return static_cast<qlonglong>(Currency::roundFromDouble(value.toDouble()).units());
            } catch (const std::range_error&) {
                refuse(column, value);
            }
        }
        if (isNumber(value))
            return static_cast<qlonglong>(Currency::fromWhole(value.toLongLong()).units());
        refuse(column, value);
    case ColumnType::Double:
        if (isCurrency(value))
            return value.value<Currency>().toDouble();
        if (isText(value)) {
            const auto v = readTypedNumber(value.toString());
            if (!v)
                refuse(column, value);
            return *v;
        }
        if (isNumber(value))
            return value.toDouble();
        refuse(column, value);
    case ColumnType::DateTime:
        if (value.typeId() == QMetaType::QDateTime) {
            if (!value.toDateTime().isValid())
                refuse(column, value);
            return storedDateTime(value.toDateTime());
        }
        if (value.typeId() == QMetaType::QDate) {
            if (!value.toDate().isValid())
                refuse(column, value);
            return storedDateTime(QDateTime(value.toDate(), QTime(0, 0)));
        }
        if (isText(value)) {
            const auto v = readTypedDateTime(value.toString());
            if (!v)
                refuse(column, value);
            return storedDateTime(*v);
        }
        refuse(column, value);
    case ColumnType::YesNo:
        if (isText(value)) {
            const QString t = value.toString().trimmed().toLower();
            if (t == u"true" || t == u"yes" || t == u"-1" || t == u"1")
                return 1;
            if (t == u"false" || t == u"no" || t == u"0")
                return 0;
            refuse(column, value);
        }
        if (isNumber(value))
            return value.toLongLong() != 0 ? 1 : 0;
        refuse(column, value);
    }
    refuse(column, value);
}

void RecordSet::edit()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    m_buffer = currentRow();
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = Mode::Edit;
}

void RecordSet::addNew()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    m_buffer = QVariantList(m_columns.size());
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = Mode::AddNew;
}

void RecordSet::setValue(const QString& column, const QVariant& value)
{
    setValue(columnIndex(column), value);
}

void RecordSet::setValue(int ordinal, const QVariant& value)
{
    if (m_mode == Mode::None)
        throw DbError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    if (ordinal < 0 || ordinal >= m_columns.size())
        throw DbError(QStringLiteral("Item not found in this collection: %1.").arg(ordinal));
    m_buffer[ordinal] = storable(ordinal, value);
    m_changed[ordinal] = true;
}

QVariantList RecordSet::readRow(qint64 rowId)
{
    QStringList names;
    for (const QString& c : std::as_const(m_columns))
        names << quoted(c);
    QSqlQuery q = m_db->read(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                 .arg(names.join(u','), quoted(m_table)),
                             {rowId});
    QVariantList row;
    if (q.next()) {
        for (int i = 0; i < m_columns.size(); ++i)
            row << q.value(i);
    }
    q.finish();
    return row;
}

void RecordSet::update()
{
    if (m_mode == Mode::None)
        throw DbError(QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_changed[i]) {
            names << quoted(m_columns[i]);
            values << m_buffer[i];
        }
    }
    if (m_mode == Mode::Edit) {
        const qint64 id = m_rowIds[m_pos];
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : std::as_const(names))
                sets << n + QStringLiteral(" = ?");
            values << id;
            m_db->write(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(quoted(m_table), sets.join(u',')),
                        values);
        }
        m_rows[m_pos] = readRow(id);
    } else {
        qint64 id = 0;
        if (names.isEmpty()) {
            id = m_db->insertRow(QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                                     .arg(quoted(m_table)));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            id = m_db->insertRow(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quoted(m_table), names.join(u','), marks.join(u',')),
                                 values);
        }
        m_rows.append(readRow(id));
        m_rowIds.append(id);
        m_pos = static_cast<int>(m_rows.size()) - 1;
        m_lastAdded = id;
    }
    m_mode = Mode::None;
    m_afterDelete = false;
}

void RecordSet::cancelUpdate()
{
    m_mode = Mode::None;
}

void RecordSet::remove()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    currentRow();
    m_db->write(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table)),
                {m_rowIds[m_pos]});
    m_rows.removeAt(m_pos);
    m_rowIds.removeAt(m_pos);
    m_afterDelete = true;
}
