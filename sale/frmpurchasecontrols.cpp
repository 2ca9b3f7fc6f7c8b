/*
 * Builds the sale screen's widgets, stacks them in nested layouts and connects their signals to
 * the slots of frmPurchase. buildControls() fills the control pointers that the header starts as
 * null, so it must run before any method that touches a control. Every input field starts disabled
 * and has to be enabled by the code that moves the sale on to it. The two small helpers make the
 * read-only fields and the captions, and noDiscount() supplies the first entry of the discount
 * list.
 */
#include "sale/frmpurchase.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/tenders.h"
#include "sale/openorderpanel.h"
#include "ui/focuscolors.h"
#include "ui/panelcolors.h"
#include "ui/screenmenu.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the struct a static tr(), so the static noDiscount() and the code below share one
    // translation context. Translations are looked up under the name in brackets; changing it
    // would leave the existing ones unfound.
    Q_DECLARE_TR_FUNCTIONS(frmpurchasecontrols)
};

} // namespace

// The sale screen's controls and their arrangement; the behaviour is in frmpurchase.cpp.

namespace {

// Makes a field that code fills with setText() and the operator cannot enter: being disabled, it
// takes neither focus nor keys. The parent owns it.
QLineEdit* displayField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEnabled(false);
    useReadableDisabledText(field);
    return field;
}

// Makes a caption owned by its parent. The font is copied, changed and set again because
// QLabel::font() gives only a read-only reference.
QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

// A function and not a constant, so the text is translated at each call, after the translators are
// installed. Code that compares with the list's entry must use this same text.
QString frmPurchase::noDiscount()
{
    return Texts::tr("No Discount");
}

