// The step that adds discounts: the sales on file took nothing off and keep every figure, and
// the upgraded file posts a discounted sale at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "reports/dayreport.h"
#include "sale/discounts.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "tests/support/oldfiles.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

constexpr int kPrevious = 17;

} // namespace

TEST(DiscountUpgrade, OldSalesTookNothingOffAndANewOneIsPostedWithItsDiscount)
{
    const OlderFileAndCopy files(kPrevious, rowsInEveryTable(kPrevious));
    {
        auto opened = Database::open(files.path);
        ASSERT_NE(opened.db, nullptr) << opened.problem.toStdString();
        Database& db = *opened.db;
        EXPECT_TRUE(readDiscounts(db).isEmpty());
        // The older sale of a cola: no discount, so the day's tax is what it was.
        const DayReport old = dayReport(
            db, ReportPeriod::around(ReportPeriod::Kind::Day, QDate(2026, 12, 24)),
            QDate(2027, 1, 2));
        EXPECT_TRUE(old.discounts.isEmpty());
        EXPECT_EQ(old.tax(), old.total - old.lineTotal);
    }
    {
        const OlderFileAndCopy again(kPrevious, rowsInEveryTable(kPrevious));
        auto opened = Database::open(again.path);
        ASSERT_NE(opened.db, nullptr);
        opened.db.reset();
        EXPECT_TRUE(keptEveryRowBesidesTheUpgradeRow(again.path, again.before));
    }
    auto opened = Database::open(files.path);
    ASSERT_NE(opened.db, nullptr);
    Database& db = *opened.db;
    fixtureTill(db, QStringLiteral("9")); // the older file's till is another desk's
    fixtureOpenOrder(db, 900, QStringLiteral("C1"), 2, money(2.50));
    SaleToPost sale;
    sale.purchaseID = 900;
    sale.till = QStringLiteral("9");
    sale.discount.name = QStringLiteral("Staff");
    sale.discount.scope = DiscountScope::Items;
    sale.discount.amount = money(0.50);
    sale.saleTotal = money(2.00);
    sale.paid[PaymentMethod::Cash] = money(2.00);
    ManualClock clock(QDateTime(QDate(2027, 1, 2), QTime(20, 0)));
    const PostedSale posted = postSale(db, clock, sale);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    QSqlQuery q = db.read(QStringLiteral("SELECT discountAmount FROM tblTransaction WHERE "
                                         "transactionID = ?"),
                          {posted.transactionID});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), money(0.50).units());
}
