#pragma once

#include <QList>

class Database;

// Every action that changes who plays at a table (signing in or out, selling its time,
// moving players, pausing, the accrual, Reset Tables, adding or removing tables) first
// holds the tblPoolTable rows of the tables it changes, inside its transaction and before
// it reads them. On the shared server another desk's action on the same tables then waits
// until this one has ended and reads what it left, so no action works from rows another
// desk is changing. The rows are always taken in table order, so two actions never wait for
// each other. On the file, whose writers never overlap, these do nothing.

// The rows of these tables (those on file; the others are not waited for).
void holdTables(Database& db, QList<int> tableNos);
// The rows of every table: for the actions that change the whole floor.
void holdAllTables(Database& db);
