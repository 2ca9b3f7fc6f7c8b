#pragma once

#include <QString>
#include <QStringList>

// The shared server's dialect of the SQL the program speaks. Everything engine-specific about
// PostgreSQL lives here and in serverdatabase.cpp, so the rules write one SQL for both.
//
// Names: the server folds names to lower case, so every table and column is created under its
// lower-case name and a quoted name in a statement ("Left", "table") is lowered to match.
// Row ids: every table on the server carries a last column rowid, the key SQLite gives every
// table implicitly: the INTEGER PRIMARY KEY itself where the table has one, otherwise an
// identity. Code that says rowid means the same row on both engines.

// A statement as the program writes it, in the server's spelling: quoted names lowered,
// "SELECT * FROM tblX" as the schema's columns, scalar max()/min() of several values as
// greatest()/least(), INSERT OR IGNORE as INSERT ... ON CONFLICT DO NOTHING, a IS b (equal or
// both NULL) as a IS NOT DISTINCT FROM b.
QString serverStatement(const QString& sql);

// The statement with its value marks (?) numbered as the server's prepared statements take
// them ($1, $2, ...); a ? inside a quoted literal or name stays as it is.
QString numberedParameters(const QString& sql);

// The server's form of schema statements written for the file (data/schema.sql and the
// upgrade steps): CREATE TABLE, ALTER TABLE ... ADD COLUMN and CREATE INDEX are translated
// (text with COLLATE NOCASE is citext, INTEGER is bigint, REAL double precision, an
// auto-number an identity, the date-time CHECKs in the server's terms, STRICT dropped, rowid
// added); a trigger that refuses a change with RAISE(ABORT, ...) becomes a trigger function
// raising the same message (any other trigger throws DbError); PRAGMA lines are dropped;
// anything else passes through serverStatement().
QStringList serverSchemaStatements(const QStringList& fileStatements);

// The one-row table that holds the server's schema version (the file's PRAGMA user_version).
inline constexpr const char* kServerVersionTable = "tavoroschema";
