// Refunds and voids of posted sales: each its own record linked to the sale, never beyond
// what is left of a line, paid back in the tender the tender list names, out of this desk's
// till, with the stock taken back where asked, and audited with who allowed it.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "journal/refunds.h"
#include "journal/salesjournal.h"
#include "reports/dayreport.h"
#include "reports/salesbyitem.h"
#include "reports/tabletimehistory.h"
#include "sale/payment.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "till/tillread.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// In percent: the 10.00 net of the fixture's sale carries 1.00 of tax.
constexpr double kTax = 10.0;

// Gives each test its own database with two tills, so that one can play the other desk, and 10
// colas in stock at 2.00. A test sells with sell() or sellForCash(), builds a refund with
// request() and posts it, then reads tills, stock and reports back from the same database.
class Refunds : public ::testing::Test
{
protected:
    Refunds() : clock(QDateTime(QDate(2027, 1, 2), QTime(20, 0)))
    {
        fixtureTill(db(), QStringLiteral("1"));
        fixtureTill(db(), QStringLiteral("2"));
        fixtureItem(db(), QStringLiteral("CK"), QStringLiteral("Cola"), money(2.00), 10);
    }
    Database& db() { return t.db(); }

    // A sale of 3 colas (6.00) and table time of 4.00 at 10 %: 11.00, paid as given.
    qint64 sell(const TenderAmounts& paid, const QString& till = QStringLiteral("1"))
    {
        // Each sale gets a fresh purchase number, starting at 101, so that several sales in one
        // test do not share an open order.
        const qint32 purchase = ++m_purchase;
        fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 3, money(6.00));
        fixtureOpenOrder(db(), purchase, QStringLiteral("Table 2 Table Time"), 1, money(4.00), 0,
                         0, true);
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = till;
        s.taxRate = kTax;
        // Fixed at 11.00 whatever is paid, so the tenders passed in must cover at least that;
        // anything above it is change.
        s.saleTotal = money(11.00);
        s.paid = paid;
        const PostedSale posted = postSale(db(), clock, s);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_EQ(posted.outcome, PostedSale::Outcome::Posted);
        return posted.transactionID;
    }
    // 20.00 given for 11.00 means 9.00 change, so the till keeps 11.00.
    qint64 sellForCash() { TenderAmounts p; p[PaymentMethod::Cash] = money(20.00); return sell(p); }

    // Each line holds the line number, the quantity and whether the goods go back to stock: {1, 3,
    // true} returns three colas to the shelf. The till is 1 unless the test changes it afterwards.
    RefundRequest request(qint64 sale, QList<RefundRequest::Line> lines,
                          PaymentMethod tender = PaymentMethod::Cash)
    {
        RefundRequest r;
        r.transactionID = sale;
        r.lines = lines;
        r.tender = tender;
        r.reason = QStringLiteral("Flat cola");
        r.allowedBy = QStringLiteral("BOSS");
        r.till = QStringLiteral("1");
        return r;
    }

    // The stored sale and its lines as text, to see that a refund leaves them as they were.
    QString rowText(qint64 id)
    {
        // One row for each line item, with the sale's own columns repeated in it. The fixed order
        // by rowid makes two calls comparable as plain text, and refundOf is read too, so that a
        // link written to the sale instead of the refund would show.
        QSqlQuery q = db().read(QStringLiteral("SELECT t.totalCost, t.amountPaidCash, t.\"Change\", "
                                               "t.refundOf, l.quantity, l.linePrice FROM "
                                               "tblTransaction t JOIN tblLineItem l ON "
                                               "l.transactionID = t.transactionID WHERE "
                                               "t.transactionID = ? ORDER BY l.rowid"),
                                {id});
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(q.value(0).toString(), q.value(1).toString(),
                                                          q.value(2).toString(), q.value(3).toString(),
                                                          q.value(4).toString(), q.value(5).toString());
        return rows.join(u'\n');
    }

    TestDatabase t;
    ManualClock clock;
    qint32 m_purchase = 100;
};

