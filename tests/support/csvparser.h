#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// An RFC 4180 reader written apart from the program's writer, for reading exported files
// back: quoted fields with doubled quotes, separators and line breaks inside quotes, CR LF or
// LF between records; fields split by `separator` ("," or a spreadsheet's ";"). A UTF-8
// byte-order mark at the start is no part of the first field.
QList<QStringList> parseCsv(const QByteArray& utf8, QChar separator = u',');
