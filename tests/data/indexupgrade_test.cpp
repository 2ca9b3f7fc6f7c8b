// The step to version 4 only adds indexes: every row of a version-3 file stays as it was, and
// the member list, the item list and the recent closed tills read through them.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "data/database.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

namespace {

// A row in every table of a version-3 file (the opening hours come with the file).
const QStringList kVersion3Rows = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate) VALUES ('1', 1, 7.25)"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash) VALUES ('1', 1000000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, dateClosed) "
                   "VALUES ('1', 3, '2026-12-01 22:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive) VALUES (1, 1)"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, intervalBilled) "
                   "VALUES (1, 1, 'Ann', 1, 1200)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice) "
                   "VALUES ('C1', 'Cola', 12500)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice) "
                   "VALUES (77, 'C1', 2, 25000)"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) "
                   "VALUES ('2026-12-24 18:00:00', '1', 107786)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice) "
                   "VALUES (1, 'C1', 1, 100500)"),
    QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                   "VALUES ('E1', 'Pat', 'Lee')"),
    QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, settings) VALUES ('E1', 1)"),
    QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, state, "
                   "zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', '1 Main St', "
                   "'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')"),
};

// Every row of every table of a file, as text; the audit trail aside (a later version's
// upgrade adds its own row there).
QString everyRow(const QString& path)
{
    // Grows to one line with a table's name, then one line for each of its rows, so two readings
    // of a file can be compared as plain strings.
    QString text;
    {
        // A named connection of its own, kept inside this block so that it and its queries are
        // gone before the name is removed below. Qt warns that a connection is still in use if it
        // is removed while such objects live.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("every-row"));
        db.setDatabaseName(path);
        if (!db.open())
            return QStringLiteral("cannot open");
        QSqlQuery tables(db);
        // Opening the file runs every later step as well, not just the one to version 4, so the
        // tables those steps add are left out by name. A step that adds another table needs its
        // name here too: even an empty table puts its name into the text and would make the two
        // readings differ. Ordering by name keeps the tables in the same sequence both times.
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' AND name NOT IN ('tblAudit', "
                                   "'tblRatePeriod', 'tblRatePeriodTable', 'tblPlayerStep', "
                                   "'tblPostedStep', 'tblWorkstation', 'tblReservation', "
                                   "'tblReservationBook', 'tblWaiting', 'tblLeague', "
                                   "'tblLeagueTable', 'tblLeagueNightCancelled', "
                                   "'tblLightController', 'tblTableLight', 'tblLightLog', "
                                   "'tblLightSettings', 'tblWorkstationDevice', "
                                   "'tblItemBarcode', 'tblZCounter', 'tblDiscount', "
                                   "'tblOrderPrinter', 'tblOrderTicket', 'tblPaidInOut', "
                                   "'tblTimePunch', 'tblAccountEntry', 'tblGiftCard', "
                                   "'tblGiftCardEntry', 'tblPackage') "
                                   "ORDER BY name"));
        while (tables.next()) {
            text += tables.value(0).toString() + u'\n';
            // A second query, as running the rows through the first would lose its place in the
            // list of tables.
            QSqlQuery rows(db);
            // A table name cannot be bound as a value, so it is joined into the statement; it
            // comes from the file's own schema. Without the order by rowid, SQLite may return the
            // rows in another sequence once new indexes exist, and equal tables could give
            // different texts.
            rows.exec(QStringLiteral("SELECT * FROM ") + tables.value(0).toString()
                      + QStringLiteral(" ORDER BY rowid"));
            while (rows.next()) {
                const QSqlRecord r = rows.record();
                // Columns that later steps add are passed over, so a row reads the same before and
                // after. Some names are skipped in whichever table they occur, others only in the
                // table that gained them: "till" is left out of tblOpenOrders alone, so a column
                // of that name elsewhere would still be compared. A step that adds a column to one
                // of these tables needs an entry here.
                for (int i = 0; i < r.count(); ++i) {
                    // Added by later steps: not there before, and the same in every row.
                    if (r.fieldName(i) == QLatin1String("signedInAt")
                        || r.fieldName(i) == QLatin1String("refundsAndCorrections")
                        || r.fieldName(i).startsWith(QLatin1String("discount"))
                        || r.fieldName(i).startsWith(QLatin1String("refund"))
                        || r.fieldName(i) == QLatin1String("isVoid")
                        || r.fieldName(i) == QLatin1String("restocked")
                        || accountColumns().contains(r.fieldName(i))
                        || (tables.value(0).toString() == QLatin1String("tblSettings")
                            && hallFormatColumns().contains(r.fieldName(i)))
                        || (tables.value(0).toString() == QLatin1String("tblClosedTill")
                            && (r.fieldName(i) == QLatin1String("zNumber")
                                || r.fieldName(i) == QLatin1String("paidIn")
                                || r.fieldName(i) == QLatin1String("paidOut")))
                        || (tables.value(0).toString() == QLatin1String("tblTill")
                            && r.fieldName(i).startsWith(QLatin1String("currentPaid")))
                        || (tables.value(0).toString() == QLatin1String("tblLineItem")
                            && r.fieldName(i) == QLatin1String("isTable"))
                        || (tables.value(0).toString() == QLatin1String("tblOpenOrders")
                            && (r.fieldName(i) == QLatin1String("till")
                                || r.fieldName(i) == QLatin1String("workstation")
                                || r.fieldName(i) == QLatin1String("ticketed")))
                        || QStringList{QStringLiteral("backupsDays"), QStringLiteral("backupsWeeks"),
                                       QStringLiteral("backupsMonths"),
                                       QStringLiteral("backupsDiskShare")}
                               .contains(r.fieldName(i)))
                        continue;
                    // The name is written with the value, as in "memberID=M1", so a value that
                    // moved to another column shows as a change.
                    text += r.fieldName(i) + u'=' + rows.value(i).toString() + u' ';
                }
                text += u'\n';
            }
        }
        db.close();
    }
    // Frees the name, as the test calls this function twice and registers the same connection
    // again on the second call.
    QSqlDatabase::removeDatabase(QStringLiteral("every-row"));
    return text;
}

