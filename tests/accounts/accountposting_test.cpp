// Member accounts at the sale: top-ups sold untaxed into the till and onto the ledger, the
// Account tender taken from the balance and the credit, never past them, and the ledger the
// file keeps whole.
#include <gtest/gtest.h>

#include <random>

#include <QSqlQuery>

#include "accounts/ledger.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "journal/refunds.h"
#include "reports/dayreport.h"
#include "reports/peakhours.h"
#include "reports/reporttables.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "tests/support/memberfixtures.h"
#include "tests/support/salefixtures.h"
#include "tests/support/testdb.h"

namespace {

// The one till these tests sell at; tillCash reads its drawer.
const QString kTill = QStringLiteral("7");

// Each test gets its own database with one till and two members, and a clock that moves only when
// the test moves it. post() does a whole sale in one call; tests that need a discount or several
// items build a SaleToPost themselves.
class AccountPosting : public ::testing::Test
{
protected:
    // The clock starts on a Monday at 18:00. The peak hours test counts on both the hour and the
    // weekday.
    AccountPosting() : clock(QDateTime(QDate(2027, 1, 4), QTime(18, 0)))
    {
        fixtureTill(db(), kTill);
        fixtureMember(db(), QStringLiteral("ZM00001"), QStringLiteral("Doe"),
                      QStringLiteral("Jane"));
        fixtureMember(db(), QStringLiteral("ZM00002"), QStringLiteral("Roe"),
                      QStringLiteral("Rick"));
    }
    Database& db() { return t.db(); }

    // A sale of one item of itemPrice (none when 0) and top-ups, paid by the tenders given;
    // its total is worked out as the sale screen does.
    PostedSale post(Currency itemPrice, QList<std::pair<QString, Currency>> topUps,
                    TenderAmounts paid, const QString& accountMember = QString(),
                    double taxRate = 0.0)
    {
        // Every sale gets a purchase number of its own, so the pending lines of one sale cannot
        // mix with another's.
        const qint32 purchase = ++m_purchase;
        Currency held;
        if (!itemPrice.isZero())
            fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, itemPrice);
        // The top-ups are summed apart from the item, because they join the total after tax.
        for (const auto& [member, amount] : topUps) {
            addTopUpLine(db(), purchase, member, amount, kTill);
            held += amount;
        }
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = kTill;
        s.taxRate = taxRate;
        // Tax is worked out on the item alone: $2 at 10 % gives 2.20, and a top-up of $50 makes it
        // 52.20. postSale is given this total and can refuse a sale whose total does not agree.
        s.saleTotal = saleTotalFor(itemPrice, taxRate) + held;
        s.paid = paid;
        s.accountMember = accountMember;
        return postSale(db(), clock, s);
    }

    static TenderAmounts cash(Currency amount)
    {
        TenderAmounts a;
        a[PaymentMethod::Cash] = amount;
        return a;
    }
    // Pays from the account and, when cashToo is given, partly in cash; the sale also has to name
    // the member in accountMember.
    static TenderAmounts fromAccount(Currency amount, Currency cashToo = Currency())
    {
        TenderAmounts a;
        a[PaymentMethod::Account] = amount;
        a[PaymentMethod::Cash] = cashToo;
        return a;
    }

    // The balance summed here from the rows, apart from the code under test.
    Currency sumOfEntries(const QString& member)
    {
        QSqlQuery q = db().read(QStringLiteral("SELECT amount FROM tblAccountEntry WHERE "
                                               "memberID = ?"),
                                {member});
        Currency sum;
        while (q.next())
            sum += Currency::fromUnits(q.value(0).toLongLong());
        return sum;
    }

    TestDatabase t;
    ManualClock clock;
    // Counted up before use, so the first sale is purchase 101.
    qint32 m_purchase = 100;
};

