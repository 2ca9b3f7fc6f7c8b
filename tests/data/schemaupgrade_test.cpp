#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/database.h"
#include "data/schema.h"
#include "data/upgrades.h"
#include "tests/support/oldfiles.h"
#include "tests/support/testdb.h"

TEST(SchemaUpgrade, StepsAreNumberedOneAfterAnotherUpToTheSchemaVersion)
{
    int expected = 2;
    for (const SchemaUpgrade& step : schemaUpgrades())
        EXPECT_EQ(step.toVersion, expected++) << step.note;
    EXPECT_EQ(expected - 1, kSchemaVersion);
}

// Every older version, upgraded, has exactly the catalog of a file made new.
TEST(SchemaUpgrade, EveryOlderVersionUpgradesToTheCatalogOfANewFile)
{
    TestDatabase fresh;
    fresh.close(); // the program's lock keeps other connections out while it runs
    const QStringList expected = catalogOf(fresh.path());
    ASSERT_FALSE(expected.isEmpty());
    for (int version = 1; version < kSchemaVersion; ++version) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
        createFileAtVersion(path, version,
                            {QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('1')")});
        auto opened = Database::open(path);
        ASSERT_NE(opened.db, nullptr) << version << ": " << opened.problem.toStdString();
        opened.db.reset();
        EXPECT_EQ(catalogOf(path), expected) << "from version " << version;
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tavoro-v%1.mdb").arg(version))));
    }
}
