#pragma once

#include <QList>
#include <QString>

class Clock;
class Database;

// Moving a player to another table (a player joining friends), or a whole table's players
// (a party changing tables), to a free table or a busy one. The player keeps his table time
// so far, his tabs (tblOpenOrders) and his charge history; he takes the first free player
// number at the new table, whose rates apply from the moment of the move. Both tables'
// running intervals end at that moment at their old head-counts. A whole table moved to a
// free table takes its time in and its armed alarm along; the table left is free.
struct MoveOutcome
{
    bool moved = false;
    QString refusal; // why nothing moved
    QList<std::pair<int, int>> numbers; // each player's number before and after
};

// playerNo 0: every player of the table. One transaction. Throws DbError. expectedPlayers:
// the players as the operator chose them (soldPlayersKey, floor/signout.h); when another
// desk changed them meanwhile (sold, moved, one joined or took the number), nothing moves.
// Empty: not compared.
MoveOutcome movePlayers(Database& db, const Clock& clock, int fromTable, int playerNo,
                        int toTable, const QString& expectedPlayers = QString());
