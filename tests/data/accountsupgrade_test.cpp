// The step that adds member accounts: every row of a file of the version before stays as it
// was, every member starts with an empty account and no credit, and the upgraded file takes a
// top-up and an account payment at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "accounts/ledger.h"
#include "data/clock.h"
#include "data/database.h"
#include "reports/dayreport.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/oldfiles.h"

namespace {

constexpr int kPrevious = 23;

} // namespace

TEST(AccountsUpgrade, KeepsEveryRowAndEveryMemberStartsWithAnEmptyAccount)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        db.setWorkstation(QStringLiteral("Desk 1")); // the desk that holds till 1 there
        const std::optional<AccountStanding> sam = accountStanding(db, QStringLiteral("m1"));
        ASSERT_TRUE(sam);
        EXPECT_EQ(sam->name, QStringLiteral("Sam Ray"));
        EXPECT_EQ(sam->balance, Currency());
        EXPECT_EQ(sam->creditLimit, Currency());

        // The older file's sale and its pending tab keep their figures: no account in them.
        ManualClock clock(QDateTime(QDate(2026, 12, 24), QTime(21, 0)));
        const DayReport before = dayReport(
            db, ReportPeriod::range(QDate(2026, 12, 24), QDate(2026, 12, 24)), QDate(2026, 12, 24));
        EXPECT_EQ(before.sales, 1);
        EXPECT_EQ(before.held, Currency());
        EXPECT_EQ(before.tendered[PaymentMethod::Account], Currency());
        EXPECT_EQ(pendingHeldTotal(db, 77), Currency());

        // A top-up of $20 sold for cash, then $12.50 paid from the account.
        addTopUpLine(db, 900, QStringLiteral("M1"), Currency::fromWhole(20), QStringLiteral("1"));
        SaleToPost topUp;
        topUp.purchaseID = 900;
        topUp.till = QStringLiteral("1");
        topUp.taxRate = 7.25;
        topUp.saleTotal = Currency::fromWhole(20);
        topUp.paid[PaymentMethod::Cash] = Currency::fromWhole(20);
        ASSERT_EQ(postSale(db, clock, topUp).outcome, PostedSale::Outcome::Posted);
        addItemLine(db, 901, QStringLiteral("C1"), 1, Currency::fromCents(1250),
                    QStringLiteral("1"));
        SaleToPost spend;
        spend.purchaseID = 901;
        spend.till = QStringLiteral("1");
        spend.saleTotal = Currency::fromCents(1250);
        spend.paid[PaymentMethod::Account] = Currency::fromCents(1250);
        spend.accountMember = QStringLiteral("M1");
        ASSERT_EQ(postSale(db, clock, spend).outcome, PostedSale::Outcome::Posted);
        EXPECT_EQ(accountBalance(db, QStringLiteral("M1")), Currency::fromCents(750));
    }
    const OlderFileAndCopy untouched(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(untouched.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
    }
    EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(untouched.path, untouched.before));
}
