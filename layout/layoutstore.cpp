/*
 * Reads and stores where the tables stand on the floor, and adds or removes a table together with
 * the rows that hang on its number. Adding and removing follow one path: open a transaction, hold
 * the tables, store the geometry shown on screen, then change the numbering. The geometry has to
 * go first, because it is keyed by the old numbers and would land on other tables after a
 * renumbering. Numbers are kept without gaps: a new table takes the highest plus one, and a
 * removal moves the later ones down.
 */
#include "layout/layoutstore.h"

#include <QSet>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "lights/lightstate.h"
#include "tabletime/players.h"
#include "tabletime/tablehold.h"
#include "tabletime/tablerates.h"

namespace {

const QString kSettings = QStringLiteral("tblPoolTableSettings");

// Gives 0 when there is no row and also when the value is NULL, as MAX is over an empty table;
// addTableOnce relies on that to number the first table 1.
int scalar(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q = db.read(sql, values);
    return q.next() ? q.value(0).toInt() : 0;
}

// Reads the whole list before returning, so closeGap updates the table with its numbers already in
// hand and not while still stepping through them.
QList<int> numbersAbove(Database& db, const QString& sql, int tableNo)
{
    QList<int> numbers;
    QSqlQuery q = db.read(sql, {tableNo});
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

// Renumbers one number at a time in ascending order: each target number has been freed
// by the removal or by the step before, so no unique key is ever held twice.
void closeGap(Database& db, const QString& table, int removed)
{
    // DISTINCT because a table number can stand in several rows, as with the players of one table;
    // a single UPDATE then moves them together.
    const QList<int> later = numbersAbove(
        db, QStringLiteral("SELECT DISTINCT tableNo FROM %1 WHERE tableNo > ? ORDER BY tableNo")
                .arg(table),
        removed);
    // With table 3 of 5 removed, 4 becomes 3 and then 5 becomes 4. In descending order 5 would
    // become 4 while 4 was still taken.
    for (int k : later) {
        db.write(QStringLiteral("UPDATE %1 SET tableNo = ? WHERE tableNo = ?").arg(table),
                 {k - 1, k});
    }
}

// Every table shown is still on file: no table shown has been removed, nor renumbered away,
// at another desk.
bool floorAsShown(Database& db, const ShownTables& shown)
{
    // Only tables missing from the file count; one added elsewhere does not fail the check.
    // Because numbers close up, removing table 2 of 5 leaves 1 to 4 on file, and it is the shown 5
    // that is not found.
    QSet<int> onFile;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTableSettings"));
    while (q.next())
        onFile.insert(q.value(0).toInt());
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (!onFile.contains(it.key()))
            return false;
    }
    return true;
}

} // namespace

QString floorChangedText()
{
    return QStringLiteral("A table was removed at another workstation while this floor was "
                          "shown, so its tables are numbered differently now.\nNothing was "
                          "stored; the floor is shown again as it is.");
}

namespace {

// The column order is the one placedFrom reads by index. The LEFT JOIN keeps a settings row that
// has no tblPoolTable row; its player counts are then NULL and read as 0. The closing space lets
// callers append ORDER BY or WHERE.
const char* const kPlacedTables =
    "SELECT s.tableNo, s.\"Left\", s.\"Top\", s.Width, s.Height, s.tableColor, "
    "t.playersActive, t.playersInactive FROM tblPoolTableSettings s "
    "LEFT JOIN tblPoolTable t ON t.tableNo = s.tableNo ";

PlacedTable placedFrom(const QSqlQuery& q)
{
    PlacedTable t;
    t.tableNo = q.value(0).toInt();
    t.twips = QRectF(q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                     q.value(4).toDouble());
    t.color = q.value(5).toLongLong();
    t.playersActive = q.value(6).toInt();
    t.playersInactive = q.value(7).toInt();
    return t;
}

} // namespace

QList<PlacedTable> placedTables(Database& db, int limit)
{
    QSqlQuery q = db.read(QLatin1String(kPlacedTables) + QStringLiteral("ORDER BY s.rowid"));
    QList<PlacedTable> tables;
    // The limit is tested before the next row is fetched, so a limit of 0 gives an empty list.
    while (tables.size() < limit && q.next())
        tables.append(placedFrom(q));
    return tables;
}

std::optional<PlacedTable> placedTable(Database& db, int tableNo)
{
    QSqlQuery q =
        db.read(QLatin1String(kPlacedTables) + QStringLiteral("WHERE s.tableNo = ?"), {tableNo});
    if (!q.next())
        return std::nullopt;
    return placedFrom(q);
}

