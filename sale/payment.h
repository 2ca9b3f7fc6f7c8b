#pragma once

#include <cstdint>

#include <QString>

#include "core/tenders.h"
#include "data/currency.h"

// Tax, total and the taking of payments for one sale. No widgets: the sale screen feeds it
// what the operator typed and shows what comes back.

// What the amount field may hold is firstDisallowedAmountCharacter's (data/typedtext.h).
// The amount field read as a decimal number ("." and "" read as 0), kept to four decimals.
Currency paymentAmountFromText(const QString& text);

// The tax rate as an exact decimal: percent read to four places, so the rate is a whole
// number of millionths of the amount (8.875 % is 88,750 millionths, 7.25 % is 72,500).
std::int64_t taxRateMillionths(double ratePercent);
// The sale total: the sub-total times (1 + the rate), rounded once, straight to the cent,
// half away from zero. It is the amount the Total field shows, so it is the amount due, the
// limit of a check or card, the base of the change, the transaction's totalCost, what the
// till grows by and what a tab adds to openOrderCost. Line prices and table time inside it
// keep their four decimals.
Currency saleTotalFor(Currency subTotal, double ratePercent);
// The tax of a sale is what the total adds to the sub-total: saleTotalFor() - subTotal.
Currency taxFor(Currency subTotal, double ratePercent);

class Payment
{
public:
    enum class Outcome {
        Refused,    // a tender that gives no change above the amount due; nothing taken
        Incomplete, // taken; an amount is still due
        Complete    // taken; the sale is paid
    };
    struct Applied
    {
        Outcome outcome = Outcome::Refused;
        Currency change; // amount minus the amount due; meaningful when Complete
    };

    // Entering payment: tax and total from the current sub-total; nothing paid yet. held:
    // the money the sale puts on members' accounts, untaxed (the sale that spends it is
    // taxed), added to the total as it is.
    void start(Currency subTotal, double ratePercent, Currency held = Currency());
    // Abandoning payment: every amount taken so far is dropped.
    void drop();

    Applied apply(PaymentMethod method, Currency amount);

    Currency tax() const { return m_saleTotal - m_subTotal - m_held; }
    Currency held() const { return m_held; }
    // The tax rate the total was worked out with when payment was entered.
    double ratePercent() const { return m_ratePercent; }
    Currency saleTotal() const { return m_saleTotal; }
    Currency amountDue() const { return m_amountDue; }
    const TenderAmounts& paid() const { return m_paid; }
    bool complete() const { return m_complete; }
    // Everything tendered minus the total: the cash handed back.
    Currency change() const { return m_paid.total() - m_saleTotal; }
    // What posting will store, for the operator to read before answering: each tender taken
    // with its amount, then the change ("Cash $10.00 · Change $1.99").
    QString takenText() const;

private:
    Currency m_subTotal;
    Currency m_held;
    double m_ratePercent = 0.0;
    Currency m_saleTotal;
    Currency m_amountDue;
    TenderAmounts m_paid;
    bool m_complete = false;
};
