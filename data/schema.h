#pragma once

#include <QString>
#include <QStringList>

// The text of data/schema.sql, compiled in.
const char* schemaSql();

// The schema version the program reads and writes (PRAGMA user_version).
constexpr int kSchemaVersion = 26;

// Where the "--" comment of one line of SQL starts (outside quotes), or -1 when it has none.
qsizetype sqlCommentStart(QStringView line);

// The statements of an SQL text in order, trimmed, without their "--" comments (whole lines
// and the ends of lines), so a created table stores its definition without them.
QStringList sqlStatements(const QString& sqlText);
