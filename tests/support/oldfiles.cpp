/*
 * Builds database files as an earlier schema version has them, fills them with rows, and reads
 * catalog and rows back so that a test can compare a file before and after an upgrade.
 * createFileAtVersion() runs the version-1 script, then the program's own upgrade steps up to the
 * wanted version, then the seed rows, which rowsInEveryVersion1Table() or rowsInEveryTable() can
 * supply. OlderFileAndCopy makes two such files, and keptEveryRowBesidesTheUpgradeRow() compares a
 * pair through rowsOf(). serverStatementsAtVersion() walks the same steps but returns statements
 * for a server database instead of running them.
 */
#include "tests/support/oldfiles.h"

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "data/dberror.h"
#include "data/serverdialect.h"
#include "data/schema.h"
#include "data/upgrades.h"

namespace {

// Runs fn on a plain SQLite connection to path, closed and removed afterwards.
template <typename Fn>
void withConnection(const QString& path, Fn fn)
{
    // The address of the caller's string goes into the name, so connections opened for two strings
    // alive at the same time do not collide; addDatabase() would replace an existing connection of
    // the same name.
    const QString name = QStringLiteral("oldfiles-%1").arg(reinterpret_cast<quintptr>(&path));
    {
        // The inner braces end this handle's life before removeDatabase() below; Qt warns that the
        // connection is still in use when a handle or query outlives it. For the same reason fn
        // must not keep a query past its return.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DbError(db.lastError().text());
        fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void run(QSqlDatabase& db, const QString& sql)
{
    // Takes a single statement, because Qt's SQLite driver refuses several in one exec(); scripts
    // go through sqlStatements() first. The error carries the SQL, so the failing seed or upgrade
    // statement can be found.
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("%1 (%2)").arg(q.lastError().text(), sql));
}

} // namespace

void createFileAtVersion(const QString& path, int version, const QStringList& seedSql)
{
    // Version 1 is read from the source tree at run time, so the tests need that tree in place.
    // Later versions come from the program's own steps, which are thereby exercised too.
    QFile frozen(QStringLiteral(TAVORO_SOURCE_DIR "/tests/support/schema_v1.sql"));
    if (!frozen.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("the version-1 schema cannot be read"));
    const QString v1 = QString::fromUtf8(frozen.readAll());
    withConnection(path, [&](QSqlDatabase& db) {
        // One transaction covers schema, steps and seed rows: a statement that throws skips the
        // COMMIT, so no half-built file is committed.
        run(db, QStringLiteral("BEGIN"));
        for (const QString& s : sqlStatements(v1))
            run(db, s);
        // The walk stops at the first step past the wanted version, so the list has to be in
        // ascending toVersion order. For version 6, a step to 7 ends it before any of that step's
        // statements run.
        for (const SchemaUpgrade& step : schemaUpgrades()) {
            if (step.toVersion > version)
                break;
            for (const QString& s : step.statements)
                run(db, s);
            run(db, QStringLiteral("PRAGMA user_version = %1").arg(step.toVersion));
        }
        // Seeds run after the steps, so they must fit the tables and columns of the wanted
        // version, and no step up to that version converts their values.
        for (const QString& s : seedSql)
            run(db, s);
        run(db, QStringLiteral("COMMIT"));
    });
}

QStringList catalogOf(const QString& path)
{
    QStringList catalog;
    withConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Indexes that SQLite makes by itself for keys have no SQL text and are left out, as are
        // its internal sqlite_ tables.
        q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                              "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'"));
        while (q.next()) {
            // simplified() first turns each run of blanks and line breaks into one space. "CREATE
            // TABLE t ( a INT , b TEXT )" then ends up as "CREATE TABLE t(a INT,b TEXT)".
            QString sql = q.value(2).toString().simplified();
            // ALTER TABLE ADD COLUMN and a fresh CREATE differ only in blanks around ( , ).
            sql.replace(QRegularExpression(QStringLiteral("\\s*([(),])\\s*")),
                        QStringLiteral("\\1"));
            catalog << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + sql;
        }
    });
    // An upgraded file may have created its objects in another order than a fresh one; sorting
    // keeps that from showing as a difference.
    catalog.sort();
    return catalog;
}