// Follows one mixed sale through the sale row, the drawer, the ledger and the printed receipt.
TEST_F(AccountPosting, ATopUpIsSoldUntaxedIntoTheTillAndCreditedInTheSameSale)
{
    // A cola taxed at 10 % and a top-up of $50: the tax is on the cola alone.
    const PostedSale posted = post(money(2), {{QStringLiteral("zm00001"), money(50)}},
                                   cash(money(60)), QString(), 10.0);
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    QSqlQuery sale = db().read(QStringLiteral("SELECT totalCost, heldTotal, \"Change\" FROM "
                                              "tblTransaction WHERE transactionID = ?"),
                               {posted.transactionID});
    ASSERT_TRUE(sale.next());
    // 2.00 for the cola, 0.20 tax and 50.00 held make 52.20. A tax on the top-up as well would
    // have added another 5.00.
    EXPECT_EQ(sale.value(0).toLongLong(), money(52.20).units());
    EXPECT_EQ(sale.value(1).toLongLong(), money(50).units());
    // 60.00 handed over less 52.20.
    EXPECT_EQ(sale.value(2).toLongLong(), money(7.80).units());
    // The drawer gains the cash less the change, not the 60.00 tendered.
    EXPECT_EQ(tillCash(db(), kTill), money(52.20));

    // Only the cola is a line sold; the top-up is an entry of the member's ledger, under the
    // number as his row has it.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblLineItem")), 1);
    const QList<AccountEntry> entries = entriesOfSale(db(), posted.transactionID);
    ASSERT_EQ(entries.size(), 1);
    // The sale was made with "zm00001"; the entry carries the member row's spelling, so ledger
    // lookups by that number find it.
    EXPECT_EQ(entries[0].memberID, QStringLiteral("ZM00001"));
    EXPECT_EQ(entries[0].kind, AccountEntryKind::topUp);
    EXPECT_EQ(entries[0].amount, money(50));
    EXPECT_EQ(entries[0].till, kTill);
    EXPECT_EQ(entries[0].workstation, db().workstation());
    EXPECT_EQ(entries[0].at, clock.now());
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(50));

    // The receipt lists the top-up among the lines, and its tax line is the cola's tax.
    const std::optional<PostedSaleRecord> record = loadPostedSale(db(), posted.transactionID);
    ASSERT_TRUE(record);
    // The record shows two lines although tblLineItem holds one row: the top-up is added from the
    // ledger.
    ASSERT_EQ(record->lines.size(), 2);
    EXPECT_EQ(record->lines[1].description, QStringLiteral("Top-up ZM00001"));
    // simplified() squeezes the padding between text and amount into one space, so the checks do
    // not depend on the width of the receipt.
    const QStringList printed = [&] {
        QStringList texts;
        for (const PrintLine& l : receiptLines(QStringLiteral("Hall"), *record, false))
            texts << l.text.simplified();
        return texts;
    }();
    // The subtotal takes in the top-up, 2.00 + 50.00, while the tax line stays at the 0.20 of the
    // cola.
    EXPECT_TRUE(printed.contains(QStringLiteral("Sub-Total $52.00"))) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Tax $0.20")));
}

