/*
 * Checks how the hall's settings live in the database file, from the schema step that adds them to
 * their use in the program. One test builds a file one version too old, opens it so that the
 * upgrade runs, and reads the defaults and the old rows back. The others work on a test database:
 * they try the limits on opening hours with plain SQL, send a full HallSettings through
 * storeHallSettings, readHallSettings and loadSettings, and make a store fail halfway.
 * loadSettings fills a Globals but the hall format is shared by the whole process, so a test that
 * changes it must put it back.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/globals.h"
#include "core/settings.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/upgrades.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

namespace {

// The step that adds the output settings, the opening hours and the journal's index.
int settingsStepVersion()
{
    // The step is found by its SQL and not by a fixed number, so steps added later don't disturb
    // the test. The first step whose joined statements mention the table wins.
    for (const SchemaUpgrade& step : schemaUpgrades()) {
        if (step.statements.join(u' ').contains(QLatin1String("tblOpeningHours")))
            return step.toVersion;
    }
    // No version matches 0, so the ASSERT_GE in the upgrade test stops it there.
    return 0;
}

// A row in every table of the file before the step.
const QStringList kSeed = {
    QStringLiteral("INSERT INTO tblSettings (currentTill, hasTax, taxRate, businessName) "
                   "VALUES ('A1', 1, 7.25, 'Cue Club')"),
    QStringLiteral("INSERT INTO tblTill (empid, startingCash, currentCash) VALUES "
                   "('A1', 1000000, 250000)"),
    QStringLiteral("INSERT INTO tblClosedTill (tillNumber, cashCounted) VALUES ('A1', 10)"),
    QStringLiteral("INSERT INTO tblPoolTable (tableNo) VALUES (1)"),
    QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES (1, 80000)"),
    QStringLiteral("INSERT INTO tblPlayer (tableNo, playerNo) VALUES (1, 1)"),
    QStringLiteral("INSERT INTO tblItem (itemID, itemPrice) VALUES ('COLA', 15000)"),
    QStringLiteral("INSERT INTO tblOpenOrders (lineItemID, itemID) VALUES (5, 'COLA')"),
    QStringLiteral("INSERT INTO tblTransaction (transactionDate, empid, totalCost) VALUES "
                   "('2026-12-20 21:15:00', 'A1', 30000)"),
    QStringLiteral("INSERT INTO tblLineItem (transactionID, itemID) VALUES (1, 'COLA')"),
    QStringLiteral("INSERT INTO tblEmployeePersonal (empid) VALUES ('E1')"),
    QStringLiteral("INSERT INTO tblEmployeeSecurity (empid, settings) VALUES ('E1', 1)"),
    QStringLiteral("INSERT INTO tblMember (memberID, firstName, lastName, address1, city, "
                   "state, zipCode, dateOfBirth, gender) VALUES ('0000001', 'A', 'B', 'C', "
                   "'D', 'E', 'F', '1990-01-01 00:00:00', 'M')"),
};

} // namespace

namespace {
const AuditStamp kOwnerAt9{QDateTime(QDate(2026, 12, 24), QTime(9, 0)), QStringLiteral("boss")};
} // namespace

TEST(SettingsUpgrade, AFileBeforeTheStepGetsTheDefaultsAndKeepsItsRows)
{
    const int version = settingsStepVersion();
    // At least 2, because the old file is built at version - 1, which must itself be 1 or more.
    ASSERT_GE(version, 2);
    // Declared before the opened database, so it is destroyed after it: the file is closed before
    // its folder is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    createFileAtVersion(path, version - 1, kSeed);
    auto opened = Database::open(path);
    ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    Database& db = *opened.db;

    Globals globals;
    loadSettings(db, globals);
    EXPECT_EQ(globals.assignedTill, QStringLiteral("A1"));
    // Till, tax rate and business name come from the seeded row and must survive the step. The
    // settings checked after them are not named in the seed, so they show the defaults.
    EXPECT_DOUBLE_EQ(globals.currentTaxRate, 7.25);
    EXPECT_EQ(globals.businessName, QStringLiteral("Cue Club"));
    EXPECT_FALSE(globals.printReceipt);
    EXPECT_TRUE(globals.receiptPrinter.isEmpty());
    EXPECT_TRUE(globals.reportPrinter.isEmpty());
    EXPECT_FALSE(globals.alwaysPdf);
    EXPECT_TRUE(globals.pdfFolder.isEmpty());
    EXPECT_FALSE(globals.applyMinimumCharge);
    EXPECT_TRUE(globals.backupsEnabled);
    EXPECT_EQ(globals.backupsKept, BackupRetention{});

    const auto hours = readOpeningHours(db);
    // Weekdays count from 1 while the array counts from 0, so hours[0] is weekday 1 and hours[6]
    // is weekday 7.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(hours[i], (OpeningHours{i + 1, QStringLiteral("00:00"),
                                          QStringLiteral("00:00"), false}));

    // Gives -1 when the query yields no row, which can't be mistaken for the expected count of 1.
    auto count = [&db](const QString& table) {
        auto q = db.read(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    };
    for (const char* table : {"tblTill", "tblClosedTill", "tblPoolTable", "tblPoolTableSettings",
                              "tblPlayer", "tblItem", "tblOpenOrders", "tblTransaction",
                              "tblLineItem", "tblEmployeePersonal", "tblEmployeeSecurity",
                              "tblMember"})
        EXPECT_EQ(count(QString::fromLatin1(table)), 1) << table;

    // The journal's look-up by day goes through the new index.
    auto plan = db.read(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM tblTransaction "
                                       "WHERE transactionDate >= ? AND transactionDate < ?"),
                        {QStringLiteral("2026-12-20 00:00:00"),
                         QStringLiteral("2026-12-21 00:00:00")});
    // Column 3 of SQLite's query plan holds the readable detail, which names the index a step
    // uses. A plan can have several rows, so they are gathered before the search.
    QString steps;
    while (plan.next())
        steps += plan.value(3).toString() + u'\n';
    EXPECT_TRUE(steps.contains(QLatin1String("idxTransactionDate"))) << steps.toStdString();
}

TEST(SettingsUpgrade, TheFileRefusesOpeningHoursThatAreNoTimeOfDay)
{
    TestDatabase t;
    // Each text breaks the form in its own way: 24:00 is past the last hour, 9:30 lacks its
    // leading zero, 12:60 has no such minute, and 12:3 is one digit short.
    for (const char* bad : {"24:00", "9:30", "12:60", "ab:cd", "", "12:3"}) {
        EXPECT_THROW(t.db().write(QStringLiteral("UPDATE tblOpeningHours SET opens = ? "
                                                 "WHERE weekday = 1"),
                                  {QString::fromLatin1(bad)}),
                     DbError)
            << bad;
    }
    EXPECT_THROW(t.db().write(QStringLiteral("INSERT INTO tblOpeningHours (weekday) VALUES (8)")),
                 DbError);
    // Closing earlier than opening is accepted, as for a hall open past midnight. The 1 is the
    // number of rows changed.
    EXPECT_EQ(t.db().write(QStringLiteral("UPDATE tblOpeningHours SET opens = '23:59', "
                                          "closes = '02:00' WHERE weekday = 5")),
              1);
}

TEST(HallSettings, StoredSettingsReadBackWholeAndReachTheProgramWideValues)
{
    TestDatabase t;
    HallSettings s = readHallSettings(t.db());
    s.businessName = QStringLiteral("Cue Club");
    s.businessCity = QStringLiteral("Springfield");
    s.businessState = QStringLiteral("IL");
    s.businessZip = QStringLiteral("62701");
    s.hasTax = true;
    s.taxRate = 8.5;
    s.layoutBackColor = 0x123456;
    s.printReceipt = true;
    s.receiptPrinter = QStringLiteral("Roll");
    s.reportPrinter = QStringLiteral("Office");
    s.alwaysPdf = true;
    s.pdfFolder = QStringLiteral("pdf");
    s.applyMinimumCharge = true;
    s.backupsEnabled = false;
    s.backupsKept = {3, 2, 1, 50};
    s.hours[4] = {5, QStringLiteral("16:00"), QStringLiteral("03:00"), false};
    s.hours[6] = {7, QStringLiteral("00:00"), QStringLiteral("00:00"), true};
    // Copied before the format changes, so the texts from settingsChanges are about the format
    // alone.
    const HallSettings before = s;
    // fromLocale replaces the whole format, so the byte order mark and the language are set after
    // it.
    s.format = HallFormat::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    s.format.csvByteOrderMark = true;
    s.format.language = QStringLiteral("de");
    EXPECT_TRUE(settingsChanges(before, s).contains(
        QStringLiteral("currency \"USD\" -> \"EUR\"; currency symbol \"$\" -> \"€\"")));
    EXPECT_TRUE(settingsChanges(before, s).contains(
        QStringLiteral("date format \"MM/DD/YYYY\" -> \"DD.MM.YYYY\"; 24-hour clock no -> yes")));
    storeHallSettings(t.db(), kOwnerAt9, s);
    EXPECT_EQ(readHallSettings(t.db()), s);

    Globals g;
    EXPECT_EQ(loadSettings(t.db(), g), 0x123456);
    EXPECT_DOUBLE_EQ(g.currentTaxRate, 8.5);
    EXPECT_EQ(g.businessHeader, QStringLiteral("Cue Club\nSpringfield, IL 62701\n"));
    EXPECT_TRUE(g.printReceipt && g.alwaysPdf && g.applyMinimumCharge);
    EXPECT_FALSE(g.backupsEnabled);
    EXPECT_EQ(g.backupsKept, (BackupRetention{3, 2, 1, 50}));
    EXPECT_EQ(g.receiptPrinter, QStringLiteral("Roll"));
    EXPECT_EQ(g.reportPrinter, QStringLiteral("Office"));
    EXPECT_EQ(pdfFolderPath(t.db(), g), t.folder() + QStringLiteral("/pdf"));
    // Only the copy in memory is cleared. A relative folder such as pdf is resolved beside the
    // database file, and an empty one falls back to reports there.
    g.pdfFolder.clear();
    EXPECT_EQ(pdfFolderPath(t.db(), g), t.folder() + QStringLiteral("/reports"));
    // Every text of the program follows the hall's format from now on.
    EXPECT_EQ(hallFormat(), s.format);
    // The format outlives this test's database, so without this later tests in the same process
    // would write German dates and euros.
    setHallFormat(HallFormat());
}

TEST(HallSettings, AFailedStoreChangesNothing)
{
    TestDatabase t;
    const HallSettings before = readHallSettings(t.db());
    HallSettings s = before;
    s.businessName = QStringLiteral("Changed");
    s.hours[0].opens = QStringLiteral("25:00"); // refused by the file, after the row was written
    EXPECT_THROW(storeHallSettings(t.db(), kOwnerAt9, s), DbError);
    // The new name was already written when the hours were refused, so equality here shows that
    // the store is undone as a whole.
    EXPECT_EQ(readHallSettings(t.db()), before);
}
