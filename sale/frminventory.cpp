/*
 * Runs the stock maintenance window as a small state machine over a row of numbered text fields.
 * The idle state set by resetInventoryScreen leads either to add, which opens the whole row for a
 * new item, or to edit, which opens the code field so that loadItemForEdit can fetch a stored
 * item. eventFilter drives both paths: Enter and the down arrow walk the fields and, on the last
 * one, store the item or apply the changes. Database work goes through free functions that take an
 * audit stamp when they write. Barcode and stock changes are written at once, without waiting for
 * Apply Changes.
 */
#include "sale/frminventory.h"

#include <limits>

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/services.h"
#include "sale/barcodes.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "ui/formfield.h"
#include "ui/mnemonics.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"
#include "ui/twips.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the free functions and the field table a static tr() with the context "frminventory",
    // which must stay the same as the context named in the table's QT_TRANSLATE_NOOP entries, or
    // the labels would not be found in the translation.
    Q_DECLARE_TR_FUNCTIONS(frminventory)
};

// One row of the field table: the untranslated label and the width in twips, a unit of 1/1440
// inch.
struct FieldLayout
{
    const char* label;
    int widthTwips;
};

// The position in this table is the field's index, its grid row and its place in ItemEntry, so
// rows cannot be reordered on their own. QT_TRANSLATE_NOOP only marks the text; the constructor
// translates it when it builds the label.
constexpr FieldLayout kFieldLayout[kItemFieldCount] = {
    {QT_TRANSLATE_NOOP("frminventory", "Item Code"), 1935},
    {QT_TRANSLATE_NOOP("frminventory", "Item Description"), 3645},
    {QT_TRANSLATE_NOOP("frminventory", "Item Group"), 375},
    {QT_TRANSLATE_NOOP("frminventory", "Unit Cost"), 870},
    {QT_TRANSLATE_NOOP("frminventory", "Items per unit"), 690},
    {QT_TRANSLATE_NOOP("frminventory", "Price (for the customer)"), 1005},
    {QT_TRANSLATE_NOOP("frminventory", "In Stock"), 765}};

// The stock is the last field walked when adding. An edit stops one field earlier, at
// kLastEditedField, because the stock of a stored item is changed through adjustInventory instead.
constexpr int kStockField = 6;
constexpr int kLastEditedField = 5;
// Length of the selection made when a code has to be typed again. QLineEdit cuts a selection at
// the end of the text, so a shorter code is simply selected whole.
constexpr int kSelectedOnRetry = 25;
constexpr double kSearchListTwips = 4000;

// These texts are functions rather than constants so that the translation is looked up at the time
// of the call, when a translator can already be installed.
QString kNoMatchTitle()
{
    return Texts::tr("No Match");
}
QString kEditErrorText()
{
    return Texts::tr("Error editing item.");
}
QString kEditErrorTitle()
{
    return Texts::tr("Edit Error");
}

// The menu owns the action. The object name makes it findable, and the shortcut is Ctrl plus the
// given key, so Qt::Key_D gives Ctrl+D.
QAction* menuItem(QMenu* menu, const QString& caption, const QString& name, Qt::Key key)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    return action;
}

} // namespace

