/*
 * Pays back a posted sale, line by line through a window or whole as a void; postRefund stores
 * both. openRefund and voidSale first read the sale and turn away what cannot go on. In the window
 * the choices live in m_lines, which runs parallel to the sale's lines: the list shows them, edits
 * write into them, and requestShown makes of them the request that serves both the amount shown
 * and the posting. A reason and an authorization are needed before anything is stored, and the
 * receipt follows the storing, so a printing failure leaves the refund standing.
 */
#include "journal/frmrefund.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/documentoutput.h"
#include "core/globals.h"
#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "sale/receipt.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/moneytext.h"
#include "ui/screentracker.h"

namespace {

// Gives the free functions here, which belong to no QObject, a tr() of their own. Their
// translations are looked up under the context named in the macro.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmrefund)
};

// A function and not a constant, so the title is translated at each use, when a translator can
// already be installed.
QString kRefundTitle()
{
    return Texts::tr("Refund");
}

// The refund's receipt, printed as a sale's is; the refund is stored whatever happens here.
void printRefundReceipt(Services& services, QWidget* owner, qint64 transactionID)
{
    // With receipts switched off nothing is printed or reported. Otherwise a PDF or a failure is
    // told to the user, while any other outcome passes without a message.
    if (!services.globals.printReceipt)
        return;
    const DocumentOutput out = printReceipt(services, transactionID, false);
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf)
        services.dialogs.inform(owner, savedAsPdfMessage(DocumentKind::Receipt, out.pdfPath));
    else if (out.outcome == DocumentOutput::Outcome::Failed)
        services.dialogs.warn(owner,
                              Texts::tr("The refund is stored, but its receipt could not be "
                                        "printed:\n%1\nIt can be printed again from the Sales "
                                        "Journal.")
                                  .arg(out.error),
                              kRefundTitle());
}

// Up to ten significant digits without trailing zeros: 2 shows as "2", 1.5 as "1.5", and the sum
// 0.1 + 0.2 as "0.3".
QString quantityShown(double q)
{
    return QString::number(q, 'g', 10);
}

} // namespace

// Builds the window around its own copy of the sale, with nothing chosen yet. `refunded` is called
// once a refund has been stored and may be empty.
frmRefund::frmRefund(Services& services, QWidget* owner, RefundableSale sale,
                     std::function<void()> refunded)
    : QWidget(owner, Qt::Window), m_services(services), m_sale(std::move(sale)),
      m_refunded(std::move(refunded))
{
    setObjectName(QStringLiteral("frmRefund"));
    // close() gives the window up for deletion, so nobody may keep a pointer to it past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Refund of Sale %1").arg(m_sale.transactionID));
    // One entry for each line of the sale, in the same order: the row in the list, the index in
    // m_lines and the index in m_sale.lines are the same number throughout. Sorting or filtering
    // one of them alone would refund the wrong line.
    for (const RefundableLine& l : std::as_const(m_sale.lines))
        m_lines.append({l.position, 0, false});

    auto* layout = new QVBoxLayout(this);
    m_lblSale = new QLabel(this);
    m_lblSale->setObjectName(QStringLiteral("lblRefundSale"));
    // The last three texts go in with one arg() call, so a percent sign inside the till's name is
    // not taken for a place marker.
    m_lblSale->setText(tr("Sale %1 of till %2: %3; paid back so far %4")
                           .arg(m_sale.transactionID)
                           .arg(m_sale.till, moneyText(m_sale.total),
                                moneyText(m_sale.refundedTotal)));
    layout->addWidget(m_lblSale);
    m_lstLines = new QTreeWidget(this);
    m_lstLines->setObjectName(QStringLiteral("lstRefundLines"));
    m_lstLines->setRootIsDecorated(false);
    m_lstLines->setHeaderLabels({tr("Item"), tr("Sold"), tr("Left"), tr("Refund"), tr("To stock"),
                                 tr("Price")});
    m_lstLines->setColumnWidth(0, 220);
    for (int c = 1; c <= 4; ++c)
        m_lstLines->setColumnWidth(c, 70);
    connect(m_lstLines, &QTreeWidget::currentItemChanged, this, &frmRefund::lineChosen);
    layout->addWidget(m_lstLines, 1);

    auto* form = new QFormLayout;
    auto row = [&](QWidget* f, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(f);
        form->addRow(label, f);
    };
    m_txtQuantity = new QLineEdit(this);
    m_txtQuantity->setObjectName(QStringLiteral("txtRefundQuantity"));
    connect(m_txtQuantity, &QLineEdit::textEdited, this, &frmRefund::quantityEdited);
    row(m_txtQuantity, tr("&Quantity of the line to refund"));
    m_chkRestock = new QCheckBox(tr("Goes back to &stock"), this);
    m_chkRestock->setObjectName(QStringLiteral("chkRestock"));
    connect(m_chkRestock, &QCheckBox::toggled, this, &frmRefund::restockToggled);
    form->addRow(QString(), m_chkRestock);
    m_cboTender = new QComboBox(this);
    m_cboTender->setObjectName(QStringLiteral("cboRefundTender"));
    // The method travels as the item's data, and requestShown reads it back from there, so the
    // caption can be translated freely.
    for (const PaymentMethod m : refundTenders(m_sale))
        m_cboTender->addItem(tender(m).captionText(), static_cast<int>(m));
    row(m_cboTender, tr("Paid &back in"));
    m_txtReason = new QLineEdit(this);
    m_txtReason->setObjectName(QStringLiteral("txtRefundReason"));
    m_txtReason->setMaxLength(80);
    row(m_txtReason, tr("R&eason"));
    layout->addLayout(form);
    m_lblAmount = new QLabel(this);
    m_lblAmount->setObjectName(QStringLiteral("lblRefundAmount"));
    QFont bold = m_lblAmount->font();
    bold.setBold(true);
    m_lblAmount->setFont(bold);
    layout->addWidget(m_lblAmount);

    auto* buttons = new QHBoxLayout;
    m_cmdWhole = namedButton(QStringLiteral("cmdWholeSale"), tr("&Whole Sale"), this);
    m_cmdRefund = namedButton(QStringLiteral("cmdRefund"), tr("&Refund"), this);
    m_cmdCancel = namedButton(QStringLiteral("cmdCancelRefund"), tr("&Cancel"), this);
    connect(m_cmdWhole, &QPushButton::clicked, this, &frmRefund::wholeSale);
    connect(m_cmdRefund, &QPushButton::clicked, this, &frmRefund::refund);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(m_cmdWhole);
    buttons->addStretch();
    buttons->addWidget(m_cmdRefund);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);

    auto* order = new FieldOrder(this);
    order->add({m_lstLines, m_txtQuantity, m_chkRestock, m_cboTender, m_txtReason, m_cmdRefund});
    // Has to wait until all fields exist: showLines works out the amount, which reads the tender
    // and the reason, and choosing the first row runs lineChosen, which fills the quantity and the
    // stock tick.
    showLines();
    if (m_lstLines->topLevelItemCount() > 0)
        m_lstLines->setCurrentItem(m_lstLines->topLevelItem(0));
    resize(640, 440);
}