// With a balance of $20 and a credit of $10 the account can pay $30 in all. The cases try one cent
// more, the exact sum, and one cent after that.
TEST_F(AccountPosting, TheAccountPaysDownToItsCreditLimitAndNotACentFurther)
{
    ASSERT_EQ(post(Currency(), {{QStringLiteral("ZM00001"), money(20)}}, cash(money(20)))
                  .outcome,
              PostedSale::Outcome::Posted);
    const AuditStamp manager{clock.now(), QStringLiteral("E1")};
    // setCreditLimit returns the refusal as text; an empty string means the limit is stored.
    ASSERT_EQ(setCreditLimit(db(), manager, QStringLiteral("ZM00001"), money(10)), QString());

    struct Case
    {
        const char* name;
        double taken;
        bool posted;
        double balanceAfter;
    };
    // The cases run in this order on one account: the second uses up everything the third then
    // finds missing.
    const Case cases[] = {
        {"OneCentPastBalanceAndCredit", 30.01, false, 20},
        {"TheBalanceAndTheWholeCredit", 30.00, true, -10},
        {"NothingLeftNotEvenACent", 0.01, false, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before post() adds its pending lines, which is why they are deleted again before
        // the dumps are compared.
        const QString before = dumpAllTables(db());
        const PostedSale posted = post(money(c.taken), {}, fromAccount(money(c.taken)),
                                       QStringLiteral("ZM00001"));
        if (c.posted) {
            EXPECT_EQ(posted.outcome, PostedSale::Outcome::Posted);
        } else {
            EXPECT_EQ(posted.outcome, PostedSale::Outcome::AccountRefused);
            // The refusal has to name the member, by name and number.
            EXPECT_TRUE(posted.refusal.contains(QStringLiteral("Jane Doe (ZM00001)")))
                << posted.refusal.toStdString();
            // The pending lines of the refused sale are the only rows it added.
            db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
            EXPECT_EQ(dumpAllTables(db()), before);
        }
        EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(c.balanceAfter));
    }
    // The account sale put nothing into the till's drawer.
    EXPECT_EQ(tillCash(db(), kTill), money(20));
}

// The sale costs $12, with $5 from the account and $10 in cash, so 3.00 comes back out of the
// cash.
TEST_F(AccountPosting, AnAccountAndCashTogetherPayASaleAndOnlyTheCashGivesChange)
{
    ASSERT_EQ(post(Currency(), {{QStringLiteral("ZM00002"), money(5)}}, cash(money(5))).outcome,
              PostedSale::Outcome::Posted);
    const PostedSale posted =
        post(money(12), {}, fromAccount(money(5), money(10)), QStringLiteral("ZM00002"));
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    QSqlQuery sale = db().read(QStringLiteral("SELECT amountPaidAccount, amountPaidCash, "
                                              "\"Change\" FROM tblTransaction WHERE "
                                              "transactionID = ?"),
                               {posted.transactionID});
    ASSERT_TRUE(sale.next());
    // The account tender is recorded in full; the change is not taken off it.
    EXPECT_EQ(sale.value(0).toLongLong(), money(5).units());
    EXPECT_EQ(sale.value(1).toLongLong(), money(10).units());
    EXPECT_EQ(sale.value(2).toLongLong(), money(3).units());
    // 5.00 from the top-up and 7.00 kept of the 10.00 in cash.
    EXPECT_EQ(tillCash(db(), kTill), money(5 + 7));
    // Exactly 0 is allowed without any credit limit.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00002")), Currency());
}

TEST_F(AccountPosting, ADiscountOnTheWholeSaleNeverTouchesATopUp)
{
    // Builds the sale by hand because post() takes no discount. The item is always $10 and the
    // top-up $50, so only the discount differs between the two calls.
    const auto withDiscount = [&](Currency off) {
        const qint32 purchase = ++m_purchase;
        fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, money(10));
        addTopUpLine(db(), purchase, QStringLiteral("ZM00001"), money(50), kTill);
        SaleToPost s;
        s.purchaseID = purchase;
        s.till = kTill;
        s.discount.name = QStringLiteral("Half off");
        s.discount.scope = DiscountScope::Sale;
        s.discount.amount = off;
        // The discount comes off the item before the top-up is added: with 5 off, 5 + 50 = 55.
        s.saleTotal = saleTotalFor(money(10) - off, 0.0) + money(50);
        s.paid = cash(s.saleTotal);
        return postSale(db(), clock, s);
    };
    // More than the cola is refused: the top-up is no part of what a discount applies to.
    EXPECT_EQ(withDiscount(money(10.01)).outcome, PostedSale::Outcome::TotalChanged);
    // The refused sale leaves its pending lines behind; they are cleared before the next one.
    db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
    const PostedSale posted = withDiscount(money(5));
    ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
    // The full 50.00 is credited, and once only, so the refused try left nothing on the account.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(50));
    // One row is expected, the cola with the whole discount on it; a second row would mean the
    // top-up had been stored as an item sold.
    QSqlQuery line = db().read(QStringLiteral("SELECT itemID, discount FROM tblLineItem"));
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString(), QStringLiteral("CK"));
    EXPECT_EQ(line.value(1).toLongLong(), money(5).units());
    EXPECT_FALSE(line.next());
    // 5.00 for the discounted cola and 50.00 for the top-up.
    EXPECT_EQ(tillCash(db(), kTill), money(55));
}

