#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "data/columns.h"
#include "data/currency.h"

class Database;

// Search criteria: columns, operators and values. A value is always bound, never SQL text.
// Text equality ignores letter case; trimmedColumn compares the column with the blanks
// around it removed, as Trim(column) would.
class Criteria
{
public:
    enum class Op { Eq, Ne, Gt, Ge, Lt, Le };
    struct Term
    {
        QString column;
        Op op;
        QVariant value;
        bool trimmedColumn;
    };

    Criteria() = default;
    static Criteria eq(const QString& column, const QVariant& value)
    {
        return Criteria().andWhere(column, Op::Eq, value);
    }
    Criteria& andEq(const QString& column, const QVariant& value)
    {
        return andWhere(column, Op::Eq, value);
    }
    Criteria& andWhere(const QString& column, Op op, const QVariant& value,
                       bool trimmedColumn = false)
    {
        m_terms.append({column, op, value, trimmedColumn});
        return *this;
    }
    const QList<Term>& terms() const { return m_terms; }

private:
    QList<Term> m_terms;
};

// One column value of the current row. An empty (NULL) column reads as null; toText() of
// null is empty text.
class FieldValue
{
public:
    FieldValue() = default;
    explicit FieldValue(QVariant raw) : m_raw(std::move(raw)) {}
    bool isNull() const { return m_raw.isNull(); }
    QString toText() const { return m_raw.isNull() ? QString() : m_raw.toString(); }
    qint64 toInt() const { return m_raw.toLongLong(); }
    double toDouble() const { return m_raw.toDouble(); }
    bool toBool() const { return m_raw.toLongLong() != 0; }
    Currency toCurrency() const { return Currency::fromUnits(m_raw.toLongLong()); }
    QDateTime toDateTime() const; // invalid when null
    QDate toDate() const { return toDateTime().date(); }
    const QVariant& raw() const { return m_raw; }

private:
    QVariant m_raw;
};

// A record set in the manner of DAO: the rows of a source, a current row, BOF/EOF, NoMatch
// after a search, fields by name (any letter case) or by ordinal, and Edit/AddNew + Update
// and Delete on table sources.
//
// A set on a table holds only the rows around its current row: they are read a page at a
// time as the set is walked (each page continues from the key of the last row read, in the
// set's order), a search runs as a query for the first matching row, and a set that is only
// added to reads nothing. So the cost of a step, a search or an added row does not depend
// on the size of the table. Updates through the set are reflected at once; rows not read
// yet are read as they stand when reached. A set on SQL text reads all its rows when opened.
// Every failure throws DbError and leaves the stored rows as they were.
class RecordSet
{
public:
    // All rows of a table, in stored order (the order rows were added); updatable.
    static RecordSet onTable(Database& db, const QString& table);
    // The rows of a table matching a filter, ordered by the given columns; updatable.
    static RecordSet onQuery(Database& db, const QString& table, const Criteria& filter,
                             const QStringList& orderBy = {});
    // The rows whose key column equals value (letter case aside), found through the column's
    // index; only when none does, the rows whose column with the blanks around it removed
    // equals value, a comparison that reads every row. Updatable.
    static RecordSet onKey(Database& db, const QString& table, const QString& column,
                           const QString& value);
    // Any SQL with bound values; read-only.
    static RecordSet onSql(Database& db, const QString& sql, const QVariantList& values = {});

    void refresh(); // re-runs the source; the first row becomes current