ShownTables loadTableGeometry(Database& db)
{
    ShownTables shown;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo, \"Left\", \"Top\", Width, Height "
                                         "FROM tblPoolTableSettings ORDER BY tableNo"));
    while (q.next() && shown.size() < kMaxTables) {
        shown.insert(q.value(0).toInt(), {q.value(1).toDouble(), q.value(2).toDouble(),
                                          q.value(3).toDouble(), q.value(4).toDouble()});
    }
    return shown;
}

// Runs on its own for a plain store and also inside the transactions of addTableOnce and
// removeTableOnce. An empty floor counts as success, since there is no row to update.
bool storeTableGeometry(Database& db, const ShownTables& shown)
{
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPoolTableSettings")) == 0)
        return true;
    Transaction tx(db);
    // Held before floorAsShown looks, so that the numbers it checks are still the same ones when
    // the updates below use them.
    holdAllTables(db);
    if (!floorAsShown(db, shown))
        return false;
    // Each place is written by table number. Tables on file but not in the shown set keep their
    // stored place.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const TableRect& t = it.value();
        db.write(QStringLiteral("UPDATE tblPoolTableSettings SET \"Top\" = ?, \"Left\" = ?, "
                                "Width = ?, Height = ? WHERE tableNo = ?"),
                 {t.top, t.left, t.width, t.height, it.key()});
    }
    tx.commit();
    return true;
}

namespace {

AddTableResult addTableOnce(Database& db, const ShownTables& shown, const FloorSize& floor)
{
    Transaction tx(db);
    // A table added or removed at another desk at the same moment ends first: the next
    // number is read after it.
    holdAllTables(db);
    // The highest number, not a count: 0 on an empty floor, which makes the first new table number
    // 1.
    const int lastTable = scalar(db, QStringLiteral("SELECT MAX(tableNo) FROM tblPoolTable"));
    const int settingsRows =
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPoolTableSettings"));
    // Both tables get a row below, so both must have room. With 98 as the last number, table 99
    // can still be added; with 99 the call ends here, before the first write.
    if (lastTable >= kMaxTables || settingsRows >= kMaxTables)
        return {AddTableResult::Outcome::FloorFull, 0};

    if (!storeTableGeometry(db, shown))
        return {AddTableResult::Outcome::FloorChanged, 0};
    const int n = lastTable + 1;
    db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, playersInactive) "
                            "VALUES (?, 0, 0)"),
             {n});

    // The new table takes the rates, colour and size of the last one on file.
    QString columns;
    // Builds "rate1, rate2, " and so on. The INSERT below names rate1 to rate9 and has 15 places,
    // one for the number, nine for rates and five for the rest, so kMaxPlayersAtTable has to be 9
    // or the values no longer match.
    for (int ordinal = 1; ordinal <= kMaxPlayersAtTable; ++ordinal)
        columns += QStringLiteral("rate%1, ").arg(ordinal);
    // Read after the shown geometry was stored, so the new table copies the size the last one has
    // just been given on screen, not an older stored one.
    QSqlQuery last = db.read(QStringLiteral("SELECT ") + columns
                             + QStringLiteral("tableColor, Width, Height FROM "
                                              "tblPoolTableSettings ORDER BY tableNo DESC "
                                              "LIMIT 1"));
    QVariantList rates;
    double width = 800;
    double height = 400;
    qlonglong color = 0;
    if (!last.next()) {
        for (int ordinal = 1; ordinal <= kMaxPlayersAtTable; ++ordinal)
            rates << 0;
    } else {
        // Column i holds rate i + 1, because the ordinals start at 1 and the columns at 0. Colour,
        // width and height follow the rates, at columns 9, 10 and 11.
        for (int i = 0; i < kMaxPlayersAtTable; ++i)
            rates << QVariant::fromValue(Currency::fromUnits(last.value(i).toLongLong()));
        color = last.value(kMaxPlayersAtTable).toInt();
        width = last.value(kMaxPlayersAtTable + 1).toDouble();
        height = last.value(kMaxPlayersAtTable + 2).toDouble();
    }
    // Ends the read on tblPoolTableSettings before a row is inserted into that same table.
    last.finish();
    const TableRect place = centredOnFloor(width, height, floor);
    db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate3, "
                            "rate4, rate5, rate6, rate7, rate8, rate9, tableColor, \"Top\", "
                            "\"Left\", Width, Height) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             QVariantList{n} + rates
                 + QVariantList{color, place.top, place.left, place.width, place.height});
    tx.commit();
    return {AddTableResult::Outcome::Added, n};
}

} // namespace

