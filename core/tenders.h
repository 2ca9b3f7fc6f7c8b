#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "data/currency.h"

// The ways a sale can be paid. Every list of amounts by tender (a sale's payment, a till's
// running totals, a count, a day's takings) is a TenderAmounts indexed by this enumeration,
// and everything else a screen, a report or a statement needs of a tender is its Tender row:
// adding one is an enumerator here, its row in tenders.cpp and the schema step for its
// columns.
// Account: a member's account (accounts/ledger.h); GiftCard: a card sold earlier
// (accounts/giftcards.h). The till holds nothing of either.
enum class PaymentMethod { Cash, Check, Credit, Account, GiftCard };
inline constexpr int kTenderCount = 5;

struct Tender
{
    PaymentMethod method;
    // "Check": the sale screen's list, the receipt and the sales journal.
    const char* caption;
    // "Checks": the count-down's and the till report's lines.
    const char* countCaption;
    // "Checks": the day report's line.
    const char* reportCaption;
    // The count-down's controls are named after it: txtChecks, lblChecks, lblChecksCounted.
    const char* controlStem;
    // Where the sale screen's list places it (0 first).
    int saleScreenPosition;
    // The stored columns: the sale's amount (tblTransaction, every tender has one), the
    // till's running total (tblTill), and on a counted till (tblClosedTill) the till's own
    // figure and the amount counted; nullptr where the till holds nothing of the tender.
    const char* paidColumn;
    const char* tillColumn;
    const char* closedTotalColumn;
    const char* closedCountedColumn;
    // Tendered above the amount due, the rest is handed back: only cash.
    bool givesChange;
    // The count-down counts it: the cash by its bills and coins, the others as one amount
    // typed into a field of their own.
    bool counted;
    // For a tender counted as one amount: the count-down's prompt while its field has the
    // focus, and the name of its field's caption; nullptr for the cash.
    const char* countPrompt;
    const char* countCaptionName;
    // What is counted of it goes to the bank; card slips do not.
    bool deposited;
    // A refund can be paid back with it.
    bool refundable;
    // What a refund of a sale paid with it is paid back with (a check in cash from the
    // till, a card back to the card): the one place a tender's way back is decided.
    PaymentMethod refundsTo;

    QString captionText() const;
    QString countCaptionText() const;
    QString reportCaptionText() const;
    QString countPromptText() const;
};

// Every tender, in the order of the enumeration: the order the receipt, the journal, the
// reports and the count-down list them.
const std::array<Tender, kTenderCount>& tenders();
const Tender& tender(PaymentMethod method);
// The tenders in the order of the sale screen's list.
QList<PaymentMethod> saleScreenTenders();

// A tender's caption in any letter case with blanks around; anything else is no tender at
// all (a card brand typed into the box must never be booked as cash).
std::optional<PaymentMethod> paymentMethodFromText(const QString& text);

// An amount for each tender. Zero for every tender unless set.
class TenderAmounts
{
public:
    Currency operator[](PaymentMethod method) const { return m_amounts[index(method)]; }
    Currency& operator[](PaymentMethod method) { return m_amounts[index(method)]; }

    // Every tender together.
    Currency total() const;
    bool isZero() const { return *this == TenderAmounts(); }

    TenderAmounts& operator+=(const TenderAmounts& other);
    bool operator==(const TenderAmounts&) const = default;

    // Each tender's amount read from its column of a row: column is one of Tender's
    // column members, value(name) reads the stored amount; a tender the table holds
    // nothing of stays zero.
    template <class Value>
    static TenderAmounts fromColumns(const char* Tender::*column, Value value)
    {
        TenderAmounts amounts;
        for (const Tender& t : tenders()) {
            if (const char* name = t.*column)
                amounts[t.method] = value(QString::fromLatin1(name));
        }
        return amounts;
    }

private:
    static constexpr int index(PaymentMethod method) { return static_cast<int>(method); }
    std::array<Currency, kTenderCount> m_amounts{};
};

// The column names of the tenders a table holds, joined with ", " in the tenders' order:
// "amountPaidCash, amountPaidCheck, amountPaidCredit".
QString tenderColumns(const char* Tender::*column);
