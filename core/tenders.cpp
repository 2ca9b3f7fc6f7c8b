/*
 * Keeps one constant table with a row for each payment method and answers questions about
 * captions, columns, list order and typed names from it. Lookups by method index the table
 * directly, while the list builders and the text match walk its rows. Captions are stored in
 * English and translated on each request, so the table itself holds no language. The sums of
 * TenderAmounts use the same enumeration order, which lets a slot, a row and a method stand for
 * one another.
 */
#include "core/tenders.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

namespace {

// The rows must stand in the order of PaymentMethod, because tender() uses the enumerator's value
// as the index; two rows swapped would still compile and give Check the columns of Credit. A row
// left out would be filled with zeros, so it would read as Cash with null captions.
// QT_TRANSLATE_NOOP only marks a text for translation, and the pointer stored stays the English
// one.
const std::array<Tender, kTenderCount> kTenders = {{
    {.method = PaymentMethod::Cash,
     .caption = QT_TRANSLATE_NOOP("Tender", "Cash"),
     .countCaption = QT_TRANSLATE_NOOP("Tender", "Cash"),
     .reportCaption = QT_TRANSLATE_NOOP("Tender", "Cash tendered"),
     .controlStem = "Cash",
     .saleScreenPosition = 0,
     .paidColumn = "amountPaidCash",
     .tillColumn = "currentCash",
     .closedTotalColumn = "cashTotal",
     .closedCountedColumn = "cashCounted",
     .givesChange = true,
     .counted = true,
     .countPrompt = nullptr,
     .countCaptionName = nullptr,
     .deposited = true,
     .refundable = true,
     .refundsTo = PaymentMethod::Cash},
    {.method = PaymentMethod::Check,
     .caption = QT_TRANSLATE_NOOP("Tender", "Check"),
     .countCaption = QT_TRANSLATE_NOOP("Tender", "Checks"),
     .reportCaption = QT_TRANSLATE_NOOP("Tender", "Checks"),
     .controlStem = "Checks",
     .saleScreenPosition = 2,
     .paidColumn = "amountPaidCheck",
     .tillColumn = "currentCheck",
     .closedTotalColumn = "checkTotal",
     .closedCountedColumn = "checkCounted",
     .givesChange = false,
     .counted = true,
     .countPrompt = QT_TRANSLATE_NOOP("Tender", "Enter the total amount of all checks."),
     .countCaptionName = "Label10",
     .deposited = true,
     // The hall writes no checks: a refund of a check sale is paid in cash.
     .refundable = false,
     .refundsTo = PaymentMethod::Cash},
    {.method = PaymentMethod::Credit,
     .caption = QT_TRANSLATE_NOOP("Tender", "Credit"),
     .countCaption = QT_TRANSLATE_NOOP("Tender", "Credit/Debit"),
     .reportCaption = QT_TRANSLATE_NOOP("Tender", "Credit"),
     .controlStem = "Credit",
     .saleScreenPosition = 1,
     .paidColumn = "amountPaidCredit",
     .tillColumn = "currentCredit",
     .closedTotalColumn = "creditTotal",
     .closedCountedColumn = "creditCounted",
     .givesChange = false,
     .counted = true,
     .countPrompt =
         QT_TRANSLATE_NOOP("Tender", "Enter the total amount of all credit/debit cards."),
     .countCaptionName = "Label16",
     .deposited = false,
     .refundable = true,
     .refundsTo = PaymentMethod::Credit},
    // Taken from a member's balance (and credit): the sale writes the charge into his ledger
    // in its own transaction, and a refund of it goes back there.
    {.method = PaymentMethod::Account,
     .caption = QT_TRANSLATE_NOOP("Tender", "Account"),
     .countCaption = QT_TRANSLATE_NOOP("Tender", "Account"),
     .reportCaption = QT_TRANSLATE_NOOP("Tender", "Account payments"),
     .controlStem = "Account",
     .saleScreenPosition = 3,
     .paidColumn = "amountPaidAccount",
     .tillColumn = nullptr,
     .closedTotalColumn = nullptr,
     .closedCountedColumn = nullptr,
     .givesChange = false,
     .counted = false,
     .countPrompt = nullptr,
     .countCaptionName = nullptr,
     .deposited = false,
     .refundable = true,
     .refundsTo = PaymentMethod::Account},
    // Taken from a gift card's balance, the card found by its code: the sale writes the card's
    // entry in its own transaction, and a refund of it goes back onto the same card.
    {.method = PaymentMethod::GiftCard,
     .caption = QT_TRANSLATE_NOOP("Tender", "Gift Card"),
     .countCaption = QT_TRANSLATE_NOOP("Tender", "Gift Card"),
     .reportCaption = QT_TRANSLATE_NOOP("Tender", "Gift card payments"),
     .controlStem = "GiftCard",
     .saleScreenPosition = 4,
     .paidColumn = "amountPaidGiftCard",
     .tillColumn = nullptr,
     .closedTotalColumn = nullptr,
     .closedCountedColumn = nullptr,
     .givesChange = false,
     .counted = false,
     .countPrompt = nullptr,
     .countCaptionName = nullptr,
     .deposited = false,
     .refundable = true,
     .refundsTo = PaymentMethod::GiftCard},
}};

// The context must be the same "Tender" that the table's QT_TRANSLATE_NOOP marks carry; with
// another one the lookup finds nothing and returns the English text.
QString translated(const char* text)
{
    return QCoreApplication::translate("Tender", text);
}

} // namespace