// The balance goes from 30 to 10 with the purchase and to 18 with the refund of the $8 item, while
// the drawer stays as it was.
TEST_F(AccountPosting, ARefundOfAnAccountSaleGoesBackToTheAccount)
{
    ASSERT_EQ(post(Currency(), {{QStringLiteral("ZM00001"), money(30)}}, cash(money(30))).outcome,
              PostedSale::Outcome::Posted);
    // Two items bought from the account, one of them returned.
    const qint32 purchase = ++m_purchase;
    // Two pending lines under one purchase number make one sale of two items; post() could only
    // add one.
    fixtureOpenOrder(db(), purchase, QStringLiteral("CK"), 1, money(12));
    fixtureOpenOrder(db(), purchase, QStringLiteral("CH"), 1, money(8));
    SaleToPost s;
    s.purchaseID = purchase;
    s.till = kTill;
    s.saleTotal = money(20);
    s.paid = fromAccount(money(20));
    s.accountMember = QStringLiteral("ZM00001");
    const PostedSale sold = postSale(db(), clock, s);
    ASSERT_EQ(sold.outcome, PostedSale::Outcome::Posted);
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(10));

    const std::optional<RefundableSale> sale = refundableSale(db(), sold.transactionID);
    ASSERT_TRUE(sale);
    // A sale paid wholly from the account offers no other way to refund it, so the account cannot
    // be turned into cash.
    EXPECT_EQ(refundTenders(*sale), QList<PaymentMethod>{PaymentMethod::Account});
    RefundRequest r;
    r.transactionID = sold.transactionID;
    // Asks for the second item of the sale alone, the one at $8.
    r.lines = {{2, 1, false}};
    r.tender = PaymentMethod::Account;
    r.reason = QStringLiteral("wrong flavour");
    r.allowedBy = QStringLiteral("BOSS");
    r.till = kTill;
    // Ten minutes pass, so the refund has a later time than the sale.
    clock.advanceSeconds(600);
    const PostedRefund refund = postRefund(db(), clock, r);
    ASSERT_EQ(refund.outcome, PostedRefund::Outcome::Posted) << refund.refusal.toStdString();
    // 10.00 left after the purchase and 8.00 returned.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(18));
    // The entry hangs on the refund's own transaction, not on that of the sale it refunds.
    const QList<AccountEntry> back = entriesOfSale(db(), refund.transactionID);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].kind, AccountEntryKind::refund);
    EXPECT_EQ(back[0].amount, money(8));
    EXPECT_EQ(back[0].reason, QStringLiteral("wrong flavour"));
    // The ledger names the person who allowed the refund.
    EXPECT_EQ(back[0].employeeID, QStringLiteral("BOSS"));
    // Nothing of the refund came out of the drawer.
    EXPECT_EQ(tillCash(db(), kTill), money(30));

    // The sale that topped the account up is not voided: the cash would go back and the
    // money stay on the account.
    const std::optional<RefundableSale> topUp = refundableSale(db(), 1);
    ASSERT_TRUE(topUp);
    EXPECT_FALSE(voidable(db(), *topUp, kTill));
}