TEST_F(Refunds, AWholeRefundIsItsOwnRecordAndTheSaleIsUntouched)
{
    const qint64 sale = sellForCash();
    const QString saleRow = rowText(sale);
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(11.00));

    // Both lines in full, which is the whole sale; only the colas are marked to go back to stock.
    const PostedRefund r = postRefund(db(), clock, request(sale, {{1, 3, true}, {2, 1, false}}));
    ASSERT_EQ(r.outcome, PostedRefund::Outcome::Posted) << r.refusal.toStdString();
    EXPECT_NE(r.transactionID, sale);
    EXPECT_EQ(r.amount, money(11.00));
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 10); // 7 after the sale, 3 back
    // A read of the till in the middle of the shift counts the one sale, not its refund.
    const std::optional<TillRead> read = readTill(db(), QStringLiteral("1"), clock.now());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sales, 1);

    QSqlQuery refund = db().read(QStringLiteral("SELECT totalCost, amountPaidCash, refundOf, "
                                                "refundReason, refundBy, isVoid FROM "
                                                "tblTransaction WHERE transactionID = ?"),
                                 {r.transactionID});
    ASSERT_TRUE(refund.next());
    // The refund's amounts are stored as negatives, so sale and refund add up to zero in a plain
    // sum.
    EXPECT_EQ(refund.value(0).toLongLong(), -money(11.00).units());
    EXPECT_EQ(refund.value(1).toLongLong(), -money(11.00).units());
    EXPECT_EQ(refund.value(2).toLongLong(), sale);
    EXPECT_EQ(refund.value(3).toString(), QStringLiteral("Flat cola"));
    EXPECT_EQ(refund.value(4).toString(), QStringLiteral("BOSS"));
    // Paying back the whole sale does not make it a void; the two stay apart by this column.
    EXPECT_EQ(refund.value(5).toLongLong(), 0);
    EXPECT_EQ(rowText(sale), saleRow);

    // Its receipt says what it is and pays back the whole total.
    const auto receipt = loadPostedSale(db(), r.transactionID);
    ASSERT_TRUE(receipt);
    QStringList printed;
    // simplified() reduces runs of spaces to one, so the checks below do not depend on how the
    // receipt pads its columns.
    for (const PrintLine& l : receiptLines(QString(), *receipt, false))
        printed << l.text.simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("REFUND of sale %1").arg(sale)))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Flat cola")));
    // Negative amounts are printed in parentheses.
    EXPECT_TRUE(printed.contains(QStringLiteral("Total ($11.00)")));

    const QList<AuditRow> audit = auditRows(db());
    ASSERT_FALSE(audit.isEmpty());
    // The employee on the audit row is the one who allowed the refund, taken from allowedBy in the
    // request.
    EXPECT_EQ(audit[0].action, AuditAction::saleRefunded);
    EXPECT_EQ(audit[0].employeeID, QStringLiteral("BOSS"));
    EXPECT_TRUE(audit[0].detail.contains(QStringLiteral("Flat cola")));

    // Nothing is left: a second refund is refused and changes nothing.
    const PostedRefund again = postRefund(db(), clock, request(sale, {{1, 1, false}}));
    EXPECT_EQ(again.outcome, PostedRefund::Outcome::BeyondWhatIsLeft);
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(postRefund(db(), clock, request(r.transactionID, {{1, 1, false}})).outcome,
              PostedRefund::Outcome::IsARefund);
}

