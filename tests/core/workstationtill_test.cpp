// Each workstation's till: who may assign which till, what a sale in progress holds, and what
// the sale posts into. The other desk of the hall is a second name on the same database.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/clock.h"
#include "sale/pendinglines.h"
#include "sale/openorders.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/money.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

const QDateTime kNow(QDate(2026, 12, 24), QTime(20, 0));

class WorkstationTill : public ::testing::Test
{
protected:
    WorkstationTill()
    {
        db().setWorkstation(QStringLiteral("COUNTER"));
        for (const char* till : {"1", "2", "A1"})
            fixtureTill(db(), QString::fromLatin1(till));
    }
    Database& db() { return t.db(); }
    // Runs work as the other desk of the hall, BAR.
    template <typename F>
    auto atBar(F work)
    {
        db().setWorkstation(QStringLiteral("BAR"));
        auto result = work();
        db().setWorkstation(QStringLiteral("COUNTER"));
        return result;
    }
    QString assignments()
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT workstation, till FROM tblWorkstation "
                                               "ORDER BY workstation"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u'=' + q.value(1).toString();
        return rows.join(u' ');
    }
    QString pendingMarks()
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT itemID, till, workstation FROM "
                                               "tblOpenOrders ORDER BY recordNumber"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u':' + q.value(1).toString() + u'@'
                        + q.value(2).toString();
        return rows.join(u' ');
    }
    QStringList auditDetails()
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT action, till, detail FROM tblAudit "
                                               "ORDER BY auditID"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u'|' + q.value(1).toString() + u'|'
                        + q.value(2).toString();
        return rows;
    }

    TestDatabase t;
};

} // namespace

// A till another desk holds (assigned there, or a sale in progress there posts into it) is
// refused with that desk named and nothing stored; letter case does not make it another till.
TEST_F(WorkstationTill, ATillAnotherDeskHoldsIsRefusedNamingThatDesk)
{
    ASSERT_EQ(atBar([&] { return assignTill(db(), kNow, QStringLiteral("2")); }), QString());
    atBar([&] {
        addItemLine(db(), 40, QStringLiteral("COLA"), 1, money(2), QStringLiteral("A1"));
        return 0;
    });
    ASSERT_EQ(assignTill(db(), kNow, QStringLiteral("1")), QString());

    const struct
    {
        const char* till;
        const char* refusal;
    } cases[] = {
        {"2", "Till 2 is assigned to workstation BAR."},
        {"A1", "Till A1 has a sale in progress at workstation BAR."},
        {"a1", "Till a1 has a sale in progress at workstation BAR."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.till);
        const QString before = dumpAllTables(db());
        EXPECT_EQ(assignTill(db(), kNow, QString::fromLatin1(c.till)),
                  QString::fromLatin1(c.refusal));
        EXPECT_EQ(dumpAllTables(db()), before);
        EXPECT_EQ(workstationTill(db()), QStringLiteral("1"));
    }
    EXPECT_EQ(assignments(), QStringLiteral("BAR=2 COUNTER=1"));
}

// Signing out, assigning again and assigning anew: one row per desk, and the trail tells each
// change with the till of its moment; storing the till already there tells nothing.
TEST_F(WorkstationTill, AssigningAndSigningOutKeepOneRowPerDeskAndTheirTrail)
{
    EXPECT_EQ(assignTill(db(), kNow, QStringLiteral("1")), QString());
    EXPECT_EQ(assignTill(db(), kNow, QStringLiteral("1")), QString());
    EXPECT_EQ(assignTill(db(), kNow, QStringLiteral("2")), QString());
    EXPECT_EQ(assignments(), QStringLiteral("COUNTER=2"));
    EXPECT_EQ(assignTill(db(), kNow, QStringLiteral("-1")), QString());
    EXPECT_EQ(assignments(), QString());
    EXPECT_EQ(workstationTill(db()), QStringLiteral("-1"));
    // Signed out here, the till is free for the other desk.
    EXPECT_EQ(atBar([&] { return assignTill(db(), kNow, QStringLiteral("2")); }), QString());
    EXPECT_EQ(auditDetails(),
              (QStringList{"Till Assigned|1|Till 1 assigned to this workstation",
                           "Till Signed Out|1|Till 1 signed out of this workstation",
                           "Till Assigned|2|Till 2 assigned to this workstation",
                           "Till Signed Out|2|Till 2 signed out of this workstation",
                           "Till Assigned|2|Till 2 assigned to this workstation"}));
}

