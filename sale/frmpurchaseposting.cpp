// The sale screen's posting: the sale whose payment was answered correct is stored, its
// tickets sent and its receipt printed; a refusal takes the payment back.
#include "sale/frmpurchase.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "accounts/giftcards.h"
#include "core/documentoutput.h"
#include "core/mainscreenapi.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/dberror.h"
#include "sale/orderticketsender.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "sale/receipt.h"
#include "sale/saledisplay.h"
#include "ui/dialogs.h"
#include "ui/moneytext.h"

namespace {

// The sale screen's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmpurchase)
};

} // namespace

void frmPurchase::confirmed()
{
    SaleToPost sale;
    sale.purchaseID = m_purchaseID;
    sale.till = m_till;
    // The rate the shown total was worked out with, should the settings change meanwhile.
    sale.taxRate = m_payment.ratePercent();
    sale.saleTotal = m_payment.saleTotal();
    sale.paid = m_payment.paid();
    if (m_account)
        sale.accountMember = m_account->memberID;
    if (m_giftCard)
        sale.giftCardID = m_giftCard->cardID;
    // A code for each line that may be a gift card, made once: a sale found stored after its
    // commit went unanswered sold its cards under these.
    while (m_giftCardCodes.size() < m_lstBag->count())
        m_giftCardCodes << newGiftCardCode();
    sale.giftCardCodes = m_giftCardCodes;
    sale.discount = m_saleDiscount;
    sale.takeTableTime(m_handOff);
    // A table time that could not be brought in is not in the sale.
    sale.tableTimeIncluded = m_tableTimeIncluded;
    // Cash taken, or change given back (only cash is ever over-tendered): the drawer opens.
    m_cashMoved = sale.paid[PaymentMethod::Cash] > Currency()
                  || sale.paid.total() - sale.saleTotal > Currency();

    if (m_postingUnanswered && settleUnansweredPosting(sale) != EarlierPosting::NotStored)
        return;
    PostedSale posted;
    try {
        posted = postSale(m_services.db, m_services.clock, sale);
    } catch (const DbError& e) {
        if (dynamic_cast<const CommitUnknownError*>(&e)
            && settleUnansweredPosting(sale) != EarlierPosting::NotStored)
            return;
        // Nothing of the sale was stored; it stays on the screen to post again or quit.
        m_services.dialogs.warn(this,
                                Texts::tr("The sale could not be posted; nothing of it was "
                                          "stored.\nAnswer Y to try again, N to change "
                                          "it, or quit the sale.\n\n")
                                    + e.text(),
                                tr("Database Error"));
        return;
    }
    if (posted.outcome == PostedSale::Outcome::TillMissing) {
        showTillError();
        return;
    }
    if (posted.outcome == PostedSale::Outcome::TillElsewhere) {
        // Nothing was stored; the sale stays on the screen, to be quit.
        m_services.dialogs.warn(this, posted.refusal + tr("\nThis sale cannot be posted into it."),
                                tr("Till Error"));
        return;
    }
    if (posted.outcome == PostedSale::Outcome::TimeGone
        || posted.outcome == PostedSale::Outcome::TabChanged) {
        m_services.dialogs.warn(this,
                                posted.outcome == PostedSale::Outcome::TimeGone
                                    ? timeGoneText(sale)
                                    : tabChangedText(sale),
                                tr("Transaction Error"));
        notConfirmed();
        return;
    }
    if (posted.outcome == PostedSale::Outcome::AccountRefused) {
        m_services.dialogs.warn(this,
                                posted.refusal
                                    + Texts::tr("\nNothing was stored; the payment must "
                                                "be taken again."),
                                sale.paid[PaymentMethod::GiftCard].isZero() ? tr("Account")
                                                                            : tr("Gift Card"));
        notConfirmed();
        return;
    }
    if (posted.outcome == PostedSale::Outcome::NoLines
        || posted.outcome == PostedSale::Outcome::TotalChanged) {
        const QString why = posted.outcome == PostedSale::Outcome::NoLines
                                ? tr("This sale has no lines on file, so it cannot be posted.")
                                : tr("The lines of this sale on file come to ")
                                      + moneyText(posted.totalOnFile) + tr(", not the ")
                                      + moneyText(sale.saleTotal)
                                      + tr(" the payment was taken for.");
        m_services.dialogs.warn(this,
                                why
                                    + Texts::tr("\nNothing was stored; the payment must "
                                                "be taken again."),
                                tr("Transaction Error"));
        refreshSubTotalFromFile();
        notConfirmed();
        return;
    }
    m_saleConfirmed = true;
    sendOrderTickets();
    displayChange(m_services, sale.saleTotal, sale.paid.total() - sale.saleTotal);
    for (const QString& description : posted.outOfStock)
        m_services.dialogs.inform(this,
                                  tr("There are no more ") + description
                                      + Texts::tr(" in inventory. Go to inventory "
                                                  "management\nto add more to inventory."),
                                  tr("Out of Stock"));
    announceTablesChanged(m_services, posted.tablesChanged, Repricing::AfterSale);
    // A gift card's code is printed on this receipt or nowhere.
    if (m_services.globals.printReceipt || !posted.giftCards.isEmpty())
        printSaleReceipt(posted.transactionID, posted.giftCards);
    showGiftCardCodes(posted.giftCards);
    close();
}

