#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSqlQuery>

#include "tests/support/faultinjection.h"
#include "tests/support/floorfixtures.h"
#include "tests/support/mainscreenfixture.h"
#include "tests/support/salefixtures.h"
#include "tests/support/statusfixtures.h"
#include "floor/floorplan.h"
#include "floor/statuspanel.h"
#include "ui/controlarray.h"

// The status panel's player actions, each failed at every write in turn through its keys:
// a "Database Error" box, every player and the table as before, the panel still open, and
// the same keys again do it. A pause or resume is followed by the summary's accrual, whose
// own writes are its business (see exerciseWriteFailuresUntil).
namespace {

class StatusWrites : public ::testing::Test
{
protected:
    // Table 2 with three players, signed in at 10:00; table 5 plays alongside.
    StatusWrites()
    {
        fixtureRates(f.db(), 2, {12.0, 8.0, 9.0});
        fixtureSignIn(f.db(), f.t.clock, 2, 3);
        fixtureSignIn(f.db(), f.t.clock, 5, 1);
        f.main().redrawTables();
        f.t.clock.advanceSeconds(1200);
        f.main().showTableStatus(2);
    }

    int activeAt(int tableNo)
    {
        QSqlQuery q = f.db().read(
            QStringLiteral("SELECT COUNT(*) FROM tblPlayer WHERE tableNo = ? AND active <> 0"),
            {tableNo});
        return q.next() ? q.value(0).toInt() : -1;
    }
    QString rowState(int row)
    {
        auto* box = f.find<QLineEdit>(indexedName(QStringLiteral("txtActInact"), row));
        return box ? box->text() : QString();
    }
    void expectFailedAndOpen(int n)
    {
        EXPECT_EQ(f.t.dialogs.messageTexts().size(), 1) << "write " << n;
        EXPECT_EQ(f.t.dialogs.lastMessageTitle(), QStringLiteral("Database Error")) << n;
        f.t.dialogs.clear();
        EXPECT_TRUE(f.main().status().isShown()) << "write " << n;
    }
    // Every player of table 2 as stored, and the table's counts.
    QString tableTwo()
    {
        QString rows;
        QSqlQuery q = f.db().read(QStringLiteral(
            "SELECT playerNo, active, playerTableCost, timeActive FROM tblPlayer "
            "WHERE tableNo = 2 ORDER BY playerNo"));
        while (q.next()) {
            for (int c = 0; c < 4; ++c)
                rows += q.value(c).toString() + u'|';
            rows += u'\n';
        }
        const StoredTable t = storedTable(f.db(), 2);
        return rows + QString::number(t.playersActive) + u'/' + QString::number(t.playersInactive);
    }

    MainScreenFixture f{6};
};

} // namespace

TEST_F(StatusWrites, PausingAndResumingOnePlayer)
{
    const int pauses = exerciseWriteFailuresUntil(
        f.db(), [&] { f.type(QStringLiteral("P2Y")); }, [&] { return activeAt(2) == 2; },
        [&](int n) {
            expectFailedAndOpen(n);
            EXPECT_EQ(rowState(2), QStringLiteral("A")) << n;
            EXPECT_EQ(f.main().floor().redPlayer(2)->text(), QStringLiteral("Plyr=3")) << n;
        });
    EXPECT_GE(pauses, 2);
    EXPECT_EQ(rowState(2), QStringLiteral("I"));
    EXPECT_EQ(f.main().floor().redPlayer(2)->text(), QStringLiteral("Plyr=2"));

    f.t.clock.advanceSeconds(300);
    f.t.dialogs.clear();
    const int resumes = exerciseWriteFailuresUntil(
        f.db(), [&] { f.type(QStringLiteral("P2Y")); }, [&] { return activeAt(2) == 3; },
        [&](int n) {
            expectFailedAndOpen(n);
            EXPECT_EQ(rowState(2), QStringLiteral("I")) << n;
        });
    EXPECT_GE(resumes, 2);
    EXPECT_EQ(rowState(2), QStringLiteral("A"));
}

TEST_F(StatusWrites, QuickPauseIsOneAction)
{
    const QString before = tableTwo();
    const int points = exerciseWriteFailuresUntil(
        f.db(), [&] { f.type(QStringLiteral("Q")); }, [&] { return activeAt(2) == 0; },
        [&](int n) {
            expectFailedAndOpen(n);
            EXPECT_EQ(tableTwo(), before) << "write " << n << ": some players paused";
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(rowState(row), QStringLiteral("A")) << "write " << n << " row " << row;
        });
    EXPECT_GE(points, 6);
    EXPECT_EQ(storedTable(f.db(), 2).playersInactive, 3);
    EXPECT_EQ(f.main().floor().redPlayer(2)->text(), QStringLiteral("Plyr=0"));
    // The 20 minutes were played three at the table: each player pays his third of the
    // three-player rate for them, billed before the first pause changed the count.
    EXPECT_EQ(storedPlayerCost(f.db(), 2, 1), money(1.00));
    EXPECT_EQ(storedPlayerCost(f.db(), 2, 2), money(1.00));
    EXPECT_EQ(storedPlayerCost(f.db(), 2, 3), money(1.00));
}

TEST_F(StatusWrites, QuickStartIsOneAction)
{
    f.type(QStringLiteral("Q"));
    ASSERT_EQ(activeAt(2), 0);
    f.t.clock.advanceSeconds(600);
    const QString before = tableTwo();
    const int points = exerciseWriteFailuresUntil(
        f.db(), [&] { f.type(QStringLiteral("S")); }, [&] { return activeAt(2) == 3; },
        [&](int n) {
            expectFailedAndOpen(n);
            EXPECT_EQ(tableTwo(), before) << "write " << n << ": some players resumed";
        });
    EXPECT_GE(points, 6);
    EXPECT_EQ(f.main().floor().redPlayer(2)->text(), QStringLiteral("Plyr=3"));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(rowState(row), QStringLiteral("A")) << row;
}

TEST_F(StatusWrites, AddingAPlayer)
{
    f.type(QStringLiteral("A"));
    f.type(QStringLiteral("00042\nWillie\n"));
    const int points = exerciseWriteFailures(
        f.db(), [&] { f.type(QStringLiteral("Y")); },
        [&](int n) {
            expectFailedAndOpen(n);
            EXPECT_EQ(f.find<QLineEdit>(QStringLiteral("txtNewName"))->text(),
                      QStringLiteral("Willie")) << n;
        });
    // The others' running intervals billed and started again, the new row, the count, and
    // the charge steps of every player.
    EXPECT_GE(points, 4);
    const StoredPlayer added = storedPlayer(f.db(), 2, 4);
    ASSERT_TRUE(added.found);
    EXPECT_EQ(added.memberID, QStringLiteral("00042"));
    EXPECT_EQ(f.main().floor().redPlayer(2)->text(), QStringLiteral("Plyr=4"));
}
