#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The logical type of each column of tavoro.mdb. SQLite stores them as TEXT, INTEGER or REAL;
// the record-set layer converts and range-checks by these types before anything is stored.
enum class ColumnType { Text, Int16, Int32, Currency, Double, DateTime, YesNo, AutoNumber };

struct ColumnInfo
{
    QString name;
    ColumnType type;
};

// Columns of a table of the schema in their stored order, or empty for an unknown table.
// Table names match without regard to letter case. Read from the embedded data/schema.sql.
const QList<ColumnInfo>& tableColumns(const QString& table);
// The tables of the schema in the order data/schema.sql creates them.
QStringList schemaTableNames();

// The tables and columns an SQL schema text creates, each column's logical type read from its
// definition (the rules are at the head of data/schema.sql), and every column whose type
// cannot be read or contradicts its comment.
struct SchemaColumns
{
    QList<QPair<QString, QList<ColumnInfo>>> tables;
    QStringList problems;
};
SchemaColumns readSchemaColumns(const QString& sqlText);
