#include <gtest/gtest.h>

#include <vector>

#include "data/typedtext.h"
#include "sale/payment.h"
#include "tests/support/salefixtures.h"

namespace {

struct Tendered
{
    PaymentMethod method;
    const char* amount;
    Payment::Outcome outcome;
    double dueAfter;
};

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

void PrintTo(const PaymentCase& c, std::ostream* os)
{
    *os << c.name;
}

using O = Payment::Outcome;
using M = PaymentMethod;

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

INSTANTIATE_TEST_SUITE_P(Cases, PaymentArithmetic, ::testing::ValuesIn(kPaymentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Payment, TaxInDoublePrecisionAndTotalSettledInWholeCents)
{
    EXPECT_DOUBLE_EQ(taxFor(money(10.05), 7.25), 0.728625);
    EXPECT_EQ(saleTotalFor(money(10.05), 7.25), Currency::fromCents(1078));
    EXPECT_EQ(taxFor(money(12.34), 0.0), 0.0);
    EXPECT_EQ(saleTotalFor(money(12.34), 0.0), money(12.34));
}

TEST(Payment, CompletingTenderReportsItsOwnChange)
{
    Payment p;
    p.start(money(30), 0.0);
    p.apply(PaymentMethod::Check, money(20));
    const auto last = p.apply(PaymentMethod::Cash, money(50));
    EXPECT_EQ(last.change, money(40));
}

TEST(Payment, DroppingAPartialPaymentStartsAgainFromTheTotal)
{
    Payment p;
    p.start(money(30), 0.0);
    p.apply(PaymentMethod::Check, money(20));
    p.drop();
    EXPECT_EQ(p.amountDue(), Currency());
    EXPECT_EQ(p.paid()[PaymentMethod::Check], Currency());
    p.start(money(30), 0.0);
    EXPECT_EQ(p.amountDue(), money(30));
    EXPECT_EQ(p.change(), -money(30));
}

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
    EXPECT_EQ(paymentAmountFromText(QStringLiteral("10.7786")), Currency::fromUnits(107786));
}

} // namespace
