/*
 * Runs one sale at the counter, from drawing a purchase ID to closing the window. After
 * construction load has to be called; it draws the ID, checks the till, brings in table time and
 * leaves the focus on the item list. Keys reach the screen through an application-wide event
 * filter, which offers them first to the screen's current state and then to the control that has
 * the focus. Each line is stored in the database before it appears in the bag, and cleanUp
 * abandons the stored lines of an unpaid sale unless the order was left open on a player.
 */
#include "sale/frmpurchase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "accounts/ledger.h"
#include "accounts/packagehours.h"
#include "accounts/packages.h"
#include "core/handoff.h"
#include "core/mainscreenapi.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "sale/pendinglines.h"
#include "sale/items.h"
#include "sale/openorderpanel.h"
#include "sale/openorders.h"
#include "sale/saledisplay.h"
#include "devices/counterdevices.h"
#include "sale/purchaseid.h"
#include "sale/tabletime.h"
#include "staff/memberscreens.h"
#include "till/tillstore.h"
#include "ui/dialogs.h"
#include "ui/keys.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"
#include "ui/screentracker.h"
#include "ui/tickgate.h"
#include "ui/twips.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmpurchase)
};

// Shared by the lookup and the scan path, and translated at the time of the call.
QString kItemNotFound()
{
    return Texts::tr("Item Not Found");
}
// How long the not-found text stays in the description box before the timer clears it.
constexpr int kNotFoundMs = 1000;

// Qt reports the same key code for the small and the capital letter, so r and R both match
// Qt::Key_R. The modifiers are judged by isPlainKey.
bool isLetter(const QKeyEvent* key, Qt::Key letter)
{
    return key->key() == letter && isPlainKey(key->modifiers());
}

// A focus change the operator made himself, as opposed to one the screen made or a box
// coming up over the window.
bool operatorMove(const QFocusEvent* event)
{
    // A plain setFocus() call reports OtherFocusReason and lands in the default branch, so moves
    // made by this code do not count as the operator's own.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

// The purchase IDs that other open sale screens hold; theirs may not be in tblOpenOrders yet.
QSet<qint32> purchaseIDsOfOtherScreens(const frmPurchase* self)
{
    // Found by walking the open top-level windows. The asking screen leaves itself out, because it
    // is about to draw its own ID.
    QSet<qint32> held;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* sale = qobject_cast<frmPurchase*>(w); sale && sale != self)
            held.insert(sale->purchaseID());
    }
    return held;
}

} // namespace

// Only builds the window; the purchase ID, the till and the first lines come with load.
frmPurchase::frmPurchase(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services), m_owner(owner)
{
    setObjectName(QStringLiteral("frmPurchase"));
    setWindowTitle(tr("Purchase"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(kNotFoundMs);
    // The tick goes through the shared gate instead of acting directly. The QPointer turns null
    // when the screen is destroyed, so a late tick finds nothing to do.
    connect(m_timer1, &QTimer::timeout, this, [this] {
        // A tick that waits for a box may run after the screen has gone.
        m_services.ticks.run(m_timer1, [screen = QPointer<frmPurchase>(this)] {
            if (!screen)
                return;
            screen->m_timer1->stop();
            screen->m_txtDescription->clear();
        });
    });

    services.screens.registerScreen(this, {}, [this] { onDeactivated(); });
    // Installed on the application because keys may arrive at inner widgets, such as the edit
    // inside a combo box. The filter therefore sees the events of other windows as well and has to
    // let them pass.
    qApp->installEventFilter(this);
}

// The filter comes off first, so no event is routed to a screen that is being taken apart.
frmPurchase::~frmPurchase()
{
    qApp->removeEventFilter(this);
    m_services.screens.unregisterScreen(this);
}

// Starts the sale and returns whether it can go on. On false the operator has already seen the
// message, and m_tillMissing tells cleanUp that there are no stored lines to abandon.
bool frmPurchase::load()
{
    // The hand-off is taken whatever happens to this sale next.
    const HandOff handOff = takeHandOff(m_services.globals);
    // A table number of 1 or more means that a table's time came with the hand-off. The flag also
    // makes the sale close when it loses its place as the active screen, and forbids leaving it
    // open on a player.
    if (handOff.tableNo >= 1) {
        m_tableTimeIncluded = true;
        m_handOff = handOff;
    }

    bool tillFound = false;
    try {
        // The IDs held by other open sale screens are passed along, so two sales begun side by
        // side do not draw the same number.
        m_purchaseID = drawPurchaseID(m_services.db, m_services.clock,
                                      purchaseIDsOfOtherScreens(this));
        m_till = m_services.globals.assignedTill;
        tillFound = ::tillOnFile(m_services.db, m_till);
    } catch (const DbError& e) {
        m_tillMissing = true; // nothing of this sale is stored: nothing to clean up
        showDatabaseError(e.text());
        return false;
    }
    m_lblPurchaseID->setText(tr("Purchase ID = ") + QString::number(m_purchaseID));
    place();
    m_lblPricePer->setText(moneyText(Currency()));
    m_subTotal = Currency();

    // The till is checked before anything of the sale is written, so a refused sale leaves
    // no rows behind.
    if (!tillFound) {
        m_tillMissing = true;
        showTillError();
        return false;
    }
    // Runs before showSubTotal, so the first total shown already contains the table time and the
    // orders that came with it.
    if (m_tableTimeIncluded)
        bringInTableTime();
    showSubTotal();
    fillItemList();
    // With the focus here, the bag disabled and no item entry begun, the screen is browsing and
    // its letter commands work.
    m_lstItems->setFocus();
    return true;
}

// Centres the window across the screen and the open-order panel inside the window. On a screen
// 1920 wide a window of 686 starts at x = (1920 - 686) / 2 = 617. The window has to be resized
// before either position is worked out.
void frmPurchase::place()
{
    resize(twipsToPixels(10290), twipsToPixels(9510));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + twipsToPixels(500));
    }
    m_picOpenOrder->adjustSize();
    m_picOpenOrder->move((width() - m_picOpenOrder->width()) / 2,
                         (height() - m_picOpenOrder->height()) / 2);
}