TEST_F(Refunds, ALineInPartsNeverBeyondWhatIsLeftAndThePartsAddUpToTheSale)
{
    const qint64 sale = sellForCash();
    // One cola: 2.00 of the 10.00 net, so 2.20 of the 11.00.
    PostedRefund one = postRefund(db(), clock, request(sale, {{1, 1, false}}));
    ASSERT_EQ(one.outcome, PostedRefund::Outcome::Posted);
    EXPECT_EQ(one.amount, money(2.20));
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 7); // not restocked
    // Three were sold and one is already paid back, so two are left and a request for three is
    // refused whole instead of being cut down to two.
    EXPECT_EQ(postRefund(db(), clock, request(sale, {{1, 3, false}})).outcome,
              PostedRefund::Outcome::BeyondWhatIsLeft);
    // The sale has two lines. A line number it does not have gets the same answer as a line with
    // nothing left.
    EXPECT_EQ(postRefund(db(), clock, request(sale, {{3, 1, false}})).outcome,
              PostedRefund::Outcome::BeyondWhatIsLeft);
    PostedRefund two = postRefund(db(), clock, request(sale, {{1, 2, false}}));
    ASSERT_EQ(two.outcome, PostedRefund::Outcome::Posted);
    // The table time last leaves nothing: exactly what is left of the 11.00.
    PostedRefund time = postRefund(db(), clock, request(sale, {{2, 1, false}}));
    ASSERT_EQ(time.outcome, PostedRefund::Outcome::Posted);
    // By their shares the parts are 2.20, 4.40 and 4.40. The sum is what has to hold, since the
    // last part must take up whatever rounding left over.
    EXPECT_EQ(one.amount + two.amount + time.amount, money(11.00));
    const std::optional<RefundableSale> left = refundableSale(db(), sale);
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->anythingLeft());

    // Reports net it out: the day's total, sales by item and the refunds on their own line.
    const ReportPeriod day = ReportPeriod::around(ReportPeriod::Kind::Day, clock.today());
    const DayReport report = dayReport(db(), day, clock.today());
    EXPECT_EQ(report.sales, 1);
    // Refunds are counted apart from sales: three of them against one sale, whose 11.00 they bring
    // down to a total of zero.
    EXPECT_EQ(report.refunds, 3);
    EXPECT_EQ(report.refundTotal, money(11.00));
    EXPECT_EQ(report.total, Currency());
    EXPECT_EQ(report.tax(), Currency());
    EXPECT_EQ(salesByItem(db(), day).total, Currency());
    // The table time's refund takes its revenue back and is no sale of table time itself.
    const TableTimeHistory history = tableTimeHistory(db(), day);
    // Asserted before the lookups below, so that a missing table ends the test here and is not
    // read as an empty entry.
    ASSERT_TRUE(history.tables.contains(2));
    EXPECT_EQ(history.tables[2].revenue, Currency());
    // The fixture sells table time without any play behind it, so the sale itself counts once. A
    // refund taken for a sale would make it more.
    EXPECT_EQ(history.tables[2].salesWithoutHistory, 1);
    const QList<JournalEntry> journal = journalForDay(db(), clock.today());
    // The sale and its three refunds. The clock is not moved in this test, so all four share one
    // time and the later number comes first, which puts a refund at index 0.
    ASSERT_EQ(journal.size(), 4);
    EXPECT_EQ(journal[0].refundOf, sale);
}

TEST_F(Refunds, TheTenderListSaysHowASaleIsPaidBackAndACardNeverGetsMoreThanItPaid)
{
    TenderAmounts check;
    check[PaymentMethod::Check] = money(11.00);
    const qint64 byCheck = sell(check);
    const std::optional<RefundableSale> checkSale = refundableSale(db(), byCheck);
    ASSERT_TRUE(checkSale);
    // A sale paid by check is paid back in cash, and cash is the one tender offered. Asking for a
    // check is therefore refused, although one cola is well within the amount the check paid.
    EXPECT_EQ(refundTenders(*checkSale), QList<PaymentMethod>{PaymentMethod::Cash});
    EXPECT_EQ(postRefund(db(), clock, request(byCheck, {{1, 1, false}}, PaymentMethod::Check))
                  .outcome,
              PostedRefund::Outcome::TenderNotOffered);

    TenderAmounts mixed;
    mixed[PaymentMethod::Credit] = money(3.00);
    mixed[PaymentMethod::Cash] = money(8.00);
    const qint64 both = sell(mixed);
    const std::optional<RefundableSale> mixedSale = refundableSale(db(), both);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(refundTenders(*mixedSale),
              (QList<PaymentMethod>{PaymentMethod::Cash, PaymentMethod::Credit}));
    // 4.40 is more than the 3.00 the card paid.
    EXPECT_EQ(postRefund(db(), clock, request(both, {{1, 2, false}}, PaymentMethod::Credit)).outcome,
              PostedRefund::Outcome::BeyondTender);
    // The till already holds the card's 3.00, so the change is compared and not the balance. One
    // cola with its tax is 2.20, which fits within the 3.00.
    const Currency creditBefore = tillCredit(db(), QStringLiteral("1"));
    ASSERT_EQ(postRefund(db(), clock, request(both, {{1, 1, false}}, PaymentMethod::Credit)).outcome,
              PostedRefund::Outcome::Posted);
    EXPECT_EQ(tillCredit(db(), QStringLiteral("1")), creditBefore - money(2.20));
}

