#pragma once

#include <QString>

class Database;

// Statements of the rules whose text must differ between the file and the shared server
// (functions SQLite and PostgreSQL spell differently). Each keeps the same bound values in
// the same order on both engines.

// The minute's accrual for many groups at once. Values: the new timeActive, then a JSON
// array of [tableNo, timeActive or null, price in ten-thousandths]; every active player of
// the table whose timeActive equals the group's gets the price added and the new start.
QString accrualStatement(const Database& db);
