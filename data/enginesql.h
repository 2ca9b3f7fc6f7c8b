#pragma once

#include <QString>

class Database;

// Statements of the rules whose text must differ between the file and the shared server
// (functions SQLite and PostgreSQL spell differently, or a way of reading that only SQLite's
// planner needs spelled out). Each keeps the same bound values in the same order on both
// engines.

// What a SELECT ends with to hold the rows it reads until the transaction ends (of the
// table named by alias, where it reads a join): on the shared server " FOR UPDATE", so
// another desk's action on the same rows waits for this one and then reads what it left;
// nothing on the file, whose writers BEGIN IMMEDIATE and so never overlap.
QString forUpdate(const Database& db, const QString& alias = QString());

// The accrual for many groups at once. Values: now (the start of a restarted interval), then
// a JSON array of [tableNo, timeActive or null, the interval's price in ten-thousandths,
// restart 0/1, playerNo or 0 for all, ..., [10] what the running interval has billed after
// a cut (null: the price), [11] its new start after a cut (null: unchanged)]; every active
// player of the table whose timeActive equals the group's is billed what the price exceeds
// his intervalBilled (see timekeeping/pricing.cpp).
QString accrualStatement(const Database& db);

// The same accrual in the players' open charge steps, run just before it. Values: now (the
// step's end when [9] is null), then the same JSON array with [5] the step's seconds, [6]
// the head-count, [7] the hourly share, [8] what the step's interval bills (the price, or
// its first piece's when it is cut) and [9] the step's end: the step that began with the
// player's running interval (his last step) grows by what his cost grows by.
QString stepAccrualStatement(const Database& db);

// The pieces after a cut, as new steps of each player of the group. Value: a JSON array of
// [tableNo, timeActive, playerNo or 0, k (1, 2 .. the piece's place after the open step),
// from, to, reason, periodName, headCount, share, seconds, amount]. Run between the two
// statements above.
QString stepPiecesStatement(const Database& db);

// How the lines of a period's sales are reached to sum them per code.
enum class SoldLinesWalk {
    // The period's sales through their date, each one's lines through its number, then the
    // lines sorted by code: quick while the period is short.
    BySale,
    // Every code ever sold in code order (idxLineItemCode), each one's lines among the numbers
    // of the period's sales: nothing is sorted, so a long period costs about one look-up per
    // code besides its lines.
    ByCode,
};

// The lines of the sales of a period summed per code: rows of isTable, itemID (one spelling
// of codes that differ in letter case A-Z only), quantity, amount (ten-thousandths), the
// number of lines, and the itemDescription and itemGroup of the item on file (NULL for table
// time and for a code no longer on file); only codes sold in the period. Values: the
// period's stored bounds, from (in) and to (out). The server groups the period's lines itself,
// whichever walk is asked for.
QString soldPerCodeStatement(const Database& db, SoldLinesWalk walk);

// The table-time lines of the sales of a period: rows of transactionID, itemID and
// linePrice, in no particular order. Values: the period's stored bounds, from and to.
QString tableTimeLinesStatement(const Database& db);