// Builds the widgets, connects them, places the window and ends in the idle state. The reset at
// the end touches nearly every control, so it has to stay after they have all been created.
frmInventory::frmInventory(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmInventory"));
    // Closing destroys the screen, so a caller must not use its pointer after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Inventory"));

    auto* layout = new QVBoxLayout(this);
    // Both pointers are filled in by addFileMenuWithQuit and are used right after it.
    QMenuBar* menuBar = nullptr;
    QAction* quit = nullptr;
    QMenu* fileMenu = addFileMenuWithQuit(this, layout, &menuBar, &quit);
    // Alt+F, Alt+E and Alt+D belong to the screen's buttons.
    fileMenu->setTitle(withMnemonic(fileMenu->title().remove(u'&'), u'L'));
    QMenu* editMenu = menuBar->addMenu(withMnemonic(tr("Edit"), u'I'));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    QAction* addAction =
        menuItem(editMenu, withMnemonic(tr("Add"), u'A'), QStringLiteral("mnuAdd"), Qt::Key_A);
    QAction* editAction = menuItem(editMenu, withMnemonic(tr("Edit Item"), u'E'),
                                   QStringLiteral("mnuEditItem"), Qt::Key_E);
    QMenu* stock = menuBar->addMenu(withMnemonic(tr("Inventory"), u'V'));
    stock->setObjectName(QStringLiteral("mnuInventory"));
    m_mnuAddTo =
        menuItem(stock, withMnemonic(tr("Add to"), u'A'), QStringLiteral("mnuAddTo"), Qt::Key_D);
    m_mnuSubtractFrom = menuItem(stock, withMnemonic(tr("Subtract from"), u'S'),
                                 QStringLiteral("mnuSubtractFrom"), Qt::Key_S);
    // eventFilter compares key presses with the shortcuts in this list. A new menu command with a
    // shortcut has to be added here too, or a text field may keep its key.
    m_menuCommands = {quit, addAction, editAction, m_mnuAddTo, m_mnuSubtractFrom};

    m_content = new QWidget(this);
    auto* content = new QGridLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    auto* stockFrame = new QGroupBox(tr("Inventory"), m_content);
    stockFrame->setObjectName(QStringLiteral("fraInventory"));
    auto* stockLayout = new QGridLayout(stockFrame);
    // Each pass creates one label and one edit under the same index k, taken from the same table
    // row.
    for (int k = 0; k < kItemFieldCount; ++k) {
        auto* label = new QLabel(Texts::tr(kFieldLayout[k].label), m_content);
        label->setObjectName(indexedName(QStringLiteral("lblItemInfo"), k));
        auto* edit = m_fields.add(k, new QLineEdit(m_content));
        edit->setFixedWidth(twipsToPixels(kFieldLayout[k].widthTwips));
        installFocusColors(edit);
        selectAllOnFocus(edit);
        // The walk with Enter, the arrows and Esc happens in eventFilter, which sees a field's
        // keys only because of this line.
        edit->installEventFilter(this);
        label->setBuddy(edit);
        // The stock field goes into its own framed box with a note. Adding the label and the edit
        // to stockLayout makes the frame their parent, although they were created under m_content.
        if (k == kStockField) {
            stockLayout->addWidget(label, 0, 0);
            stockLayout->addWidget(edit, 0, 1, Qt::AlignLeft);
            auto* note =
                new QLabel(Texts::tr("(Put a negative number here if you don't want to track the "
                                     "inventory)"),
                           stockFrame);
            note->setWordWrap(true);
            stockLayout->addWidget(note, 1, 0, 1, 2);
            content->addWidget(stockFrame, k, 0, 1, 2);
        } else {
            content->addWidget(label, k, 0);
            content->addWidget(edit, k, 1, Qt::AlignLeft);
        }
    }

    auto* search = namedButton(QStringLiteral("cmdSearch"), tr("Search &For Item"), m_content);
    m_cmdAdd = namedButton(QStringLiteral("cmdAdd"), tr("&Add"), m_content);
    m_cmdEdit = namedButton(QStringLiteral("cmdEdit"), tr("&Edit"), m_content);
    auto* cmdClose = namedButton(QStringLiteral("cmdClose"), tr("&Close"), m_content);
    m_cmdApplyChanges = namedButton(QStringLiteral("cmdApplyChanges"),
                                    tr("A&pply Changes"), m_content);
    m_cmdRemove = namedButton(QStringLiteral("cmdRemove"),
                              tr("&Remove Item From Inventory"), m_content);
    auto* adjust = new QGroupBox(tr("Adjust Inventory"), m_content);
    adjust->setObjectName(QStringLiteral("fraAdjustInventory"));
    auto* adjustLayout = new QHBoxLayout(adjust);
    m_cmdInvAdd = namedButton(QStringLiteral("cmdInvAdd"), tr("Ad&d to inventory"), adjust);
    m_cmdInvSub = namedButton(QStringLiteral("cmdInvSub"), tr("&Subtract from inventory"), adjust);
    adjustLayout->addWidget(m_cmdInvAdd);
    adjustLayout->addWidget(m_cmdInvSub);

    auto* buttons = new QGridLayout;
    buttons->addWidget(search, 0, 0);
    buttons->addWidget(m_cmdAdd, 0, 1);
    buttons->addWidget(m_cmdEdit, 0, 2);
    buttons->addWidget(cmdClose, 0, 3);
    buttons->addWidget(m_cmdApplyChanges, 1, 0, 1, 2);
    buttons->addWidget(m_cmdRemove, 1, 2, 1, 2);
    // The fields take rows 0 to kItemFieldCount - 1, so the seven fields fill rows 0 to 6 and the
    // buttons start on row 7, followed by the stock box on row 8 and the barcodes on row 9.
    content->addLayout(buttons, kItemFieldCount, 0, 1, 2);
    content->addWidget(adjust, kItemFieldCount + 1, 0, 1, 2);
    auto* barcodes = new QGroupBox(tr("Barcodes"), m_content);
    barcodes->setObjectName(QStringLiteral("fraBarcodes"));
    auto* barcodeLayout = new QGridLayout(barcodes);
    m_lstBarcodes = new QListWidget(barcodes);
    m_lstBarcodes->setObjectName(QStringLiteral("lstBarcodes"));
    m_lstBarcodes->setMaximumHeight(twipsToPixels(1200));
    m_lstBarcodes->installEventFilter(this);
    m_txtBarcode = new QLineEdit(barcodes);
    m_txtBarcode->setObjectName(QStringLiteral("txtBarcode"));
    m_txtBarcode->setMaxLength(40);
    installFocusColors(m_txtBarcode);
    m_txtBarcode->installEventFilter(this);
    m_cmdAddBarcode =
        namedButton(QStringLiteral("cmdAddBarcode"), tr("Add Barcode"), barcodes);
    m_cmdRemoveBarcode =
        namedButton(QStringLiteral("cmdRemoveBarcode"), tr("Remove Barcode"), barcodes);
    barcodeLayout->addWidget(m_lstBarcodes, 0, 0, 3, 1);
    barcodeLayout->addWidget(m_txtBarcode, 0, 1);
    barcodeLayout->addWidget(m_cmdAddBarcode, 1, 1);
    barcodeLayout->addWidget(m_cmdRemoveBarcode, 2, 1);
    content->addWidget(barcodes, kItemFieldCount + 2, 0, 1, 2);
    connect(m_cmdAddBarcode, &QPushButton::clicked, this, &frmInventory::addBarcode);
    connect(m_cmdRemoveBarcode, &QPushButton::clicked, this, &frmInventory::removeBarcode);
    // The alignment keeps the content at its own size in the top left corner. Without it the
    // content would stretch when searchList widens the window and leave no room for the list.
    layout->addWidget(m_content, 0, Qt::AlignLeft | Qt::AlignTop);

    // The search list waits just beyond the right edge until the first search widens the
    // window to show it.
    m_lstItems = new QListWidget(this);
    m_lstItems->setObjectName(QStringLiteral("lstItems"));
    m_lstItems->hide();

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(addAction, &QAction::triggered, this, &frmInventory::add);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmInventory::add);
    connect(editAction, &QAction::triggered, this, &frmInventory::edit);
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmInventory::edit);
    connect(m_cmdApplyChanges, &QPushButton::clicked, this, &frmInventory::applyChanges);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmInventory::removeItem);
    connect(m_cmdInvAdd, &QPushButton::clicked, this, &frmInventory::addToInventory);
    connect(m_cmdInvSub, &QPushButton::clicked, this, &frmInventory::subtractFromInventory);
    connect(m_mnuAddTo, &QAction::triggered, this, &frmInventory::addToInventory);
    connect(m_mnuSubtractFrom, &QAction::triggered, this, &frmInventory::subtractFromInventory);
    connect(search, &QPushButton::clicked, this, &frmInventory::searchList);

    adjustSize();
    // Stays at (0, 0) when there is no primary screen; otherwise the offset counts from the usable
    // area, past a task bar at the top or left.
    QPoint origin;
    if (const QScreen* display = QGuiApplication::primaryScreen())
        origin = display->availableGeometry().topLeft();
    move(origin + QPoint(twipsToPixels(1000), twipsToPixels(500)));

    // The callback captures this, which is why the destructor has to unregister the screen.
    m_services.screens.registerScreen(this, {}, [this] { close(); });
    resetInventoryScreen();
}