AddTableResult addTable(Database& db, const ShownTables& shown, const FloorSize& floor)
{
    // The whole attempt is passed on, so a repeated one opens its own transaction and works out
    // the next number again from what is then on file.
    return retryingConflicts(db, [&] { return addTableOnce(db, shown, floor); });
}

namespace {

RemoveTableOutcome removeTableOnce(Database& db, const AuditStamp& stamp, int tableNo,
                                   const ShownTables& shown)
{
    Transaction tx(db);
    // Renumbering moves every later table: a sign-in, sale or move at any table waits for
    // it, and the check that this one is free is made with the tables held.
    holdAllTables(db);
    // Nothing has been written when this refuses, so there is nothing to commit. The refusals
    // further down do commit, which keeps the geometry stored here.
    if (!storeTableGeometry(db, shown))
        return RemoveTableOutcome::FloorChanged;

    QSqlQuery table = db.read(QStringLiteral("SELECT playersActive + playersInactive FROM "
                                             "tblPoolTable WHERE tableNo = ?"),
                              {tableNo});
    if (!table.next()) {
        tx.commit();
        return RemoveTableOutcome::NotFound;
    }
    // Adds the counters and the player rows, so either one alone is enough to keep the table.
    // Someone found in both is counted twice, which does no harm as only zero matters.
    const int players = table.value(0).toInt()
        + scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPlayer WHERE tableNo = ?"),
                 {tableNo});
    if (players > 0) {
        tx.commit();
        return RemoveTableOutcome::Active;
    }
    // Orders left open on this table would otherwise pass to the table renumbered into its
    // place and be charged to that table's players.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblOpenOrders WHERE \"table\" = ?"),
               {tableNo})
        > 0) {
        tx.commit();
        return RemoveTableOutcome::HasOpenOrders;
    }

    // Counted before the delete, so the audit text reads "Table 3 of 10" with the removed table
    // included.
    const int tables = scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblPoolTable"));
    QString rates;
    // The rates must be read while the settings row still exists; it is deleted below. Without
    // stored rates the audit text simply leaves them out.
    if (const auto stored = loadTableRates(db, tableNo))
        rates = QStringLiteral("; its rates were ") + ratesText(*stored);
    appendAudit(db, stamp, AuditAction::tableRemoved,
                QStringLiteral("Table %1 of %2 removed, the tables after it renumbered%3")
                    .arg(tableNo)
                    .arg(tables)
                    .arg(rates));
    // The row goes before closeGap runs, because the first step there moves the next table into
    // exactly this number.
    db.write(QStringLiteral("DELETE FROM tblPoolTable WHERE tableNo = ?"), {tableNo});
    closeGap(db, QStringLiteral("tblPoolTable"), tableNo);
    db.write(QStringLiteral("DELETE FROM tblPoolTableSettings WHERE tableNo = ?"), {tableNo});
    closeGap(db, kSettings, tableNo);
    // No delete is needed first: the check above has shown that tblPlayer has no row for this
    // table.
    closeGap(db, QStringLiteral("tblPlayer"), tableNo);
    // Rate periods keep covering the same tables under their new numbers; the removed one
    // leaves their lists.
    db.write(QStringLiteral("DELETE FROM tblRatePeriodTable WHERE tableNo = ?"), {tableNo});
    closeGap(db, QStringLiteral("tblRatePeriodTable"), tableNo);
    closeGap(db, QStringLiteral("tblPlayerStep"), tableNo);
    // The lights stay wired to the same tables under their new numbers; the removed table's
    // goes off once its controller answers.
    parkRemovedTableLight(db, tableNo);
    // Has to follow the parking of the removed light: after this step the same number means the
    // light of the table that came next.
    closeGap(db, QStringLiteral("tblTableLight"), tableNo);
    // The column here is called "table", so closeGap, which works on tableNo, does not fit. With
    // table 3 removed, an order on table 7 moves to 6; table 3 itself has no open orders by now.
    db.write(QStringLiteral("UPDATE tblOpenOrders SET \"table\" = \"table\" - 1 "
                            "WHERE \"table\" > ?"),
             {tableNo});
    tx.commit();
    return RemoveTableOutcome::Removed;
}

} // namespace

RemoveTableOutcome removeTable(Database& db, const AuditStamp& stamp, int tableNo,
                               const ShownTables& shown)
{
    return retryingConflicts(db, [&] { return removeTableOnce(db, stamp, tableNo, shown); });
}

void storeFloorColor(Database& db, qint32 color)
{
    // There is no WHERE, so the colour goes into whatever rows tblSettings has; with none, nothing
    // is stored.
    db.write(QStringLiteral("UPDATE tblSettings SET layoutBackColor = ?"), {color});
}