// Tries the missing member both as the one topped up and as the one paying. Both must be refused
// with the same words.
TEST_F(AccountPosting, AMemberGoneFromFileRefusesTheSaleWithNothingStored)
{
    db().write(QStringLiteral("DELETE FROM tblMember WHERE memberID = 'ZM00002'"));
    for (const bool asTender : {false, true}) {
        SCOPED_TRACE(asTender ? "paying" : "topped up");
        const PostedSale posted =
            asTender ? post(money(3), {}, fromAccount(money(3)), QStringLiteral("ZM00002"))
                     : post(Currency(), {{QStringLiteral("ZM00002"), money(5)}}, cash(money(5)));
        EXPECT_EQ(posted.outcome, PostedSale::Outcome::AccountRefused);
        EXPECT_EQ(posted.refusal, QStringLiteral("Member number ZM00002 not on file."));
    }
    // Counted after both tries: neither a sale nor a ledger entry may exist, though the first try
    // was paid in cash.
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblTransaction")), 0);
    EXPECT_EQ(rowCount(db(), QStringLiteral("tblAccountEntry")), 0);
}

// The statements go straight to the database, past the account functions, so it is the database
// itself that has to refuse them.
TEST_F(AccountPosting, TheFileRefusesToChangeOrRemoveAnEntry)
{
    ASSERT_EQ(post(Currency(), {{QStringLiteral("ZM00001"), money(20)}}, cash(money(20))).outcome,
              PostedSale::Outcome::Posted);
    // A changed amount, an entry moved to another member, and a removal: each of them would alter
    // a balance after the fact.
    for (const char* sql : {"UPDATE tblAccountEntry SET amount = 999999999",
                            "UPDATE tblAccountEntry SET memberID = 'ZM00002'",
                            "DELETE FROM tblAccountEntry"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db().write(QString::fromLatin1(sql)), DbError);
    }
    // The balance is read again, to show that the statements that threw changed nothing either.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(20));
}

// Runs corrections against a credit limit of $15, then compares the whole audit trail, so a
// refused attempt that left a row would show as well.
TEST_F(AccountPosting, CorrectionsNeedAReasonStayWithinTheCreditAndAreAudited)
{
    const AuditStamp manager{clock.now(), QStringLiteral("E1")};
    ASSERT_EQ(setCreditLimit(db(), manager, QStringLiteral("ZM00001"), money(15)), QString());
    struct Case
    {
        const char* name;
        double amount;
        const char* reason;
        const char* refusal; // empty: stored
    };
    // The account starts at 0 and the cases build on each other: the refused ones leave it there,
    // -15 takes it to the limit, and 20 brings it to 5. A reason of blanks counts as none.
    const Case cases[] = {
        {"NoReason", 5, "  ", "An adjustment needs a reason."},
        {"Nothing", 0, "typo", "An adjustment of 0 changes nothing."},
        {"PartOfACent", 0.005, "typo", "An adjustment is made in whole cents."},
        {"PastTheCredit", -15.01, "typo",
         "The account of Jane Doe (ZM00001) has $15.00 available; $15.01 cannot be taken from "
         "it."},
        {"DownToTheCredit", -15, "the bar tab of Friday", ""},
        {"BackUp", 20, "paid in cash at the office", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is given in lower case; the audit rows below show it as the member's row has
        // it.
        EXPECT_EQ(adjustAccount(db(), manager, QStringLiteral("zm00001"), money(c.amount),
                                QString::fromLatin1(c.reason)),
                  QString::fromLatin1(c.refusal));
    }
    // 0 - 15 + 20, with nothing from the four refused cases.
    EXPECT_EQ(accountBalance(db(), QStringLiteral("ZM00001")), money(5));
    // The limit cannot be set below what the member owes... he owes nothing now.
    EXPECT_EQ(setCreditLimit(db(), manager, QStringLiteral("ZM00001"), Currency()), QString());
    // Takes the balance to exactly 0, the lowest point the new limit allows.
    ASSERT_EQ(adjustAccount(db(), manager, QStringLiteral("ZM00001"), money(-5), QStringLiteral("x")),
              QString());
    EXPECT_EQ(setCreditLimit(db(), manager, QStringLiteral("ZM00001"), money(-1)),
              QStringLiteral("A credit limit cannot be below 0."));

    QSqlQuery audit = db().read(QStringLiteral("SELECT empid, action, detail FROM tblAudit "
                                               "ORDER BY auditID"));
    QStringList rows;
    while (audit.next())
        rows << QStringLiteral("%1|%2|%3").arg(audit.value(0).toString(),
                                               audit.value(1).toString(),
                                               audit.value(2).toString());
    // Five changes were stored, two of the limit and three of the balance, and five rows are
    // expected in that order. Negative amounts are written in brackets, as in ($15.00).
    EXPECT_EQ(rows, QStringList({
                        "E1|Credit Limit Changed|Member ZM00001: credit limit $0.00 -> $15.00",
                        "E1|Account Adjusted|Member ZM00001: ($15.00) (balance $0.00 -> "
                        "($15.00)): the bar tab of Friday",
                        "E1|Account Adjusted|Member ZM00001: $20.00 (balance ($15.00) -> $5.00): "
                        "paid in cash at the office",
                        "E1|Credit Limit Changed|Member ZM00001: credit limit $15.00 -> $0.00",
                        "E1|Account Adjusted|Member ZM00001: ($5.00) (balance $5.00 -> $0.00): x",
                    }));
    // Asking for one entry must give the newest, here the correction with the reason "x".
    const QList<AccountEntry> last = lastAccountEntries(db(), QStringLiteral("ZM00001"), 1);
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].employeeID, QStringLiteral("E1"));
    EXPECT_EQ(last[0].reason, QStringLiteral("x"));
}

