#pragma once

class Database;

// Every action that reads the reservations to decide (an overlap, the last free table, a
// party seated once) first takes the book's one row, inside its transaction: on the shared
// server a second desk's action then waits for the first to commit and decides on what it
// stored, so two desks never take the same table or seat the same party. On the file the
// writer's lock already keeps them apart.
void claimReservationBook(Database& db);
