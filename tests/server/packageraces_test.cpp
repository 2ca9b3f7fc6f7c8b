// Two desks of one hall selling table time that the same member's package covers, at the same
// moment: desk A holds its posting open, desk B runs into it, A commits; B covers its time
// again from what A left, finds it no longer covered as it was handed over, and stores
// nothing. The package's hour is used once.
#include <gtest/gtest.h>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "data/clock.h"
#include "data/database.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/racingdesks.h"
#include "tests/support/testdb.h"
#include "tests/support/testserver.h"

namespace {

const QDateTime kNow(QDate(2027, 1, 8), QTime(21, 0));
const QString kJane = QStringLiteral("ZM00001");

void seedHall(Database& db)
{
    db.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
    fixtureTill(db, QStringLiteral("1"));
    fixtureTill(db, QStringLiteral("2"));
    fixtureMember(db, kJane);
    fixturePoolTable(db, 1, {8});
    fixturePoolTable(db, 2, {8});
    AccountEntry bought;
    bought.memberID = kJane;
    bought.at = kNow.addDays(-1);
    bought.kind = AccountEntryKind::package;
    bought.reason = QStringLiteral("One Hour");
    bought.seconds = 3600;
    bought.held = Currency::fromWhole(8);
    appendAccountEntry(db, bought);
    // Jane's number was given at both tables an hour ago.
    const ManualClock then(kNow.addSecs(-3600));
    for (int table : {1, 2})
        signInTable(db, then, table, {PlayerEntry{kJane, QStringLiteral("Jane")}},
                    PendingAlarm());
}

// The table's time handed over now, brought into a sale at the till and paid in cash.
SaleToPost timeSale(Database& db, int table, const QString& till)
{
    const HandOff h = wholeTableHandOff(db, kNow, table);
    const qint32 purchase = 100 + table;
    bringInTableTime(db, purchase, till, static_cast<qint16>(table), 0, h.tableCost);
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = till;
    s.saleTotal = saleTotalFor(h.tableCost, 0.0);
    s.paid[PaymentMethod::Cash] = s.saleTotal;
    s.takeTableTime(h);
    return s;
}

QString outcome(const PostedSale& p)
{
    return p.outcome == PostedSale::Outcome::Posted ? QStringLiteral("posted") : p.refusal;
}

} // namespace

TEST(PackageRace, TheSecondDeskFindsTheHourUsedAndStoresNothing)
{
    REQUIRE_TEST_SERVER();
    ScratchServerDatabase hall;
    Database::createOnServer(hall.config(), seedHall).reset();
    auto deskA = Database::openServer(hall.config());
    auto watcher = Database::openServer(hall.config());
    ASSERT_NE(deskA.db, nullptr) << deskA.problem.toStdString();
    ASSERT_NE(watcher.db, nullptr) << watcher.problem.toStdString();
    Database& a = *deskA.db;
    // Both hand-offs see the whole hour covered: nothing to pay at either table.
    const SaleToPost saleA = timeSale(a, 1, QStringLiteral("1"));
    const SaleToPost saleB = timeSale(a, 2, QStringLiteral("2"));
    ASSERT_EQ(saleA.saleTotal, Currency());
    ASSERT_EQ(saleB.saleTotal, Currency());

    const HeldRace run = runHeldRace(
        hall.config(), a, *watcher.db,
        [&](Database& db) {
            ManualClock clock(kNow);
            return outcome(postSale(db, clock, saleA));
        },
        [&](Database& db) {
            ManualClock clock(kNow);
            return outcome(postSale(db, clock, saleB));
        });
    EXPECT_EQ(run.errorB, QString());
    EXPECT_TRUE(run.bWaited) << "desk B never waited for desk A: the race did not happen";
    EXPECT_EQ(run.outcomeA, QStringLiteral("posted"));
    EXPECT_TRUE(run.outcomeB.contains(QStringLiteral("packages of hours")))
        << run.outcomeB.toStdString();
    int uses = 0;
    for (const AccountEntry& e : accountEntries(a, kJane, {}, {}).entries)
        uses += e.kind == AccountEntryKind::packageUse ? 1 : 0;
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(heldPackages(a, kJane).isEmpty());
    EXPECT_EQ(hallProblems(a), QString());
}
