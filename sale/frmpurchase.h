#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

#include "accounts/giftcards.h"
#include "accounts/ledger.h"
#include "core/handoff.h"
#include "data/currency.h"
#include "sale/discounts.h"
#include "sale/payment.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class OpenOrderPanel;
struct Services;
struct SaleToPost;

// The sale screen: items by code and quantity, table time and open orders handed over by
// the main screen, tax and payment, posting, and leaving the order open for a player. One
// new screen per sale; a top-level window owned by the main screen, freed when it closes.
// The rules live in sale/payment, sale/pendinglines, sale/tabletime, sale/openorders and
// sale/posting; this class routes keys and shows values. Its controls are built in
// frmpurchasecontrols.cpp, its payment taken in frmpurchasepayment.cpp and the sale posted in
// frmpurchaseposting.cpp.
class frmPurchase : public QWidget
{
    Q_OBJECT
public:
    frmPurchase(Services& services, QWidget* owner);
    ~frmPurchase() override;

    // The start-up: purchase ID, hand-off values, till check, table time and open orders,
    // item list. Returns false when the screen must close again at once (no till); the
    // screen then has told the operator why.
    bool load();

    qint32 purchaseID() const { return m_purchaseID; }
    Currency subTotal() const { return m_subTotal; }
    bool tableTimeIncluded() const { return m_tableTimeIncluded; }
    bool entryMode() const { return m_entryMode; }
    const Payment& payment() const { return m_payment; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kQuantityLength = 4;
    // Twelve characters hold any amount a drawer can take and keep every sum exact.
    static constexpr int kAmountLength = 12;
    static QString noDiscount();

    void buildControls();
    void place();
    void fillItemList();
    void bringInTableTime();

    // Key preview: the three checks run on every key before the controls see it.
    bool previewKey(QKeyEvent* key);
    bool controlKey(QWidget* control, QKeyEvent* key);
    QWidget* controlOf(QObject* watched) const;

    // No panel, no removing and no item entry: the letter commands and Enter are taken.
    bool browsing() const;
    void startItemEntry();
    void codeEntered();
    // "A scanned code adds one at once": Enter on a code adds one of it and stays in the code.
    bool scanAddsOne() const;
    void scanEntered();
    void lookUpCode();
    void quantityEdited();
    void quantityEntered();
    void startRemoving();
    void removeSelectedLine();
    void leaveRemoving();
    void resetPaymentArea();
    // T: a top-up of a member's account, sold as a line of this sale.
    void topUpAccount();
    // H: a package of hours sold to a member as a line of this sale, held for him as a
    // top-up is.
    void sellPackage();
    // G: a new gift card of an amount typed, sold as a line of this sale.
    void sellGiftCard();
    void showSubTotal();

    // The payment (frmpurchasepayment.cpp): the discount, the tenders and the amounts.
    void enterPayment();
    void discountTypeEntered();
    void discountAmountEntered();
    // Payment worked out again from the sub-total less the discount taken.
    void startPaymentFor(const SaleDiscount& discount);
    void methodEntered();
    // The Account tender: the member whose account pays, chosen once per payment. False
    // when none was chosen.
    bool chooseAccount();
    // The Gift Card tender: the card that pays, found by its code, once per payment. False
    // when none was found, or it holds nothing.
    bool chooseGiftCard();
    void amountEdited();
    void applyPayment();

    // The posting of a sale whose payment was answered (frmpurchaseposting.cpp).
    void confirmed();
    void notConfirmed();
    // After a posting whose commit went unanswered: looks whether the sale is on file and,
    // when it is, finishes it as posted. NotStored: the caller tells the failure as usual.
    enum class EarlierPosting { Stored, NotStored, Unknown };
    EarlierPosting settleUnansweredPosting(const SaleToPost& sale);
    // giftCards: the cards the sale sold, with their codes, printed on this receipt alone.
    void printSaleReceipt(qint64 transactionID, const QList<SoldGiftCard>& giftCards = {});
    // The codes of the gift cards a stored sale sold, shown once for the operator to hand
    // over, as the receipt has them.
    void showGiftCardCodes(const QList<SoldGiftCard>& giftCards);
    // The tickets a rule just made for the bar and the kitchen go out (they are on file).
    void sendOrderTickets();
    // The sub-total as the purchase's rows on file come to, after posting refused a total
    // that no longer matched them.
    void refreshSubTotalFromFile();

    void chargeToPlayer();
    void leaveOrderOpen();
    void hideOpenOrderPanel();

    void openMemberList();
    void onDeactivated();
    void cleanUp();
    void showTillError();
    void showDatabaseError(const QString& what);

    Services& m_services;
    QWidget* m_owner;

    qint32 m_purchaseID = 0;
    // The till this sale posts into: the workstation's when the sale began. Its lines carry
    // it, so no desk counts or removes the till while the sale is open.
    QString m_till;
    Currency m_subTotal; // the lines that are taxed
    Currency m_held;     // the top-ups and gift cards: money held, untaxed
    std::optional<AccountStanding> m_account; // the account paying, as chosen
    std::optional<GiftCard> m_giftCard;       // the gift card paying, as found
    // The codes the sale's gift cards get, made at its first posting and kept across tries.
    QStringList m_giftCardCodes;
    Payment m_payment;
    // The discount offered by the Discount Type typed (none for a text not on the list) and
    // the one the payment was worked out with.
    std::optional<Discount> m_offeredDiscount;
    SaleDiscount m_saleDiscount;
    bool m_tableTimeIncluded = false;
    HandOff m_handOff; // the table time this sale carries, when m_tableTimeIncluded
    bool m_entryMode = false;
    bool m_saleConfirmed = false;
    bool m_cashMoved = false; // the posted sale took cash or gave change
    bool m_postingUnanswered = false; // a commit went unanswered and could not be looked up
    bool m_orderLeftOpen = false;
    bool m_tillMissing = false;
    bool m_cleanedUp = false;
    bool m_resetting = false;
    bool m_haveItem = false;
    QString m_itemID;
    QString m_itemDescription;
    Currency m_itemPrice;
    int m_itemStock = 0; // 0 or less: not tracked

    QListWidget* m_lstBag = nullptr;
    QListWidget* m_lstItems = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    QLabel* m_lblIndex = nullptr;
    QLineEdit* m_txtCode = nullptr;
    QLineEdit* m_txtQuantity = nullptr;
    QLabel* m_lblPricePer = nullptr;
    QLabel* m_lblQuantityTotal = nullptr;
    QLineEdit* m_txtSubTotal = nullptr;
    QLineEdit* m_txtTax = nullptr;
    QLineEdit* m_txtTotal = nullptr;
    QComboBox* m_cboDiscount = nullptr;
    QLineEdit* m_txtDiscount = nullptr;
    QComboBox* m_cboPaymentType = nullptr;
    QLineEdit* m_txtAmountPaid = nullptr;
    QLineEdit* m_txtNewTotal = nullptr;
    QLineEdit* m_txtChange = nullptr;
    QLabel* m_lblPurchaseID = nullptr;
    QLabel* m_lblAccount = nullptr; // the account paying: name, standing and balance
    QPushButton* m_cmdLookup = nullptr;
    QGroupBox* m_fraKeyCommands = nullptr;
    QFrame* m_fraGeneral = nullptr;
    QLabel* m_lblTenders = nullptr; // what will be stored, above the question
    QLabel* m_lblCorrect = nullptr;
    OpenOrderPanel* m_picOpenOrder = nullptr;
    QTimer* m_timer1 = nullptr;
    QAction* m_mnuQuit = nullptr;

    // Key preview bookkeeping: a key a control ignores travels up to its parents and must
    // be previewed only once.
    const QEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyReceiver;
};
