#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// The rows of one table in a fixed order, read a page at a time by key: the first or the
// last page, the page after or before a row, or the page from a value of the first order
// column (a look-up). Each page is one query that starts from the key through the order's
// index, so a page costs the same wherever it lies in a table of any size.
//
// The order columns must hold no NULL and together be unique (end with a unique column or
// rowid). Every value is bound.
class KeysetPager
{
public:
    struct Source
    {
        QString table;
        QStringList columns;       // read, in this order
        QStringList order;         // the order; also read, after the columns
        QString filter;            // an SQL condition with ? placeholders, or empty
        QVariantList filterValues; // bound to the filter's placeholders
        // The filter's own index finds the few rows, which are then sorted: for a filter that
        // keeps a small part of a large table ordered by another column.
        bool sortFilteredRows = false;
    };
    struct Row
    {
        QVariantList values; // the columns of the source
        QVariantList key;    // the order columns
    };

    KeysetPager(Database& db, Source source);

    QList<Row> first(int rows) const;
    QList<Row> last(int rows) const;
    QList<Row> after(const QVariantList& key, int rows) const;
    QList<Row> before(const QVariantList& key, int rows) const;
    // The rows from the first whose first order column is at or after value.
    QList<Row> from(const QVariant& value, int rows) const;

private:
    QList<Row> page(const QString& condition, const QVariantList& values, bool backward,
                    int rows) const;

    Database& m_db;
    Source m_source;
};
