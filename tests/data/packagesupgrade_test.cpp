// The step that adds packages of hours: every row of a file of the version before stays as it
// was, the ledger's entries keep their amounts and hold no hours, and the upgraded file sells a
// package and covers a member's table time from it at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "floor/signin.h"
#include "floor/signout.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/tabletime.h"
#include "tests/support/money.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 25;

} // namespace

TEST(PackagesUpgrade, KeepsEveryRowAndTheUpgradedFileSellsAndUsesHours)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        db.setWorkstation(QStringLiteral("Desk 1")); // the desk that holds till 1 there
        EXPECT_TRUE(readPackages(db).isEmpty());
        // The older file's top-up keeps its amount and holds no hours.
        EXPECT_EQ(accountBalance(db, QStringLiteral("M1")), money(20));
        EXPECT_TRUE(heldPackages(db, QStringLiteral("M1")).isEmpty());

        ManualClock clock(QDateTime(QDate(2026, 12, 26), QTime(18, 0)));
        storePackages(db, {clock.now(), QStringLiteral("E1")},
                      {{0, QStringLiteral("Two Hours"), 7200, money(20), 30}});
        const HoursPackage p = readPackages(db).value(0);
        addPackageLine(db, 900, QStringLiteral("M1"), p.packageID, p.name, p.price,
                       QStringLiteral("1"));
        SaleToPost bought;
        bought.purchaseID = 900;
        bought.till = QStringLiteral("1");
        bought.saleTotal = money(20);
        bought.paid[PaymentMethod::Cash] = money(20);
        ASSERT_EQ(postSale(db, clock, bought).outcome, PostedSale::Outcome::Posted);

        // Sam plays an hour at a new table at $8 and his package pays it.
        const int table = 2;
        db.write(QStringLiteral("INSERT INTO tblPoolTable (tableNo) VALUES (2)"));
        db.write(QStringLiteral("INSERT INTO tblPoolTableSettings (tableNo, rate1) VALUES "
                                "(2, 80000)"));
        ASSERT_EQ(signInTable(db, clock, table, {PlayerEntry{QStringLiteral("m1"), QString()}},
                              PendingAlarm()),
                  SignInOutcome::Stored);
        clock.advanceSeconds(3600);
        const HandOff h = wholeTableHandOff(db, clock.now(), table);
        EXPECT_EQ(h.tableCost, Currency());
        EXPECT_EQ(h.playerCoveredSeconds.value(1), 3600);
        bringInTableTime(db, 901, QStringLiteral("1"), static_cast<qint16>(table), 0,
                         h.tableCost);
        SaleToPost time;
        time.purchaseID = 901;
        time.till = QStringLiteral("1");
        time.takeTableTime(h);
        ASSERT_EQ(postSale(db, clock, time).outcome, PostedSale::Outcome::Posted);
        EXPECT_EQ(heldPackages(db, QStringLiteral("M1")).value(0).secondsLeft, 3600);
        EXPECT_EQ(accountBalance(db, QStringLiteral("M1")), money(20));
    }
    const OlderFileAndCopy untouched(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(untouched.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    }
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