// Stores the table time under this purchase and shows it with the player's open orders. The orders
// go into the bag first and the table time after them. Keep that order: removeSelectedLine
// identifies a stored line by its row in the bag.
void frmPurchase::bringInTableTime()
{
    try {
        // The last argument says only whether a minimum charge above zero applies, not how much it
        // is.
        const BroughtIn in = ::bringInTableTime(m_services.db, m_purchaseID, m_till,
                                                m_handOff.tableNo, m_handOff.playerNo,
                                                m_handOff.tableCost,
                                                m_handOff.minimumCharge > Currency());
        m_txtDescription->setText(in.description);
        m_lblQuantityTotal->setText(moneyText(m_handOff.tableCost));
        for (const OpenOrderLine& line : in.openOrders)
            m_lstBag->addItem(openOrderBagText(line, moneyText(line.linePrice)));
        m_lstBag->addItem(in.description + QStringLiteral(" = ")
                          + moneyText(m_handOff.tableCost));
        m_subTotal += in.subTotal;
    } catch (const DbError& e) {
        // Nothing was brought in; the sale goes on without the table time.
        m_tableTimeIncluded = false;
        showDatabaseError(e.text());
    }
}

void frmPurchase::fillItemList()
{
    m_lstItems->clear();
    try {
        m_lstItems->addItems(itemReferenceLines(m_services.db));
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
}

// Maps a widget inside one of the two combo boxes, such as its edit field, to the combo box
// itself, so controlKey can compare against the controls it knows. Other widgets are returned as
// they are.
QWidget* frmPurchase::controlOf(QObject* watched) const
{
    for (QWidget* control : {static_cast<QWidget*>(m_cboDiscount),
                             static_cast<QWidget*>(m_cboPaymentType)}) {
        if (watched == control || control->isAncestorOf(qobject_cast<QWidget*>(watched)))
            return control;
    }
    return qobject_cast<QWidget*>(watched);
}

// Sees the events of the whole application. Returning false lets an event go on to its receiver,
// and true means that the screen has used it up.
bool frmPurchase::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that are not widgets, such as the QWindow a key passes through first, are left
    // alone.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The work is put off with a zero timer until the focus change is complete, since the new
    // focus widget is not settled while this event is being delivered. Naming this as the context
    // drops the call if the screen is destroyed first.
    if (event->type() == QEvent::FocusOut) {
        const auto* focus = static_cast<QFocusEvent*>(event);
        // A box or a menu coming up over the bag does not end removing; a move to another control
        // does. The later hasFocus test covers a focus that has returned by then.
        if (widget == m_lstBag && focus->reason() != Qt::ActiveWindowFocusReason
            && focus->reason() != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (!m_lstBag->hasFocus())
                    leaveRemoving();
            });
        else if (widget == m_txtCode && operatorMove(focus) && !m_resetting)
            QTimer::singleShot(0, this, &frmPurchase::lookUpCode);
        return false;
    }
    // A click in the closed code box starts item entry, as Enter does while browsing.
    if (event->type() == QEvent::MouseButtonPress && widget == m_txtCode
        && !m_txtCode->isEnabled() && browsing()) {
        startItemEntry();
        return true;
    }
    // Keys typed in dialogs and other screens pass untouched.
    if (event->type() != QEvent::KeyPress || widget->window() != this)
        return false;
    // Qt hands an unused key to the parent widgets one after another as the same event object, and
    // this filter meets it each time. Without the test one key press could run a command twice.
    // The address alone would not be enough, because a later event may be created at the same
    // place; so the receiver has to be a child of the widget now asked.
    if (event == m_lastKey && m_lastKeyReceiver && widget != m_lastKeyReceiver
        && widget->isAncestorOf(m_lastKeyReceiver))
        return false; // the same key on its way up to a parent
    m_lastKey = event;
    m_lastKeyReceiver = widget;
    auto* key = static_cast<QKeyEvent*>(event);
    // The state of the screen comes before the control, so a letter command works wherever the
    // focus is while browsing.
    if (previewKey(key))
        return true;
    return controlKey(controlOf(watched), key);
}

