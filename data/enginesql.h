#pragma once

#include <QString>
#include <QStringList>

class Database;

// Statements of the rules whose text must differ between the file and the shared server
// (functions SQLite and PostgreSQL spell differently, or a way of reading that only SQLite's
// planner needs spelled out), and the dialect's pieces the rooms build their own statements
// from. Each keeps the same bound values in the same order on both engines. Many groups go
// in as one bound JSON array, read once into a materialized table so each element is taken
// apart once, not once a row.

// What a SELECT ends with to hold the rows it reads until the transaction ends (of the
// table named by alias, where it reads a join): on the shared server " FOR UPDATE", so
// another desk's action on the same rows waits for this one and then reads what it left;
// nothing on the file, whose writers BEGIN IMMEDIATE and so never overlap.
QString forUpdate(const Database& db, const QString& alias = QString());

// The JSON array bound first, as the materialized table g with these columns: "name:type"
// (type: int or text) in the order of the array's elements. A statement begins with it and
// reads g.
QString jsonGroupsCte(const Database& db, const QStringList& columns);
// "a IS b" where either may be null.
QString sameOrBothNull(const Database& db, const QString& a, const QString& b);
// The larger of two values: MAX on the file, greatest on the server.
QString greatest(const Database& db);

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
