// The discounts: what each kind takes off which part of a sale, in whole cents; the tax on
// what is left; the shares the lines carry; and the stored list.
#include <gtest/gtest.h>

#include "audit/audittrail.h"
#include "data/audit.h"
#include "sale/discounts.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "tests/support/money.h"
#include "tests/support/testdb.h"

namespace {

// Works out discounts on small hand-made sales and compares the amounts, refusals and line shares
// with figures done by hand. The helpers build the lines and discounts; discountBaseOf adds the
// lines up into table time and items, workOutDiscount turns a discount and that base into an
// amount or a refusal, and discountShares spreads an amount back over the lines. The last test
// needs a database: it stores a list, reads it back and checks what is audited and what is
// refused.
PendingLine lineOf(double price, bool isTable)
{
    PendingLine l;
    l.linePrice = money(price);
    l.isTable = isTable;
    return l;
}

// Percents are whole numbers of hundredths, so 1250 is 12.5 % and 10000 is the whole of the part
// in scope.
Discount percentOff(const char* name, int hundredths, DiscountScope scope)
{
    Discount d;
    d.name = QString::fromLatin1(name);
    d.isPercent = true;
    d.percentHundredths = hundredths;
    d.scope = scope;
    return d;
}

// Starts from a percent discount of 0 and switches it to a fixed amount. An amount of 0 gives a
// typed() discount, whose figure comes with the sale instead.
Discount amountOff(const char* name, double amount, DiscountScope scope)
{
    Discount d = percentOff(name, 0, scope);
    d.isPercent = false;
    d.amount = money(amount);
    return d;
}

// One row of the table below: typed is passed to workOutDiscount in each case and stays 0 where
// the discount has a figure of its own, and needsRight is compared only when the discount is
// granted.
struct DiscountCase
{
    const char* name;
    Discount discount;
    double typed;
    double expected; // -1: refused
    bool needsRight;
};

// Table time of 12.3456 (a minimum charge in it or not, it is what the lines bill) and items
// of 7.00, at 8.875 % tax.
TEST(Discounts, EachKindTakesOffItsPartInWholeCents)
{
    const QList<PendingLine> lines = {lineOf(12.3456, true), lineOf(4.00, false),
                                      lineOf(3.00, false)};
    // The two item lines are added into one base, 4.00 + 3.00 = 7.00, and table time is kept
    // apart, so each scope can be measured against its own part.
    const DiscountBase base = discountBaseOf(lines);
    ASSERT_EQ(base.tableTime, money(12.3456));
    ASSERT_EQ(base.items, money(7.00));
    // Half of 19.3456 is 9.6728, rounded to 9.67 and over the limit of 5.00: the discount is still
    // granted in full, but marked as needing the right.
    Discount limited = percentOff("Staff", 5000, DiscountScope::Sale);
    limited.limited = true;
    limited.limit = money(5.00);
    // Exactly 5.00 against a limit of 5.00: the limit itself is still allowed without the right.
    Discount underLimit = amountOff("Small", 5.00, DiscountScope::Sale);
    underLimit.limited = true;
    underLimit.limit = money(5.00);
    Discount comp = percentOff("Comp", 10000, DiscountScope::TableTime);
    comp.comp = true;
    // The amount of 0 makes this the typed kind, so one discount serves the cases that differ only
    // in the figure typed.
    Discount typed = amountOff("Manager", 0, DiscountScope::Items);
    const DiscountCase cases[] = {
        // 10 % of 12.3456 is 1.23456: one rounding, to the cent.
        {"percent of table time", percentOff("Happy", 1000, DiscountScope::TableTime), 0, 1.23,
         false},
        {"percent of items", percentOff("Happy", 1250, DiscountScope::Items), 0, 0.88, false},
        // 15 % of 19.3456 is 2.90184.
        {"percent of the sale", percentOff("Happy", 1500, DiscountScope::Sale), 0, 2.90, false},
        {"half a cent rounds up", percentOff("Odd", 50, DiscountScope::Items), 0, 0.04, false},
        {"100 % is all of it, not a cent more", percentOff("All", 10000, DiscountScope::TableTime),
         0, 12.3456, false},
        {"amount", amountOff("Two off", 2.00, DiscountScope::Items), 0, 2.00, false},
        {"amount of all the items", amountOff("Seven", 7.00, DiscountScope::Items), 0, 7.00,
         false},
        {"amount beyond the items refused", amountOff("Eight", 8.00, DiscountScope::Items), 0, -1,
         false},
        {"amount beyond the table time refused", amountOff("Big", 12.35, DiscountScope::TableTime),
         0, -1, false},
        {"typed", typed, 3.25, 3.25, false},
        {"typed beyond the items refused", typed, 7.01, -1, false},
        {"typed in parts of a cent refused", typed, 1.005, -1, false},
        {"typed below 0 refused", typed, -1.00, -1, false},
        {"over its limit needs the login", limited, 0, 9.67, true},
        {"at its limit does not", underLimit, 0, 5.00, false},
        {"a comp is all of it and always asks", comp, 0, 12.3456, true},
    };
    for (const DiscountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DiscountOutcome out = workOutDiscount(c.discount, base, money(c.typed));
        // A refusal has no discount but must have a text to show; the rest of the checks would
        // read an empty optional, so the loop moves on.
        if (c.expected < 0) {
            EXPECT_FALSE(out.discount.has_value());
            EXPECT_FALSE(out.refusal.isEmpty());
            continue;
        }
        ASSERT_TRUE(out.discount.has_value()) << out.refusal.toStdString();
        EXPECT_EQ(out.discount->amount, money(c.expected));
        EXPECT_EQ(out.discount->needsRight, c.needsRight);
        // The manual mark tells a figure typed at the sale from one fixed in the list.
        EXPECT_EQ(out.discount->manual, c.discount.typed());
    }
}

TEST(Discounts, TheTaxIsOnWhatTheDiscountLeaves)
{
    // 20.00 of items less 10 % at 8.875 %: 18.00 taxed, 1.5975 of tax, 19.60 in all.
    const QList<PendingLine> lines = {lineOf(20.00, false)};
    const DiscountOutcome out =
        workOutDiscount(percentOff("Ten", 1000, DiscountScope::Items), discountBaseOf(lines));
    ASSERT_TRUE(out.discount);
    // The discount comes off before the tax. Taxing the full 20.00 first and then taking off 2.00
    // would give 21.775 - 2.00, about 19.78, instead of 19.60.
    EXPECT_EQ(saleTotalFor(money(20.00) - out.discount->amount, 8.875), money(19.60));
    // A comp of the whole sale leaves nothing to tax.
    Discount comp = percentOff("Comp", 10000, DiscountScope::Sale);
    comp.comp = true;
    const DiscountOutcome all = workOutDiscount(comp, discountBaseOf(lines));
    ASSERT_TRUE(all.discount);
    EXPECT_EQ(saleTotalFor(money(20.00) - all.discount->amount, 8.875), Currency());
}

TEST(Discounts, TheLinesSharesAddUpToTheDiscountExactly)
{
    const QList<PendingLine> lines = {lineOf(1.00, false), lineOf(12.3456, true),
                                      lineOf(1.00, false), lineOf(1.00, false)};
    // A third of a cent each cannot be split evenly: the last line in scope takes the rest.
    const QList<Currency> items = discountShares(lines, DiscountScope::Items, money(0.01));
    // Shares are kept to four decimals: two of 0.0033 leave 0.0034 for the last item. The table
    // line is out of scope but keeps its place with a zero, so share i belongs to line i.
    EXPECT_EQ(items, (QList<Currency>{money(0.0033), Currency(), money(0.0033), money(0.0034)}));
    const QList<Currency> time = discountShares(lines, DiscountScope::TableTime, money(1.23));
    // With one line in scope there is nothing to divide, and it takes the whole 1.23.
    EXPECT_EQ(time, (QList<Currency>{Currency(), money(1.23), Currency(), Currency()}));
    const QList<Currency> sale = discountShares(lines, DiscountScope::Sale, money(5.00));
    Currency sum;
    for (const Currency& share : sale)
        sum += share;
    EXPECT_EQ(sum, money(5.00));
    // Shares follow the line prices: of 5.00 over 15.3456, the table line gets about 4.02 and a
    // line of 1.00 about 0.33, and twelve of those make only 3.91.
    EXPECT_GT(sale[1], sale[0] * 12);
    // No discount still gives one zero for each line, not an empty list.
    EXPECT_EQ(discountShares(lines, DiscountScope::Sale, Currency()),
              QList<Currency>(lines.size()));
}

TEST(Discounts, TheListIsStoredInOrderWithOneAuditRowAndRefusesTwoOfOneName)
{
    TestDatabase t;
    const AuditStamp stamp{QDateTime(QDate(2027, 1, 2), QTime(20, 0)), QStringLiteral("BOSS")};
    Discount comp = percentOff("Comp", 10000, DiscountScope::Sale);
    comp.comp = true;
    // The spaces around the name are there to be trimmed: it is read back as "Staff".
    Discount staff = percentOff("  Staff ", 2500, DiscountScope::Items);
    staff.limited = true;
    staff.limit = money(10);
    const QList<Discount> list = {staff, amountOff("Manager", 0, DiscountScope::Sale), comp};
    storeDiscounts(t.db(), stamp, list);
    const QList<Discount> stored = readDiscounts(t.db());
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].name, QStringLiteral("Staff"));
    EXPECT_EQ(stored[0].percentHundredths, 2500);
    EXPECT_TRUE(stored[0].limited);
    EXPECT_EQ(stored[0].limit, money(10));
    EXPECT_TRUE(stored[1].typed());
    EXPECT_TRUE(stored[2].comp);
    // Lookup ignores case and outer spaces but wants the whole name, so "Staf" finds nothing.
    EXPECT_EQ(discountNamed(stored, QStringLiteral(" staff "))->name, QStringLiteral("Staff"));
    EXPECT_FALSE(discountNamed(stored, QStringLiteral("Staf")).has_value());

    QList<AuditRow> rows = auditRows(t.db());
    // Storing three discounts at once leaves one audit row for the whole list, not one for each.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].action, AuditAction::discountsChanged);
    EXPECT_EQ(rows[0].employeeID, QStringLiteral("BOSS"));
    EXPECT_TRUE(rows[0].detail.contains(QStringLiteral("Staff (25 % of items) limit $10.00")))
        << rows[0].detail.toStdString();

    // The same list again writes nothing; a second "STAFF" and a percent over 100 are refused.
    storeDiscounts(t.db(), stamp, stored);
    EXPECT_EQ(auditRows(t.db()).size(), 1);
    QList<Discount> twice = stored;
    // Differs from the stored "Staff" only in case, which is enough to make it a duplicate.
    twice << percentOff("STAFF", 1000, DiscountScope::Sale);
    EXPECT_THROW(storeDiscounts(t.db(), stamp, twice), std::invalid_argument);
    // 10001 hundredths is 100.01 %, the first value past the whole.
    EXPECT_THROW(storeDiscounts(t.db(), stamp, {percentOff("Much", 10001, DiscountScope::Sale)}),
                 std::invalid_argument);
    // Both refused calls must leave the stored list as it was, with its three discounts.
    EXPECT_EQ(readDiscounts(t.db()).size(), 3);
}

} // namespace