// Rebuilds the whole list from m_sale and m_lines and works out the amount again. The current row
// is remembered by its index, because clear() deletes the items.
void frmRefund::showLines()
{
    const int current = m_lstLines->indexOfTopLevelItem(m_lstLines->currentItem());
    m_lstLines->clear();
    for (qsizetype i = 0; i < m_sale.lines.size(); ++i) {
        const RefundableLine& l = m_sale.lines.at(i);
        const RefundRequest::Line& r = m_lines.at(i);
        auto* item = new QTreeWidgetItem(m_lstLines);
        item->setText(0, l.description);
        item->setText(1, quantityShown(l.sold));
        item->setText(2, quantityShown(l.left()));
        item->setText(3, r.quantity > 0 ? quantityShown(r.quantity) : QString());
        item->setText(4, r.restock ? tr("yes") : QString());
        // The price of the line less its discount: 10.00 with 1.50 off shows 8.50. It stays the
        // same whatever quantity is chosen for refund.
        item->setText(5, moneyText(l.linePrice - l.discount));
    }
    // Selecting the row again can run lineChosen, which rewrites the quantity box. On the first
    // call there was no current row, the index is -1 and nothing is selected.
    if (current >= 0 && current < m_lstLines->topLevelItemCount())
        m_lstLines->setCurrentItem(m_lstLines->topLevelItem(current));
    m_lblAmount->setText(tr("To pay back: %1").arg(moneyText(amount())));
}

// Copies the chosen line's entry from m_lines into the fields. setText does not emit textEdited,
// so filling the quantity box does not run quantityEdited.
void frmRefund::lineChosen()
{
    const int index = m_lstLines->indexOfTopLevelItem(m_lstLines->currentItem());
    if (index < 0)
        return;
    const RefundableLine& l = m_sale.lines.at(index);
    const RefundRequest::Line& r = m_lines.at(index);
    m_txtQuantity->setText(r.quantity > 0 ? quantityShown(r.quantity) : QString());
    // Showing a stored tick is no choice by the user, so toggled is held back until this function
    // ends and restockToggled does not run.
    const QSignalBlocker quiet(m_chkRestock);
    m_chkRestock->setChecked(r.restock);
    // Only an item on file has a stock; table time never puts anyone back on the floor.
    m_chkRestock->setEnabled(l.onFile && !l.isTable);
}