// Handles the keys that depend on the state of the screen: the commands while browsing, then yes
// or no on the open-order panel, then yes or no on the final question. Returns true when the key
// was used.
bool frmPurchase::previewKey(QKeyEvent* key)
{
    const int code = key->key();
    if (browsing()) {
        // The 3 on the keypad starts item entry just as Enter does; the 3 in the top row does not
        // carry the keypad modifier and is left alone.
        const bool keypad3 = key->key() == Qt::Key_3 && (key->modifiers() & Qt::KeypadModifier);
        if (isEnterKey(code) || keypad3) {
            startItemEntry();
            return true;
        }
        if (isLetter(key, Qt::Key_R)) {
            startRemoving();
            return true;
        }
        if (isLetter(key, Qt::Key_C) || key->key() == Qt::Key_F7) {
            chargeToPlayer();
            return true;
        }
        if (isLetter(key, Qt::Key_T)) {
            topUpAccount();
            return true;
        }
        if (isLetter(key, Qt::Key_G)) {
            sellGiftCard();
            return true;
        }
        if (isLetter(key, Qt::Key_H)) {
            sellPackage();
            return true;
        }
    }
    // With the panel open the search ends here, so Y and N cannot also answer the final question.
    // Other keys go on to controlKey, which passes them to the panel's fields.
    if (m_picOpenOrder->isVisible()) {
        if (isLetter(key, Qt::Key_Y)) {
            leaveOrderOpen();
            return true;
        }
        if (isLetter(key, Qt::Key_N)) {
            hideOpenOrderPanel();
            return true;
        }
        return false;
    }
    // Y and N answer the question; other keys still reach the control that has the focus.
    if (m_lblCorrect->isVisible()) {
        if (isLetter(key, Qt::Key_Y)) {
            confirmed();
            return true;
        }
        if (isLetter(key, Qt::Key_N)) {
            notConfirmed();
            return true;
        }
    }
    return false;
}

// Handles the keys whose meaning depends on the control with the focus, and returns true when the
// key was used. A false result lets the control treat the key as ordinary input.
bool frmPurchase::controlKey(QWidget* control, QKeyEvent* key)
{
    const int code = key->key();
    if (control == m_txtCode) {
        // The scanning setting changes Enter alone. The down arrow still goes to codeEntered,
        // which lets the operator type a quantity other than 1.
        if (isEnterKey(code) && scanAddsOne())
            scanEntered();
        else if (isEnterOrDownKey(code))
            codeEntered();
        else if (code == Qt::Key_Escape)
            resetPaymentArea();
        else
            return false;
        return true;
    }
    if (control == m_txtQuantity) {
        if (isEnterKey(code) && !m_txtQuantity->text().isEmpty())
            quantityEntered();
        // Enter on an empty quantity, the down arrow and Esc do nothing here.
        return isEnterOrDownKey(code) || code == Qt::Key_Escape;
    }
    if (control == m_lstBag) {
        if (isLetter(key, Qt::Key_D) || key->key() == Qt::Key_Delete)
            removeSelectedLine();
        else if (code == Qt::Key_Escape)
            leaveRemoving();
        else
            return false;
        return true;
    }
    if (control == m_cboDiscount) {
        if (isEnterOrDownKey(code))
            discountTypeEntered();
        else if (code == Qt::Key_Escape)
            resetPaymentArea();
        else
            return false;
        return true;
    }
    if (control == m_txtDiscount) {
        if (isEnterOrDownKey(code))
            discountAmountEntered();
        else if (code == Qt::Key_Escape)
            resetPaymentArea();
        else
            return false;
        return true;
    }
    if (control == m_cboPaymentType) {
        if (isEnterOrDownKey(code))
            methodEntered();
        else if (code == Qt::Key_Escape)
            resetPaymentArea();
        else
            return false;
        return true;
    }
    if (control == m_txtAmountPaid) {
        if (isEnterOrDownKey(code)) {
            // Enter on an empty amount is used up without effect, so no payment is applied by
            // accident.
            if (!m_txtAmountPaid->text().isEmpty())
                applyPayment();
        } else if (code == Qt::Key_Escape) {
            resetPaymentArea();
        } else {
            return false;
        }
        return true;
    }
    if (m_picOpenOrder->isAncestorOf(control))
        return m_picOpenOrder->fieldKey(control, key);
    return false;
}