frmPurchase::EarlierPosting frmPurchase::settleUnansweredPosting(const SaleToPost& sale)
{
    bool stored = false;
    try {
        stored = saleWasStored(m_services.db, m_purchaseID);
    } catch (const DbError& e) {
        m_postingUnanswered = true;
        m_services.dialogs.warn(this,
                                Texts::tr("It is not known whether the sale was stored: the "
                                          "connection to the database was lost as it was "
                                          "being stored, and the database cannot be reached "
                                          "now.\nAnswer Y again once it is back: a sale "
                                          "already stored is then found, not stored "
                                          "twice.\n\n")
                                    + e.text(),
                                tr("Database Error"));
        return EarlierPosting::Unknown;
    }
    m_postingUnanswered = false;
    if (!stored)
        return EarlierPosting::NotStored;
    m_services.dialogs.inform(this,
                              Texts::tr("The connection to the database was lost just as "
                                        "the sale was stored, but the sale is on file.\n"
                                        "Its receipt can be printed from the Sales "
                                        "Journal."),
                              tr("Sale Stored"));
    m_saleConfirmed = true;
    try {
        // The cards it sold are under the codes this screen made for it.
        showGiftCardCodes(giftCardsSoldUnder(m_services.db, sale.giftCardCodes));
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
    sendOrderTickets();
    if (sale.tableTimeIncluded)
        announceTablesChanged(m_services, {sale.saleTable}, Repricing::AfterSale);
    close();
    return EarlierPosting::Stored;
}

void frmPurchase::sendOrderTickets()
{
    if (m_services.tickets)
        m_services.tickets->sendWaiting();
}

void frmPurchase::showGiftCardCodes(const QList<SoldGiftCard>& giftCards)
{
    if (giftCards.isEmpty())
        return;
    QStringList lines;
    for (const SoldGiftCard& card : giftCards)
        lines << Texts::tr("%1 (%2): %3")
                     .arg(giftCardName(card.cardID), moneyText(card.amount), card.code);
    m_services.dialogs.inform(this,
                              lines.join(u'\n')
                                  + Texts::tr("\n\nThe code is printed on the receipt and kept "
                                              "nowhere else: hand it to the customer with the "
                                              "receipt."),
                              tr("Gift Card"));
}

void frmPurchase::printSaleReceipt(qint64 transactionID, const QList<SoldGiftCard>& giftCards)
{
    // The sale is stored whatever happens here; a receipt that fails can be printed again
    // from the sales journal.
    const DocumentOutput out = printReceipt(m_services, transactionID, false, giftCards);
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf) {
        // Said in the main screen's status line: a box here would cost a key on every sale.
        if (m_services.main)
            m_services.main->showStatusMessage(
                savedAsPdfMessage(DocumentKind::Receipt, out.pdfPath).replace(u'\n', u' '));
    } else if (out.outcome == DocumentOutput::Outcome::Failed) {
        m_services.dialogs.warn(this,
                                tr("The sale is stored, but its receipt could not be printed:\n")
                                    + out.error
                                    + tr("\nIt can be printed again from the Sales Journal."),
                                tr("Receipt"));
    }
}

void frmPurchase::refreshSubTotalFromFile()
{
    try {
        m_subTotal = pendingSubTotal(m_services.db, m_purchaseID);
        m_held = pendingHeldTotal(m_services.db, m_purchaseID);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    showSubTotal();
}

void frmPurchase::notConfirmed()
{
    m_lblTenders->hide();
    m_lblCorrect->hide();
    m_fraGeneral->show();
    resetPaymentArea();
}