// Built anew for each write, so the audit time is that of the change and not that of opening the
// screen.
AuditStamp frmInventory::stamp() const
{
    return {m_services.clock.now(), m_employeeID};
}

frmInventory::~frmInventory()
{
    m_services.screens.unregisterScreen(this);
}

// Takes the texts exactly as typed, without trimming or checking them; the functions that receive
// the entry have to cope with that.
ItemEntry frmInventory::entry() const
{
    ItemEntry entry;
    for (int k = 0; k < kItemFieldCount; ++k)
        entry[k] = m_fields.at(k)->text();
    return entry;
}

// Returns to the idle state from adding, editing or a failed action. Unsaved text is dropped
// without a question. The fields end up empty and disabled, and only Add and Edit lead on from
// here.
void frmInventory::resetInventoryScreen()
{
    m_cmdApplyChanges->hide();
    m_cmdRemove->hide();
    m_cmdEdit->setEnabled(true);
    m_cmdAdd->setEnabled(true);
    setStockAdjustable(false);
    for (QLineEdit* f : m_fields) {
        setFieldBackground(f, kWhite);
        f->clear();
        f->setEnabled(false);
    }
    m_editMode = false;
    // Has to be emptied before showBarcodes, which decides from it whether the barcode box is
    // filled and enabled.
    m_barcodeItem.clear();
    showBarcodes();
}