// Asks SQLite how it would run a statement, without running it, and returns one line for each step
// of the plan.
QString planOf(Database& db, const QString& sql)
{
    QSqlQuery q = db.read(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QString plan;
    // The fourth column of a query plan row holds the readable description, which names the index
    // used and any separate sort.
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    return plan;
}

} // namespace

TEST(IndexUpgrade, ToVersion4KeepsEveryRowAndTheListsReadThroughTheIndexes)
{
    // Declared before the database so that it is destroyed after it: the folder goes only once the
    // file in it is closed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(path, 3, kVersion3Rows);
    // Must be read before Database::open, which upgrades the file in place.
    const QString before = everyRow(path);
    // Shows that the rows really went in. Without this, two readings of a file with no rows could
    // match and prove nothing; the text given for a file that cannot be opened fails here too.
    ASSERT_TRUE(before.contains(QStringLiteral("memberID=M1")));

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    // Each statement is paired with the index its plan must name. The plus before recordNumber
    // keeps SQLite from using an index or the rowid for that order, which leaves it free to search
    // by date. An index entry ends with the rowid, so ordering items by description and then rowid
    // needs no sort. The member reads continue after a given name: the compared columns are those
    // of the order, so one index serves both the search and the sequence.
    const struct
    {
        const char* sql;
        const char* index;
    } reads[] = {
        {"SELECT recordNumber FROM tblClosedTill WHERE dateClosed >= '2026-12-07 00:00:00' "
         "ORDER BY +recordNumber", "idxClosedTillDate"},
        {"SELECT itemDescription, itemID FROM tblItem ORDER BY itemDescription, rowid",
         "idxItemDescription"},
        {"SELECT lastName FROM tblMember WHERE (lastName, firstName, memberID) > ('R', 'S', 'M') "
         "ORDER BY lastName, firstName, memberID LIMIT 64", "idxMemberLastName"},
        {"SELECT firstName FROM tblMember WHERE (firstName, memberID) > ('S', 'M') "
         "ORDER BY firstName, memberID LIMIT 64", "idxMemberFirstName"},
    };
    for (const auto& r : reads) {
        const QString plan = planOf(db, QString::fromLatin1(r.sql));
        EXPECT_TRUE(plan.contains(QLatin1String(r.index))) << r.sql << "\n" << plan.toStdString();
        // A temporary B-tree means SQLite sorts the rows itself instead of taking them in index
        // order. The closed tills are exempt, since they are found by date but listed by record
        // number. The index name is wrapped in a QByteArray so that the text is compared, not the
        // pointers.
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE FOR ORDER BY"))
                     && QByteArray(r.index) != "idxClosedTillDate")
            << r.sql;
    }
    // Closes the file before it is read again through the other connection. The reference db is no
    // longer valid from here on.
    opened.db.reset();
    // Covers the whole path from version 3 to the present one: a row lost, added or altered by any
    // step in a compared table and column makes the texts differ.
    EXPECT_EQ(everyRow(path), before);
}
