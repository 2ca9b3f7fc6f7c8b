#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/tablechanges.h"
#include "data/database.h"
#include "floor/statuspanel.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "ui/controlarray.h"
#include "ui/tickgate.h"

namespace {

// Tables 1..4 on the main screen; table 2 signed in with three players at 10:00.
class TableChangesTest : public ::testing::Test
{
protected:
    TableChangesTest()
    {
        fixtureSignIn(f.db(), f.t.clock, 2, 3);
        f.main().redrawTables();
        f.t.clock.advanceSeconds(600);
        f.t.announced.clear();
    }

    MainScreenFixture f{4};
};

} // namespace

// Each action announces once, after its commit, with the table it changed; a quick pause of
// three players is one announcement, and adding a player prices nothing.
TEST_F(TableChangesTest, EachActionAnnouncesItsTableOnce)
{
    const struct
    {
        const char* keys;
        QStringList announced;
    } cases[] = {
        {"P2Y", {"tablesChanged 2", "pricingChanged"}},
        {"S", {"tablesChanged 2", "pricingChanged"}},
        {"Q", {"tablesChanged 2", "pricingChanged"}},
        {"A00042\nWillie\nY", {"tablesChanged 2"}},
        {"PN", {}},
    };
    f.main().showTableStatus(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        f.t.announced.clear();
        f.type(QString::fromLatin1(c.keys));
        EXPECT_EQ(f.t.announced, c.announced);
        f.type(QStringLiteral("\x1b"));
        f.main().showTableStatus(2);
    }
    f.type(QStringLiteral("\x1b\x1b"));
    f.t.announced.clear();
    f.type(QStringLiteral("3\n2Y"));
    EXPECT_EQ(f.t.announced, (QStringList{"tablesChanged 3", "pricingChanged"}));
}

// The views redraw with no transaction open and the tick gate held, so no timer tick runs
// inside them; the summary's rebuild, which writes, comes after every view has redrawn.
TEST_F(TableChangesTest, ViewsRedrawOutsideATransactionAndBeforeThePricing)
{
    QStringList seen;
    QObject::connect(&f.t.services.changes, &TableChanges::tablesChanged, &f.main(), [&] {
        seen << QStringLiteral("views transaction=%1 gate=%2")
                    .arg(f.db().inTransaction())
                    .arg(f.t.ticks.busy());
        f.t.ticks.run(&f.main(), [&] { seen << QStringLiteral("tick"); });
    });
    QObject::connect(&f.t.services.changes, &TableChanges::pricingChanged, &f.main(),
                     [&] { seen << QStringLiteral("pricing"); });
    f.main().showTableStatus(2);
    f.type(QStringLiteral("P1Y"));
    EXPECT_EQ(seen, (QStringList{"views transaction=0 gate=1", "pricing"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.value(2), QStringLiteral("tick"));
}

// The status panel follows its own table only, and a change closes its pause box.
TEST_F(TableChangesTest, TheStatusPanelFollowsOnlyTheTableItShows)
{
    fixtureSignIn(f.db(), f.t.clock, 3, 1);
    f.main().showTableStatus(2);
    f.type(QStringLiteral("P"));
    auto* row = f.find<QLineEdit>(indexedName(QStringLiteral("txtActInact"), 1));
    ASSERT_NE(row, nullptr);
    f.db().write(QStringLiteral("UPDATE tblPlayer SET active = 0 WHERE tableNo = 2"));

    announceTablesChanged(f.t.services, {3}, Repricing::None);
    EXPECT_EQ(row->text(), QStringLiteral("A"));
    EXPECT_TRUE(f.main().status().actInactVisible());

    announceTablesChanged(f.t.services, {2}, Repricing::None);
    EXPECT_EQ(row->text(), QStringLiteral("I"));
    EXPECT_FALSE(f.main().status().actInactVisible());
    EXPECT_TRUE(f.main().status().isShown());
}