// The casts give the braced list one common element type, which the compiler cannot work out from
// three different widget classes.
void frmInventory::setBarcodesEditable(bool editable)
{
    for (QWidget* w : {static_cast<QWidget*>(m_lstBarcodes), static_cast<QWidget*>(m_txtBarcode),
                       static_cast<QWidget*>(m_cmdAddBarcode),
                       static_cast<QWidget*>(m_cmdRemoveBarcode)})
        w->setEnabled(editable);
}

// Rebuilds the barcode box from the database for the item in m_barcodeItem. With no item loaded
// the box is empty and disabled. If reading fails, the list stays empty after the message.
void frmInventory::showBarcodes()
{
    m_lstBarcodes->clear();
    m_txtBarcode->clear();
    setBarcodesEditable(!m_barcodeItem.isEmpty());
    if (m_barcodeItem.isEmpty())
        return;
    try {
        m_lstBarcodes->addItems(barcodesOf(m_services.db, m_barcodeItem));
    } catch (const DbError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Database Error"));
    }
}

// Reached from the button and from Enter in the barcode box. The free function of the same name,
// called with ::, answers with the reason for a refusal, and an empty answer means the barcode was
// stored.
void frmInventory::addBarcode()
{
    if (m_barcodeItem.isEmpty())
        return;
    QString refusal;
    try {
        refusal = ::addBarcode(m_services.db, stamp(), m_barcodeItem, m_txtBarcode->text());
    } catch (const DbError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Database Error"));
        return;
    }
    // The refused text stays in the box and is selected, so typing or scanning again replaces it.
    if (!refusal.isEmpty()) {
        m_services.dialogs.warn(this, refusal, tr("Barcode Error"));
        m_txtBarcode->setFocus();
        m_txtBarcode->selectAll();
        return;
    }
    // Reads the list back from the database instead of appending the typed text, so the box shows
    // what was really stored.
    showBarcodes();
    m_txtBarcode->setFocus();
}

void frmInventory::removeBarcode()
{
    // Null when the list has no current row. The pointer dies when showBarcodes clears the list,
    // so its text has to be used before that.
    const QListWidgetItem* chosen = m_lstBarcodes->currentItem();
    if (m_barcodeItem.isEmpty() || !chosen) {
        m_services.dialogs.warn(this, tr("Please choose a barcode in the list."),
                                tr("Barcode Error"));
        return;
    }
    try {
        ::removeBarcode(m_services.db, stamp(), m_barcodeItem, chosen->text());
    } catch (const DbError& e) {
        m_services.dialogs.warn(this, e.text(), tr("Database Error"));
        return;
    }
    showBarcodes();
    m_lstBarcodes->setFocus();
}

void frmInventory::setStockAdjustable(bool adjustable)
{
    m_cmdInvAdd->setEnabled(adjustable);
    m_cmdInvSub->setEnabled(adjustable);
    m_mnuAddTo->setEnabled(adjustable);
    m_mnuSubtractFrom->setEnabled(adjustable);
}

// Does nothing for a disabled field. This is what keeps the up arrow from going back to the locked
// code: from field 1 it asks for field 0, which is disabled while an item is loaded, and the focus
// stays.
void frmInventory::focusField(int index)
{
    if (QLineEdit* f = m_fields.at(index); f && f->isEnabled())
        f->setFocus();
}

// Opens the whole row, the stock included, for a new item. Nothing is written yet; Enter on the
// stock field calls addItem.
void frmInventory::add()
{
    m_cmdEdit->setEnabled(false);
    m_cmdAdd->setEnabled(false);
    setStockAdjustable(false);
    for (QLineEdit* f : m_fields) {
        f->clear();
        f->setEnabled(true);
    }
    focusField(0);
}