void frmRefund::quantityEdited()
{
    const int index = m_lstLines->indexOfTopLevelItem(m_lstLines->currentItem());
    if (index < 0)
        return;
    if (firstDisallowedAmountCharacter(m_txtQuantity->text())) {
        m_txtQuantity->clear();
        return;
    }
    m_lines[index].quantity = leadingAmount(m_txtQuantity->text()).toDouble();
    // Only this cell and the amount are refreshed. A full showLines could select the row again and
    // so rewrite the box during typing: "1.0" on the way to "1.05" would turn into "1".
    QTreeWidgetItem* item = m_lstLines->topLevelItem(index);
    item->setText(3, m_lines[index].quantity > 0 ? quantityShown(m_lines[index].quantity)
                                                : QString());
    m_lblAmount->setText(tr("To pay back: %1").arg(moneyText(amount())));
}

void frmRefund::restockToggled()
{
    const int index = m_lstLines->indexOfTopLevelItem(m_lstLines->currentItem());
    if (index < 0)
        return;
    m_lines[index].restock = m_chkRestock->isChecked();
    m_lstLines->topLevelItem(index)->setText(4, m_lines[index].restock ? tr("yes") : QString());
}

// Replaces whatever was typed or ticked so far. A line with 2 left gets quantity 2; a line with
// nothing left gets 0 and no stock tick, and so drops out of the request.
void frmRefund::wholeSale()
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const RefundableLine& l = m_sale.lines.at(i);
        m_lines[i].quantity = l.left();
        m_lines[i].restock = l.onFile && !l.isTable && l.left() > 0;
    }
    // showLines brings the list and the amount up to date, and lineChosen the fields of the
    // current line. Tender and reason are what remains to settle, so the focus goes on to the
    // tender.
    showLines();
    lineChosen();
    m_cboTender->setFocus();
}

// Made afresh from the fields at each call, also for the running amount, so it may be incomplete:
// without lines, without a reason, and with no tender set if the box is empty. Who allowed the
// refund is not known here; refund() adds that after the authorization.
RefundRequest frmRefund::requestShown() const
{
    RefundRequest r;
    r.transactionID = m_sale.transactionID;
    for (const RefundRequest::Line& l : m_lines) {
        if (l.quantity > 0)
            r.lines.append(l);
    }
    if (m_cboTender->currentIndex() >= 0)
        r.tender = static_cast<PaymentMethod>(m_cboTender->currentData().toInt());
    r.reason = m_txtReason->text().trimmed();
    r.till = m_services.globals.assignedTill;
    return r;
}

Currency frmRefund::amount() const
{
    // Counts from the same request that refund() would post, so the two cannot drift apart.
    return refundAmount(m_sale, requestShown());
}

// Checks the entries first and asks for the authorization only when they are complete, so nobody
// is called over for an unfinished form. Every return before the posting succeeds leaves the
// window open with its entries for another try.
void frmRefund::refund()
{
    // Taken once, before the authorization; later steps use this copy and do not read the fields
    // again.
    RefundRequest request = requestShown();
    if (request.lines.isEmpty()) {
        m_services.dialogs.inform(this, tr("Type how many of a line to refund, or choose Whole "
                                           "Sale."),
                                  kRefundTitle());
        m_lstLines->setFocus();
        return;
    }
    if (request.reason.isEmpty()) {
        m_services.dialogs.inform(this, tr("A refund is given only with a reason."),
                                  kRefundTitle());
        m_txtReason->setFocus();
        return;
    }
    const Access access = authorize(m_services, this, Right::refundsAndCorrections);
    // The authorization may have put another window in front, so this one is made active again
    // whether the right was given or not.
    activateWindow();
    if (!access)
        return;
    request.allowedBy = access.empid;
    PostedRefund posted;
    try {
        posted = postRefund(m_services.db, m_services.clock, request);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, tr("The refund could not be stored; nothing of it "
                                             "was.\n\n")
                                              + e.text(),
                                    tr("Database Error"));
        return;
    }
    // A refusal is no exception: it comes back as an outcome with its own text to show.
    if (posted.outcome != PostedRefund::Outcome::Posted) {
        m_services.dialogs.warn(this, posted.refusal, kRefundTitle());
        return;
    }
    m_services.dialogs.inform(this,
                              tr("Refund %1 of sale %2: %3 paid back in %4.")
                                  .arg(posted.transactionID)
                                  .arg(m_sale.transactionID)
                                  .arg(moneyText(posted.amount),
                                       tender(request.tender).captionText()),
                              kRefundTitle());
    printRefundReceipt(m_services, this, posted.transactionID);
    // An empty std::function throws when it is called, hence the test. The caller is told before
    // close(), which ends the life of this window.
    if (m_refunded)
        m_refunded();
    close();
}