    bool bof() const;
    bool eof() const;
    bool noMatch() const { return m_noMatch; }
    // The number of rows in the set (counted by the database when the set has not read them
    // all).
    int recordCount() const;
    int absolutePosition() const; // -1 before the first row, recordCount() after the last

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);

    // The first (next) row matching becomes current; returns false and sets noMatch when none
    // does, leaving the current row where it was.
    bool findFirst(const Criteria& criteria);
    bool findNext(const Criteria& criteria);

    FieldValue field(const QString& column) const;
    FieldValue field(int ordinal) const;
    FieldValue operator[](const QString& column) const { return field(column); }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QString columnName(int ordinal) const { return m_columns.value(ordinal); }

    void edit();
    void addNew();
    // Sets a column of the row being edited or added. The value is converted to the column's
    // type now: a QString is read as typed (see typedtext.h), a Currency, number, bool, QDate
    // or QDateTime is taken as it is, a null QVariant stores NULL. A value the column cannot
    // take throws DbError and changes nothing.
    void setValue(const QString& column, const QVariant& value);
    void setValue(int ordinal, const QVariant& value);
    // Stores the row being edited or added. An edited row that is no longer on file
    // (another desk removed it since it was read) throws RowGoneError.
    void update();
    void cancelUpdate();
    // Removes the current row; moveNext() then goes to the row after it. RowGoneError when
    // it is no longer on file.
    void remove();
    bool editing() const { return m_mode != Mode::None; }
    // The row id of the row just added (the auto-number of tables that have one).
    qint64 lastAddedId() const { return m_lastAdded; }

private:
    enum class Mode { None, Edit, AddNew };
    struct Row
    {
        qint64 id = 0;
        QVariantList values;
        QVariantList key; // the order columns and the row id, as read: where paging resumes
    };
    RecordSet(Database& db, QString table, QString sql, QVariantList values);
    bool onTableSource() const { return !m_table.isEmpty(); }
    int columnIndex(const QString& column) const; // throws when unknown
    const QVariantList& currentRow() const;
    bool matches(const QVariantList& row, const Criteria& criteria) const;
    QVariant storable(int index, const QVariant& value) const;
    QVariantList readRow(qint64 rowId);

    // Paging of table sources (recordset.cpp explains the window).
    void ensureOpen() const;
    void fetchForward() const;
    void fetchBackward() const;
    QList<Row> fetch(const QString& condition, const QVariantList& values, bool backward,
                     int limit) const;
    Row rowFrom(qint64 id, QVariantList values) const;
    QString keyCondition(const QVariantList& key, bool after, QVariantList& values) const;
    void termsSql(const Criteria& criteria, QStringList& parts, QVariantList& values) const;
    void startWindowAt(const Row& row);
    bool findBySql(const Criteria& criteria, const QVariantList* afterKey);
    bool findInMemory(const Criteria& criteria, int from);
    void trimWindow(bool keepEnd) const;
    qint64 countWhere(const QString& condition, const QVariantList& values) const;

    Database* m_db;
    QString m_table; // empty for read-only SQL sources
    QString m_sql;   // SQL sources: the text; table sources: the filter, empty for none
    QVariantList m_values;
    QStringList m_columns;
    QList<ColumnType> m_types;
    QList<int> m_orderColumns; // table sources: the ordinals the set is ordered by
    // The window: consecutive rows of the set in its order. m_pos indexes it; -1 is before
    // the first row (BOF), m_window.size() after the last (EOF).
    mutable QList<Row> m_window;
    mutable int m_pos = 0;
    mutable bool m_unopened = false;
    mutable bool m_atStart = true;      // the window begins with the first row of the set
    mutable bool m_atEnd = true;        // the window ends with the last row of the set
    mutable qint64 m_base = 0;          // the position of the window's first row; -1 unknown
    mutable QVariantList m_lowKey;      // key of the first row the window was read from
    mutable QVariantList m_highKey;     // key of the last row the window was read to
    QVariantList m_deletedKey;          // key of the row just removed
    bool m_noMatch = false;
    bool m_afterDelete = false;
    Mode m_mode = Mode::None;
    QVariantList m_buffer;
    QList<bool> m_changed;
    qint64 m_lastAdded = 0;
};

// Storage forms shared with code that writes SQL of its own.
QString storedDateTime(const QDateTime& moment); // "YYYY-MM-DD HH:MM:SS"
QDateTime fromStoredDateTime(const QString& text);