QStringList rowsInEveryVersion1Table()
{
    // Two members share this text; %1 is the member ID and %2 the first name, so the rows stay
    // distinct.
    const QString member = QStringLiteral(
        "INSERT INTO tblMember (memberID, firstName, lastName, address1, city, state, zipCode, "
        "dateOfBirth, gender) VALUES ('%1', '%2', 'Doe', '1 Main St', 'Anchorage', 'AK', "
        "'99501', '1988-07-04 00:00:00', 'F')");
    // The rows name each other by fixed values, such as transaction 1, table 1 and item COKE, so
    // they belong in a fresh file. Rates and pay are plain decimals here (rate1 is 8.0), while
    // rowsInEveryTable() writes rate1 as 80000, so the two lists are not interchangeable. The
    // column "table" is quoted because the word is an SQL keyword.
    return {
        QStringLiteral("INSERT INTO tblSettings (currentTill, businessName, taxRate) "
                       "VALUES ('1', 'Corner Pocket', 7.25)"),
        QStringLiteral("INSERT INTO tblTill (empid, startingCash, currentCash) "
                       "VALUES ('1', 1500000, 1750000)"),
        QStringLiteral("INSERT INTO tblClosedTill (hundreds, pennies, dateClosed) "
                       "VALUES (2, 17, '2026-12-01 22:00:00')"),
        QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                       "VALUES (1, 1, '2026-12-22 09:00:00')"),
        QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 8.0)"),
        QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, active, playerTableCost) "
                       "VALUES (1, 1, 1, 40000)"),
        QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                       "VALUES ('COKE', 'Coke', 15000)"),
        QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, \"table\", player) "
                       "VALUES (7, 'COKE', 1, 1)"),
        QStringLiteral("INSERT INTO tblTransaction (transactionDate, totalCost, amountPaidCash) "
                       "VALUES ('2026-12-21 18:30:00', 15000, 20000)"),
        QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID) VALUES (1, 'COKE')"),
        QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                       "VALUES ('boss', 'Pat', 'Owner')"),
        QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, payrate, employeeManagement) "
                       "VALUES ('boss', 12.5, 1)"),
        member.arg(QStringLiteral("0000001"), QStringLiteral("Jane")),
        member.arg(QStringLiteral("0000002"), QStringLiteral("John")),
    };
}

// Both names are built from dir, so the class must declare dir ahead of them: members are
// initialized in declaration order. The two files come from the same version and seed, so a
// difference found after upgrading one of them comes from the upgrade.
OlderFileAndCopy::OlderFileAndCopy(int version, const QStringList& seedSql)
    : path(dir.filePath(QStringLiteral("tavoro.mdb"))),
      before(dir.filePath(QStringLiteral("before.mdb")))
{
    createFileAtVersion(path, version, seedSql);
    createFileAtVersion(before, version, seedSql);
}