void frmRefund::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget window does not close on Escape as a QDialog does, so that is done here;
    // nothing is refunded.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Opens the window only for a sale that exists, is no refund itself and has something left. A
// number without a sale ends without a message. The window deletes itself on closing, so no
// pointer is handed back.
void openRefund(Services& services, QWidget* owner, qint64 transactionID,
                std::function<void()> refunded)
{
    std::optional<RefundableSale> sale;
    try {
        sale = refundableSale(services.db, transactionID);
    } catch (const DbError& e) {
        services.dialogs.critical(owner, e.text(), Texts::tr("Database Error"));
        return;
    }
    if (!sale)
        return;
    if (sale->isRefund) {
        services.dialogs.inform(owner, Texts::tr("Transaction %1 is a refund; a refund is never "
                                                 "refunded.")
                                           .arg(transactionID),
                                kRefundTitle());
        return;
    }
    if (!sale->anythingLeft()) {
        services.dialogs.inform(owner,
                                Texts::tr("Everything of sale %1 is refunded already.")
                                    .arg(transactionID),
                                kRefundTitle());
        return;
    }
    auto* screen = new frmRefund(services, owner, *sale, std::move(refunded));
    services.screens.bringUp(screen);
    // The list is a private member of the window, so it is found by the object name its
    // constructor sets; renaming it there without changing it here would give a null pointer.
    screen->findChild<QTreeWidget*>(QStringLiteral("lstRefundLines"))->setFocus();
}

// Returns true only when the void was stored; a receipt that fails to print does not change that.
// Each question can still end it with nothing written: the confirmation, the authorization and the
// reason all come before postRefund.
bool voidSale(Services& services, QWidget* owner, qint64 transactionID)
{
    std::optional<RefundableSale> sale;
    bool canVoid = false;
    try {
        sale = refundableSale(services.db, transactionID);
        // The test of `sale` must stand first, as an empty optional may not be dereferenced.
        // canVoid then stays false, and the missing sale is dealt with separately below.
        canVoid = sale && voidable(services.db, *sale, services.globals.assignedTill);
    } catch (const DbError& e) {
        services.dialogs.critical(owner, e.text(), Texts::tr("Database Error"));
        return false;
    }
    if (!sale)
        return false;
    if (!canVoid) {
        services.dialogs.inform(owner,
                                Texts::tr("Only a sale of this desk's till, not refunded in "
                                          "part and not yet counted down, can be voided.\n"
                                          "Press R to refund it instead."),
                                Texts::tr("Void"));
        return false;
    }
    if (!services.dialogs.askYesNoDefaultNo(
            owner,
            Texts::tr("Void sale %1 of %2? Every tender it took is paid back.")
                .arg(transactionID)
                .arg(moneyText(sale->total)),
            Texts::tr("Void")))
        return false;
    const Access access = authorize(services, owner, Right::refundsAndCorrections);
    if (!access)
        return false;
    RefundRequest request;
    request.transactionID = transactionID;
    request.isVoid = true;
    request.till = services.globals.assignedTill;
    request.allowedBy = access.empid;
    // Trimmed, so a reason of blanks counts as none and ends the void.
    request.reason =
        services.dialogs.input(owner, Texts::tr("The reason for this void:"), Texts::tr("Void"))
            .trimmed();
    if (request.reason.isEmpty()) {
        services.dialogs.inform(owner, Texts::tr("A void is made only with a reason."),
                                Texts::tr("Void"));
        return false;
    }
    // The stock question appears only if at least one line is an item on file and not table time;
    // for a sale of table time alone it is skipped and `restock` is false. One answer serves the
    // whole sale, unlike the refund window with its tick for each line.
    const bool restock = std::any_of(sale->lines.cbegin(), sale->lines.cend(),
                                     [](const RefundableLine& l) { return l.onFile && !l.isTable; })
                         && services.dialogs.askYesNo(owner,
                                                      Texts::tr("Do the items go back to stock?"),
                                                      Texts::tr("Void"));
    // A void takes every line with all that is left of it; there is no choice of lines or
    // quantities.
    for (const RefundableLine& l : sale->lines)
        request.lines.append({l.position, l.left(), restock});
    PostedRefund posted;
    try {
        posted = postRefund(services.db, services.clock, request);
    } catch (const DbError& e) {
        services.dialogs.critical(owner, Texts::tr("The void could not be stored; nothing of it "
                                                   "was.\n\n")
                                             + e.text(),
                                  Texts::tr("Database Error"));
        return false;
    }
    if (posted.outcome != PostedRefund::Outcome::Posted) {
        services.dialogs.warn(owner, posted.refusal, Texts::tr("Void"));
        return false;
    }
    printRefundReceipt(services, owner, posted.transactionID);
    return true;
}