// A month of a hall's trade on two accounts, drawn from a fixed seed: top-ups, sales paid
// from the account (some refused at the limit), corrections and changes of the credit limit.
// After every step the balance is the sum of the entries, is what an independent tally says,
// and never lies below the credit limit; a statement of any period starts from the sum of
// what came before it.
TEST_F(AccountPosting, AMonthOfTradeKeepsEveryBalanceTheSumOfItsEntries)
{
    // The fixed seed makes a run repeatable, but the standard leaves the method of
    // uniform_int_distribution to the library, so another library may draw other amounts. The
    // checks hold for any draw because the tally is kept alongside.
    std::mt19937 random(20270104);
    const QStringList members{QStringLiteral("ZM00001"), QStringLiteral("ZM00002")};
    // What each balance and limit should be, kept apart from the database. A member not yet in the
    // map counts as 0.
    QMap<QString, Currency> tally, limit;
    const AuditStamp manager{clock.now(), QStringLiteral("E1")};
    // Draws an amount from one cent up to most cents.
    const auto cents = [&random](int most) {
        return Currency::fromCents(std::uniform_int_distribution<int>(1, most)(random));
    };
    int refused = 0;
    for (int step = 0; step < 240; ++step) {
        // 240 steps of three hours make 30 days, so the period from the 10th to the 20th, checked
        // at the end, lies well inside.
        clock.advanceSeconds(3 * 3600);
        const QString member = members[static_cast<int>(random() % 2)];
        // Of ten values, three are top-ups, five are account sales, one is a correction and one a
        // change of the limit. Sales outweigh top-ups so that the limit is reached.
        const int what = static_cast<int>(random() % 10);
        if (what < 3) {
            const Currency amount = cents(5000);
            ASSERT_EQ(post(Currency(), {{member, amount}}, cash(amount)).outcome,
                      PostedSale::Outcome::Posted);
            tally[member] += amount;
        } else if (what < 8) {
            const Currency price = cents(4000);
            const PostedSale posted = post(price, {}, fromAccount(price), member);
            // The tally still stands as it was before the sale here. A price equal to balance plus
            // limit must pass; one cent more must not.
            if (price <= tally[member] + limit[member]) {
                ASSERT_EQ(posted.outcome, PostedSale::Outcome::Posted);
                tally[member] -= price;
            } else {
                ASSERT_EQ(posted.outcome, PostedSale::Outcome::AccountRefused);
                // Clears the refused sale's pending lines, which would otherwise pile up over the
                // month.
                db().write(QStringLiteral("DELETE FROM tblOpenOrders"));
                ++refused;
            }
        } else if (what < 9) {
            // Gives -9.99 to 10.00, so 0 can be drawn too, and that must be refused.
            const Currency amount = cents(2000) - Currency::fromCents(1000);
            // Money put in always fits. Money taken out must leave the balance at or above the
            // limit: with 5.00 and no credit, -6.00 does not fit.
            const bool fits = amount >= Currency() || tally[member] + limit[member] + amount >= Currency();
            const QString refusal = adjustAccount(db(), {clock.now(), QStringLiteral("E1")}, member,
                                                  amount, QStringLiteral("correction"));
            ASSERT_EQ(refusal.isEmpty(), fits && !amount.isZero()) << refusal.toStdString();
            if (refusal.isEmpty())
                tally[member] += amount;
        } else {
            // A limit of 0, 10, 20 or 30 dollars.
            const Currency wanted = Currency::fromCents(
                std::uniform_int_distribution<int>(0, 3)(random) * 1000);
            const QString refusal = setCreditLimit(db(), manager, member, wanted);
            // A limit below what is owed is refused: at a balance of -12.00 a limit of 10.00 gives
            // -2.00, and one of 20.00 passes.
            ASSERT_EQ(refusal.isEmpty(), tally[member] + wanted >= Currency());
            if (refusal.isEmpty())
                limit[member] = wanted;
        }
        // Both members are checked after each step, so an entry that lands on the wrong account is
        // caught at once.
        for (const QString& m : members) {
            const Currency balance = accountBalance(db(), m);
            ASSERT_EQ(balance, tally[m]) << "step " << step;
            // Summed from the rows by the test itself, so an error inside accountBalance cannot
            // hide behind the same error here.
            ASSERT_EQ(balance, sumOfEntries(m)) << "step " << step;
            ASSERT_GE(balance + limit[m], Currency()) << "step " << step;
            ASSERT_EQ(accountStanding(db(), m)->available(), tally[m] + limit[m]);
        }
    }
    // Without a single refusal the month would have said nothing about the limit.
    EXPECT_GT(refused, 0) << "the month never reached a limit";

    // A statement of the middle of the month: its opening balance and its entries make the
    // balance at its end.
    const QDateTime from(QDate(2027, 1, 10), QTime(0, 0));
    // The start belongs to the period and the end does not. The clock passes midnight in its
    // three-hour steps, so an entry can fall exactly on either bound, and it must be counted once.
    const QDateTime to(QDate(2027, 1, 20), QTime(0, 0));
    for (const QString& m : members) {
        const AccountEntries part = accountEntries(db(), m, from, to);
        Currency closing = part.openingBalance;
        for (const AccountEntry& e : part.entries) {
            EXPECT_GE(e.at, from);
            EXPECT_LT(e.at, to);
            closing += e.amount;
        }
        // An invalid QDateTime leaves the end open. Only the opening balance is used: it has to
        // equal the opening balance of the earlier period plus its entries.
        const AccountEntries untilEnd = accountEntries(db(), m, to, QDateTime());
        EXPECT_EQ(untilEnd.openingBalance, closing);
    }
}