// True when the open-order panel is hidden, no line is being removed and no item is being entered.
// The bag is enabled only for removing, so its enabled state serves as the flag for that.
bool frmPurchase::browsing() const
{
    return m_picOpenOrder->isHidden() && !m_lstBag->isEnabled() && !m_entryMode;
}

// The box has to be enabled before it can take the focus. Setting m_entryMode ends browsing, so
// from here letters are typed into the code instead of running commands.
void frmPurchase::startItemEntry()
{
    m_txtCode->setEnabled(true);
    m_txtCode->setFocus();
    m_entryMode = true;
}

// Prepares a quantity of 1 and moves there before the lookup. The order matters: lookUpCode puts
// the focus back on the code when the item is not found, and a later move would undo that. The
// move itself does not trigger a second lookup, since it is not an operator's move.
void frmPurchase::codeEntered()
{
    m_txtQuantity->setEnabled(true);
    m_lblQuantityTotal->clear();
    m_txtQuantity->setText(QStringLiteral("1"));
    m_txtQuantity->selectAll();
    m_txtQuantity->setFocus();
    lookUpCode();
}

// False when there is no counter object, so Enter then asks for a quantity.
bool frmPurchase::scanAddsOne() const
{
    return m_services.counter && m_services.counter->setup().scanAddsOne;
}

// Sells one piece of the scanned item without stopping at the quantity. An empty code is left to
// lookUpCode, which turns to the payment when the bag has lines.
void frmPurchase::scanEntered()
{
    const QString code = m_txtCode->text().trimmed();
    lookUpCode();
    if (code.isEmpty())
        return;
    // Adds the code to the plain message already set by lookUpCode. The timer started there still
    // clears the box.
    if (!m_haveItem) {
        // The code stays selected, so the next scan takes its place.
        m_txtDescription->setText(tr("%1: %2").arg(kItemNotFound(), code));
        m_txtCode->selectAll();
        return;
    }
    // Enabled although nobody types in it here: if the operator declines the over-stock question,
    // quantityEntered hands the focus back to this box.
    m_txtQuantity->setEnabled(true);
    m_txtQuantity->setText(QStringLiteral("1"));
    quantityEntered();
}

// Finds the item for the typed code and keeps it in the m_item fields for quantityEntered. Runs on
// Enter or the down arrow and also when the operator leaves the code box by himself. An empty code
// means that nothing more is to be sold, so it leads to the payment once the bag has a line.
void frmPurchase::lookUpCode()
{
    const QString code = m_txtCode->text();
    if (!code.trimmed().isEmpty()) {
        std::optional<SaleItem> item;
        try {
            item = findItemByCode(m_services.db, code);
        } catch (const DbError& e) {
            showDatabaseError(e.text());
            m_txtCode->setFocus();
            return;
        }
        if (!item) {
            m_haveItem = false;
            m_txtDescription->setText(kItemNotFound());
            m_timer1->start(kNotFoundMs);
            m_txtCode->setFocus();
            return;
        }
        // A timer still running from an earlier miss would otherwise clear the description of the
        // item just found.
        m_timer1->stop();
        m_haveItem = true;
        m_itemID = item->itemID;
        m_itemDescription = item->description;
        m_itemPrice = item->price;
        m_itemStock = item->quantityInStock;
        m_txtDescription->setText(item->description);
        m_lblPricePer->setText(moneyText(item->price));
        return;
    }
    if (m_lstBag->count() > 0) {
        enterPayment();
        return;
    }
    // With nothing in the bag there is nothing to pay, so the operator goes back to the code and
    // the quantity is closed again.
    if (m_entryMode) {
        m_txtCode->setFocus();
        m_txtQuantity->setEnabled(false);
    }
}

