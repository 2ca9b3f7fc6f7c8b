// The step that adds the tables' lights: new tables only, so every row of a file of the
// version before stays as it was, and the hall's lights can be set up on the upgraded file.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "lights/lightsetup.h"
#include "lights/lightstate.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 13;

} // namespace

TEST(LightsUpgrade, KeepsEveryRowAndTheLightsStartUnset)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        const LightsSetup setup = readLightsSetup(db);
        EXPECT_TRUE(setup.controllers.isEmpty());
        EXPECT_TRUE(setup.tables.isEmpty());
        EXPECT_EQ(setup.rules, LightRules{});

        // Table 1 of the older file is busy: its new light is wanted on at the first follow.
        LightsSetup lit;
        LightControllerRow c;
        c.setup.controllerNo = 1;
        c.setup.address = QStringLiteral("10.0.0.5");
        lit.controllers << c;
        lit.tables << TableLightRow{1, 1, 0};
        storeLightsSetup(db, AuditStamp{QDateTime(QDate(2026, 12, 24), QTime(20, 0)), {}}, lit);
        const QList<TableLightState> followed =
            followFloor(db, QDateTime(QDate(2026, 12, 24), QTime(20, 0)), {}, {1});
        ASSERT_EQ(followed.size(), 1);
        EXPECT_TRUE(followed.first().wanted);
        EXPECT_TRUE(followed.first().marked()); // nothing confirmed yet
    }
    const OlderFileAndCopy untouched(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(untouched.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    }
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
