#pragma once

#include <memory>

#include <QDateTime>
#include <QString>

class Database;
struct ServerConfig;

// The shape of a busy hall's tavoro.mdb after some years of trade. The defaults are one
// year of the hall the benchmarks measure: 100,000 sales of about four lines, 5,000 closed
// tills and 50,000 new members a year, 20,000 items, 99 tables with 9 players each.
struct HistoryShape
{
    int years = 1;
    QDateTime end = QDateTime(QDate(2026, 12, 22), QTime(12, 0)); // history runs up to here
    int salesPerYear = 100000;
    int linesPerSale = 4;
    int closedTillsPerYear = 5000;
    int membersPerYear = 50000;
    int items = 20000;
    int tables = 99;
    int playersPerTable = 9;
};

// Login of the one employee the file holds, with every right.
inline const char* kHistoryEmployee = "1";
inline const char* kHistoryPassword = "history";

// Writes a new tavoro.mdb at path (which must not exist) in the shape asked for: the file a
// first start makes (settings, till 1, employee 1, the floor), two more tills, the items,
// and the history, every row through SQL in one transaction with prepared statements.
// Returns the file opened as the program opens it. Throws DbError.
std::unique_ptr<Database> writeHistoryFile(const QString& path, const HistoryShape& shape);

// Seats players at table (which must have none) as every table of the history is seated: signed
// in two hours before end, each with the charge history of that evening (a player leaving and
// joining again every quarter of an hour), the open step begun at the last change.
void seatEveningPlayers(Database& db, int table, int players, const QDateTime& end);

// The same hall and history in the empty database config names on a PostgreSQL server (made
// as a first start there makes it). Returns it opened. Throws DbError.
std::unique_ptr<Database> writeHistoryServer(const ServerConfig& config,
                                             const HistoryShape& shape);
