/*
 * Checks the money side of a sale: the total with its tax, the tenders paid against it, the
 * change, and the reading of typed amounts and method names. The tender cases run one Payment
 * through start and a series of apply calls until it is complete. Totals are checked against
 * written-out results and against a second calculation in whole numbers, which shares no
 * floating-point step with the code under test. Currency counts ten-thousandths, so results in
 * cents are multiplied by 100 before they are compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/typedtext.h"
#include "sale/payment.h"
#include "tests/support/salefixtures.h"

namespace {

// One step of a case. dueAfter is what remains to pay after this tender, and for a refused tender
// it equals the amount due before it.
struct Tendered
{
    PaymentMethod method;
    const char* amount;
    Payment::Outcome outcome;
    double dueAfter;
};

// The tenders are applied in sequence to one Payment, and the last one has to complete it. cash,
// check and credit are the sums accepted for each method, with cash counted in full before change:
// a check of 20 and cash of 50 on a total of 30 give change of 40.
struct PaymentCase
{
    const char* name;
    double subTotal;
    double ratePercent;
    double saleTotal;
    std::vector<Tendered> tenders;
    double cash, check, credit;
    double change; // everything tendered minus the total
};

// gtest finds this overload by the type of its argument and shows the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const PaymentCase& c, std::ostream* os)
{
    *os << c.name;
}

using O = Payment::Outcome;
using M = PaymentMethod;

// Only cash may exceed the amount due, as only cash gives change. A check or credit that is even
// one cent over is refused whole and leaves the amount due as it was, after which a smaller tender
// can still complete the sale.
const PaymentCase kPaymentCases[] = {
    {"NoTaxCashExact", 30.00, 0.0, 30.00, {{M::Cash, "30.00", O::Complete, 0}}, 30, 0, 0, 0},
    {"TaxedTotalInWholeCents", 10.05, 7.25, 10.78, {{M::Cash, "11", O::Complete, 0}},
     11, 0, 0, 0.22},
    {"CashOver", 30.00, 0.0, 30.00, {{M::Cash, "50", O::Complete, 0}}, 50, 0, 0, 20},
    {"CheckThenCash", 30.00, 0.0, 30.00,
     {{M::Check, "20.00", O::Incomplete, 10}, {M::Cash, "50", O::Complete, 0}}, 50, 20, 0, 40},
    {"CreditExactly", 30.00, 0.0, 30.00, {{M::Credit, "30.00", O::Complete, 0}}, 0, 0, 30, 0},
    {"CreditOneCentOverRefused", 30.00, 0.0, 30.00,
     {{M::Credit, "30.01", O::Refused, 30}, {M::Credit, "30", O::Complete, 0}}, 0, 0, 30, 0},
    {"CheckOverRefusedAfterPartialCash", 30.00, 0.0, 30.00,
     {{M::Cash, "10", O::Incomplete, 20}, {M::Check, "25", O::Refused, 20},
      {M::Check, "20", O::Complete, 0}}, 10, 20, 0, 0},
    {"PointAloneIsNothing", 30.00, 0.0, 30.00,
     {{M::Cash, ".", O::Incomplete, 30}, {M::Cash, "30.", O::Complete, 0}}, 30, 0, 0, 0},
    {"ThreeMethods", 100.00, 5.0, 105.00,
     {{M::Credit, "50", O::Incomplete, 55}, {M::Check, "40", O::Incomplete, 15},
      {M::Cash, "20", O::Complete, 0}}, 20, 40, 50, 5},
};

class PaymentArithmetic : public ::testing::TestWithParam<PaymentCase>
{
};

TEST_P(PaymentArithmetic, TendersAddUpToTheTotal)
{
    const PaymentCase& c = GetParam();
    Payment p;
    p.start(money(c.subTotal), c.ratePercent);
    EXPECT_EQ(p.saleTotal(), money(c.saleTotal));
    EXPECT_EQ(p.amountDue(), money(c.saleTotal));
    for (const Tendered& t : c.tenders) {
        // The amount goes through the same reading as typed input, so a lone "." becomes zero and
        // leaves the sale incomplete.
        const Currency amount = paymentAmountFromText(QString::fromLatin1(t.amount));
        const auto applied = p.apply(t.method, amount);
        EXPECT_EQ(applied.outcome, t.outcome) << t.amount;
        EXPECT_EQ(p.amountDue(), money(t.dueAfter)) << t.amount;
    }
    EXPECT_TRUE(p.complete());
    EXPECT_EQ(p.paid()[M::Cash], money(c.cash));
    EXPECT_EQ(p.paid()[M::Check], money(c.check));
    EXPECT_EQ(p.paid()[M::Credit], money(c.credit));
    EXPECT_EQ(p.change(), money(c.change));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PaymentArithmetic, ::testing::ValuesIn(kPaymentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An independent decimal model of the total: the amounts as typed decimal texts, the exact
// product as a whole number of the smallest place, and the rounding read off the digits
// (the first digit dropped past the cent decides, half away from zero).
struct Decimal
{
    // The value is digits divided by ten to the power of places: "-2.00" is -200 with 2 places.
    std::int64_t digits = 0; // the number without its point
    int places = 0;          // digits after the point
};

// Takes only digits, a minus sign and a point; any other character would be counted as a digit.
// "10.05" gives 1005 with 2 places.
Decimal decimalFromText(const std::string& text)
{
    Decimal d;
    bool negative = false;
    bool afterPoint = false;
    for (char ch : text) {
        if (ch == '-')
            negative = true;
        else if (ch == '.')
            afterPoint = true;
        else {
            d.digits = d.digits * 10 + (ch - '0');
            if (afterPoint)
                ++d.places;
        }
    }
    // The sign waits until the end because the loop appends digits to a positive number.
    if (negative)
        d.digits = -d.digits;
    return d;
}

// Gives 1 for n of 0 or less; n may be at most 18, as the next power no longer fits 64 bits.
std::int64_t powerOfTen(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Total in cents of subTotal x (1 + ratePercent / 100), to the cent, half away from zero.
std::int64_t modelTotalCents(const std::string& subTotal, const std::string& ratePercent)
{
    const Decimal s = decimalFromText(subTotal);
    const Decimal r = decimalFromText(ratePercent);
    // Dividing a percentage by 100 only moves the point, so it adds two places: 7.25 percent is
    // 725 with 4 places.
    const int ratePlaces = r.places + 2; // percent
    // The power of ten is the 1 in (1 + rate), at the scale of the rate. For 10.05 at 7.25 percent
    // this is 1005 x 10725 = 10778625 with 6 places, which is 10.778625 exactly.
    const std::int64_t exact = s.digits * (powerOfTen(ratePlaces) + r.digits);
    const int places = s.places + ratePlaces;
    // Works on the number without its sign, so a half cent rounds away from zero for refunds too;
    // the sign returns at the end.
    std::string text = std::to_string(exact < 0 ? -exact : exact);
    // Pads small amounts so that at least one digit stands before the point. One cent at 7.25
    // percent is 10725 with 6 places and becomes "0010725".
    if (static_cast<int>(text.size()) <= places)
        text.insert(0, static_cast<std::size_t>(places - static_cast<int>(text.size()) + 1), '0');
    // Everything before the cut is whole cents, and the digit at the cut decides the rounding:
    // "10778625" splits into 1077 and an 8, which gives 1078.
    const std::size_t cut = text.size() - static_cast<std::size_t>(places - 2);
    std::int64_t cents = std::stoll(text.substr(0, cut));
    if (text[cut] >= '5')
        ++cents;
    return exact < 0 ? -cents : cents;
}

// Scales the digits to ten-thousandths without passing through a double: "0.62" is 62 x 100 = 6200
// units. The text may have at most four decimals.
Currency amountFromText(const std::string& text)
{
    const Decimal d = decimalFromText(text);
    return Currency::fromUnits(d.digits * powerOfTen(4 - d.places));
}

// Rounding once matters: 0.62 at 7.25 percent is exactly 0.66495, so 0.66. Rounding the tax of
// 0.04495 to 0.0450 first would make 0.6650, and then 0.67.
TEST(Payment, TotalIsTheSubTotalWithItsTaxRoundedOnceToTheCent)
{
    const struct
    {
        const char* subTotal;
        const char* rate;
        const char* total;
        // The tax is the rounded total less the sub-total, not a rounded product, so it can have
        // four decimals: 10.80 - 10.0667 = 0.7333.
        const char* tax;
    } cases[] = {
        // once read as a four-decimal tax and then rounded again, each of these was a cent high
        {"0.62", "7.25", "0.66", "0.04"},
        {"1.31", "7.25", "1.40", "0.09"},
        {"1.07", "8.875", "1.16", "0.09"},
        {"5.69", "8.875", "6.19", "0.50"},
        // ordinary sales and exact half cents, which go up (down for a refund)
        {"10.05", "7.25", "10.78", "0.73"},
        {"2.00", "7.25", "2.15", "0.15"},
        {"4.00", "8.875", "4.36", "0.36"},
        {"-2.00", "7.25", "-2.15", "-0.15"},
        {"100.00", "5", "105.00", "5.00"},
        {"30.00", "0", "30.00", "0.00"},
        {"0.00", "8.875", "0.00", "0.00"},
        // a rate that no double holds exactly is still read as the decimal typed
        {"10.00", "6.35", "10.64", "0.64"},
        // table time leaves four decimals in the sub-total
        {"10.0667", "7.25", "10.80", "0.7333"},
        {"3.3333", "8.875", "3.63", "0.2967"},
        {"0.0050", "0", "0.01", "0.0050"},
    };
    for (const auto& c : cases) {
        const Currency subTotal = amountFromText(c.subTotal);
        // The code under test gets the rate as a double, while the model reads the same text digit
        // by digit.
        const double rate = std::stod(c.rate);
        EXPECT_EQ(saleTotalFor(subTotal, rate), amountFromText(c.total))
            << c.subTotal << " at " << c.rate;
        EXPECT_EQ(saleTotalFor(subTotal, rate).units(),
                  modelTotalCents(c.subTotal, c.rate) * 100)
            << c.subTotal << " at " << c.rate;
        EXPECT_EQ(taxFor(subTotal, rate), amountFromText(c.tax)) << c.subTotal << " at " << c.rate;
        Payment p;
        p.start(subTotal, rate);
        EXPECT_EQ(p.saleTotal(), amountFromText(c.total));
        EXPECT_EQ(p.tax(), amountFromText(c.tax));
        EXPECT_EQ(p.amountDue(), amountFromText(c.total));
    }
}

TEST(Payment, EveryWholeCentSubTotalMatchesTheDecimalModel)
{
    for (const char* rate : {"7.25", "8.875", "6.35", "0.5"}) {
        // Covers 0.01 to 49.99. ASSERT ends the test at the first mismatch, which keeps one wrong
        // rule from reporting thousands of failures.
        for (int cents = 1; cents < 5000; ++cents) {
            char text[16];
            std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
            ASSERT_EQ(saleTotalFor(Currency::fromCents(cents), std::stod(rate)).units(),
                      modelTotalCents(text, rate) * 100)
                << text << " at " << rate;
        }
    }
}

TEST(Payment, CompletingTenderReportsItsOwnChange)
{
    Payment p;
    p.start(money(30), 0.0);
    p.apply(PaymentMethod::Check, money(20));
    const auto last = p.apply(PaymentMethod::Cash, money(50));
    // The check leaves 10 due, so 50 in cash returns 40.
    EXPECT_EQ(last.change, money(40));
}

TEST(Payment, DroppingAPartialPaymentStartsAgainFromTheTotal)
{
    Payment p;
    p.start(money(30), 0.0);
    p.apply(PaymentMethod::Check, money(20));
    p.drop();
    // A dropped payment has nothing due, not even the old total, until start is called again.
    EXPECT_EQ(p.amountDue(), Currency());
    EXPECT_EQ(p.paid()[PaymentMethod::Check], Currency());
    p.start(money(30), 0.0);
    EXPECT_EQ(p.amountDue(), money(30));
    // Change is what was paid less the total, so it is negative while money is still owed; with
    // nothing paid it is the whole total below zero.
    EXPECT_EQ(p.change(), -money(30));
}

// Case and surrounding blanks do not matter, but the rest must be the whole word: "Cash Card" is
// not taken for cash.
TEST(Payment, MethodTextIsOneOfTheThreeOrNone)
{
    const struct
    {
        const char* text;
        std::optional<PaymentMethod> method;
    } cases[] = {
        {"Cash", PaymentMethod::Cash},     {"  cAsH ", PaymentMethod::Cash},
        {"CREDIT", PaymentMethod::Credit}, {"credit", PaymentMethod::Credit},
        {" Check", PaymentMethod::Check},  {"check  ", PaymentMethod::Check},
        {"Visa", std::nullopt},            {"", std::nullopt},
        {"Cash Card", std::nullopt},       {"Cheque", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paymentMethodFromText(QString::fromLatin1(c.text)), c.method) << c.text;
}

// Empty text, "." and "5." pass, so an amount can be typed one character at a time. Signs, blanks
// and thousands separators are refused.
TEST(Payment, AmountTextIsDigitsWithOnePoint)
{
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},      {"12", true},     {"12.50", true}, {".", true},    {"5.", true},
        {"1.2.3", false}, {"12a", false},  {"-1", false},   {" 1", false},  {"1,000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!firstDisallowedAmountCharacter(QString::fromLatin1(c.text)), c.accepted)
            << c.text;
    EXPECT_EQ(paymentAmountFromText(QStringLiteral(".")), Currency());
    // All four decimals are kept; reading an amount does not round it to the cent.
    EXPECT_EQ(paymentAmountFromText(QStringLiteral("10.7786")), Currency::fromUnits(107786));
}

} // namespace