// Opens the code field alone. The other fields follow once loadItemForEdit has found the item,
// which eventFilter starts on Enter because m_editMode is set.
void frmInventory::edit()
{
    m_fields.at(0)->setEnabled(true);
    focusField(0);
    m_editMode = true;
}

// Stores the typed row and goes idle on success. After an error the method returns before the
// reset, so the typed fields remain for another try.
void frmInventory::addItem()
{
    try {
        ::addItem(m_services.db, stamp(), entry());
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DbError&) {
        m_services.dialogs.warn(this, tr("Error adding item."), tr("Add Error"));
        return;
    }
    resetInventoryScreen();
}

void frmInventory::showNoMatch(const QString& code)
{
    m_services.dialogs.warn(this, tr("Item code ") + code + tr(" not on file."), kNoMatchTitle());
}

// Fetches the item for the typed code and turns the screen from asking for a code to editing. When
// the code is unknown or the read fails, the screen goes on asking, with the code selected for
// retyping.
void frmInventory::loadItemForEdit()
{
    QLineEdit* codeField = m_fields.at(0);
    const QString code = codeField->text();
    std::optional<ItemEntry> item;
    try {
        item = findItem(m_services.db, code);
    } catch (const DbError&) {
        codeField->setEnabled(true);
        m_services.dialogs.warn(this, tr("Error loading information."), tr("Load Error"));
        codeField->setFocus();
        codeField->setSelection(0, kSelectedOnRetry);
        return;
    }
    if (!item) {
        showNoMatch(code);
        codeField->setFocus();
        codeField->setSelection(0, kSelectedOnRetry);
        return;
    }
    // Starts at 1 because field 0 holds the typed code and keeps it.
    for (int k = 1; k < kItemFieldCount; ++k)
        m_fields.at(k)->setText(item->at(k));
    m_barcodeItem = item->at(0);
    showBarcodes();
    // The code is locked because applyChanges, removeItem and adjustInventory read it from this
    // field as the key. Were it edited after loading, they would act on another item.
    codeField->setEnabled(false);
    // Opens fields 1 to 5. Field 6, the stock, stays read-only here and changes through the stock
    // buttons.
    for (int k = 1; k <= kLastEditedField; ++k)
        m_fields.at(k)->setEnabled(true);
    setStockAdjustable(true);
    m_cmdInvAdd->show();
    m_cmdInvSub->show();
    m_cmdApplyChanges->show();
    m_cmdRemove->show();
    m_cmdEdit->setEnabled(false);
    m_cmdAdd->setEnabled(false);
    focusField(1);
}

// Writes the fields over the stored item. When the item is no longer on file the operator is told,
// and the screen then resets just as after a successful write. A FileGoneError returns early and
// keeps the typed values.
void frmInventory::applyChanges()
{
    const QString code = m_fields.at(0)->text();
    try {
        if (!applyItemChanges(m_services.db, stamp(), code, entry()))
            showNoMatch(code);
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DbError&) {
        m_services.dialogs.warn(this, kEditErrorText(), kEditErrorTitle());
    }
    resetInventoryScreen();
}

void frmInventory::removeItem()
{
    const QString code = m_fields.at(0)->text();
    try {
        // Looked up again so that the question names the stored description, not an edited one
        // still standing in the field.
        const std::optional<ItemEntry> item = findItem(m_services.db, code);
        if (!item) {
            showNoMatch(code);
            resetInventoryScreen();
            return;
        }
        const QString question =
            tr("Are you sure you want to\nremove ") + item->at(1) + tr(" from the menu.");
        // Answering no leaves the item loaded with its edits, since the method returns before the
        // reset.
        if (!m_services.dialogs.askYesNo(this, question, tr("Remove Item")))
            return;
        ::removeItem(m_services.db, stamp(), code);
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DbError&) {
        m_services.dialogs.warn(this, kEditErrorText(), kEditErrorTitle());
    }
    resetInventoryScreen();
}

void frmInventory::addToInventory()
{
    adjustInventory(1);
}

void frmInventory::subtractFromInventory()
{
    adjustInventory(-1);
}

