/*
 * Checks the arithmetic and input rules behind counting a till: reading the quantity and amount
 * fields, adding up the cash, and working out expected figures, variance and deposit. Most tests
 * call plain functions on values built in place; only the last uses a database, to decide whether
 * a typed till may be counted at all. The quantities and the denominations share one index order,
 * from hundreds at 0 to pennies at 12, and the sums depend on it.
 */
#include <gtest/gtest.h>

#include "till/tillcount.h"
#include "tests/support/money.h"
#include "tests/support/testdb.h"

namespace {

// Builds a count from pairs of denomination index and quantity. The empty braces set the counts to
// 0 first, so denominations that are not named add nothing.
DenominationCounts countsOf(std::initializer_list<std::pair<int, qint32>> entries)
{
    DenominationCounts counts{};
    for (const auto& [index, quantity] : entries)
        counts[index] = quantity;
    return counts;
}

// The empid column of tblTill holds the till's number, which is why the till is looked up by it.
// The starting cash is left alone.
void setTillTotals(Database& db, const QString& till, double cash, double check, double credit)
{
    db.write(QStringLiteral("UPDATE tblTill SET currentCash = ?, currentCheck = ?, "
                            "currentCredit = ? WHERE empid = ?"),
             {static_cast<qlonglong>(money(cash).units()),
              static_cast<qlonglong>(money(check).units()),
              static_cast<qlonglong>(money(credit).units()), till});
}

} // namespace

TEST(TillCount, QuantityFieldReadsEveryTypedDigit)
{
    const struct
    {
        const char* text;
        const char* onLeave;
        qint32 count;
    } cases[] = {
        {"____", "0000", 0},  {"0000", "0000", 0}, {"5___", "5___", 5},
        {"_5__", "_5__", 5},  {"5_5_", "5_5_", 55}, {"12__", "12__", 12},
        {"9999", "9999", 9999}, {"0007", "0007", 7},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(quantityTextOnLeave(text), QString::fromLatin1(c.onLeave)) << c.text;
        EXPECT_EQ(quantityFromMaskText(quantityTextOnLeave(text)), c.count) << c.text;
    }
}

TEST(TillCount, CashCountIsExactInCents)
{
    // One hundred, three dollar coins and seven pennies.
    EXPECT_EQ(cashCount(countsOf({{0, 1}, {7, 3}, {12, 7}})), money(103.07));
    EXPECT_EQ(cashCount(DenominationCounts{}), Currency());
    // One of every denomination: 189.91; 9999 of each stays exact.
    DenominationCounts ones{};
    ones.fill(1);
    EXPECT_EQ(cashCount(ones), money(189.91));
    DenominationCounts full{};
    full.fill(9999);
    // 18991 cents times 9999 is 189891009 cents, or $1,898,910.09. In ten-thousandths of a dollar
    // that no longer fits 32 bits.
    EXPECT_EQ(cashCount(full), Currency::fromCents(18991 * 9999));
    // Dimes and nickels never drift the way binary fractions would.
    EXPECT_EQ(cashCount(countsOf({{10, 3}, {11, 7}})), money(0.65));
}

TEST(TillCount, DenominationsInFieldOrder)
{
    const auto& d = denominations();
    EXPECT_EQ(d[0].fieldLabel, QStringLiteral("$100's"));
    // Index 6 and index 7 are both worth a dollar, the bill and the coin. Only the column and the
    // report label tell them apart, so swapping them would leave the sums right and the stored
    // counts wrong.
    EXPECT_EQ(d[6].column, QStringLiteral("ones"));
    EXPECT_EQ(d[7].fieldLabel, QStringLiteral("$1's"));
    EXPECT_EQ(d[7].reportLabel, QStringLiteral("Dollar Coins"));
    EXPECT_EQ(d[7].column, QStringLiteral("dollarCoins"));
    EXPECT_EQ(d[12].fieldLabel, QStringLiteral("$.01's"));
    EXPECT_EQ(d[12].reportLabel, QStringLiteral("Pennies"));
}

