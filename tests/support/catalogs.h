#pragma once

#include <QStringList>

class Database;

// The columns of every table of the schema as the engine's own catalog describes them, one
// line each in a form both engines share:
//   table.column #ordinal class null|notnull default=... key case checks=n
// class is text, integer or real; key is pk, auto (an auto-number), unique or -; case is
// nocase for text that ignores letter case, exact otherwise. The server's rowid, SQLite's
// implicit row id made visible, is left out.
QStringList columnCatalog(Database& db);