// Gathers one entry after another as a table name with its INSERT, adding tables and choosing
// column variants by version, then lets the statements in `instead` take the place of the entries
// for their tables. The result suits createFileAtVersion() called with the same version.
QStringList rowsInEveryTable(int version, const QStringList& instead)
{
    // Matches only a statement that starts exactly like this, in capitals and with an unquoted
    // table name; otherwise the captured name is empty and the check further down throws.
    static const QRegularExpression insertInto(QStringLiteral("^INSERT INTO (\\w+)"));
    if (version < 6)
        throw DbError(QStringLiteral("rowsInEveryTable: a version-%1 file has other tables")
                          .arg(version));
    // Each flag turns true at the version whose files have the column or table. Version 9, for
    // instance, gets signedInAt and isTable but no tblWorkstation row, and its open order names
    // neither till nor workstation.
    const bool signedInAt = version >= 7;
    const bool isTable = version >= 8;
    const bool workstations = version >= 10;
    const bool counterDevices = version >= 16;
    // The table name is kept beside each statement so that `instead` can be matched against it
    // without parsing these texts again.
    QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("tblSettings"),
         QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate) "
                        "VALUES ('1', 1, 7.25)")},
        {QStringLiteral("tblTill"),
         QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('1', 1000000)")},
    };
    // The station runs on till '1', the same till that tblSettings names as current; later rows
    // refer to it as 'Desk 1'.
    if (workstations)
        rows.append({QStringLiteral("tblWorkstation"),
                     QStringLiteral("INSERT INTO tblWorkstation (workstation, till) "
                                    "VALUES ('Desk 1', '1')")});
    if (counterDevices)
        rows += {{QStringLiteral("tblWorkstationDevice"),
                  QStringLiteral("INSERT INTO tblWorkstationDevice (workstation, receiptPrinter, "
                                 "paperWidth) VALUES ('Desk 1', 'tcp:10.0.0.5:9100', 58)")},
                 {QStringLiteral("tblItemBarcode"),
                  QStringLiteral("INSERT INTO tblItemBarcode (barcode, itemID) "
                                 "VALUES ('4006381333931', 'C1')")}};
    if (version >= 20)
        rows += {{QStringLiteral("tblOrderPrinter"),
                  QStringLiteral("INSERT INTO tblOrderPrinter (itemGroup, printer) "
                                 "VALUES ('Drinks', 'tcp:10.0.0.9:9100')")},
                 {QStringLiteral("tblOrderTicket"),
                  QStringLiteral("INSERT INTO tblOrderTicket (workstation, printer, tableNo, "
                                 "playerNo, createdAt, lines) VALUES ('Desk 1', "
                                 "'tcp:10.0.0.9:9100', 1, 1, '2026-12-24 19:10:00', "
                                 "'1 x Cola')")}};
    // The amounts agree with each other: table 1 costs 80000 an hour, and the player's step from
    // 19:00 to 19:30 is 1800 seconds, so its amount is 80000 * 1800 / 3600 = 40000. The posted
    // step is a separate, finished hour on table 3 that belongs to transaction 1. Change a rate,
    // time or amount and its partners must follow.
    rows += {
        {QStringLiteral("tblClosedTill"),
         QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, dateClosed) "
                        "VALUES ('1', 3, '2026-12-01 22:00:00')")},
        {QStringLiteral("tblPoolTable"),
         signedInAt ? QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn, "
                                     "signedInAt) VALUES (1, 1, '2026-12-24 19:00:00', 'Desk 1')")
                    : QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                                     "VALUES (1, 1, '2026-12-24 19:00:00')")},
        {QStringLiteral("tblPoolTableSettings"),
         QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)")},
        {QStringLiteral("tblPlayer"),
         QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active) "
                        "VALUES (1, 1, 'Ann', 1)")},
        {QStringLiteral("tblItem"),
         QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                        "VALUES ('C1', 'Cola', 12500)")},
        {QStringLiteral("tblOpenOrders"),
         workstations
             ? QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                              "till, workstation) VALUES (77, 'C1', 1, 12500, '1', 'Desk 1')")
             : QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice) "
                              "VALUES (77, 'C1', 1, 12500)")},
        {QStringLiteral("tblTransaction"),
         QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                        "VALUES ('2026-12-24 18:00:00', '1', 12500)")},
        {QStringLiteral("tblLineItem"),
         isTable ? QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                  "linePrice, isTable) VALUES (1, 'C1', 1, 12500, 0)")
                 : QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, "
                                  "linePrice) VALUES (1, 'C1', 1, 12500)")},
        {QStringLiteral("tblEmployeePersonal"),
         QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                        "VALUES ('E1', 'Pat', 'Lee')")},
        {QStringLiteral("tblEmployeeSecurity"),
         QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, settings) VALUES ('E1', 1)")},
        {QStringLiteral("tblMember"),
         QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, "
                        "state, zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', "
                        "'1 Main St', 'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')")},
        {QStringLiteral("tblAudit"),
         QStringLiteral("INSERT INTO tblAudit (auditTime, action, detail) "
                        "VALUES ('2026-12-24 18:00:00', 'Table Rates Changed', 'Table 1')")},
        {QStringLiteral("tblRatePeriod"),
         QStringLiteral("INSERT INTO tblRatePeriod (periodName, weekdays, startTime, endTime) "
                        "VALUES ('Late', 16, '22:00', '02:00')")},
        {QStringLiteral("tblRatePeriodTable"),
         QStringLiteral("INSERT INTO tblRatePeriodTable (periodID, tableNo) VALUES (1, 1)")},
        {QStringLiteral("tblPlayerStep"),
         QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, toTime, "
                        "seconds, amount) VALUES (1, 1, 1, '2026-12-24 19:00:00', "
                        "'2026-12-24 19:30:00', 1800, 40000)")},
        {QStringLiteral("tblPostedStep"),
         QStringLiteral("INSERT INTO tblPostedStep (transactionID, lineNo, playerNo, stepNo, "
                        "tableNo, fromTime, toTime, seconds, amount) VALUES (1, 1, 1, 1, 3, "
                        "'2026-12-24 17:00:00', '2026-12-24 18:00:00', 3600, 90000)")},
    };
    // The league's first date and its cancelled night are both Tuesdays, 17 weeks apart, so the
    // cancellation falls on a night that the league's name allows. Its table and cancellation rows
    // count on the league getting ID 1, as the first row of an empty table does.
    if (version >= 13)
        rows += {
            {QStringLiteral("tblReservation"),
             QStringLiteral("INSERT INTO tblReservation (partyName, tableNo, startAt, minutes) "
                            "VALUES ('Smith', 1, '2026-12-26 20:00:00', 90)")},
            {QStringLiteral("tblReservationBook"),
             QStringLiteral("INSERT INTO tblReservationBook (bookID, changes) VALUES (1, 3)")},
            {QStringLiteral("tblWaiting"),
             QStringLiteral("INSERT INTO tblWaiting (partyName, addedAt) "
                            "VALUES ('Jones', '2026-12-24 19:05:00')")},
            {QStringLiteral("tblLeague"),
             QStringLiteral("INSERT INTO tblLeague (leagueName, weekdays, startTime, endTime, "
                            "firstDate) VALUES ('Tuesday 8-ball', 4, '19:00', '23:00', "
                            "'2026-09-01 00:00:00')")},
            {QStringLiteral("tblLeagueTable"),
             QStringLiteral("INSERT INTO tblLeagueTable (leagueID, tableNo) VALUES (1, 1)")},
            {QStringLiteral("tblLeagueNightCancelled"),
             QStringLiteral("INSERT INTO tblLeagueNightCancelled (leagueID, night) "
                            "VALUES (1, '2026-12-29 00:00:00')")},
        };
    // The light of table 1 names controller 1, which is entered just before it.
    if (version >= 14)
        rows += {
            {QStringLiteral("tblLightController"),
             QStringLiteral("INSERT INTO tblLightController (controllerNo, kind, address) "
                            "VALUES (1, 'modbus-tcp', '10.0.0.5')")},
            {QStringLiteral("tblTableLight"),
             QStringLiteral("INSERT INTO tblTableLight (tableNo, controllerNo, channel, wanted, "
                            "lit, litKnown, occupied) VALUES (1, 1, 0, 1, 1, 1, 1)")},
            {QStringLiteral("tblLightLog"),
             QStringLiteral("INSERT INTO tblLightLog (tableNo, logTime, kind, occupied) "
                            "VALUES (1, '2026-12-24 19:00:00', 'floor', 1)")},
            {QStringLiteral("tblLightSettings"),
             QStringLiteral("INSERT INTO tblLightSettings (settingsNo, graceSeconds) "
                            "VALUES (1, 30)")},
        };
    if (version >= 18)
        rows += {
            {QStringLiteral("tblDiscount"),
             QStringLiteral("INSERT INTO tblDiscount (discountName, isPercent, percent, appliesTo) "
                            "VALUES ('Happy hour', 1, 1000, 0)")},
        };
    if (version >= 22)
        rows.append({QStringLiteral("tblPaidInOut"),
                     QStringLiteral("INSERT INTO tblPaidInOut (till, paidAt, kind, amount, reason, "
                                    "empid) VALUES ('1', '2026-12-24 18:30:00', 'out', 150000, "
                                    "'supplier', 'E1')")});
    // The punch belongs to employee E1 from the rows above, and spans the evening on which table 1
    // is in play.
    if (version >= 23)
        rows.append({QStringLiteral("tblTimePunch"),
                     QStringLiteral("INSERT INTO tblTimePunch (empid, punchIn, inOffset, punchOut, "
                                    "outOffset) VALUES ('E1', '2026-12-24 17:00:00', -18000, "
                                    "'2026-12-24 23:30:00', -18000)")});
    if (version >= 24)
        rows.append({QStringLiteral("tblAccountEntry"),
                     QStringLiteral("INSERT INTO tblAccountEntry (memberID, entryTime, kind, "
                                    "amount, transactionID, till, workstation) VALUES ('M1', "
                                    "'2026-12-24 18:00:00', 'top-up', 200000, 1, '1', 'Desk 1')")});
    // The entry refers to card 1, so the card row goes first and has to be the first in its table.
    if (version >= 25) {
        rows.append({QStringLiteral("tblGiftCard"),
                     QStringLiteral("INSERT INTO tblGiftCard (codeHash, soldAt, transactionID) "
                                    "VALUES ('%1', '2026-12-24 18:05:00', 1)")
                         .arg(QString(64, u'a'))});
        rows.append({QStringLiteral("tblGiftCardEntry"),
                     QStringLiteral("INSERT INTO tblGiftCardEntry (cardID, entryTime, kind, "
                                    "amount, transactionID, till, workstation) VALUES (1, "
                                    "'2026-12-24 18:05:00', 'sold', 250000, 1, '1', 'Desk 1')")});
    }
    if (version >= 26) {
        rows.append({QStringLiteral("tblPackage"),
                     QStringLiteral("INSERT INTO tblPackage (packageName, seconds, price, "
                                    "daysValid) VALUES ('Ten Hours', 36000, 800000, 90)")});
        // A second account entry, since these columns come with version 26. It agrees with the
        // package above: 36000 seconds are ten hours, held equals the price of 800000, and 90 days
        // from 2026-12-24 end on 2027-03-24.
        rows.append({QStringLiteral("tblAccountEntry"),
                     QStringLiteral("INSERT INTO tblAccountEntry (memberID, entryTime, kind, "
                                    "transactionID, reason, till, workstation, seconds, held, "
                                    "expires) VALUES ('M1', '2026-12-24 18:05:00', 'package', 1, "
                                    "'Ten Hours', '1', 'Desk 1', 36000, 800000, "
                                    "'2027-03-24 00:00:00')")});
    }
    // Several statements for the same table are collected under its name and keep the order in
    // which the caller gave them.
    QHash<QString, QStringList> own;
    for (const QString& statement : instead) {
        const QString table = insertInto.match(statement).captured(1);
        // A statement for a table that has no entry in this version would otherwise be dropped
        // without a word. One for tblPackage with version 25 throws here, as that table's entry
        // starts at 26.
        const auto namesIt = [&](const auto& r) { return r.first == table; };
        if (std::none_of(rows.cbegin(), rows.cend(), namesIt))
            throw DbError(QStringLiteral("rowsInEveryTable: no table to take %1 in version %2")
                              .arg(statement)
                              .arg(version));
        own[table] << statement;
    }
    QStringList sql;
    // The caller's statements come out at the place of the entry they replace, so the order
    // between tables stays the same. as_const keeps the loop from detaching the Qt list.
    for (const auto& [table, row] : std::as_const(rows))
        sql << (own.contains(table) ? own.value(table) : QStringList{row});
    return sql;
}