void frmPurchase::buildControls()
{
    // Passing the screen installs this as its layout. Layouts added to it later become its
    // children, so none is deleted by hand.
    auto* root = new QVBoxLayout(this);
    // The call hands back the Quit action through its last argument; the next lines use it at
    // once.
    addFileMenuWithQuit(this, root, nullptr, &m_mnuQuit);
    m_mnuQuit->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the screen itself ties its shortcut to this window and not to the menu
    // alone.
    addAction(m_mnuQuit);

    auto* lists = new QHBoxLayout;
    m_lstBag = new QListWidget(this);
    m_lstBag->setObjectName(QStringLiteral("lstBag"));
    m_lstBag->setEnabled(false);
    useReadableDisabledText(m_lstBag);
    m_lstItems = new QListWidget(this);
    m_lstItems->setObjectName(QStringLiteral("lstItems"));
    // The list measures one entry and uses that height for the rest, which keeps a long item list
    // quick. Entries of differing heights would be drawn wrongly.
    m_lstItems->setUniformItemSizes(true);
    // Clicks and arrow keys select nothing here; the current row is separate from the selection
    // and can still be set.
    m_lstItems->setSelectionMode(QAbstractItemView::NoSelection);
    lists->addWidget(m_lstBag, 1);
    lists->addWidget(m_lstItems, 1);
    root->addLayout(lists, 1);

    auto* descriptionRow = new QHBoxLayout;
    m_txtDescription = displayField(QStringLiteral("txtDescription"), this);
    m_txtDescription->setFrame(false);
    m_lblIndex = new QLabel(this);
    m_lblIndex->setObjectName(QStringLiteral("lblIndex"));
    // This field has no caption beside it, so screen readers get its name from here; the captioned
    // fields get theirs through setBuddy().
    m_txtDescription->setAccessibleName(tr("Item description"));
    descriptionRow->addWidget(m_txtDescription, 1);
    descriptionRow->addWidget(m_lblIndex);
    root->addLayout(descriptionRow);

    auto* entryRow = new QHBoxLayout;
    m_txtCode = new QLineEdit(this);
    m_txtCode->setObjectName(QStringLiteral("txtCode"));
    m_txtCode->setEnabled(false);
    m_txtQuantity = new QLineEdit(this);
    m_txtQuantity->setObjectName(QStringLiteral("txtQuantity"));
    m_txtQuantity->setEnabled(false);
    // No limit on the field: what is typed past the quantity's few digits (a barcode
    // scanned into it) is refused whole, never cut to a quantity.
    m_lblPricePer = new QLabel(this);
    m_lblPricePer->setObjectName(QStringLiteral("lblPricePer"));
    m_lblQuantityTotal = new QLabel(this);
    m_lblQuantityTotal->setObjectName(QStringLiteral("lblQuantityTotal"));
    QLabel* codeLabel = caption(Texts::tr("Product Code"), this);
    codeLabel->setBuddy(m_txtCode);
    entryRow->addWidget(codeLabel);
    entryRow->addWidget(m_txtCode, 2);
    QLabel* quantityLabel = caption(Texts::tr("Quantity"), this);
    quantityLabel->setBuddy(m_txtQuantity);
    entryRow->addWidget(quantityLabel);
    entryRow->addWidget(m_txtQuantity);
    entryRow->addWidget(caption(QStringLiteral("X"), this));
    entryRow->addWidget(m_lblPricePer);
    entryRow->addWidget(caption(QStringLiteral("="), this));
    entryRow->addWidget(m_lblQuantityTotal);
    root->addLayout(entryRow);

    auto* lower = new QHBoxLayout;
    auto* payment = new QGridLayout;
    m_txtSubTotal = displayField(QStringLiteral("txtSubTotal"), this);
    m_txtTax = displayField(QStringLiteral("txtTax"), this);
    m_txtTotal = displayField(QStringLiteral("txtTotal"), this);
    QFont bold = m_txtTotal->font();
    bold.setBold(true);
    m_txtTotal->setFont(bold);
    m_cboDiscount = new QComboBox(this);
    m_cboDiscount->setObjectName(QStringLiteral("cboDiscount"));
    m_cboDiscount->setEditable(true);
    // An editable combo box would otherwise add typed text to its list on Enter. This keeps the
    // list to the entries put in by code.
    m_cboDiscount->setInsertPolicy(QComboBox::NoInsert);
    m_cboDiscount->addItem(noDiscount());
    m_cboDiscount->setEnabled(false);
    m_txtDiscount = new QLineEdit(this);
    m_txtDiscount->setObjectName(QStringLiteral("txtDiscount"));
    m_txtDiscount->setEnabled(false);
    m_cboPaymentType = new QComboBox(this);
    m_cboPaymentType->setObjectName(QStringLiteral("cboPaymentType"));
    m_cboPaymentType->setEditable(true);
    m_cboPaymentType->setInsertPolicy(QComboBox::NoInsert);
    // Entries carry only their caption, no method value, so a choice can be traced back to its
    // tender only by text or by position in saleScreenTenders().
    for (PaymentMethod method : saleScreenTenders())
        m_cboPaymentType->addItem(tender(method).captionText());
    m_cboPaymentType->setEnabled(false);
    m_txtAmountPaid = new QLineEdit(this);
    m_txtAmountPaid->setObjectName(QStringLiteral("txtAmountPaid"));
    // Unlike the quantity, a text too long is cut here: of thirteen characters pasted, the first
    // twelve stay.
    m_txtAmountPaid->setMaxLength(kAmountLength);
    // The amount kept from the last tender is replaced by whatever is typed next.
    selectAllOnFocus(m_txtAmountPaid);
    m_txtAmountPaid->setEnabled(false);
    m_txtNewTotal = displayField(QStringLiteral("txtNewTotal"), this);
    m_txtChange = displayField(QStringLiteral("txtChange"), this);
    // The position in this list is the grid row, so the order here is the order on screen, top to
    // bottom.
    const QList<std::pair<QString, QWidget*>> rows = {
        {Texts::tr("Sub-Total"), m_txtSubTotal},
        {Texts::tr("Tax"), m_txtTax},
        {Texts::tr("Total"), m_txtTotal},
        {Texts::tr("Discount Type"), m_cboDiscount},
        {Texts::tr("Discount Amount"), m_txtDiscount},
        {Texts::tr("Method of Payment"), m_cboPaymentType},
        {Texts::tr("Amount Paid"), m_txtAmountPaid},
        {Texts::tr("New Total"), m_txtNewTotal},
        {Texts::tr("Change"), m_txtChange},
    };
    for (int r = 0; r < rows.size(); ++r) {
        // Only the row holding m_txtTotal gets a bold caption, matching the bold font set on that
        // field above.
        QLabel* label = caption(rows[r].first, this, rows[r].second == m_txtTotal);
        label->setBuddy(rows[r].second);
        payment->addWidget(label, r, 0);
        payment->addWidget(rows[r].second, r, 1);
    }
    m_lblAccount = new QLabel(this);
    m_lblAccount->setObjectName(QStringLiteral("lblAccount"));
    m_lblAccount->setWordWrap(true);
    m_lblAccount->hide();
    // Goes below the last row across both columns: with nine rows numbered 0 to 8 it lands in row
    // 9, and moves down by itself when a row is added. While hidden it takes no space.
    payment->addWidget(m_lblAccount, static_cast<int>(rows.size()), 0, 1, 2);
    lower->addLayout(payment, 1);

    auto* right = new QVBoxLayout;
    m_fraKeyCommands = new QGroupBox(Texts::tr("Keyboard Commands"), this);
    m_fraKeyCommands->setObjectName(QStringLiteral("fraKeyCommands"));
    auto* keys = new QVBoxLayout(m_fraKeyCommands);
    m_fraGeneral = new QFrame(m_fraKeyCommands);
    m_fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    auto* general = new QVBoxLayout(m_fraGeneral);
    // The second line tells a newcomer what cannot be guessed: how to get to the payment.
    const QString emptyCode = Texts::tr("Enter on an empty Product Code = Payment");
    for (const QString& text :
         {Texts::tr("Enter=Sell Item"), emptyCode, Texts::tr("C = Charge To Player"),
          Texts::tr("T = Top Up Account"), Texts::tr("G = Sell Gift Card"),
          Texts::tr("H = Package of Hours"),
          Texts::tr("Ctrl+Q = Quit"), Texts::tr("R = Remove Item"), Texts::tr(" Ctrl^Q= Quit")}) {
        QLabel* line = caption(text, m_fraGeneral);
        // Comparing with the translated text finds the line in any language, whatever its place in
        // the list.
        if (text == emptyCode)
            line->setObjectName(QStringLiteral("lblEmptyCodeHelp"));
        general->addWidget(line);
    }
    keys->addWidget(m_fraGeneral);
    // This label and the question below it are siblings of m_fraGeneral, not its children, so the
    // command list can be hidden while they are shown.
    m_lblTenders = caption(QString(), m_fraKeyCommands, true);
    m_lblTenders->setObjectName(QStringLiteral("lblTenders"));
    m_lblTenders->setWordWrap(true);
    m_lblTenders->hide();
    keys->addWidget(m_lblTenders);
    m_lblCorrect =
        caption(Texts::tr("Is the information entered correct? (Y/N)"), m_fraKeyCommands, true);
    m_lblCorrect->setObjectName(QStringLiteral("lblCorrect"));
    m_lblCorrect->setWordWrap(true);
    m_lblCorrect->hide();
    keys->addWidget(m_lblCorrect);
    right->addWidget(m_fraKeyCommands, 1);
    m_lblPurchaseID = new QLabel(this);
    m_lblPurchaseID->setObjectName(QStringLiteral("lblPurchaseID"));
    right->addWidget(m_lblPurchaseID);
    m_cmdLookup = new QPushButton(Texts::tr("&Look Up Member"), this);
    m_cmdLookup->setObjectName(QStringLiteral("cmdLookup"));
    connect(m_cmdLookup, &QPushButton::clicked, this, &frmPurchase::openMemberList);
    right->addWidget(m_cmdLookup);
    lower->addLayout(right, 1);
    root->addLayout(lower);

    // The open-order panel floats over the screen, centred, hidden until used.
    m_picOpenOrder = new OpenOrderPanel(this);
    // The panel is in no layout, so its position must be set by code. Being created after the
    // other controls, it lies above them.
    connect(m_picOpenOrder, &OpenOrderPanel::cancelled, this, &frmPurchase::hideOpenOrderPanel);

    // The casts give the list one element type, which the loop needs. These six fields take
    // typing; the display fields never get focus and are left out.
    for (QWidget* field : {static_cast<QWidget*>(m_txtCode), static_cast<QWidget*>(m_txtQuantity),
                           static_cast<QWidget*>(m_cboDiscount),
                           static_cast<QWidget*>(m_txtDiscount),
                           static_cast<QWidget*>(m_cboPaymentType),
                           static_cast<QWidget*>(m_txtAmountPaid)})
        installFocusColors(field);

    // textChanged also fires when code sets or clears the field, so both slots must cope with
    // changes the operator did not type. Connecting last means the controls they may use already
    // exist.
    connect(m_txtQuantity, &QLineEdit::textChanged, this, &frmPurchase::quantityEdited);
    connect(m_txtAmountPaid, &QLineEdit::textChanged, this, &frmPurchase::amountEdited);
}
