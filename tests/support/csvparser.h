#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// An RFC 4180 reader written apart from the program's writer, for reading exported files
// back: quoted fields with doubled quotes, commas and line breaks inside quotes, CR LF or LF
// between records.
QList<QStringList> parseCsv(const QByteArray& utf8);
