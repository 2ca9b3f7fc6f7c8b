#include "sale/payment.h"

#include "data/typedtext.h"

Currency paymentAmountFromText(const QString& text)
{
    return leadingAmount(text);
}

double taxFor(Currency subTotal, double ratePercent)
{
    return subTotal.toDouble() * ratePercent / 100.0;
}

Currency saleTotalFor(Currency subTotal, double ratePercent)
{
    return (subTotal + Currency::roundFromDouble(taxFor(subTotal, ratePercent))).roundedToCents();
}

void Payment::start(Currency subTotal, double ratePercent)
{
    m_ratePercent = ratePercent;
    m_tax = taxFor(subTotal, ratePercent);
    m_saleTotal = saleTotalFor(subTotal, ratePercent);
    m_amountDue = m_saleTotal;
    m_paid = TenderAmounts();
    m_complete = false;
}

void Payment::drop()
{
    m_amountDue = Currency();
    m_paid = TenderAmounts();
    m_complete = false;
}

Payment::Applied Payment::apply(PaymentMethod method, Currency amount)
{
    Applied result;
    const Currency difference = amount - m_amountDue;
    if (difference > Currency() && !tender(method).givesChange)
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
    m_paid[method] += amount;
    return result;
}