QStringList accountColumns()
{
    return {QStringLiteral("accountMember"), QStringLiteral("amountPaidAccount"),
            QStringLiteral("heldTotal"), QStringLiteral("creditLimit"),
            QStringLiteral("giftCard"), QStringLiteral("amountPaidGiftCard"),
            QStringLiteral("packageID")};
}

// Reads the rows of path through the tables and columns that columnsFrom has. Tables and columns
// that an upgrade added to path therefore do not show, and an old and an upgraded file give
// comparable lines. Passing the same file twice reads it in full.
QStringList rowsOf(const QString& path, const QString& columnsFrom)
{
    QList<QPair<QString, QStringList>> tables;
    withConnection(columnsFrom, [&](QSqlDatabase& db) {
        QSqlQuery names(db);
        names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                  "name NOT LIKE 'sqlite_%' ORDER BY name"));
        while (names.next()) {
            QSqlQuery info(db);
            info.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                          .arg(names.value(0).toString()));
            QStringList columns;
            while (info.next())
                columns << u'"' + info.value(0).toString() + u'"';
            tables.append({names.value(0).toString(), columns});
        }
    });
    QStringList rows;
    withConnection(path, [&](QSqlDatabase& db) {
        for (const auto& [table, columns] : tables) {
            QSqlQuery q(db);
            // A table that path does not have gives a line with the error text instead of an
            // exception, so a comparison shows it as a difference and the remaining tables are
            // still read.
            if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                            .arg(columns.join(u','), table))) {
                rows << table + QStringLiteral(": ") + q.lastError().text();
                continue;
            }
            while (q.next()) {
                QStringList values;
                // NULL is spelled out because toString() would make it look like an empty text. A
                // row of 1, NULL and Ann in table t reads "t: 1|NULL|Ann".
                for (int i = 0; i < columns.size(); ++i)
                    values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
                rows << table + QStringLiteral(": ") + values.join(u'|');
            }
        }
    });
    return rows;
}

