/*
 * Edits are collected in memory and sent to the table as one statement. edit() or addNew() fills
 * m_buffer and clears m_changed, setValue() converts each value through storable() and marks its
 * column, and update() writes the marked columns and reads the row back into the window. m_mode
 * links these calls: setValue() and update() throw while it is None, and a successful update() or
 * cancelUpdate() returns it to None. remove() needs no edit mode and works directly on the current
 * row. Edits need a table source, so sets on SQL text are turned away.
 */
#include "data/recordset.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

#include <QSqlQuery>
#include <QSqlRecord>

#include "data/database.h"
#include "data/keyfold.h"
#include "data/dberror.h"
#include "data/recordsetvalues.h"
#include "data/typedtext.h"

// A record set's edits: the values checked against their columns, the row added, changed
// or removed in one statement.

using namespace storedvalue;

// Turns a value into the form its column stores, testing the variant's own type before any
// conversion. Each branch returns or ends in refuse(), which never returns, so no case falls
// through into the next.
QVariant RecordSet::storable(int index, const QVariant& value) const
{
    const QString& column = m_columns[index];
    const ColumnType type = m_types[index];
    // Null is settled before the type switch. A text column passes it through columnText() like
    // any other text, while other columns get an invalid QVariant, which is bound as NULL.
    if (!value.isValid() || value.isNull()) {
        if (type == ColumnType::Text)
            return columnText(QString());
        return QVariant();
    }
    switch (type) {
    case ColumnType::Text:
        if (isCurrency(value))
            refuse(column, value);
        return columnText(value.toString());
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
        // The magnitude is checked before the cast because converting a double outside the qint64
        // range is undefined. In the default rounding mode nearbyint sends halves to the even
        // neighbour, so 2.5 becomes 2 and 3.5 becomes 4; the column's own range is checked after
        // rounding.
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
        // Doubles must be handled before the isNumber() test below, which accepts them too and
        // would lose the fraction in toLongLong(). An amount roundFromDouble() rejects with
        // range_error becomes the same DbError as other refused values.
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
        // Infinities and NaN are refused, so a Double column receives only finite numbers from
        // this branch.
        if (isNumber(value) && std::isfinite(value.toDouble()))
            return value.toDouble();
        refuse(column, value);
    case ColumnType::DateTime:
        if (value.typeId() == QMetaType::QDateTime) {
            if (!value.toDateTime().isValid())
                refuse(column, value);
            return storedDateTime(value.toDateTime());
        }
        // A bare date is stored as midnight of that day, in the same text form as a full date and
        // time.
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
        // Yes is stored as 1 however it arrives: the typed text "-1" and the number -1 both become
        // 1. Text outside these words is refused, not taken as No.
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
    // Reached only when the type matches none of the cases.
    refuse(column, value);
}

void RecordSet::edit()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    // The row is copied before the mode changes, so if currentRow() throws, the mode stays as it
    // was.
    m_buffer = currentRow();
    m_changed = QList<bool>(m_columns.size(), false);
    m_mode = Mode::Edit;
}

void RecordSet::addNew()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    // The buffer starts with nulls, but these are not written: update() names only changed
    // columns, leaving the others to the table's defaults.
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
    // storable() runs first, so a refused value leaves both the buffer and the changed mark
    // untouched.
    m_buffer[ordinal] = storable(ordinal, value);
    m_changed[ordinal] = true;
}

// Reads the row by id with its columns in m_columns order, so list positions match ordinals. The
// list is empty when no such row exists.
QVariantList RecordSet::readRow(qint64 rowId)
{
    QStringList names;
    for (const QString& c : std::as_const(m_columns))
        names << quotedIdentifier(c);
    QSqlQuery q = m_db->read(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                 .arg(names.join(u','), quotedIdentifier(m_table)),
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
        // Only columns that were set are written, so an edit does not overwrite what another desk
        // stored in the others since the row was read.
        if (m_changed[i]) {
            names << quotedIdentifier(m_columns[i]);
            values << m_buffer[i];
        }
    }
    if (m_mode == Mode::Edit) {
        Row& row = m_window[m_pos];
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : std::as_const(names))
                sets << n + QStringLiteral(" = ?");
            // The id goes last to match the final placeholder: two changed columns give two SET
            // marks, then the rowid mark, and three values in that order.
            values << row.id;
            // No row affected means the id is gone. The throw skips the reset of m_mode below, so
            // the edit remains open until cancelUpdate() or another edit() or addNew().
            if (m_db->write(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(quotedIdentifier(m_table), sets.join(u',')),
                            values)
                == 0)
                throw RowGoneError(QCoreApplication::translate("Database", "The row being changed is no longer on file "
                                                  "(%1): nothing was changed.").arg(m_table));
        }
        // The row keeps its place in the set even when an order column changed.
        row.values = readRow(row.id);
    } else {
        qint64 id = 0;
        // SQL has no INSERT with an empty column list, so a row with nothing set needs the DEFAULT
        // VALUES form.
        if (names.isEmpty()) {
            id = m_db->insertRow(QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                                     .arg(quotedIdentifier(m_table)));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            id = m_db->insertRow(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quotedIdentifier(m_table), names.join(u','),
                                          marks.join(u',')),
                                 values);
        }
        // The new row is current, read back with its defaults and auto-number.
        startWindowAt(rowFrom(id, readRow(id)));
        m_lastAdded = id;
    }
    m_mode = Mode::None;
    m_afterDelete = false;
}

// The buffer and marks can stay, since edit() and addNew() both refill them before setValue() is
// accepted again.
void RecordSet::cancelUpdate()
{
    m_mode = Mode::None;
}

void RecordSet::remove()
{
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be updated."));
    currentRow();
    if (m_db->write(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedIdentifier(m_table)),
                    {m_window[m_pos].id})
        == 0)
        throw RowGoneError(QCoreApplication::translate("Database", "The row being removed is no longer on file (%1).")
                               .arg(m_table));
    // The key must be saved before removeAt() discards the row that holds it.
    m_deletedKey = m_window[m_pos].key;
    // Removal shifts later rows down, so m_pos now indexes the following row: with m_pos 2, the
    // row that was at 3 is now at 2. If the removed row ended the window but not the set, the next
    // page is fetched to supply that following row.
    m_window.removeAt(m_pos);
    m_afterDelete = true;
    if (m_pos >= m_window.size() && !m_atEnd)
        fetchForward();
}