// A sale marks its lines with its till and desk while it is in progress; handed to a player as
// an open order, abandoned, or left by a desk that stopped, the lines hold the till no longer.
TEST_F(WorkstationTill, ASaleInProgressHoldsItsTillUntilItEnds)
{
    fixturePoolTable(db(), 3);
    fixturePlayer(db(), 3, 2);
    addItemLine(db(), 50, QStringLiteral("COLA"), 1, money(2), QStringLiteral("1"));
    EXPECT_EQ(pendingMarks(), QStringLiteral("COLA:1@COUNTER"));
    EXPECT_EQ(tillHolder(db(), QStringLiteral("1")).kind, TillHolder::Kind::OpenSale);
    EXPECT_TRUE(tillHolder(db(), QStringLiteral("1")).here);

    ASSERT_TRUE(leaveOrderOpen(db(), 50, 3, 2, money(2)));
    EXPECT_EQ(pendingMarks(), QStringLiteral("COLA:@"));
    EXPECT_FALSE(tillHolder(db(), QStringLiteral("1")).inUse());

    // The player's table time sold at the bar: the open order comes into that sale, on its till.
    atBar([&] { return bringInTableTime(db(), 60, QStringLiteral("2"), 3, 2, money(8)); });
    EXPECT_EQ(pendingMarks(),
              QStringLiteral("COLA:2@BAR Table 3 Player 2 Table Time:2@BAR"));
    const TillHolder held = tillHolder(db(), QStringLiteral("2"));
    EXPECT_EQ(held.kind, TillHolder::Kind::OpenSale);
    EXPECT_EQ(held.workstation, QStringLiteral("BAR"));
    EXPECT_FALSE(held.here);

    // Quit: the open order stays with its player and holds nothing.
    atBar([&] {
        abandonPendingLines(db(), ManualClock(kNow), 60);
        return 0;
    });
    EXPECT_EQ(pendingMarks(), QStringLiteral("COLA:@"));

    // A desk that stopped during a sale abandons it when it starts. On the server the other
    // desk's sale keeps its till; on the file no other copy can be entering one.
    addItemLine(db(), 70, QStringLiteral("CHIPS"), 1, money(1), QStringLiteral("1"));
    atBar([&] {
        addItemLine(db(), 80, QStringLiteral("BEER"), 1, money(3), QStringLiteral("2"));
        return 0;
    });
    abandonLeftoverSales(db(), ManualClock(kNow));
    EXPECT_EQ(pendingMarks(), db().engine() == Database::Engine::Server
                                  ? QStringLiteral("COLA:@ BEER:2@BAR")
                                  : QStringLiteral("COLA:@"));
    EXPECT_FALSE(tillHolder(db(), QStringLiteral("1")).inUse());
}

// A sale posts into the till it began on. Signed out here during the sale, the till still
// takes it; taken by another desk meanwhile, the sale is refused and nothing stored.
TEST_F(WorkstationTill, ASalePostsIntoItsOwnTillUnlessAnotherDeskHasTakenIt)
{
    ASSERT_EQ(assignTill(db(), kNow, QStringLiteral("1")), QString());
    addItemLine(db(), 90, QStringLiteral("COLA"), 1, money(2), QStringLiteral("1"));
    ASSERT_EQ(assignTill(db(), kNow, QStringLiteral("-1")), QString());
    // Its sale in progress keeps the till from the bar.
    EXPECT_EQ(atBar([&] { return assignTill(db(), kNow, QStringLiteral("1")); }),
              QStringLiteral("Till 1 has a sale in progress at workstation COUNTER."));

    SaleToPost sale;
    sale.purchaseID = 90;
    sale.till = QStringLiteral("1");
    sale.saleTotal = money(2);
    sale.paid[PaymentMethod::Cash] = money(2);
    // The bar takes the till behind the sale's back (a line written before the marks existed).
    db().write(
        QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES ('BAR', '1')"));
    const QString before = dumpAllTables(db());
    const PostedSale refused = postSale(db(), ManualClock(kNow), sale);
    EXPECT_EQ(refused.outcome, PostedSale::Outcome::TillElsewhere);
    EXPECT_EQ(refused.refusal, QStringLiteral("Till 1 is assigned to workstation BAR."));
    EXPECT_EQ(dumpAllTables(db()), before);

    db().write(QStringLiteral("DELETE FROM tblWorkstation"));
    ASSERT_EQ(postSale(db(), ManualClock(kNow), sale).outcome, PostedSale::Outcome::Posted);
    QSqlQuery q = db().read(QStringLiteral("SELECT currentCash FROM tblTill WHERE empid = '1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), money(2).units());
    EXPECT_EQ(pendingMarks(), QString());
}

// A till left with a desk that is gone is signed out of it from another desk, with the trail
// naming both; this desk's own till and a free one have nothing to sign out there.
TEST_F(WorkstationTill, ATillLeftWithAnotherDeskIsSignedOutOfItFromHere)
{
    ASSERT_EQ(atBar([&] { return assignTill(db(), kNow, QStringLiteral("2")); }), QString());
    ASSERT_EQ(assignTill(db(), kNow, QStringLiteral("1")), QString());
    const AuditStamp boss{kNow, QStringLiteral("E1")};
    const QString before = dumpAllTables(db());
    EXPECT_EQ(signTillOutOfOtherWorkstation(db(), boss, QStringLiteral("1")),
              QStringLiteral("Till 1 is assigned to this workstation.\nSign it out in Till "
                             "Management."));
    EXPECT_EQ(signTillOutOfOtherWorkstation(db(), boss, QStringLiteral("A1")),
              QStringLiteral("Till A1 is not assigned to any workstation."));
    EXPECT_EQ(dumpAllTables(db()), before);

    EXPECT_EQ(signTillOutOfOtherWorkstation(db(), boss, QStringLiteral("2")), QString());
    EXPECT_EQ(assignments(), QStringLiteral("COUNTER=1"));
    EXPECT_EQ(auditDetails().last(),
              QStringLiteral("Till Signed Out|1|Till 2 signed out of workstation BAR from "
                             "workstation COUNTER"));
    EXPECT_EQ(assignTill(db(), kNow, QStringLiteral("2")), QString());
}