// One sale of a $10 item at 5 % tax with a $40 top-up, paid in cash, and one of $8 paid from the
// account, both on the same day.
TEST_F(AccountPosting, TheDayReportShowsTopUpsAndAccountPaymentsApartFromTheTakings)
{
    ASSERT_EQ(post(money(10), {{QStringLiteral("ZM00001"), money(40)}}, cash(money(60)), QString(),
                   5.0)
                  .outcome,
              PostedSale::Outcome::Posted);
    ASSERT_EQ(post(money(8), {}, fromAccount(money(8)), QStringLiteral("ZM00001"), 0.0).outcome,
              PostedSale::Outcome::Posted);
    const DayReport r =
        dayReport(db(), ReportPeriod::range(clock.now().date(), clock.now().date()),
                  clock.now().date());
    EXPECT_EQ(r.sales, 2);
    // 10.50 for the taxed item, 40 held and 8 from the account; the day's total still includes the
    // top-up.
    EXPECT_EQ(r.total, money(10.50 + 40 + 8));
    // The two items before tax, 10 + 8.
    EXPECT_EQ(r.items, money(18));
    EXPECT_EQ(r.held, money(40));
    EXPECT_EQ(r.topUps, money(40));
    EXPECT_EQ(r.tax(), money(0.50));
    EXPECT_EQ(r.tendered[PaymentMethod::Account], money(8));
    // 60.00 in cash less 9.50 change; the account payment is no part of it.
    EXPECT_EQ(r.cashLessChange(), money(50.50));
    // The report's Sales are the takings; the top-up has its own line beside them.
    const ReportTable table = dayReportTable(r);
    // Finds a row by the text in its first cell and returns the money in its third. A missing row
    // gives -1 unit, which equals none of the amounts expected, so it fails the check instead of
    // passing as 0.
    const auto amountOf = [&table](const QString& figure) {
        for (const auto& row : table.rows) {
            if (row.value(0).text == figure)
                return row.value(2).money;
        }
        return Currency::fromUnits(-1);
    };
    // The total of 58.50 less the 40.00 held.
    EXPECT_EQ(amountOf(QStringLiteral("Sales")), money(18.50));
    EXPECT_EQ(amountOf(QStringLiteral("Top-ups (held for members)")), money(40));
    EXPECT_EQ(amountOf(QStringLiteral("Account payments")), money(8));
}

