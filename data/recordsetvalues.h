#pragma once

#include <QString>
#include <QVariant>

#include "data/columns.h"

// What a record set's paging and its edits both ask of a value and of a name.
namespace storedvalue {

// A table's or a column's name as a statement writes it: in double quotes, any quote doubled.
QString quotedIdentifier(const QString& identifier);
bool isNumber(const QVariant& v);
bool isText(const QVariant& v);
bool isCurrency(const QVariant& v);
// Throws the DbError that the value cannot be stored in the column.
[[noreturn]] void refuse(const QString& column, const QVariant& value);
// v, unless it lies outside what a column of the type holds (then refuse).
qint64 rangeChecked(const QString& column, const QVariant& original, qint64 v, ColumnType type);

} // namespace storedvalue
