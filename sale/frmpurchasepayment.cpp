// The sale screen's payment: the discount, the tenders and the amounts taken, up to the
// question whether the payment is correct. Item entry and the keys are frmpurchase.cpp's;
// posting the answered sale is frmpurchaseposting.cpp's.
#include "sale/frmpurchase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "core/services.h"
#include "core/tenders.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "sale/discounts.h"
#include "sale/payment.h"
#include "sale/pendinglines.h"
#include "sale/saledisplay.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"
#include "ui/moneytext.h"

namespace {

// The sale screen's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmpurchase)
};

} // namespace

void frmPurchase::enterPayment()
{
    m_cboDiscount->setEnabled(true);
    m_cboDiscount->setFocus();
    m_txtCode->setEnabled(false);
    m_txtQuantity->setEnabled(false);
    m_cboPaymentType->setEnabled(true);
    m_txtAmountPaid->setEnabled(true);
    // The hall's discounts as they stand now, after "No Discount".
    m_cboDiscount->clear();
    m_cboDiscount->addItem(noDiscount());
    try {
        for (const Discount& d : readDiscounts(m_services.db))
            m_cboDiscount->addItem(d.name);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
    m_cboDiscount->setCurrentText(noDiscount());
    startPaymentFor(SaleDiscount());
}

void frmPurchase::startPaymentFor(const SaleDiscount& discount)
{
    m_saleDiscount = discount;
    const Currency taxable = m_subTotal - discount.amount;
    m_payment.start(taxable, m_services.globals.currentTaxRate, m_held);
    // Table time leaves a sub-total with four decimals; the tax shown is what makes the
    // shown sub-total, discount and total add up, as on the receipt.
    m_txtTax->setText(
        moneyText(m_payment.saleTotal() - m_held - taxable.roundedToCents()));
    m_txtTotal->setText(moneyText(m_payment.saleTotal()));
    m_txtNewTotal->setText(m_txtTotal->text());
    displayTotalDue(m_services, m_payment.saleTotal());
}

void frmPurchase::discountTypeEntered()
{
    const QString typed = m_cboDiscount->currentText().trimmed();
    if (!m_payment.paid().isZero()) {
        // The amounts taken were for the total as it stood.
        m_services.dialogs.inform(this, Texts::tr("A discount is given before any payment is "
                                                  "taken.\nPress Esc to start the payment "
                                                  "again."),
                                  tr("Discount"));
        return;
    }
    m_offeredDiscount.reset();
    if (typed == noDiscount()) {
        startPaymentFor(SaleDiscount());
        m_txtDiscount->clear();
        m_cboPaymentType->setFocus();
        return;
    }
    try {
        m_offeredDiscount = discountNamed(readDiscounts(m_services.db), typed);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    // Any other text opens the amount field; a text that is no discount of the list takes
    // nothing off, whatever is typed there.
    m_txtDiscount->setEnabled(true);
    m_txtDiscount->setReadOnly(false);
    m_txtDiscount->clear();
    if (m_offeredDiscount && !m_offeredDiscount->typed()) {
        // A fixed discount shows what it takes off; Enter takes it.
        try {
            const DiscountOutcome worked = workOutDiscount(
                *m_offeredDiscount, discountBaseOf(pendingLines(m_services.db, m_purchaseID)));
            if (worked.discount)
                m_txtDiscount->setText(moneyText(worked.discount->amount));
        } catch (const DbError& e) {
            showDatabaseError(e.text());
            return;
        }
        m_txtDiscount->setReadOnly(true);
    }
    m_txtDiscount->setFocus();
    m_txtDiscount->selectAll();
}

void frmPurchase::discountAmountEntered()
{
    if (!m_offeredDiscount) {
        if (!m_saleDiscount.isNone())
            startPaymentFor(SaleDiscount());
        m_cboPaymentType->setFocus();
        return;
    }
    if (!m_payment.paid().isZero())
        return;
    DiscountOutcome worked;
    try {
        worked = workOutDiscount(*m_offeredDiscount,
                                 discountBaseOf(pendingLines(m_services.db, m_purchaseID)),
                                 paymentAmountFromText(m_txtDiscount->text()));
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (!worked.discount) {
        m_services.dialogs.inform(this, worked.refusal, tr("Discount"));
        m_txtDiscount->selectAll();
        return;
    }
    SaleDiscount discount = *worked.discount;
    if (discount.needsRight) {
        const Access access = authorize(m_services, this, Right::refundsAndCorrections);
        activateWindow(); // the keys come back here once the login has closed
        if (!access) {
            m_txtDiscount->selectAll();
            return;
        }
        discount.allowedBy = access.empid;
    }
    if (m_offeredDiscount->comp) {
        discount.reason = m_services.dialogs
                              .input(this, Texts::tr("The reason for this comp:"), tr("Comp"))
                              .trimmed();
        if (discount.reason.isEmpty()) {
            m_services.dialogs.inform(this, Texts::tr("A comp is given only with a reason."),
                                      tr("Comp"));
            m_txtDiscount->selectAll();
            return;
        }
    }
    startPaymentFor(discount);
    m_txtDiscount->setText(moneyText(discount.amount));
    m_cboPaymentType->setFocus();
}

void frmPurchase::methodEntered()
{
    const std::optional<PaymentMethod> method =
        paymentMethodFromText(m_cboPaymentType->currentText());
    if (!method || (*method == PaymentMethod::Account && !chooseAccount())
        || (*method == PaymentMethod::GiftCard && !chooseGiftCard())) {
        m_cboPaymentType->setFocus();
        m_cboPaymentType->lineEdit()->selectAll();
        return;
    }
    m_txtAmountPaid->setFocus();
    // The last amount stays in the field; the next one typed replaces it.
    m_txtAmountPaid->selectAll();
}

bool frmPurchase::chooseAccount()
{
    if (m_account)
        return true; // one account pays a sale; Esc starts the payment again
    const QString typed = m_services.dialogs.input(
        this, Texts::tr("Member number of the account that pays:"), tr("Account"));
    if (typed.trimmed().isEmpty())
        return false;
    std::optional<AccountStanding> standing;
    try {
        standing = accountStanding(m_services.db, typed);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return false;
    }
    if (!standing) {
        m_services.dialogs.warn(this, memberNotOnFileText(typed), tr("No Match"));
        return false;
    }
    m_account = standing;
    m_lblAccount->setText(standing->text(m_services.clock.now().date()));
    m_lblAccount->show();
    // What the account can pay of what is due, for the operator to take or change.
    const Currency offer = std::max(Currency(), std::min(m_payment.amountDue(),
                                                          standing->available()));
    m_txtAmountPaid->setText(plainNumberText(offer.roundedToCents()));
    return true;
}

bool frmPurchase::chooseGiftCard()
{
    if (m_giftCard)
        return true; // one card pays a sale; Esc starts the payment again
    const QString typed =
        m_services.dialogs.input(this, Texts::tr("Code of the gift card that pays:"),
                                 tr("Gift Card"));
    if (typed.trimmed().isEmpty())
        return false;
    std::optional<GiftCard> card;
    try {
        card = findGiftCard(m_services.db, typed);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return false;
    }
    if (!card) {
        m_services.dialogs.warn(this, noSuchGiftCardText(), tr("No Match"));
        return false;
    }
    if (card->balance <= Currency()) {
        m_services.dialogs.warn(this, giftCardShortText(*card, m_payment.amountDue()),
                                tr("Gift Card"));
        return false;
    }
    m_giftCard = card;
    m_lblAccount->setText(card->text());
    m_lblAccount->show();
    // What the card can pay of what is due, for the operator to take or change.
    const Currency offer = std::max(Currency(), std::min(m_payment.amountDue(), card->balance));
    m_txtAmountPaid->setText(plainNumberText(offer.roundedToCents()));
    return true;
}

void frmPurchase::amountEdited()
{
    if (firstDisallowedAmountCharacter(m_txtAmountPaid->text()))
        m_txtAmountPaid->clear();
}

void frmPurchase::applyPayment()
{
    const std::optional<PaymentMethod> method =
        paymentMethodFromText(m_cboPaymentType->currentText());
    if (!method) {
        // Only the tenders of the list are taken, so no payment is booked as the wrong
        // kind or as none at all.
        m_cboPaymentType->setFocus();
        m_cboPaymentType->lineEdit()->selectAll();
        return;
    }
    const Currency amount = paymentAmountFromText(m_txtAmountPaid->text());
    if (amount != amount.roundedToCents()) {
        // The total is in whole cents; so is everything the drawer and the slips hold.
        m_services.dialogs.inform(this,
                                  Texts::tr("Amounts paid are taken in whole cents,\n"
                                            "at most two digits after the point."),
                                  tr("Transaction Error"));
        m_txtAmountPaid->selectAll();
        return;
    }
    if (*method == PaymentMethod::Account) {
        if (!m_account && !chooseAccount()) {
            m_cboPaymentType->setFocus();
            return;
        }
        if (amount > m_payment.amountDue()) {
            m_services.dialogs.inform(this,
                                      Texts::tr("An account pays at most the amount due;\n"
                                                "no change can be given from it."),
                                      tr("Transaction Error"));
            m_txtAmountPaid->selectAll();
            return;
        }
        const Currency taken = m_payment.paid()[PaymentMethod::Account] + amount;
        if (taken > m_account->available()) {
            m_services.dialogs.inform(this, overLimitText(*m_account, taken), tr("Account"));
            m_txtAmountPaid->selectAll();
            return;
        }
    }
    if (*method == PaymentMethod::GiftCard) {
        if (!m_giftCard && !chooseGiftCard()) {
            m_cboPaymentType->setFocus();
            return;
        }
        if (amount > m_payment.amountDue()) {
            m_services.dialogs.inform(this,
                                      Texts::tr("A gift card pays at most the amount due;\n"
                                                "no change can be given from it."),
                                      tr("Transaction Error"));
            m_txtAmountPaid->selectAll();
            return;
        }
        const Currency taken = m_payment.paid()[PaymentMethod::GiftCard] + amount;
        if (taken > m_giftCard->balance) {
            m_services.dialogs.inform(this, giftCardShortText(*m_giftCard, taken),
                                      tr("Gift Card"));
            m_txtAmountPaid->selectAll();
            return;
        }
    }
    const Payment::Applied applied = m_payment.apply(*method, amount);
    if (applied.outcome == Payment::Outcome::Refused) {
        m_services.dialogs.inform(this,
                                  Texts::tr("Checks and Credit Cards must be less than\n"
                                            "or equal to the total. No change can be given."),
                                  tr("Transaction Error"));
        m_txtAmountPaid->clear();
        m_cboPaymentType->setFocus();
        return;
    }
    if (applied.outcome == Payment::Outcome::Complete)
        m_txtChange->setText(moneyText(applied.change));
    m_txtNewTotal->setText(moneyText(m_payment.amountDue()));
    if (applied.outcome == Payment::Outcome::Incomplete) {
        m_cboPaymentType->setFocus();
        return;
    }
    m_cmdLookup->setFocus();
    for (QWidget* w : {static_cast<QWidget*>(m_lstItems), static_cast<QWidget*>(m_txtCode),
                       static_cast<QWidget*>(m_txtQuantity), static_cast<QWidget*>(m_cboDiscount),
                       static_cast<QWidget*>(m_txtDiscount),
                       static_cast<QWidget*>(m_cboPaymentType),
                       static_cast<QWidget*>(m_txtAmountPaid)})
        w->setEnabled(false);
    m_fraGeneral->hide();
    m_lblTenders->setText(m_payment.takenText());
    m_lblTenders->show();
    m_lblCorrect->show();
}