// Only the sign of the argument counts: above zero adds, otherwise the amount is subtracted. The
// change is stored at once and does not wait for Apply Changes, and the other fields keep their
// unsaved edits.
void frmInventory::adjustInventory(int sign)
{
    const bool adding = sign > 0;
    const QString answer = m_services.dialogs.input(
        this,
        adding ? tr("Enter the amount to add to inventory:")
               : tr("Enter the amount to subtract from inventory:"),
        adding ? tr("Add To Inventory") : tr("Subtract From Inventory"), QStringLiteral("0"));
    const auto showError = [this] {
        m_services.dialogs.warn(this, tr("An error has occurred. Please try again."),
                                tr("Add To Inventory Error"));
    };
    const std::optional<qint16> amount = readStockAmount(answer);
    // Subtracting -32768 would not fit the amount's own range either.
    if (!amount || (!adding && *amount == std::numeric_limits<qint16>::min())) {
        showError();
        return;
    }
    const QString code = m_fields.at(0)->text();
    try {
        // Subtracting passes the negated amount: an answer of 5 arrives as -5. Negating a qint16
        // yields an int, hence the cast back, which the check above has made lossless.
        const auto stock = adjustStock(m_services.db, stamp(), code,
                                       static_cast<qint16>(adding ? *amount : -*amount));
        if (!stock) {
            showNoMatch(code);
            resetInventoryScreen();
            return;
        }
        // Shows the figure that adjustStock returned, so the field follows the stored stock rather
        // than a sum made on the screen.
        m_fields.at(kStockField)->setText(QString::number(*stock));
    } catch (const FileGoneError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    } catch (const DbError&) {
        showError();
    }
}

// Fills the space right of the content down to the window's margins. With the content ending at x
// = 500, a spacing of 6, a window 800 wide and a right margin of 9, the list starts at 506 and is
// 285 wide.
void frmInventory::placeSearchList()
{
    const int left = m_content->geometry().right() + layout()->spacing();
    const int top = m_content->geometry().top();
    m_lstItems->setGeometry(left, top, width() - left - layout()->contentsMargins().right(),
                            height() - top - layout()->contentsMargins().bottom());
}

void frmInventory::searchList()
{
    // The window is widened on the first search only; without the flag it would grow by the same
    // amount each time.
    if (!m_widened) {
        m_widened = true;
        resize(width() + twipsToPixels(kSearchListTwips), height());
        placeSearchList();
        m_lstItems->show();
    }
    // Cleared before reading, so a failed read leaves an empty list instead of an outdated one.
    m_lstItems->clear();
    try {
        m_lstItems->addItems(inventorySearchLines(m_services.db));
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

// Handles the keys of the barcode box and of the numbered fields. Returning true keeps the event
// from the widget; what is not handled here goes on to QWidget.
bool frmInventory::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_txtBarcode || watched == m_lstBarcodes) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_txtBarcode && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            addBarcode();
            return true;
        }
        if (watched == m_lstBarcodes && key == Qt::Key_Delete) {
            removeBarcode();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    const auto index = m_fields.indexOf(watched);
    if (!index)
        return QWidget::eventFilter(watched, event);
    // Qt sends this event ahead of the key press to ask whether the focused widget wants the key
    // for itself. Ignoring it and returning true hides the question from the field, so the menu
    // shortcut fires.
    if (event->type() == QEvent::ShortcutOverride) {
        // A field would keep Ctrl+A (select all), and under some key schemes Ctrl+D and
        // Ctrl+E, for itself; the screen's menu commands come first.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // A disabled command is passed over and the field keeps the key, as with Ctrl+D while no
        // item is loaded.
        for (const QAction* command : m_menuCommands) {
            if (command->isEnabled()
                && command->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int i = *index;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While editing, Enter on the code loads the item. The down arrow does not: it asks for
        // field 1, which is still disabled at that point.
        if (i == 0 && m_editMode) {
            loadItemForEdit();
            return true;
        }
        [[fallthrough]];
    case Qt::Key_Down:
        // With an item loaded, fields 1 to 4 move on and field 5 applies the changes. When adding,
        // fields 0 to 5 move on and field 6 stores the new item.
        if (m_editMode) {
            if (i < kLastEditedField)
                focusField(i + 1);
            else
                applyChanges();
        } else {
            if (i < kStockField)
                focusField(i + 1);
            else
                addItem();
        }
        return true;
    case Qt::Key_Up:
        if (i > 0)
            focusField(i - 1);
        return true;
    case Qt::Key_Escape:
        resetInventoryScreen();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