// Only returns the list; the caller runs it, in order, on an empty server database. As in
// createFileAtVersion(), the steps must be in ascending order for the break to be right.
QStringList serverStatementsAtVersion(int version)
{
    QFile frozen(QStringLiteral(TAVORO_SOURCE_DIR "/tests/support/schema_v1.sql"));
    if (!frozen.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("the version-1 schema cannot be read"));
    // Goes first because PostgreSQL knows the citext type only once the extension exists, and a
    // later statement may use it.
    QStringList statements{QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext")};
    statements << serverSchemaStatements(sqlStatements(QString::fromUtf8(frozen.readAll())));
    for (const SchemaUpgrade& step : schemaUpgrades()) {
        if (step.toVersion > version)
            break;
        // A step's own server statements win where it has them; otherwise its SQLite statements
        // are translated in the same way as the version-1 schema.
        statements << (step.serverStatements.isEmpty() ? serverSchemaStatements(step.statements)
                                                       : step.serverStatements);
    }
    statements << QStringLiteral("CREATE TABLE %1 (version integer NOT NULL)")
                      .arg(QLatin1String(kServerVersionTable))
               << QStringLiteral("INSERT INTO %1 VALUES (%2)")
                      .arg(QLatin1String(kServerVersionTable))
                      .arg(version);
    return statements;
}

::testing::AssertionResult keptEveryRowBesidesTheUpgradeRow(const QString& path,
                                                             const QString& before)
{
    // Both files are read with the columns of `before`, so a column that the upgrade added does
    // not make an old row count as changed.
    QStringList after = rowsOf(path, before);
    QStringList lost;
    // Each old row takes one equal row out of `after`, so duplicates are counted: two equal rows
    // before need two afterwards. A changed value shows up here as a lost row.
    for (const QString& row : rowsOf(before, before))
        if (!after.removeOne(row))
            lost << row;
    if (!lost.isEmpty())
        return ::testing::AssertionFailure() << "rows lost or changed:\n"
                                             << lost.join(u'\n').toStdString();
    // What remains must be exactly one row, the upgrade's own. `before` must already have the
    // table which that row goes into, since rowsOf() looks at no others; with none left over the
    // check fails too.
    if (after.size() != 1 || !after.first().contains(QLatin1String("Schema Upgraded")))
        return ::testing::AssertionFailure() << "rows added besides the upgrade's own:\n"
                                             << after.join(u'\n').toStdString();
    return ::testing::AssertionSuccess();
}

// Bare column names, without table or quotes, unlike the quoted ones that rowsOf() puts into its
// SELECT.
QStringList hallFormatColumns()
{
    return {QStringLiteral("currencyCode"), QStringLiteral("currencySymbol"),
            QStringLiteral("symbolAfter"), QStringLiteral("negativeInParentheses"),
            QStringLiteral("decimalSeparator"), QStringLiteral("groupSeparator"),
            QStringLiteral("dateFormat"), QStringLiteral("clock24"),
            QStringLiteral("csvByteOrderMark"), QStringLiteral("language")};
}
