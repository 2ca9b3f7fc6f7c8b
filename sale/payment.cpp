#include "sale/payment.h"

#include <cmath>

#include "data/typedtext.h"

std::optional<PaymentMethod> paymentMethodFromText(const QString& text)
{
    const QString method = text.trimmed().toUpper();
    if (method == QLatin1String("CASH"))
        return PaymentMethod::Cash;
    if (method == QLatin1String("CREDIT"))
        return PaymentMethod::Credit;
    if (method == QLatin1String("CHECK"))
        return PaymentMethod::Check;
    return std::nullopt;
}

Currency paymentAmountFromText(const QString& text)
{
    return leadingAmount(text);
}

std::int64_t taxRateMillionths(double ratePercent)
{
    // The rate is typed as a percentage with a few decimals; the stored double is only the
    // nearest binary fraction to it, so it is read back to the places it was typed to.
    return std::llround(ratePercent * 10000.0);
}

Currency saleTotalFor(Currency subTotal, double ratePercent)
{
    constexpr std::int64_t kMillion = 1000000;
    return Currency::mulDiv(subTotal, kMillion + taxRateMillionths(ratePercent), kMillion,
                            Currency::Rounding::HalfAwayFromZero, Currency::Step::Cent);
}

Currency taxFor(Currency subTotal, double ratePercent)
{
    return saleTotalFor(subTotal, ratePercent) - subTotal;
}

void Payment::start(Currency subTotal, double ratePercent)
{
    m_ratePercent = ratePercent;
    m_subTotal = subTotal;
    m_saleTotal = saleTotalFor(subTotal, ratePercent);
    m_amountDue = m_saleTotal;
    m_paidCash = m_paidCheck = m_paidCredit = Currency();
    m_complete = false;
}

void Payment::drop()
{
    m_amountDue = m_paidCash = m_paidCheck = m_paidCredit = Currency();
    m_complete = false;
}

Payment::Applied Payment::apply(PaymentMethod method, Currency amount)
{
    Applied result;
    const Currency difference = amount - m_amountDue;
    if (difference > Currency() && method != PaymentMethod::Cash)
        return result;
    if (difference >= Currency()) {
        m_amountDue = Currency();
        m_complete = true;
        result.outcome = Outcome::Complete;
        result.change = difference;
    } else {
        m_amountDue = -difference;
        result.outcome = Outcome::Incomplete;
    }
    switch (method) {
    case PaymentMethod::Cash:
        m_paidCash += amount;
        break;
    case PaymentMethod::Check:
        m_paidCheck += amount;
        break;
    case PaymentMethod::Credit:
        m_paidCredit += amount;
        break;
    }
    return result;
}
