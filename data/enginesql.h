#pragma once

#include <QString>

class Database;

// Statements of the rules whose text must differ between the file and the shared server
// (functions SQLite and PostgreSQL spell differently, or a way of reading that only SQLite's
// planner needs spelled out). Each keeps the same bound values in the same order on both
// engines. The groups of the accrual go in as one bound JSON array, read once into a
// materialized table so each element is taken apart once, not once a row.

// What a SELECT ends with to hold the rows it reads until the transaction ends (of the
// table named by alias, where it reads a join): on the shared server " FOR UPDATE", so
// another desk's action on the same rows waits for this one and then reads what it left;
// nothing on the file, whose writers BEGIN IMMEDIATE and so never overlap.
QString forUpdate(const Database& db, const QString& alias = QString());

// The minute's accrual of the running intervals that go on as they are. Value: a JSON
// array of [tableNo, timeActive, the interval's price in ten-thousandths, playerNo or 0
// for all]; every active player of the table whose timeActive equals the group's is billed
// what the price exceeds his intervalBilled, which becomes the price (never less than it
// was). See tabletime/pricing.cpp.
QString accrualStatement(const Database& db);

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
