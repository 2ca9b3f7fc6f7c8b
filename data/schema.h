#pragma once

// The text of data/schema.sql, compiled in.
const char* schemaSql();

// The schema version the program reads and writes (PRAGMA user_version).
constexpr int kSchemaVersion = 2;
