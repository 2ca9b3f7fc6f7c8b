// A sale posted with a discount: what its rows, lines and audit trail hold, and how the
// receipt, the day report and sales by item show it.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "reports/dayreport.h"
#include "reports/salesbyitem.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// Posts one purchase of two open orders, table time and colas, through postSale and reads the
// result back from the database. Each test starts from the fixture's till, stock and fixed clock,
// fills in a SaleDiscount and hands it to post(), which works out the total and pays it in cash.
// The first test follows the stored sale through its lines, the audit trail, the receipt and both
// reports; the second covers a refusal and then a discount that leaves no audit row.
constexpr qint32 kPurchase = 812;
constexpr double kTax = 8.875;

class DiscountPosting : public ::testing::Test
{
protected:
    // The clock stands still at one evening, so the sale and the day period taken later from
    // clock.today() fall on the same date.
    DiscountPosting() : clock(QDateTime(QDate(2027, 1, 2), QTime(20, 0)))
    {
        fixtureTill(db(), QStringLiteral("1"), money(100));
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
        // The price has parts of a cent, so a comp stored exactly (12.3456) can be told from one
        // rounded for print (12.35).
        fixtureOpenOrder(db(), kPurchase, QStringLiteral("Table 3 Table Time"), 1, money(12.3456),
                         0, 0, true);
        fixtureOpenOrder(db(), kPurchase, QStringLiteral("CK"), 3, money(6.00));
    }
    Database& db() { return t.db(); }

    // The sale paid in cash exactly, with the discount as the sale screen worked it out.
    PostedSale post(const SaleDiscount& discount)
    {
        SaleToPost s;
        s.purchaseID = kPurchase;
        s.till = QStringLiteral("1");
        s.taxRate = kTax;
        s.discount = discount;
        // 18.3456 is the sum of the fixture's two open orders, 12.3456 + 6.00, and must change
        // with them, or the total stated here no longer belongs to the lines on file.
        s.saleTotal = saleTotalFor(money(18.3456) - discount.amount, kTax);
        s.paid[PaymentMethod::Cash] = s.saleTotal;
        return postSale(db(), clock, s);
    }

    TestDatabase t;
    ManualClock clock;
};

TEST_F(DiscountPosting, AComptedTableTimeIsStoredSharedAuditedAndReportedNet)
{
    SaleDiscount comp;
    comp.name = QStringLiteral("Comp");
    comp.scope = DiscountScope::TableTime;
    comp.amount = money(12.3456);
    comp.needsRight = true;
    comp.reason = QStringLiteral("Light over table 3 out");
    comp.allowedBy = QStringLiteral("BOSS");
    const PostedSale posted = post(comp);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);

    // 6.00 of cola taxed: 6.5325 rounds to 6.53 once.
    QSqlQuery row = db().read(QStringLiteral("SELECT totalCost, discountName, discountAmount, "
                                             "discountReason, discountBy FROM tblTransaction"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toLongLong(), money(6.53).units());
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("Comp"));
    EXPECT_EQ(row.value(2).toLongLong(), money(12.3456).units());
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("Light over table 3 out"));
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("BOSS"));
    QSqlQuery lines = db().read(QStringLiteral("SELECT discount FROM tblLineItem ORDER BY rowid"));
    QList<qlonglong> shares;
    while (lines.next())
        shares << lines.value(0).toLongLong();
    EXPECT_EQ(shares, (QList<qlonglong>{money(12.3456).units(), 0}));
    // The 100 given to the fixture's till is not part of this figure, only the cash taken for the
    // sale.
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(6.53));

    const QList<AuditRow> audit = auditRows(db());
    ASSERT_EQ(audit.size(), 1);
    EXPECT_EQ(audit[0].action, AuditAction::discountGiven);
    // The audit row is under the login that allowed the discount, from allowedBy.
    EXPECT_EQ(audit[0].employeeID, QStringLiteral("BOSS"));
    EXPECT_TRUE(audit[0].detail.contains(QStringLiteral("Light over table 3 out")));

    // The receipt: sub-total, the comp, tax on what is left, total.
    const auto sale = loadPostedSale(db(), posted.transactionID);
    ASSERT_TRUE(sale);
    QStringList printed;
    for (const PrintLine& l : receiptLines(QString(), *sale, false))
        printed << l.text.simplified();
    // Each printed figure is rounded on its own, 18.3456 to 18.35 and 12.3456 to 12.35; their
    // difference is still the 6.00 that is taxed.
    EXPECT_TRUE(printed.contains(QStringLiteral("Sub-Total $18.35"))) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Comp ($12.35)")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Light over table 3 out")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Tax $0.53")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Total $6.53")));

    const ReportPeriod day = ReportPeriod::around(ReportPeriod::Kind::Day, clock.today());
    const DayReport report = dayReport(db(), day, clock.today());
    ASSERT_EQ(report.discounts.size(), 1);
    EXPECT_EQ(report.discounts[0].name, QStringLiteral("Comp"));
    EXPECT_EQ(report.discounts[0].sales, 1);
    EXPECT_EQ(report.discountTotal, money(12.3456));
    EXPECT_EQ(report.tax(), money(0.53));

    // Both walks must agree on the net amounts: table time, the row with no itemID, comes to
    // 12.3456 - 12.3456 = 0, and the colas keep their 6.00.
    for (const SoldLinesWalk walk : {SoldLinesWalk::ByCode, SoldLinesWalk::BySale}) {
        const SalesByItem byItem = salesByItem(db(), day, walk);
        EXPECT_EQ(byItem.total, money(6.00));
        for (const SoldAmount& item : byItem.items)
            EXPECT_EQ(item.amount, item.itemID.isEmpty() ? Currency() : money(6.00))
                << item.name.toStdString();
    }
}

TEST_F(DiscountPosting, AnOrdinaryDiscountIsNotAuditedAndOneBeyondTheLinesOnFileIsNotPosted)
{
    SaleDiscount beyond;
    beyond.name = QStringLiteral("Five");
    beyond.scope = DiscountScope::Items;
    // One cent over the 6.00 of cola but well under the whole 18.3456, so the refusal turns on the
    // discount's scope and not on a total below zero.
    beyond.amount = money(6.01);
    EXPECT_EQ(post(beyond).outcome, PostedSale::Outcome::TotalChanged);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 0);

    SaleDiscount happy;
    happy.name = QStringLiteral("Happy hour");
    happy.scope = DiscountScope::Sale;
    happy.amount = money(2.75);
    // The same purchase posts now, which also shows that the refused attempt left its open orders
    // in place.
    ASSERT_EQ(post(happy).outcome, PostedSale::Outcome::Posted);
    EXPECT_TRUE(auditRows(db()).isEmpty());
    QSqlQuery lines = db().read(QStringLiteral("SELECT SUM(discount) FROM tblLineItem"));
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toLongLong(), money(2.75).units());
}

} // namespace