TEST_F(Refunds, AfterTheCountDownARefundGoesIntoThisDesksTillAndAVoidIsRefused)
{
    const qint64 sale = sellForCash();
    // The count down is stamped a minute after the sale and the refund follows a minute later, so
    // their order is clear even in times stored to the second.
    clock.advanceSeconds(60);
    db().write(QStringLiteral("INSERT INTO tblClosedTill (tillNumber, dateClosed) VALUES ('1', ?)"),
               QVariantList{clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    clock.advanceSeconds(60);
    // The void names the sale's own till 1, so the count down is what makes it refused.
    RefundRequest v = request(sale, {});
    v.isVoid = true;
    EXPECT_EQ(postRefund(db(), clock, v).outcome, PostedRefund::Outcome::NotVoidable);
    RefundRequest r = request(sale, {{1, 3, true}, {2, 1, false}});
    r.till = QStringLiteral("2");
    ASSERT_EQ(postRefund(db(), clock, r).outcome, PostedRefund::Outcome::Posted);
    // Till 2 has taken nothing, so paying out leaves it below zero, while the counted till 1 keeps
    // its 11.00.
    EXPECT_EQ(tillCash(db(), QStringLiteral("2")), -money(11.00));
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), money(11.00));
}

TEST_F(Refunds, AVoidPaysBackEveryTenderAsTakenIntoItsOwnTill)
{
    TenderAmounts mixed;
    // 15.00 given for 11.00: after the change the till holds 5.00 in checks and 6.00 in cash, and
    // the void must bring both to zero.
    mixed[PaymentMethod::Check] = money(5.00);
    mixed[PaymentMethod::Cash] = money(10.00); // 4.00 change
    const qint64 sale = sell(mixed);
    // A void covers the whole sale whatever quantity is given. The 0 here still brings back all
    // three colas, so the line serves to say that they go to stock.
    RefundRequest v = request(sale, {{1, 0, true}});
    v.isVoid = true;
    // One request is corrected step by step, and each refusal must leave the sale open to the next
    // try: first another desk's till, then a missing reason, and at last a void that is accepted.
    v.till = QStringLiteral("2");
    EXPECT_EQ(postRefund(db(), clock, v).outcome, PostedRefund::Outcome::NotVoidable);
    v.till = QStringLiteral("1");
    v.reason.clear();
    EXPECT_EQ(postRefund(db(), clock, v).outcome, PostedRefund::Outcome::NoReason);
    v.reason = QStringLiteral("Rang up the wrong table");
    const PostedRefund r = postRefund(db(), clock, v);
    ASSERT_EQ(r.outcome, PostedRefund::Outcome::Posted) << r.refusal.toStdString();
    EXPECT_EQ(tillCash(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(tillCheck(db(), QStringLiteral("1")), Currency());
    EXPECT_EQ(stockOf(db(), QStringLiteral("CK")), 10);
    EXPECT_EQ(auditRows(db())[0].action, AuditAction::saleVoided);
}

} // namespace
