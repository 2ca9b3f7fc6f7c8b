/*
 * Compares the schema that Database builds on a live server with the file's, and checks how a
 * server database is opened, upgraded, refused and set up. Each test works in scratch databases of
 * its own. Schemas are compared as the text lists columnCatalog returns, and openings by the
 * status and problem that openServer gives back. Both kinds of database are set up through the
 * same seed, so the engine is the only difference between them.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/database.h"
#include "data/schema.h"
#include "data/serverdialect.h"
#include "tests/support/catalogs.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testserver.h"

namespace {

// Set-up calls this on the new database; the last test also calls it inside a seed that then
// fails.
const auto kSeed = [](Database& db) {
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
};

} // namespace

// The server's tables are the file's, column by column: names and order, kind, nulls,
// defaults, keys, case rule and checks.
TEST(ServerSchema, EveryColumnMatchesTheFile)
{
    REQUIRE_TEST_SERVER();
    QTemporaryDir dir;
    auto file = Database::create(dir.filePath(QStringLiteral("tavoro.mdb")), kSeed);
    // Declared before server, so the connection is destroyed ahead of the scratch database when
    // the test ends.
    ScratchServerDatabase scratch;
    auto server = Database::createOnServer(scratch.config(), kSeed);
    const QStringList fileColumns = columnCatalog(*file);
    const QStringList serverColumns = columnCatalog(*server);
    // Two empty lists would match and prove nothing.
    ASSERT_FALSE(fileColumns.isEmpty());
    EXPECT_EQ(serverColumns.size(), fileColumns.size());
    // Stops at the shorter list: a differing count is already reported above, and the loop then
    // still shows the first columns that part without reading past an end.
    for (qsizetype i = 0; i < std::min(serverColumns.size(), fileColumns.size()); ++i)
        EXPECT_EQ(serverColumns[i].toStdString(), fileColumns[i].toStdString());
}

// Every older version, upgraded on the server, has the catalog of a database made new.
TEST(ServerSchema, OlderVersionsUpgradeToTheNewCatalog)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase fresh;
    // The database made here lasts only for this statement; just its catalog is kept.
    const QStringList expected = columnCatalog(*Database::createOnServer(fresh.config(), kSeed));
    // The range includes kSchemaVersion, so a database that is already current must open with the
    // same catalog too.
    for (int version = 1; version <= kSchemaVersion; ++version) {
        SCOPED_TRACE(version);
        ScratchServerDatabase old;
        for (const QString& statement : serverStatementsAtVersion(version))
            old.exec(statement);
        // These databases are built statement by statement, not through createOnServer, so kSeed
        // never runs and the settings row is added by hand.
        old.exec(QStringLiteral("INSERT INTO tblsettings (currenttill) VALUES ('1')"));
        auto opened = Database::openServer(old.config());
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        EXPECT_EQ(columnCatalog(*opened.db), expected);
        // Matching columns are not enough: a database that began at version 1 must also record
        // kSchemaVersion afterwards.
        QSqlQuery v = opened.db->read(QStringLiteral("SELECT version FROM tavoroschema"));
        ASSERT_TRUE(v.next());
        EXPECT_EQ(v.value(0).toInt(), kSchemaVersion);
    }
}

// What a workstation finds on the server decides what it does: set up an empty database,
// refuse one it cannot use with the reason.
TEST(ServerSchema, OpeningTellsAnEmptyDatabaseFromOneThatCannotBeUsed)
{
    REQUIRE_TEST_SERVER();
    // The collation is fixed when the scratch database is made; the statements then run in it
    // before it is opened.
    struct Case
    {
        const char* name;
        const char* collation;
        QStringList statements;
        Database::OpenStatus status;
        const char* problemPart;
    };
    // The collation row has no tables either, yet expects WrongSchema and not Missing, so the
    // collation must be judged before emptiness. The last two rows differ in the version stored:
    // kSchemaVersion + 1 is refused as newer, while kSchemaVersion passes that check and fails on
    // the absent tables.
    const Case cases[] = {
        {"empty", "C", {}, Database::OpenStatus::Missing, "holds no tables"},
        {"collation", "C.UTF-8", {}, Database::OpenStatus::WrongSchema, "needs both to be C"},
        {"foreign tables", "C", {QStringLiteral("CREATE TABLE orders (id integer)")},
         Database::OpenStatus::WrongSchema, "not a Tavoro database"},
        {"newer", "C",
         {QStringLiteral("CREATE TABLE tavoroschema (version integer NOT NULL)"),
          QStringLiteral("INSERT INTO tavoroschema VALUES (%1)").arg(kSchemaVersion + 1)},
         Database::OpenStatus::WrongSchema, "newer version"},
        {"missing table", "C",
         {QStringLiteral("CREATE TABLE tavoroschema (version integer NOT NULL)"),
          QStringLiteral("INSERT INTO tavoroschema VALUES (%1)").arg(kSchemaVersion)},
         Database::OpenStatus::WrongSchema, "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchServerDatabase scratch(QString::fromLatin1(c.collation));
        for (const QString& s : c.statements)
            scratch.exec(s);
        const auto opened = Database::openServer(scratch.config());
        EXPECT_EQ(opened.db, nullptr);
        EXPECT_EQ(opened.status, c.status);
        EXPECT_TRUE(opened.problem.contains(QLatin1String(c.problemPart)))
            << opened.problem.toStdString();
    }

    // Only the database name differs from the working test server, so the name alone causes the
    // failure.
    ServerConfig nowhere = *testServer();
    nowhere.database = QStringLiteral("no_such_database");
    const auto unreachable = Database::openServer(nowhere);
    // Must not be Missing, the status that stands for an empty database ready to be set up.
    EXPECT_EQ(unreachable.status, Database::OpenStatus::Unreadable);
    EXPECT_TRUE(unreachable.problem.contains(QLatin1String("cannot be reached")));
}

// Set-up lands whole or not at all: a failing seed leaves the database empty, ready for the
// next try; a second set-up of the same database is refused.
TEST(ServerSchema, SetUpIsOneTransaction)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase scratch;
    // kSeed succeeds before the insert into an absent table throws, so there is a written row to
    // undo as well as the tables.
    EXPECT_THROW(Database::createOnServer(scratch.config(),
                                          [](Database& db) {
                                              kSeed(db);
                                              db.write(QStringLiteral("INSERT INTO nowhere "
                                                                      "VALUES (1)"));
                                          }),
                 DbError);
    EXPECT_EQ(Database::openServer(scratch.config()).status, Database::OpenStatus::Missing);
    auto made = Database::createOnServer(scratch.config(), kSeed);
    EXPECT_THROW(Database::createOnServer(scratch.config(), kSeed), DbError);
    made.reset();
    // Opening after the refused second set-up shows that it did not harm the first.
    EXPECT_NE(Database::openServer(scratch.config()).db, nullptr);
}
