/*
 * Works out a sale's total in one rounding and then takes tenders against it until nothing is due.
 * The tax is derived from the rounded total, so sub-total and tax add up to it exactly. start()
 * sets the amount due, each apply() lowers it or completes the sale, and drop() clears what was
 * taken.
 */
#include "sale/payment.h"

#include <cmath>

#include <QCoreApplication>
#include <QStringList>

#include "data/typedtext.h"
#include "ui/moneytext.h"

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

void Payment::start(Currency subTotal, double ratePercent, Currency held)
{
    m_ratePercent = ratePercent;
    m_subTotal = subTotal;
    m_held = held;
    // Held money joins after the tax is rounded, so tax() gets the tax back by subtraction.
    m_saleTotal = saleTotalFor(subTotal, ratePercent) + held;
    m_amountDue = m_saleTotal;
    m_paid = TenderAmounts();
    m_complete = false;
}

void Payment::drop()
{
    // With nothing due, a further apply() would complete at once; start() must come first.
    m_amountDue = Currency();
    m_paid = TenderAmounts();
    m_complete = false;
}

Payment::Applied Payment::apply(PaymentMethod method, Currency amount)
{
    Applied result;
    const Currency difference = amount - m_amountDue;
    // With $8.01 due, $10.00 is refused unless the tender gives change; exactly $8.01 passes for
    // either kind.
    if (difference > Currency() && !tender(method).givesChange)
        return result;
    if (difference >= Currency()) {
        m_amountDue = Currency();
        m_complete = true;
        result.outcome = Outcome::Complete;
        result.change = difference;
    } else {
        // $5.00 against $8.01 gives -$3.01, leaving $3.01 due.
        m_amountDue = -difference;
        result.outcome = Outcome::Incomplete;
    }
    m_paid[method] += amount;
    return result;
}

QString Payment::takenText() const
{
    QStringList parts;
    for (const Tender& t : tenders()) {
        if (!m_paid[t.method].isZero())
            parts << QStringLiteral("%1 %2").arg(t.captionText(), moneyText(m_paid[t.method]));
    }
    parts << QCoreApplication::translate("Payment", "Change %1").arg(moneyText(change()));
    return parts.join(QStringLiteral(" \u00b7 "));
}