// Money held for members is no takings in the hour it was paid in: a sale with an item and a
// top-up counts its item, a sale of a top-up alone is no sale, and the account payment that
// spends it later is the takings of its own hour.
TEST_F(AccountPosting, PeakHoursCountTheTakingsNotTheMoneyHeld)
{
    ASSERT_EQ(post(money(10), {{QStringLiteral("ZM00001"), money(40)}}, cash(money(60)), QString(),
                   5.0)
                  .outcome,
              PostedSale::Outcome::Posted);
    // A top-up alone: it must add neither money nor a sale to the hour from 18:00.
    ASSERT_EQ(post(Currency(), {{QStringLiteral("ZM00002"), money(25)}}, cash(money(25))).outcome,
              PostedSale::Outcome::Posted);
    // Two hours on, so the account payment falls into the hour from 20:00 of the same day.
    clock.set(clock.now().addSecs(2 * 3600));
    ASSERT_EQ(post(money(8), {}, fromAccount(money(8)), QStringLiteral("ZM00001")).outcome,
              PostedSale::Outcome::Posted);
    const QDate day = clock.now().date();
    const PeakHours peaks = peakHours(db(), ReportPeriod::range(day, day));
    // The item with its tax, without the 40 topped up in the same sale.
    EXPECT_EQ(peaks.revenueByHour[18], money(10.50));
    // Two sales were posted in this hour; the one that was only a top-up is not counted.
    EXPECT_EQ(peaks.salesByHour[18], 1);
    EXPECT_EQ(peaks.revenueByHour[20], money(8));
    EXPECT_EQ(peaks.salesByHour[20], 1);
    EXPECT_EQ(peaks.revenue(), money(18.50));
    // Qt numbers the days from 1 for Monday, the array from 0; the clock's date is a Monday, so
    // the index is 0.
    const auto monday = static_cast<size_t>(day.dayOfWeek() - 1);
    EXPECT_EQ(peaks.revenueByWeekday[monday], money(18.50));
    // Two of the three sales posted, for the same reason as in the hourly count.
    EXPECT_EQ(peaks.salesByWeekday[monday], 2);
}

} // namespace
