#pragma once

#include <QList>
#include <QString>

// The logical type of each column of tavoro.mdb. SQLite stores them as TEXT, INTEGER or REAL;
// the record-set layer converts and range-checks by these types before anything is stored.
enum class ColumnType { Text, Int16, Int32, Currency, Double, DateTime, YesNo, AutoNumber };

struct ColumnInfo
{
    QString name;
    ColumnType type;
};

// Columns of a table of the schema in their stored order, or empty for an unknown table.
// Table names match without regard to letter case.
const QList<ColumnInfo>& tableColumns(const QString& table);
QStringList schemaTableNames();
