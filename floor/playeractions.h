#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"
#include "tabletime/players.h"

class Clock;
class Database;

struct StatusPlayer
{
    int playerNo = 0;
    bool active = false;
    QString memberID;
    QString name;
    QDateTime timeIn;
    Currency award;
    bool takeAward = false;
    Currency tableCost;
    Currency openOrderCost;
    Currency amount() const { return tableCost + openOrderCost; }
};

// What the status panel shows of one table, as stored now (reading accrues nothing).
struct TableStatus
{
    int tableNo = 0;
    bool onFile = false;         // the table has its tblPoolTable row
    QList<StatusPlayer> players; // in playerNo order
    int playersActive = 0;
    // The table's hourly rate for its active players; none while no player is active.
    std::optional<Currency> currentRate;
    Currency timeTotal;
    Currency openOrderTotal;
    Currency total() const { return timeTotal + openOrderTotal; }
    // The player whose row shows this number, or nullptr.
    const StatusPlayer* player(int playerNo) const;
};

// With a moment given, the current rate is the one in force then for a player who is not a
// member: a rate period's when one is, else the table's own.
TableStatus readTableStatus(Database& db, int tableNo, const QDateTime& at = QDateTime());

// The current rate as shown: money text + "/Hour", or a dash while every player is paused,
// since no rate applies then.
QString currentRateText(const TableStatus& status);

struct ToggleOutcome
{
    bool found = false;    // false: no such player, nothing changed
    bool nowActive = false;
    int playersActive = 0; // the table's count after the change
};

// Pauses an active player (active := false, timeinactive := now, one player fewer active and
// one more paused) or resumes a paused one (active := true, timeActive := now, the counts the
// other way). First the table's running intervals, the pausing player's among them, are
// billed up to now at the count before the change and the others start again at now. Player
// and table rows change in one transaction.
ToggleOutcome togglePlayer(Database& db, const Clock& clock, int tableNo, int playerNo);

// What a quick pause (Q) or quick start (S) did: the players changed and stored, or the
// first of them no longer on file, in which case nothing is stored.
struct QuickToggleOutcome
{
    bool changed = false;
    int missingPlayer = 0; // the player not on file; 0 when every one was
};

// What the operator is told when a player shown is no longer on file.
QString playerNotOnFileText(int tableNo, int playerNo);

// Q and S: toggles each of these players of the table in turn, as P on each would, and
// after each accrues the floor's table time, as the summary rebuild after a single P does,
// so the charges come out as for each player's own P. One transaction: every player
// changes, or none does. Throws DbError (nothing stored).
QuickToggleOutcome quickToggle(Database& db, const Clock& clock, int tableNo,
                               const QList<int>& playerNos);

// Player numbers: every player of a table keeps the number he was signed in or added with
// until he leaves, and the status panel labels his row with it, so a typed digit always
// means the player whose row shows it. A player added later takes the lowest number from 1
// to 9 that no player of the table holds and that no open order is still left for, so no
// two players of a table share a number and an order left open for one player is never
// charged to another. None when there is no such number.
std::optional<int> freePlayerNo(Database& db, int tableNo);

// Why the table can take no further player (nine players, or no free number); none when it
// can.
std::optional<QString> addPlayerRefusal(Database& db, int tableNo);

struct AddPlayerOutcome
{
    bool added = false;
    int playerNo = 0;
    int playersActive = 0;
    QString refusal; // why nothing was added
};

// Adds an active player with the next free number, timeIn = timeActive = now and no cost,
// and raises the table's active count, the others' running intervals first billed up to now
// at the old count; one transaction. The member number and name are
// stored trimmed. Refused, changing nothing, when the table already has nine players or no
// number is free.
AddPlayerOutcome addPlayer(Database& db, const Clock& clock, int tableNo,
                           const QString& memberID, const QString& name);
