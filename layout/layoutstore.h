#pragma once

#include <optional>

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

#include "layout/layoutgeometry.h"

class Database;
struct AuditStamp;

// The floor plan holds at most this many tables (places 1 to 99).
inline constexpr int kMaxTables = 99;

// Where the tables stand on screen, by table number (place k shows table k).
using ShownTables = QMap<int, TableRect>;

// A table as the floor plan draws it: its place (twips), its colour as stored, and how many
// play at it.
struct PlacedTable
{
    int tableNo = 0;
    QRectF twips;
    qint64 color = 0;
    int playersActive = 0;
    int playersInactive = 0;
};
// The first `limit` tables in the order their settings were stored (the floor's places).
// Throws DbError.
QList<PlacedTable> placedTables(Database& db, int limit);
// One of them; none when the table has no settings row. Throws DbError.
std::optional<PlacedTable> placedTable(Database& db, int tableNo);

// Where the first kMaxTables tables stand, as stored. Throws DbError.
ShownTables loadTableGeometry(Database& db);

// Stores the shown geometry into tblPoolTableSettings, each place into the row of the same
// table number. Nothing happens when there are no settings rows. False, storing nothing,
// when a table shown is no longer on file: another desk removed a table since the floor was
// read, and the later numbers are other tables now. Throws DbError.
bool storeTableGeometry(Database& db, const ShownTables& shown);

// The box for a layout change refused because the floor changed at another desk.
QString floorChangedText();

struct AddTableResult
{
    enum class Outcome { Added, FloorFull, FloorChanged /* see storeTableGeometry */ };
    Outcome outcome = Outcome::Added;
    int tableNo = 0; // the new table's number when added
};

// Stores the shown geometry, then appends the next table: rates 1 to 9, size and colour
// copied from the highest-numbered table (its minimum charge is not), or 800 by 400, black,
// rates 0 on an empty floor; centred on the floor. A 100th table is refused before anything
// is written. One transaction. Throws DbError.
AddTableResult addTable(Database& db, const ShownTables& shown, const FloorSize& floor);

enum class RemoveTableOutcome {
    Removed,
    NotFound,
    Active,        // players signed in (counted or with player rows): nothing removed
    HasOpenOrders, // orders left open on the table: nothing removed
    FloorChanged   // the floor changed at another desk (see storeTableGeometry): nothing
};

// Stores the shown geometry, then removes table n and closes the gap: every later table
// moves down one number in tblPoolTable, tblPoolTableSettings, tblPlayer (with the players'
// charge steps), tblOpenOrders and the rate periods' table lists, from which table n goes.
// A table in use is not removed (the geometry is still stored). One transaction, with the
// audit trail's row of the table removed and its rates. Throws DbError.
RemoveTableOutcome removeTable(Database& db, const AuditStamp& stamp, int tableNo,
                               const ShownTables& shown);

// tblSettings.layoutBackColor := color (a stored 0x00BBGGRR value). Throws DbError.
void storeFloorColor(Database& db, qint32 color);
