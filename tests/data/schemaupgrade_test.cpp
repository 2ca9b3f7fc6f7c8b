/*
 * Checks the list of upgrade steps and what opening an older file does with them. The tests that
 * need a file build one at a chosen version, let Database::open run the steps, and compare the
 * catalog, the rows or the hash of the file with what was expected or read beforehand. Two of them
 * put steps of their own in place through ScopedUpgradeSteps, to see one more step succeed and to
 * see one fail. Whatever reads a file directly has to wait until the database is closed, so db is
 * reset or close() called first.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "data/columns.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/schema.h"
#include "data/upgrades.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

TEST(SchemaUpgrade, StepsAreNumberedOneAfterAnotherUpToTheSchemaVersion)
{
    // The oldest version is 1, so the first step leads to 2. A gap or a repeated number in the
    // list shows up at the step where the count goes wrong, with its note.
    int expected = 2;
    for (const SchemaUpgrade& step : schemaUpgrades())
        EXPECT_EQ(step.toVersion, expected++) << step.note;
    // The loop leaves expected one past the last step: with steps to 2 and 3 it ends at 4, and 3
    // is what must equal kSchemaVersion. A new step without a raised kSchemaVersion fails here,
    // and so does the reverse.
    EXPECT_EQ(expected - 1, kSchemaVersion);
}

// Every older version, upgraded, has exactly the catalog of a file made new.
TEST(SchemaUpgrade, EveryOlderVersionUpgradesToTheCatalogOfANewFile)
{
    TestDatabase fresh;
    fresh.close(); // the program's lock keeps other connections out while it runs
    const QStringList expected = catalogOf(fresh.path());
    ASSERT_FALSE(expected.isEmpty());
    // Stops before kSchemaVersion, since a file of that version has no step to run and gets no
    // copy.
    for (int version = 1; version < kSchemaVersion; ++version) {
        // A new directory for each version keeps the plain copy name free; a copy left from
        // another run would push the new one to a name with a number added.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        createFileAtVersion(path, version,
                            {QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')")});
        auto opened = Database::open(path);
        ASSERT_NE(opened.db, nullptr) << version << ": " << opened.problem.toStdString();
        opened.db.reset();
        EXPECT_EQ(catalogOf(path), expected) << "from version " << version;
        // The copy is named after the version the file had before the upgrade, so a file of
        // version 3 leaves tavoro-v3.mdb.
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(version))));
    }
}

namespace {

// Covers the whole content of the file, so a change that no query would show, such as one in its
// header or free pages, still gives another hash.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Rows in every table of a version-2 file (its opening hours come with the file); table 2's
// rates include negative ones, as the rate dialog of version 2 could store them.
const QStringList kVersion2Rows = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate) VALUES ('1', 1, 7.25)"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash, currentCash) "
                   "VALUES ('1', 1000000, 250000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, hundreds, variance, dateClosed) "
                   "VALUES ('2', 3, -20000, '2026-12-01 22:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo, playersActive, timeIn) "
                   "VALUES (1, 2, '2026-12-24 19:00:00')"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo) VALUES (2)"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate9, "
                   "minChargePerPlayer, tableColor, \"Left\", \"Top\", Width, Height) "
                   "VALUES (1, 80000, 120000, 200000, 50000, 49152, 10, 20, 1000, 500)"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1, rate2, rate3, "
                   "minChargePerPlayer, tableColor) VALUES (2, -80000, 60000, -1, -50000, 255)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo, Name, active, timeIn, timeActive, "
                   "playerTableCost, openOrderCost) VALUES (1, 1, 'Ann', 1, "
                   "'2026-12-24 19:00:00', '2026-12-24 20:29:00', 59333, 55000)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemDescription, itemPrice, quantityInStock) "
                   "VALUES ('C1', 'Cola', 12500, 24)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID, quantity, linePrice, "
                   "\"table\", player) VALUES (77, 'C1', 2, 25000, 1, 1)"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost, "
                   "amountPaidCash) VALUES ('2026-12-24 18:00:00', '1', 107786, 110000)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID, quantity, linePrice) "
                   "VALUES (1, 'C1', 1, 100500)"),
    QStringLiteral("INSERT INTO tblEmployeePersonal (empid, firstName, lastName) "
                   "VALUES ('E1', 'Pat', 'Lee')"),
    QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, settings) VALUES ('E1', 1)"),
    QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, state, "
                   "zipCode, dateOfBirth, gender) VALUES ('M1', 'Sam', 'Ray', '1 Main St', "
                   "'Town', 'ST', '12345', '1980-01-01 00:00:00', 'M')"),
};

// Every table's rows as text, in a stable order, leaving the columns given out.
QString rowsOf(Database& db, const QString& table, const QStringList& leaveOut = {})
{
    // One line per row, each value as name=value and a space. The version 3 test builds its text
    // of the old rows in the same form and compares the two as strings, so a change to the format
    // here has to be made there too.
    QString text;
    // Sorts by the first column, so the text does not depend on the order in which an upgrade
    // stored the rows again.
    QSqlQuery q = db.read(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 1"));
    while (q.next()) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            // Columns are matched by name whatever the table, so one list can serve for all the
            // tables of a file.
            if (!leaveOut.contains(r.fieldName(i)))
                text += r.fieldName(i) + u'=' + q.value(i).toString() + u' ';
        }
        text += u'\n';
    }
    return text;
}

} // namespace

// An upgrade keeps every row of every table, is told to the operator, and leaves the file as
// it was in a copy beside it; a copy of an earlier upgrade there is never overwritten.
TEST(SchemaUpgrade, KeepsEveryRowAndACopyAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    const QString copy = dir.filePath(QStringLiteral("tavoro-v1.mdb"));
    const QString secondCopy = dir.filePath(QStringLiteral("tavoro-v1-2.mdb"));
    createFileAtVersion(path, 1, rowsInEveryVersion1Table());
    // Takes the name the upgrade would choose first, so the new copy has to go to tavoro-v1-2.mdb.
    QFile::copy(path, copy); // left by an earlier upgrade
    // Taken before the upgrade runs; the same hash afterwards shows that the earlier copy was not
    // written to.
    const QByteArray earlierCopy = fileHash(copy);
    const QStringList rowsBefore = rowsOf(path, path);
    for (const QString& entry : catalogOf(path)) {
        // The second word of a catalog entry is the name: an entry that starts with "table
        // tblMember" gives tblMember.
        const QString table = entry.section(u' ', 1, 1);
        if (entry.startsWith(QLatin1String("table "))
            && table != QLatin1String("sqlite_sequence")) {
            // A table without rows would pass the comparison below without testing anything, so a
            // table added to the version 1 file needs a row in the fixture. sqlite_sequence is
            // left out because SQLite keeps it itself for its auto-numbers.
            EXPECT_TRUE(rowsBefore.join(u'\n').contains(table + QStringLiteral(": ")))
                << "no row in " << table.toStdString();
        }
    }

    // Every real step, and one more of the test's own after them.
    QList<SchemaUpgrade> all = schemaUpgrades();
    // Numbered right after the last real step, so the file ends at kSchemaVersion + 1, the number
    // the notice has to give. The new column is NOT NULL and therefore needs its default, or
    // SQLite would refuse to add it.
    all.append({kSchemaVersion + 1, "members get a note",
                {QStringLiteral("ALTER TABLE tblMember ADD COLUMN note TEXT NOT NULL DEFAULT '' "
                                "COLLATE NOCASE")}});
    ScopedUpgradeSteps steps(all);
    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    EXPECT_TRUE(opened.notice.contains(
        QStringLiteral("upgraded from version 1 to version %1").arg(kSchemaVersion + 1)))
        << opened.notice.toStdString();
    EXPECT_TRUE(opened.notice.contains(QLatin1String("members get a note")));
    EXPECT_TRUE(opened.notice.contains(secondCopy)) << opened.notice.toStdString();
    opened.db.reset();

    EXPECT_EQ(fileHash(copy), earlierCopy);
    // The upgraded file has gained at least the note column, yet its rows, read against the
    // version 1 copy, must come out as they were before.
    EXPECT_EQ(rowsOf(path, secondCopy), rowsBefore);
    // The new copy must hold the old rows too, which it can only do if it was taken from the file
    // as it stood before the steps.
    EXPECT_EQ(rowsOf(secondCopy, secondCopy), rowsBefore);
}

// A step that fails on the rows it meets (two members with one last name, under a new unique
// index) rolls back everything before it: the file stays byte for byte as it was, and the
// message says so and where the copy is.
TEST(SchemaUpgrade, AFailedUpgradeLeavesTheFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    // Made at the current version, so none of the real steps is due and just the two below run.
    createFileAtVersion(path, kSchemaVersion, rowsInEveryVersion1Table());
    const QByteArray before = fileHash(path);

    // The first step succeeds and changes both the layout and the rows; the second fails. Two
    // steps are needed to show that the rollback reaches back over a finished step: had the first
    // been committed by itself, the note column would stay and the hash would differ.
    ScopedUpgradeSteps steps(
        {{kSchemaVersion + 1, "a note per member",
          {QStringLiteral("ALTER TABLE tblMember ADD COLUMN note TEXT NOT NULL DEFAULT ''"),
           QStringLiteral("UPDATE tblMember SET note = 'kept'")}},
         {kSchemaVersion + 2, "one member per last name",
          {QStringLiteral("CREATE UNIQUE INDEX idxOneDoe ON tblMember (lastName)")}}});
    const auto opened = Database::open(path);
    EXPECT_EQ(opened.db, nullptr);
    EXPECT_EQ(opened.status, Database::OpenStatus::UpgradeFailed);
    EXPECT_TRUE(opened.problem.contains(QLatin1String("could not be upgraded")));
    EXPECT_TRUE(opened.problem.contains(QLatin1String("left as it was")));
    // The copy is made even though the upgrade then fails, and carries the version the file still
    // has.
    EXPECT_TRUE(opened.problem.contains(
        dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(kSchemaVersion))));
    EXPECT_EQ(fileHash(path), before);
    // SQLite keeps its logs in files beside the database under the first three names. One left
    // behind could hold changes that the hash of the main file does not show.
    for (const char* log : {"-wal", "-shm", "-journal", ".lock"})
        EXPECT_FALSE(QFile::exists(path + QLatin1String(log))) << log;
}

TEST(SchemaUpgrade, ToVersion3KeepsEveryRowTurnsNegativeRatesTo0AndRefusesThemAfterwards)
{
    QTemporaryDir dir;
    const QString oldPath = dir.filePath(QStringLiteral("v2.mdb"));
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(oldPath, 2, kVersion2Rows);
    // The upgrade works on a copy, so the connection that reads the version 2 rows below has a
    // file to itself and the old file stays at version 2.
    ASSERT_TRUE(QFile::copy(oldPath, path));

    // The rows as version 2 holds them, read before the upgrade.
    QMap<QString, QString> before;
    {
        // A plain Qt connection and not Database::open, which would upgrade the file before its
        // rows could be read.
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("v2-rows"));
        old.setDatabaseName(oldPath);
        ASSERT_TRUE(old.open());
        QSqlQuery tables(old);
        // Takes the table names from the file itself, so a table added to version 2's layout is
        // compared without a change here. Names that begin with sqlite_ belong to SQLite.
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%'"));
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            QSqlQuery rows(old);
            rows.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 1"));
            QString text;
            while (rows.next()) {
                const QSqlRecord r = rows.record();
                for (int i = 0; i < r.count(); ++i)
                    text += r.fieldName(i) + u'=' + rows.value(i).toString() + u' ';
                text += u'\n';
            }
            before.insert(table, text);
        }
        old.close();
    }
    // Comes after the block on purpose: Qt wants no QSqlDatabase or QSqlQuery of a connection left
    // when it is removed, and old and the queries end with the block.
    QSqlDatabase::removeDatabase(QStringLiteral("v2-rows"));

    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;
    // Goes through the tables version 2 had, so tables that later steps add are not looked at.
    // tblPoolTableSettings is skipped because its negative amounts are meant to change; it is
    // checked by value below.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() == QLatin1String("tblPoolTableSettings"))
            continue;
        // Left out: the columns this step and the later ones add (tblOpenOrders has its own
        // isTable from the start; only tblLineItem gains one).
        const QString table = it.key();
        // A later step that adds a column to one of these tables must have its name in this list
        // or in one of the two lists joined to it. Otherwise the new text holds a name=value the
        // old one lacks, and the comparison fails.
        EXPECT_EQ(rowsOf(db, table,
                         QStringList{QStringLiteral("intervalBilled"), QStringLiteral("signedInAt"),
                                     table == QLatin1String("tblLineItem")
                                         ? QStringLiteral("isTable")
                                         : QString(),
                                     QStringLiteral("till"), QStringLiteral("workstation"),
                                     QStringLiteral("zNumber"), QStringLiteral("paidIn"),
                                     QStringLiteral("paidOut"), QStringLiteral("currentPaidIn"),
                                     QStringLiteral("currentPaidOut"),
                                     QStringLiteral("refundsAndCorrections"),
                                     QStringLiteral("discountName"),
                                     QStringLiteral("discountAmount"),
                                     QStringLiteral("discountReason"),
                                     QStringLiteral("discountBy"), QStringLiteral("discount"),
                                     QStringLiteral("refundOf"), QStringLiteral("refundReason"),
                                     QStringLiteral("refundBy"), QStringLiteral("isVoid"),
                                     QStringLiteral("refundOfLine"), QStringLiteral("restocked"),
                                     QStringLiteral("ticketed"),
                                     QStringLiteral("backupsDays"), QStringLiteral("backupsWeeks"),
                                     QStringLiteral("backupsMonths"),
                                     QStringLiteral("backupsDiskShare")}
                             + hallFormatColumns() + accountColumns()),
                  it.value())
            << it.key().toStdString();
    }

    // Table 1 keeps its amounts; table 2's negative ones are 0, its others as they were.
    const struct
    {
        int tableNo;
        // For table 2 the stored -80000, -1 and -50000 become 0 while 60000 stays. The rates the
        // fixture does not set are expected as 0.
        qint64 amounts[10]; // rate1..rate9, minChargePerPlayer
        qint64 color;
    } expected[] = {
        {1, {80000, 120000, 0, 0, 0, 0, 0, 0, 200000, 50000}, 49152},
        {2, {0, 60000, 0, 0, 0, 0, 0, 0, 0, 0}, 255},
    };
    for (const auto& e : expected) {
        QSqlQuery q = db.read(QStringLiteral("SELECT * FROM tblPoolTableSettings "
                                             "WHERE tableNo = ?"),
                              {e.tableNo});
        ASSERT_TRUE(q.next());
        // Reads by ordinal, so a column that changed its place fails as well as a changed amount.
        // Ordinal 1 is rate1 and compares with amounts[0]; ordinal 10 is minChargePerPlayer and
        // compares with amounts[9].
        for (int ordinal = 1; ordinal <= 10; ++ordinal)
            EXPECT_EQ(q.value(ordinal).toLongLong(), e.amounts[ordinal - 1])
                << "table " << e.tableNo << " ordinal " << ordinal;
        EXPECT_EQ(q.value(QStringLiteral("tableColor")).toLongLong(), e.color);
    }
    {
        // Left and Top are quoted as in the fixture, since LEFT is a keyword in SQL. Checking the
        // first and the last of the four, 10 and 500, would show values shifted into a
        // neighbouring column.
        QSqlQuery q = db.read(QStringLiteral("SELECT \"Left\", \"Top\", Width, Height "
                                             "FROM tblPoolTableSettings WHERE tableNo = 1"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDouble(), 10.0);
        EXPECT_EQ(q.value(3).toDouble(), 500.0);
    }
    // The player's running interval has billed nothing yet: what the old file stored up to
    // its timeActive stays his cost.
    EXPECT_EQ(rowsOf(db, QStringLiteral("tblPlayer")).count(QStringLiteral("intervalBilled=0 ")),
              1);

    // The first, a middle and the last rate stand for the nine, beside the minimum charge. The
    // update aims at table 1 because its row exists: one that met no row would break no rule and
    // throw nothing.
    for (const char* column : {"rate1", "rate5", "rate9", "minChargePerPlayer"}) {
        EXPECT_THROW(db.write(QStringLiteral("UPDATE tblPoolTableSettings SET %1 = -1 "
                                             "WHERE tableNo = 1")
                                  .arg(QLatin1String(column))),
                     DbError)
            << column;
    }
    opened.db.reset();
    // Compares the catalog again for a file that had rows in its tables, where the test of all
    // versions starts from a single settings row. The new file is made and closed inside the
    // lambda, so its lock is gone before the catalog is read.
    EXPECT_EQ(catalogOf(path), [] {
        TestDatabase fresh;
        fresh.close();
        return catalogOf(fresh.path());
    }());
}
