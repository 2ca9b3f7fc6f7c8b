#pragma once

#include <QDateTime>
#include <QMap>

#include "data/currency.h"

struct Globals;

// Table time handed from the floor to the sale screen that opens next.
struct HandOff
{
    qint16 tableNo = 0;  // 0 = no table time
    qint16 playerNo = 0; // 0 = the whole table
    Currency tableCost;
    // The part of tableCost that brings players below the table's minimum charge up to it
    // (when the hall applies the minimum); 0 otherwise. Their stored cost does not change.
    Currency minimumCharge;
    // Which players the time is of (soldPlayersKey, floor/signout.h): the posting
    // sells it only while the same players are still there.
    QString players;
    // The moment the time was billed up to, and each player's stored table time then (the
    // minimum aside): the posting keeps the charge history as it stood at that moment, so
    // the copied steps add up to the line even when the minute's accrual billed on since.
    QDateTime at;
    QMap<int, Currency> playerCosts;
    // Each player's part of minimumCharge, for the players it raises: the posting writes
    // exactly these, whatever the settings say by then.
    QMap<int, Currency> playerTopUps;
    // Each player's table time that his packages of hours cover (the seconds, and what those
    // seconds were priced at): tableCost holds only the rest, and the minimum charge applies
    // to that rest alone. The posting covers his time again and sells it only when it comes
    // to the same.
    QMap<int, Currency> playerCovered;
    QMap<int, qint64> playerCoveredSeconds;
};

// The hand-off travels in the program-wide value saleHandOff: the floor sets it once, the
// sale takes it once, and taking it leaves none whatever happens to that sale next. A
// hand-off of no table (tableNo 0) is none.
void setHandOff(Globals& globals, const HandOff& handOff);
HandOff takeHandOff(Globals& globals);