QString Tender::captionText() const
{
    return translated(caption);
}

QString Tender::countCaptionText() const
{
    return translated(countCaption);
}

QString Tender::reportCaptionText() const
{
    return translated(reportCaption);
}

QString Tender::countPromptText() const
{
    // Cash, Account and GiftCard have no prompt, so a null pointer becomes an empty text here and
    // is not handed to the translation.
    return countPrompt ? translated(countPrompt) : QString();
}

const std::array<Tender, kTenderCount>& tenders()
{
    return kTenders;
}

const Tender& tender(PaymentMethod method)
{
    // There is no range check: method must be one of the enumerators, and a number cast from
    // storage has to be checked before it gets here.
    return kTenders[static_cast<std::size_t>(method)];
}

QList<PaymentMethod> saleScreenTenders()
{
    QList<PaymentMethod> methods;
    for (const Tender& t : kTenders)
        methods.append(t.method);
    // The positions in the table are distinct, so the unstable std::sort still gives one fixed
    // order: Cash 0, Credit 1, Check 2, Account 3, GiftCard 4. Two rows sharing a position could
    // come out either way round.
    std::sort(methods.begin(), methods.end(), [](PaymentMethod a, PaymentMethod b) {
        return tender(a).saleScreenPosition < tender(b).saleScreenPosition;
    });
    return methods;
}

std::optional<PaymentMethod> paymentMethodFromText(const QString& text)
{
    const QString typed = text.trimmed();
    // Rows are tried in table order and the first match wins. Only caption is compared: " credit "
    // gives Credit, while the English "Checks", a countCaption, matches no row.
    for (const Tender& t : kTenders) {
        // The English caption is always taken, so a desk's muscle memory survives a
        // translation of the list.
        if (typed.compare(QLatin1String(t.caption), Qt::CaseInsensitive) == 0
            || typed.compare(t.captionText(), Qt::CaseInsensitive) == 0)
            return t.method;
    }
    return std::nullopt;
}

Currency TenderAmounts::total() const
{
    // The sum starts from Currency's default value, the same one an unset tender holds, so tenders
    // without an amount leave it unchanged.
    Currency sum;
    for (Currency amount : m_amounts)
        sum += amount;
    return sum;
}

TenderAmounts& TenderAmounts::operator+=(const TenderAmounts& other)
{
    // Slot i means the same tender on both sides, since both arrays are indexed by the
    // enumeration.
    for (std::size_t i = 0; i < m_amounts.size(); ++i)
        m_amounts[i] += other.m_amounts[i];
    return *this;
}

// The argument picks which column member is read from each row: &Tender::closedTotalColumn gives
// "cashTotal, checkTotal, creditTotal". Other const char* members such as caption have the same
// type, so the compiler does not catch a wrong choice.
QString tenderColumns(const char* Tender::*column)
{
    QStringList names;
    for (const Tender& t : kTenders) {
        // A tender without this column is skipped; an empty name would otherwise leave a stray
        // comma in the list. TenderAmounts::fromColumns skips the same rows, so both agree on
        // which tenders a table holds.
        if (const char* name = t.*column)
            names << QString::fromLatin1(name);
    }
    return names.join(QStringLiteral(", "));
}