TEST(TillCount, TypedAmountsKeepFourDecimals)
{
    const struct
    {
        const char* typed;
        qint64 units;
    } cases[] = {
        {"40", 400000},  {"12.345", 123450}, {"  7.5", 75000}, {"1.23456", 12346},
        {"abc", 0},      {"", 0},            {"12abc", 120000}, {"$5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countedAmount(QString::fromLatin1(c.typed)).units(), c.units) << c.typed;
}

TEST(TillCount, FullExampleFiguresResultsAndDeposit)
{
    TillRow till;
    till.empid = QStringLiteral("3");
    till.startingCash = money(100);
    till.current[PaymentMethod::Cash] = money(250);
    till.current[PaymentMethod::Check] = money(40);
    till.current[PaymentMethod::Credit] = money(60);

    const SystemFigures f = systemFigures(till);
    EXPECT_EQ(f.byTender[PaymentMethod::Cash], money(350));
    EXPECT_EQ(f.byTender[PaymentMethod::Check], money(40));
    EXPECT_EQ(f.byTender[PaymentMethod::Credit], money(60));
    // 350 cash + 40 checks + 60 cards. Taking off the starting cash of 100 gives the sales of 350.
    EXPECT_EQ(f.tillTotal, money(450));
    EXPECT_EQ(f.startingCash, money(100));
    EXPECT_EQ(f.totalSales, money(350));

    TillCount count;
    // Two dollars less than the 350 expected, the only difference in this count.
    count.counted[PaymentMethod::Cash] = money(348);
    count.counted[PaymentMethod::Check] = money(40);
    count.counted[PaymentMethod::Credit] = money(60);
    count.startingCash = till.startingCash;
    const CountResults r = countResults(count, till.systemTotal());
    EXPECT_EQ(r.tillCounted, money(448));
    EXPECT_EQ(r.lessStarting, money(100));
    EXPECT_EQ(r.salesCounted, money(348));
    // 448 counted against 450 expected.
    EXPECT_EQ(r.variance, money(-2));
    // The starting cash stays in the drawer, so 348 - 100 goes to the bank. Card payments are not
    // part of the deposit: 248 + 40 = 288.
    EXPECT_EQ(r.deposits[PaymentMethod::Cash], money(248));
    EXPECT_EQ(r.deposits[PaymentMethod::Check], money(40));
    EXPECT_EQ(r.totalDeposit, money(288));
}

TEST(TillCount, TillCheckRefusesQuotesUnknownAndAssignedTills)
{
    TestDatabase t;
    t.db().setWorkstation(QStringLiteral("COUNTER"));
    fixtureTill(t.db(), QStringLiteral("A1"), money(100));
    fixtureTill(t.db(), QStringLiteral("7"));
    setTillTotals(t.db(), QStringLiteral("7"), 10, 5.5, 0);
    // The till assigned to this workstation ("-1": none).
    const auto assignHere = [&t](const char* till) {
        // The old row goes first, so at most one till is assigned at a time.
        t.db().write(QStringLiteral("DELETE FROM tblWorkstation"));
        if (QString::fromLatin1(till) != u"-1")
            t.db().write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) "
                                        "VALUES ('COUNTER', ?)"),
                         {QString::fromLatin1(till)});
    };

    const struct
    {
        const char* typed;
        const char* assigned; // here
        TillCheck::Outcome outcome;
        // Position of the quote, counted from 0, or -1 when there is none. A double quote is
        // reported ahead of a single one even if it stands later: in a'b" the answer is 3, not 1.
        int quoteAt;
        const char* message;
    } cases[] = {
        {"7\"'", "A1", TillCheck::Outcome::QuoteInText, 1, ""},
        {"a'b\"", "A1", TillCheck::Outcome::QuoteInText, 3, ""},
        {"x'", "A1", TillCheck::Outcome::QuoteInText, 1, ""},
        {"8", "A1", TillCheck::Outcome::NotOnFile, -1, "Till \"8\" not on file."},
        {"07", "A1", TillCheck::Outcome::NotOnFile, -1, "Till \"07\" not on file."},
        {"A1", "A1", TillCheck::Outcome::InUse, -1,
         "Till \"A1\" is in use.\nYou must sign this till out before it may be counted."},
        {"a1", "A1", TillCheck::Outcome::InUse, -1,
         "Till \"a1\" is in use.\nYou must sign this till out before it may be counted."},
        {"A1", "a1", TillCheck::Outcome::InUse, -1,
         "Till \"A1\" is in use.\nYou must sign this till out before it may be counted."},
        {"a1", "-1", TillCheck::Outcome::Accepted, -1, ""},
        {"7", "A1", TillCheck::Outcome::Accepted, -1, ""},
    };
    for (const auto& c : cases) {
        assignHere(c.assigned);
        const TillCheck check = checkTillToCount(t.db(), QString::fromLatin1(c.typed));
        EXPECT_EQ(check.outcome, c.outcome) << c.typed;
        EXPECT_EQ(check.quotePosition, c.quoteAt) << c.typed;
        EXPECT_EQ(check.message, QString::fromLatin1(c.message)) << c.typed;
    }

    // Another desk's till is as much in use as this one's.
    t.db().write(QStringLiteral("UPDATE tblWorkstation SET workstation = 'BAR'"));
    EXPECT_EQ(checkTillToCount(t.db(), QStringLiteral("a1")).message,
              QStringLiteral("Till \"a1\" is in use at workstation BAR.\nIt must be signed out "
                             "there before it may be counted."));

    const TillCheck seven = checkTillToCount(t.db(), QStringLiteral("7"));
    ASSERT_TRUE(seven.till);
    // Till 7 has no starting cash, so its total is 10 + 5.50.
    EXPECT_EQ(seven.till->systemTotal(), money(15.5));
    // Removes the row for BAR, without which a1 would still be refused.
    assignHere("-1");
    const TillCheck a1 = checkTillToCount(t.db(), QStringLiteral("a1"));
    ASSERT_TRUE(a1.till);
    // The till handed back carries its number as it is on file, whatever case was typed.
    EXPECT_EQ(a1.till->empid, QStringLiteral("A1"));
    EXPECT_EQ(a1.till->startingCash, money(100));
}