// Allows the digits 0 to 9 only. One other character empties the whole box: 12a leaves nothing,
// not 12. The loop runs over a copy, so clearing the box does not disturb it.
void frmPurchase::quantityEdited()
{
    const QString text = m_txtQuantity->text();
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            m_txtQuantity->clear();
            return;
        }
    }
}

// Turns the item found last and the typed quantity into a stored line. Checks and questions come
// first, the database next and the screen last, so a refusal or an error leaves the bag and the
// total as they were.
void frmPurchase::quantityEntered()
{
    if (!m_haveItem)
        return;
    const QString typed = m_txtQuantity->text().trimmed();
    // Tested on the text before it is converted, so the message can show what was typed and a long
    // barcode is never taken for a number.
    if (typed.size() > kQuantityLength) {
        // A second code scanned while the quantity waited is no quantity.
        m_services.dialogs.inform(this,
                                  Texts::tr("\"%1\" is not a quantity: a quantity has at most %2 "
                                     "digits.")
                                      .arg(typed)
                                      .arg(kQuantityLength),
                                  Texts::tr("Data Error"));
        m_txtQuantity->setFocus();
        m_txtQuantity->selectAll();
        return;
    }
    const qint64 quantity = typed.toLongLong();
    // When no line price can be given for this quantity, the method ends without a message and the
    // box stays as it is.
    const std::optional<Currency> price = linePriceFor(m_itemPrice, quantity);
    if (!price)
        return;
    try {
        // The question is asked only for items with a stock above zero. The quantity already in
        // this sale is counted as well, so several small lines are compared with the stock
        // together.
        if (m_itemStock > 0) {
            const std::optional<QString> question = overStockQuestion(
                m_itemStock, quantityInSale(m_services.db, m_purchaseID, m_itemID), quantity);
            if (question
                && !m_services.dialogs.askYesNoDefaultNo(this, *question, Texts::tr("Stock"))) {
                m_txtQuantity->setFocus();
                m_txtQuantity->selectAll();
                return;
            }
        }
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    try {
        // Stored before the bag and the total change. If this fails, the operator still sees
        // exactly the lines that are in the database.
        addItemLine(m_services.db, m_purchaseID, m_itemID, static_cast<double>(quantity), *price,
                    m_till);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    m_lblQuantityTotal->setText(moneyText(*price));
    m_subTotal += *price;
    showSubTotal();
    // The " x " in this text is relied on by removeSelectedLine, which cuts the quantity off
    // there.
    m_lstBag->addItem(m_itemDescription.trimmed() + QStringLiteral(" x ") + typed);
    displayLineAdded(m_services, m_itemDescription, typed, *price, m_subTotal);
    // Ready for the next code. Entry mode stays on, so Enter on the empty box now leads to the
    // payment.
    m_txtQuantity->setEnabled(false);
    m_txtCode->clear();
    m_txtCode->setFocus();
}

// Enabling the bag is what switches the screen from browsing to removing; an empty bag has nothing
// to remove, so the key does nothing.
void frmPurchase::startRemoving()
{
    if (m_lstBag->count() == 0)
        return;
    m_lstBag->setEnabled(true);
    m_lstBag->setFocus();
}

// Called by Esc and by the delayed check after the bag loses the focus, so it may run twice; the
// second call finds the bag disabled and returns.
void frmPurchase::leaveRemoving()
{
    if (!m_lstBag->isEnabled())
        return;
    // Read before the bag is disabled, because a disabled widget loses the focus. The focus goes
    // to the item list only if the bag had it, so a control the operator has just chosen keeps it.
    const bool hadFocus = m_lstBag->hasFocus();
    m_lstBag->setEnabled(false);
    if (hadFocus)
        m_lstItems->setFocus();
}

// The row in the bag is the only key given to removeBagLine, so the bag has to list the lines in
// the order in which they are stored. The row disappears from the screen only after the database
// has reported the removal.
void frmPurchase::removeSelectedLine()
{
    const QList<QListWidgetItem*> selected = m_lstBag->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = m_lstBag->row(selected.first());
    m_lblIndex->setText(u' ' + QString::number(index));
    RemovedLine removed;
    try {
        removed = removeBagLine(m_services.db, m_services.clock, m_purchaseID, index);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (removed.outcome == RemovedLine::Outcome::TableTime) {
        m_services.dialogs.inform(this, tr("You cannot remove table-time."), tr("Remove Error"));
        m_lstBag->setFocus();
        return;
    }
    // Another outcome than a removal changes nothing in the bag or in the totals.
    if (removed.outcome != RemovedLine::Outcome::Removed)
        return;
    sendOrderTickets(); // a line the bar had: its VOID
    // Copied before the row is deleted, because the display needs it afterwards. takeItem hands
    // over ownership, hence the delete. The price then comes off the sum it was added to, m_held
    // for member lines and m_subTotal for the rest.
    const QString removedText = m_lstBag->item(index)->text();
    delete m_lstBag->takeItem(index);
    (removed.heldForMember ? m_held : m_subTotal) -= removed.linePrice;
    showSubTotal();
    // Keeps the part before the first " x ": "Cola x 2" is shown as "Cola". A text without that
    // mark is shown whole.
    displayLineRemoved(m_services, removedText.section(QStringLiteral(" x "), 0, 0),
                       m_subTotal + m_held);
    m_lstBag->setFocus();
}

// Drops item entry and payment and returns to browsing. The bag, the stored lines and both sums
// stay, so the sale itself goes on.
void frmPurchase::resetPaymentArea()
{
    // Moving the focus away from the code box here is not the operator leaving it.
    m_resetting = true;
    // Enabled first, since a disabled list could not take the focus in the next step.
    m_lstItems->setEnabled(true);
    m_lstItems->setFocus();
    m_cboDiscount->setCurrentText(noDiscount());
    m_cboDiscount->setEnabled(false);
    m_txtDiscount->clear();
    m_txtDiscount->setReadOnly(false);
    m_txtDiscount->setEnabled(false);
    m_offeredDiscount.reset();
    m_saleDiscount = SaleDiscount();
    m_txtCode->clear();
    m_txtCode->setEnabled(false);
    m_txtQuantity->clear();
    m_txtQuantity->setEnabled(false);
    m_cboPaymentType->setCurrentText(tender(PaymentMethod::Cash).captionText());
    m_cboPaymentType->setEnabled(false);
    m_txtAmountPaid->clear();
    m_txtAmountPaid->setEnabled(false);
    for (QLineEdit* field : {m_txtTotal, m_txtTax, m_txtChange, m_txtNewTotal})
        field->clear();
    m_lblPricePer->clear();
    m_lblQuantityTotal->clear();
    m_payment.drop();
    m_account.reset();
    m_giftCard.reset();
    m_lblAccount->clear();
    m_lblAccount->hide();
    // Cleared last of the states, which makes browsing true again if the panel is hidden and the
    // bag disabled.
    m_entryMode = false;
    m_resetting = false;
}

// Opens the panel that asks for the table and the player, after ruling out the sales that cannot
// be left open. The order itself is stored later, by leaveOrderOpen.
void frmPurchase::chargeToPlayer()
{
    if (m_tableTimeIncluded) {
        m_services.dialogs.inform(this,
                                  Texts::tr("You cannot leave an order open\n"
                                            "that has table time included in it."),
                                  tr("Open-Order Error"));
        return;
    }
    if (m_lstBag->count() == 0) {
        m_services.dialogs.inform(this,
                                  Texts::tr("You must have at least one item in the order\n"
                                            "if you want to leave it open."),
                                  tr("Open-Order Error"));
        return;
    }
    if (!m_held.isZero()) {
        m_services.dialogs.inform(this,
                                  Texts::tr("A top-up or a gift card cannot be left open on "
                                            "a player:\nsell it now or remove it from the "
                                            "order."),
                                  tr("Open-Order Error"));
        return;
    }
    m_picOpenOrder->begin();
}

// The goods in m_subTotal and the top-ups, gift cards and packages in m_held are kept apart but
// shown as one sum: goods of 12.00 and a top-up of 20.00 show 32.00. New code that changes either
// sum has to call this afterwards.
void frmPurchase::showSubTotal()
{
    m_txtSubTotal->setText(moneyText(m_subTotal + m_held));
}

// Asks for the member, then for the amount, and adds the top-up as a line of this sale. An empty
// answer to either question ends it without a message. The amount goes to m_held, which keeps it
// out of the goods.
void frmPurchase::topUpAccount()
{
    const QString title = Texts::tr("Top Up Account");
    const QString typed =
        m_services.dialogs.input(this, Texts::tr("Member number of the account to top up:"),
                                 title);
    if (typed.trimmed().isEmpty())
        return;
    std::optional<AccountStanding> standing;
    try {
        standing = accountStanding(m_services.db, typed);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (!standing) {
        m_services.dialogs.warn(this, memberNotOnFileText(typed), tr("No Match"));
        return;
    }
    const QString amountTyped = m_services.dialogs.input(
        this,
        standing->text(m_services.clock.now().date())
            + Texts::tr("\n\nAmount to put on the account:"),
        title);
    if (amountTyped.trimmed().isEmpty())
        return;
    const std::optional<Currency> amount = readTypedAmount(amountTyped);
    // Zero, a negative amount and a part of a cent are refused. An amount such as 10.005 differs
    // from its own rounding to cents and fails, while 10.50 passes.
    if (!amount || *amount <= Currency() || *amount != amount->roundedToCents()) {
        m_services.dialogs.inform(this,
                                  Texts::tr("\"%1\" is no top-up: a top-up is an amount above "
                                            "0, in whole cents.")
                                      .arg(amountTyped.trimmed()),
                                  title);
        return;
    }
    try {
        addTopUpLine(m_services.db, m_purchaseID, standing->memberID, *amount, m_till);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    m_held += *amount;
    // Written with " = " instead of " x ", since the line has a price but no quantity.
    m_lstBag->addItem(QStringLiteral("%1 %2 = %3")
                          .arg(topUpCode(standing->memberID), standing->name,
                               moneyText(*amount)));
    showSubTotal();
}

// Works like topUpAccount but asks for no member. The line is stored before m_held and the bag
// change, so an error leaves both untouched.
void frmPurchase::sellGiftCard()
{
    const QString title = Texts::tr("Sell Gift Card");
    const QString typed =
        m_services.dialogs.input(this, Texts::tr("Amount to put on the new gift card:"), title);
    if (typed.trimmed().isEmpty())
        return;
    const std::optional<Currency> amount = readTypedAmount(typed);
    if (!amount || *amount <= Currency() || *amount != amount->roundedToCents()) {
        m_services.dialogs.inform(this,
                                  Texts::tr("\"%1\" is no gift card amount: it is an amount "
                                            "above 0, in whole cents.")
                                      .arg(typed.trimmed()),
                                  title);
        return;
    }
    try {
        addGiftCardLine(m_services.db, m_purchaseID, *amount, m_till);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    m_held += *amount;
    m_lstBag->addItem(QStringLiteral("%1 = %2").arg(giftCardCode(), moneyText(*amount)));
    showSubTotal();
}

// Asks for the member and then for a package from a numbered list, and adds it to m_held as a line
// of this sale. The prompt also shows the member's standing and the packages he already holds.
void frmPurchase::sellPackage()
{
    const QString title = Texts::tr("Package of Hours");
    const QString typed = m_services.dialogs.input(
        this, Texts::tr("Member number of the member buying a package of hours:"), title);
    if (typed.trimmed().isEmpty())
        return;
    std::optional<AccountStanding> standing;
    QList<HoursPackage> packages;
    QList<HeldPackage> held;
    try {
        // The packages are read only for a member on file; an unknown number leaves standing empty
        // and is reported below.
        standing = accountStanding(m_services.db, typed);
        if (standing) {
            packages = readPackages(m_services.db);
            held = heldPackages(m_services.db, standing->memberID);
        }
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (!standing) {
        m_services.dialogs.warn(this, memberNotOnFileText(typed), tr("No Match"));
        return;
    }
    if (packages.isEmpty()) {
        m_services.dialogs.inform(this,
                                  Texts::tr("No packages of hours are set up yet: add them on "
                                            "the settings screen (Packages of Hours)."),
                                  title);
        return;
    }
    const QDateTime now = m_services.clock.now();
    QString prompt = standing->text(now.date());
    // Expired packages are left out, judged by the same moment as the standing above.
    for (const HeldPackage& p : std::as_const(held)) {
        if (!p.expiredAt(now))
            prompt += u'\n' + Texts::tr("Holds %1").arg(heldPackageText(p));
    }
    prompt += u'\n';
    for (qsizetype i = 0; i < packages.size(); ++i)
        prompt += QStringLiteral("\n%1 = %2").arg(i + 1).arg(packageCaption(packages.at(i)));
    prompt += Texts::tr("\n\nNumber or name of the package to sell:");
    const QString chosen = m_services.dialogs.input(this, prompt, title);
    if (chosen.trimmed().isEmpty())
        return;
    // The name is tried before the number, so a package whose name is itself a number is found by
    // that name and not by its place in the list.
    std::optional<HoursPackage> package = packageNamed(packages, chosen);
    bool isNumber = false;
    const int number = chosen.trimmed().toInt(&isNumber);
    // The list shown starts at 1 and the container at 0: an answer of 3 takes packages.at(2). The
    // range test refuses 0 and numbers past the end.
    if (!package && isNumber && number >= 1 && number <= packages.size())
        package = packages.at(number - 1);
    if (!package) {
        m_services.dialogs.inform(this,
                                  Texts::tr("\"%1\" is not on the list of packages.")
                                      .arg(chosen.trimmed()),
                                  title);
        return;
    }
    try {
        addPackageLine(m_services.db, m_purchaseID, standing->memberID, package->packageID,
                       package->name, package->price, m_till);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    m_held += package->price;
    m_lstBag->addItem(QStringLiteral("%1 %2 = %3")
                          .arg(packageCode(standing->memberID, package->name), standing->name,
                               moneyText(package->price)));
    displayLineAdded(m_services, package->name, QStringLiteral("1"), package->price,
                     m_subTotal + m_held);
    showSubTotal();
}

// Hands the stored lines over to the player named on the panel and closes the sale. An error or an
// unknown player leaves the panel open.
void frmPurchase::leaveOrderOpen()
{
    // Worked out from m_subTotal alone, which is complete here because chargeToPlayer does not
    // open the panel while m_held is above zero.
    const Currency total = saleTotalFor(m_subTotal, m_services.globals.currentTaxRate);
    bool left = false;
    try {
        left = ::leaveOrderOpen(m_services.db, m_purchaseID, m_picOpenOrder->tableNo(),
                                m_picOpenOrder->playerNo(), total, m_services.clock.now());
    } catch (const DbError& e) {
        showDatabaseError(e.text());
        return;
    }
    if (!left) {
        m_picOpenOrder->askAgain(); // no such player: asked again without a message
        return;
    }
    // Set before close(), because closing runs cleanUp, which would otherwise abandon the lines
    // just left for the player.
    m_orderLeftOpen = true;
    sendOrderTickets();
    close();
}

// Also resets entry and payment, so the operator is back to browsing with the bag unchanged.
void frmPurchase::hideOpenOrderPanel()
{
    m_picOpenOrder->hide();
    resetPaymentArea();
}

void frmPurchase::openMemberList()
{
    // A sale with table time closes as the list becomes the active screen; the list then
    // belongs to the main screen so it outlives the abandoned sale.
    ::openMemberList(m_services, m_tableTimeIncluded ? m_owner : this);
}

void frmPurchase::onDeactivated()
{
    // A sale that carries table time is abandoned as soon as the operator moves to another
    // screen, so the table cannot change under it.
    if (m_tableTimeIncluded)
        close();
}

// Cleaning up belongs here and not in the destructor, because it may still show a message over the
// window. The close itself is never refused.
void frmPurchase::closeEvent(QCloseEvent* event)
{
    cleanUp();
    event->accept();
}

void frmPurchase::cleanUp()
{
    // Closing can be asked for again while a message is open, for instance by onDeactivated. The
    // flag is set before the work starts, so a second pass does nothing.
    if (m_cleanedUp)
        return;
    m_cleanedUp = true;
    m_timer1->stop();
    // A sale that ends without being paid leaves the display to the business name; a paid
    // one leaves its change there until the next sale begins.
    if (!m_saleConfirmed)
        displayIdle(m_services);
    // Either no lines were stored for this sale or they now belong to the player's open order; in
    // both cases they must not be abandoned.
    if (m_tillMissing || m_orderLeftOpen)
        return;
    if (m_saleConfirmed) {
        // The posting removed the purchase's rows with the rest of the sale: nothing is left
        // to write that could fail after the sale was stored.
        if (m_services.main)
            m_services.main->openDrawer(m_cashMoved);
        return;
    }
    // What remains is a sale given up before payment, so its stored lines are taken back. An error
    // here is shown but does not stop the window from closing.
    try {
        abandonPendingLines(m_services.db, m_services.clock, m_purchaseID);
    } catch (const DbError& e) {
        showDatabaseError(e.text());
    }
}

void frmPurchase::showTillError()
{
    m_services.dialogs.warn(this,
                            tr("A till must be set up for ") + m_till
                                + tr(" before any\ntransactions can be processed."),
                            tr("Till Error"));
}

// Shows the message and nothing more. The caller has to return or restore its own state
// afterwards.
void frmPurchase::showDatabaseError(const QString& what)
{
    m_services.dialogs.warn(this, tr("A database error has occurred.\n\n") + what,
                            tr("Database Error"));
}
