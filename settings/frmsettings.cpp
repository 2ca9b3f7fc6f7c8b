/*
 * Shows the hall's settings in one scrolling window and stores them together. The build functions
 * create the groups of fields, load() fills them from the database, and typed() collects what they
 * hold as plain text. save() passes that text through checkSettings(), leads the user to a refused
 * field, and otherwise applies the settings and closes. closeEvent() compares typed() with the
 * copy that load() took, to notice unsaved changes. Tills and order printers stand apart: their
 * buttons call the database directly, so neither Save nor Cancel affects them.
 */
#include "settings/frmsettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/documentoutput.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/keyfold.h"
#include "devices/escposcodepage.h"
#include "lights/frmlights.h"
#include "reservations/reservationbook.h"
#include "settings/frmdiscounts.h"
#include "settings/frmpackages.h"
#include "settings/hallformatfields.h"
#include "settings/orderprinters.h"
#include "settings/settingsinput.h"
#include "till/tillstore.h"
#include "ui/amounttyping.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/focuscolors.h"
#include "ui/formfield.h"
#include "ui/mnemonics.h"
#include "ui/moneytext.h"
#include "ui/reportprinter.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"
#include "ui/typinglimit.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // These texts are looked up under "frmsettings", while tr() in the members of the class uses
    // "frmSettings". Moving a text from one to the other changes its context, and its translation
    // is no longer found.
    Q_DECLARE_TR_FUNCTIONS(frmsettings)
};

// The titles are functions, not constants, so that they are translated when a dialog needs them. A
// constant filled at program start would be set before a translator could be installed.
QString kDataError()
{
    return Texts::tr("Data Error");
}
QString kTillError()
{
    return Texts::tr("Till Error");
}
QString kDatabaseError()
{
    return Texts::tr("Database Error");
}
// The limit in characters for each of the business lines built in buildBusiness().
constexpr int kBusinessLineLength = 40;

// The object name matters beyond styling: save() finds a refused field by the name that
// checkSettings() reports, so a field renamed here must be renamed there too.
QLineEdit* entryField(const QString& name, int limit, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    setTypingLimit(field, limit);
    installFocusColors(field);
    selectAllOnFocus(field);
    return field;
}

QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// The printer boxes hold "Default printer" (stored as empty text) and the installed printers;
// a stored printer that is no longer installed stays choosable, marked as such.
QString printerChoice(const QComboBox* box)
{
    // The item's data is read, not its text, because the text may be translated or carry the "(not
    // installed)" mark.
    return box->currentData().toString();
}

} // namespace

// The order of the steps matters. The build functions fill the member pointers, so they run before
// the field orders at the end use them, and m_cmdSave is created before it is added to those
// orders.
frmSettings::frmSettings(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID),
      m_txtOpens(QStringLiteral("txtOpens")),
      m_txtCloses(QStringLiteral("txtCloses")), m_chkClosed(QStringLiteral("chkClosed"))
{
    setObjectName(QStringLiteral("frmSettings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings"));

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    // The fields scroll when the screen is lower than they are tall (1366 x 768), so the
    // window never reaches beyond it.
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    // The group boxes are created with this window as parent; placing them in the page's layout
    // moves them under the page. findChild() in save() searches all levels and still finds their
    // fields.
    left->addWidget(buildBusiness());
    left->addWidget(buildHours());
    left->addWidget(buildReservations());
    left->addWidget(buildOrderPrinters(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildOutput());
    right->addWidget(buildCounter());
    right->addWidget(buildFormat());
    right->addWidget(buildTills(), 1);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrSettings"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes over the page, which was created without a parent. The page has its
    // layout by now, so its size hint covers all the groups.
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    // The stretch goes in first. The three buttons inserted at positions 0, 1 and 2 then stand to
    // its left, while Save and Cancel, added afterwards, stand to its right.
    buttons->addStretch();
    m_cmdSave = namedButton(QStringLiteral("cmdSave"), tr("&Save"), this);
    m_cmdCancel = namedButton(QStringLiteral("cmdCancel"), tr("&Cancel"), this);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmSettings::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    auto* lights = namedButton(QStringLiteral("cmdLights"), tr("Li&ghts..."), this);
    // The lights, discounts and packages screens are given the same employee and open as windows
    // of their own; what they change is not part of this screen's Save.
    connect(lights, &QPushButton::clicked, this,
            [this] { openLights(m_services, this, m_employeeID); });
    buttons->insertWidget(0, lights);
    auto* discounts = namedButton(QStringLiteral("cmdDiscounts"), tr("&Discounts..."), this);
    connect(discounts, &QPushButton::clicked, this,
            [this] { openDiscounts(m_services, this, m_employeeID); });
    buttons->insertWidget(1, discounts);
    auto* packages = namedButton(QStringLiteral("cmdPackages"), tr("Pla&ytime Packages..."), this);
    connect(packages, &QPushButton::clicked, this,
            [this] { openPackages(m_services, this, m_employeeID); });
    buttons->insertWidget(2, packages);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);
    // As large as the fields ask for; the placement makes it smaller on a low screen.
    resize(page->sizeHint() + QSize(layout->contentsMargins().left() * 2 + 24,
                                    sizeHint().height() - scroll->sizeHint().height() + 8));

    auto* order = new FieldOrder(this);
    order->add({m_txtBusinessName, m_txtBusinessStreet, m_txtBusinessCity, m_txtBusinessState,
                m_txtBusinessZip, m_txtBusinessPhone, m_txtBusinessMisc, m_chkHasTax,
                m_txtTaxRate, m_cmdFloorColor});
    // Each day adds its opening time, closing time and Closed box, so the order runs day by day
    // instead of down one column and then the next.
    for (int day = 1; day <= 7; ++day)
        order->add({m_txtOpens[day], m_txtCloses[day], m_chkClosed[day]});
    order->add({m_txtReservationLead, m_txtNoShowGrace});
    order->add({m_chkPrintReceipt, m_cboReceiptPrinter, m_cboReportPrinter, m_chkAlwaysPdf,
                m_txtPdfFolder, m_chkApplyMinimumCharge, m_chkBackupsEnabled,
                m_txtBackupsDays, m_txtBackupsWeeks, m_txtBackupsMonths,
                m_txtBackupsDiskShare, m_cmdSave});
    // The counter devices have an order of their own, which does not end at Save as the main one
    // and the format fields do.
    auto* counterOrder = new FieldOrder(this);
    counterOrder->add({m_cboReceiptConnection, m_txtReceiptAddress, m_cboPaperWidth, m_cboCodePage,
                       m_chkTillReportOnPrinter, m_txtCustomerDisplay, m_chkScanAddsOne});
    // The hall's money, dates and language are a group of their own, as the tills are.
    auto* formatOrder = new FieldOrder(this);
    formatOrder->add(m_format->fields());
    formatOrder->add(m_cmdSave);
    auto* tillOrder = new FieldOrder(this);
    tillOrder->add({m_txtTillNo, m_txtStartingCash, m_cmdAddTill});
}

QWidget* frmSettings::buildBusiness()
{
    auto* frame = new QGroupBox(tr("Business"), this);
    frame->setObjectName(QStringLiteral("fraBusiness"));
    auto* form = new QFormLayout(frame);
    // The lambda takes the member pointer by reference and sets it, so each call below both
    // creates the field and makes it reachable for load() and typed().
    auto line = [&](QLineEdit*& field, const char* name, const QString& caption) {
        field = entryField(QString::fromLatin1(name), kBusinessLineLength, frame);
        form->addRow(caption, field);
    };
    line(m_txtBusinessName, "txtBusinessName", tr("&Name"));
    line(m_txtBusinessStreet, "txtBusinessStreet", tr("Street"));
    line(m_txtBusinessCity, "txtBusinessCity", tr("City"));
    line(m_txtBusinessState, "txtBusinessState", tr("State"));
    line(m_txtBusinessZip, "txtBusinessZip", tr("Zip"));
    line(m_txtBusinessPhone, "txtBusinessPhone", tr("Phone"));
    line(m_txtBusinessMisc, "txtBusinessMisc", tr("Other line"));
    m_chkHasTax = checkBox(QStringLiteral("chkHasTax"), tr("Charge sales &tax"), frame);
    form->addRow(QString(), m_chkHasTax);
    m_txtTaxRate = entryField(QStringLiteral("txtTaxRate"), 10, frame);
    clearOnBadAmountCharacter(m_txtTaxRate);
    form->addRow(tr("Tax rate (%)"), m_txtTaxRate);
    // toggled is sent only when the box changes. load() therefore sets the enabled state itself,
    // for the case where the stored value equals the box's first state.
    connect(m_chkHasTax, &QCheckBox::toggled, m_txtTaxRate, &QWidget::setEnabled);

    auto* colorRow = new QHBoxLayout;
    m_picFloorColor = new QFrame(frame);
    m_picFloorColor->setObjectName(QStringLiteral("picFloorColor"));
    m_picFloorColor->setFrameShape(QFrame::Box);
    // Without this the frame would not paint the Window colour that showColor() puts into its
    // palette, and the sample would stay invisible.
    m_picFloorColor->setAutoFillBackground(true);
    m_picFloorColor->setMinimumSize(60, 20);
    m_cmdFloorColor = namedButton(QStringLiteral("cmdFloorColor"), tr("Floor C&olour..."), frame);
    connect(m_cmdFloorColor, &QPushButton::clicked, this, &frmSettings::chooseColor);
    colorRow->addWidget(m_picFloorColor);
    colorRow->addWidget(m_cmdFloorColor);
    colorRow->addStretch();
    form->addRow(tr("Floor colour"), colorRow);
    return frame;
}

// Builds one row for each weekday. The day number 1 to 7 is at once the grid row and the index
// into m_txtOpens, m_txtCloses and m_chkClosed; row 0 holds the headings.
QWidget* frmSettings::buildHours()
{
    auto* frame = new QGroupBox(tr("Opening Hours"), this);
    frame->setObjectName(QStringLiteral("fraOpeningHours"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(tr("Opens"), frame), 0, 1);
    grid->addWidget(new QLabel(tr("Closes"), frame), 0, 2);
    for (int day = 1; day <= 7; ++day) {
        grid->addWidget(new QLabel(weekdayName(day), frame), day, 0);
        auto* opens = m_txtOpens.add(day, entryField(QString(), 5, frame));
        auto* closes = m_txtCloses.add(day, entryField(QString(), 5, frame));
        auto* closed = m_chkClosed.add(day, new QCheckBox(tr("Closed"), frame));
        opens->setMaximumWidth(70);
        closes->setMaximumWidth(70);
        grid->addWidget(opens, day, 1);
        grid->addWidget(closes, day, 2);
        grid->addWidget(closed, day, 3);
        // A closed day only disables its times. Their text stays, comes back when the box is
        // cleared, and is still read by typed() and passed to the check.
        connect(closed, &QCheckBox::toggled, this, [opens, closes](bool isClosed) {
            opens->setEnabled(!isClosed);
            closes->setEnabled(!isClosed);
        });
    }
    auto* note = new QLabel(Texts::tr("Closing before opening: after midnight.\n"
                                      "Equal times: open all day."),
                            frame);
    // Row 8 is the first one below the seven days; the note spans the four columns.
    grid->addWidget(note, 8, 0, 1, 4);
    return frame;
}

// These two values are read with reservationTimes(), apart from the hall settings, and save()
// likewise passes them on as a separate argument. The limit of 4 characters allows at most 9999
// minutes.
QWidget* frmSettings::buildReservations()
{
    auto* frame = new QGroupBox(tr("Reservations"), this);
    frame->setObjectName(QStringLiteral("fraReservations"));
    auto* form = new QFormLayout(frame);
    m_txtReservationLead = entryField(QStringLiteral("txtReservationLead"), 4, frame);
    m_txtReservationLead->setMaximumWidth(70);
    form->addRow(tr("Shown on the table (minutes ahead)"), m_txtReservationLead);
    m_txtNoShowGrace = entryField(QStringLiteral("txtNoShowGrace"), 4, frame);
    m_txtNoShowGrace->setMaximumWidth(70);
    form->addRow(tr("A no-show when this late (minutes)"), m_txtNoShowGrace);
    return frame;
}

// The two printer boxes stay empty here. load() fills them through fillPrinters(), since their
// entries depend on the stored choice as well as on the installed printers.
QWidget* frmSettings::buildOutput()
{
    auto* frame = new QGroupBox(tr("Receipts, Printing and Backups"), this);
    frame->setObjectName(QStringLiteral("fraOutput"));
    auto* form = new QFormLayout(frame);
    m_chkPrintReceipt =
        checkBox(QStringLiteral("chkPrintReceipt"), tr("&Print a receipt after each sale"), frame);
    form->addRow(QString(), m_chkPrintReceipt);
    m_cboReceiptPrinter = new QComboBox(frame);
    m_cboReceiptPrinter->setObjectName(QStringLiteral("cboReceiptPrinter"));
    form->addRow(tr("Receipt printer"), m_cboReceiptPrinter);
    m_cboReportPrinter = new QComboBox(frame);
    m_cboReportPrinter->setObjectName(QStringLiteral("cboReportPrinter"));
    form->addRow(tr("Report printer"), m_cboReportPrinter);
    m_chkAlwaysPdf = checkBox(QStringLiteral("chkAlwaysPdf"),
                              tr("Write PDF files even when a printer is installed"), frame);
    form->addRow(QString(), m_chkAlwaysPdf);
    m_txtPdfFolder = entryField(QStringLiteral("txtPdfFolder"), 255, frame);
    m_txtPdfFolder->setPlaceholderText(tr("reports (beside tavoro.mdb)"));
    form->addRow(tr("PDF folder"), m_txtPdfFolder);
    m_chkApplyMinimumCharge = checkBox(QStringLiteral("chkApplyMinimumCharge"),
                                       tr("Apply the tables' &minimum charge"), frame);
    form->addRow(QString(), m_chkApplyMinimumCharge);
    m_chkBackupsEnabled =
        checkBox(QStringLiteral("chkBackupsEnabled"), tr("Keep &backups of the file"), frame);
    form->addRow(QString(), m_chkBackupsEnabled);
    // Every copy of today is kept; then the last one of each day, week and month back.
    const auto backupField = [&](QLineEdit*& field, const char* name, const QString& caption) {
        field = entryField(QString::fromLatin1(name), 3, frame);
        form->addRow(caption, field);
        connect(m_chkBackupsEnabled, &QCheckBox::toggled, field, &QWidget::setEnabled);
    };
    backupField(m_txtBackupsDays, "txtBackupsDays", tr("Days with a backup kept"));
    backupField(m_txtBackupsWeeks, "txtBackupsWeeks", tr("Weeks with a backup kept"));
    backupField(m_txtBackupsMonths, "txtBackupsMonths",
                tr("Months with a backup kept"));
    backupField(m_txtBackupsDiskShare, "txtBackupsDiskShare",
                tr("Most of the disk for backups (%)"));
    return frame;
}

// Builds the fields for the devices at this workstation. The boxes keep the value to store as item
// data, so captions can be translated or reordered without changing what typed() reads.
QWidget* frmSettings::buildCounter()
{
    auto* frame = new QGroupBox(tr("Counter Devices (this workstation)"), this);
    frame->setObjectName(QStringLiteral("fraCounter"));
    auto* form = new QFormLayout(frame);
    m_cboReceiptConnection = new QComboBox(frame);
    m_cboReceiptConnection->setObjectName(QStringLiteral("cboReceiptConnection"));
    m_cboReceiptConnection->addItem(tr("None (the receipt printer above)"),
                                    static_cast<int>(DeviceAddress::Kind::None));
    m_cboReceiptConnection->addItem(tr("Network thermal printer"),
                                    static_cast<int>(DeviceAddress::Kind::Network));
    m_cboReceiptConnection->addItem(tr("USB thermal printer"),
                                    static_cast<int>(DeviceAddress::Kind::UsbDevice));
    m_cboReceiptConnection->addItem(tr("Serial thermal printer"),
                                    static_cast<int>(DeviceAddress::Kind::Serial));
    form->addRow(tr("Thermal printer"), m_cboReceiptConnection);
    m_txtReceiptAddress = entryField(QStringLiteral("txtReceiptAddress"), 255, frame);
    form->addRow(tr("Printer address"), m_txtReceiptAddress);
    m_cboPaperWidth = new QComboBox(frame);
    m_cboPaperWidth->setObjectName(QStringLiteral("cboPaperWidth"));
    // The item data is the width in millimetres; the number of columns in the caption is worked
    // out from it by receiptColumns().
    for (const int width : {58, 80})
        m_cboPaperWidth->addItem(tr("%1 mm (%2 columns)")
                                     .arg(width)
                                     .arg(receiptColumns(width)),
                                 width);
    form->addRow(tr("Paper width"), m_cboPaperWidth);
    m_cboCodePage = new QComboBox(frame);
    m_cboCodePage->setObjectName(QStringLiteral("cboCodePage"));
    // The item data is the printer's table number for the page, the same number that showCounter()
    // looks up in codePageTable.
    for (const CodePage page : allCodePages())
        m_cboCodePage->addItem(codePageName(page), escPosTableNumber(page));
    form->addRow(tr("Code page"), m_cboCodePage);
    m_chkTillReportOnPrinter =
        checkBox(QStringLiteral("chkTillReportOnPrinter"),
                 tr("Print the till report on the thermal printer"), frame);
    form->addRow(QString(), m_chkTillReportOnPrinter);
    m_txtCustomerDisplay = entryField(QStringLiteral("txtCustomerDisplay"), 255, frame);
    m_txtCustomerDisplay->setPlaceholderText(tr("serial port, such as /dev/ttyUSB0"));
    form->addRow(tr("Customer display"), m_txtCustomerDisplay);
    m_chkScanAddsOne = checkBox(QStringLiteral("chkScanAddsOne"),
                                tr("A scanned code adds one at once"), frame);
    form->addRow(QString(), m_chkScanAddsOne);
    // Connected only after the items and the other fields exist. The first addItem() makes item 0
    // current, and a connection made before it would run the handler before the fields it enables
    // were created.
    connect(m_cboReceiptConnection, &QComboBox::currentIndexChanged, this,
            &frmSettings::receiptConnectionChosen);
    // Nothing has been signalled yet for the first item, so the fields are brought into line with
    // it by hand.
    receiptConnectionChosen();
    return frame;
}

// Enables the fields that matter only with a thermal printer and shows the form of address that
// the chosen connection takes. The customer display and the scan box do not depend on the printer
// and are left alone.
void frmSettings::receiptConnectionChosen()
{
    const auto kind =
        static_cast<DeviceAddress::Kind>(m_cboReceiptConnection->currentData().toInt());
    const bool thermal = kind != DeviceAddress::Kind::None;
    // The casts give the list one element type; the four pointers are of different classes and the
    // compiler could not deduce a common one.
    for (QWidget* w : {static_cast<QWidget*>(m_txtReceiptAddress),
                       static_cast<QWidget*>(m_cboPaperWidth),
                       static_cast<QWidget*>(m_cboCodePage),
                       static_cast<QWidget*>(m_chkTillReportOnPrinter)})
        w->setEnabled(thermal);
    switch (kind) {
    case DeviceAddress::Kind::None:
        m_txtReceiptAddress->setPlaceholderText(QString());
        break;
    case DeviceAddress::Kind::Network:
        m_txtReceiptAddress->setPlaceholderText(tr("host or address[:port]"));
        break;
    case DeviceAddress::Kind::UsbDevice:
        m_txtReceiptAddress->setPlaceholderText(QStringLiteral("/dev/usb/lp0"));
        break;
    case DeviceAddress::Kind::Serial:
        m_txtReceiptAddress->setPlaceholderText(tr("/dev/ttyS0[:baud]"));
        break;
    }
}

// Writes the stored devices back as they would be typed. The usual port or baud is left out, so a
// stored address reads the same as one typed without it.
void frmSettings::showCounter(const CounterSetup& c)
{
    m_cboReceiptConnection->setCurrentIndex(
        m_cboReceiptConnection->findData(static_cast<int>(c.receiptPrinter.kind)));
    QString address;
    switch (c.receiptPrinter.kind) {
    case DeviceAddress::Kind::None:
        break;
    case DeviceAddress::Kind::Network:
        // A target "bar" on the usual port is shown as "bar", on port 9200 as "bar:9200". The
        // serial case below treats the baud in the same way.
        address = c.receiptPrinter.port == DeviceAddress::kRawPrintPort
                      ? c.receiptPrinter.target
                      : QStringLiteral("%1:%2").arg(c.receiptPrinter.target).arg(c.receiptPrinter.port);
        break;
    case DeviceAddress::Kind::UsbDevice:
        address = c.receiptPrinter.target;
        break;
    case DeviceAddress::Kind::Serial:
        address = c.receiptPrinter.baud == DeviceAddress::kDefaultBaud
                      ? c.receiptPrinter.target
                      : QStringLiteral("%1:%2").arg(c.receiptPrinter.target).arg(c.receiptPrinter.baud);
        break;
    }
    m_txtReceiptAddress->setText(address);
    // findData() gives -1 for a value not in the box, and max() turns that into the first entry. A
    // stored width of 72 would be shown as 58 mm, and Save would then store 58.
    m_cboPaperWidth->setCurrentIndex(std::max(0, m_cboPaperWidth->findData(c.paperWidth)));
    m_cboCodePage->setCurrentIndex(std::max(0, m_cboCodePage->findData(c.codePageTable)));
    m_chkTillReportOnPrinter->setChecked(c.tillReportOnReceiptPrinter);
    const DeviceAddress& d = c.customerDisplay;
    // An unset display shows as an empty field. The address kind is not looked at, because the
    // display field takes a serial port only.
    m_txtCustomerDisplay->setText(!d.isSet() ? QString()
                                  : d.baud == DeviceAddress::kDefaultBaud
                                      ? d.target
                                      : QStringLiteral("%1:%2").arg(d.target).arg(d.baud));
    m_chkScanAddsOne->setChecked(c.scanAddsOne);
    // setCurrentIndex() signals only when the index changes. This call sets the enabled fields and
    // the placeholder even when the loaded kind was already chosen.
    receiptConnectionChosen();
}

// Builds the list that pairs an item group with the printer for its tickets. The two buttons write
// directly to the database, so this group takes no part in typed() or Save.
QWidget* frmSettings::buildOrderPrinters()
{
    auto* frame = new QGroupBox(tr("Tickets to the Bar and Kitchen"), this);
    frame->setObjectName(QStringLiteral("fraOrderPrinters"));
    auto* grid = new QGridLayout(frame);
    m_lstOrderPrinters = new QTreeWidget(frame);
    m_lstOrderPrinters->setObjectName(QStringLiteral("lstOrderPrinters"));
    m_lstOrderPrinters->setRootIsDecorated(false);
    m_lstOrderPrinters->setHeaderLabels({tr("Item Group"), tr("Order Printer")});
    m_lstOrderPrinters->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Choosing a row copies it into the fields for editing. Clearing the list leaves no current
    // item, and the fields then keep their text.
    connect(m_lstOrderPrinters, &QTreeWidget::currentItemChanged, this, [this] {
        if (const QTreeWidgetItem* item = m_lstOrderPrinters->currentItem()) {
            m_txtOrderGroup->setText(item->text(0));
            m_txtOrderPrinter->setText(item->text(1));
        }
    });
    m_txtOrderGroup = entryField(QStringLiteral("txtOrderGroup"), 40, frame);
    m_txtOrderGroup->setPlaceholderText(tr("item group"));
    m_txtOrderPrinter = entryField(QStringLiteral("txtOrderPrinter"), 255, frame);
    m_txtOrderPrinter->setPlaceholderText(tr("host or address[:port]"));
    auto* set = namedButton(QStringLiteral("cmdSetOrderPrinter"), tr("S&et Order Printer"), frame);
    auto* remove =
        namedButton(QStringLiteral("cmdRemoveOrderPrinter"), tr("Remo&ve Order Printer"), frame);
    connect(set, &QPushButton::clicked, this, &frmSettings::setOrderPrinter);
    connect(remove, &QPushButton::clicked, this, &frmSettings::removeOrderPrinter);
    grid->addWidget(m_lstOrderPrinters, 0, 0, 1, 2);
    grid->addWidget(m_txtOrderGroup, 1, 0);
    grid->addWidget(m_txtOrderPrinter, 1, 1);
    grid->addWidget(set, 2, 0);
    grid->addWidget(remove, 2, 1);
    auto* order = new FieldOrder(this);
    order->add({m_txtOrderGroup, m_txtOrderPrinter, set});
    return frame;
}

// Reads the list anew after each change. The rows are cleared before the read, so after a database
// error the list is empty rather than out of date.
void frmSettings::fillOrderPrinters()
{
    m_lstOrderPrinters->clear();
    QList<OrderPrinterEntry> entries;
    try {
        entries = listOrderPrinters(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    for (const OrderPrinterEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(m_lstOrderPrinters);
        item->setText(0, entry.itemGroup);
        // As it is typed: the host, with its port when that is not the usual one.
        const std::optional<DeviceAddress> address = readAddressText(entry.printer);
        // A stored text that cannot be read as an address is shown just as it is, so the user can
        // see and replace it. The shown text goes into the entry field when the row is chosen, so
        // it must keep the form that can be typed.
        item->setText(1, !address ? entry.printer
                         : address->port == DeviceAddress::kRawPrintPort
                             ? address->target
                             : QStringLiteral("%1:%2").arg(address->target).arg(address->port));
    }
}

// Stores the printer for the typed group at once. On a refusal the typed texts stay and the focus
// goes to the field at fault; on success both are cleared for the next entry.
void frmSettings::setOrderPrinter()
{
    OrderPrinterRefusal refusal;
    try {
        // The leading :: calls the free function; the member of the same name hides it inside the
        // class. The calls to removeOrderPrinter, addTill and removeTill need it for the same
        // reason.
        refusal = ::setOrderPrinter(m_services.db, stamp(), m_txtOrderGroup->text(),
                                    m_txtOrderPrinter->text());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (refusal.field != OrderPrinterRefusal::Field::None) {
        refuse(refusal.problem, refusal.field == OrderPrinterRefusal::Field::Group
                                    ? m_txtOrderGroup
                                    : m_txtOrderPrinter);
        return;
    }
    fillOrderPrinters();
    m_txtOrderGroup->clear();
    m_txtOrderPrinter->clear();
    m_txtOrderGroup->setFocus();
}

// Works by the group in the field, not by the selected row, so a group can also be typed. The
// function returns false when nothing was removed, which is reported as a refusal.
void frmSettings::removeOrderPrinter()
{
    try {
        if (!::removeOrderPrinter(m_services.db, stamp(), m_txtOrderGroup->text())) {
            refuse(tr("Please choose an item group that has an order printer."),
                   m_txtOrderGroup);
            return;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    fillOrderPrinters();
    m_txtOrderGroup->clear();
    m_txtOrderPrinter->clear();
    m_txtOrderGroup->setFocus();
}

// The format fields are one widget that the other methods use as a unit: load() calls show(),
// typed() calls its typed(), and the constructor asks it for its fields.
QWidget* frmSettings::buildFormat()
{
    auto* frame = new QGroupBox(tr("Money, Dates and Language"), this);
    frame->setObjectName(QStringLiteral("fraFormat"));
    auto* column = new QVBoxLayout(frame);
    m_format = new HallFormatFields(frame);
    column->addWidget(m_format);
    return frame;
}

QWidget* frmSettings::buildTills()
{
    auto* frame = new QGroupBox(tr("Tills"), this);
    frame->setObjectName(QStringLiteral("fraTills"));
    auto* column = new QVBoxLayout(frame);
    m_lstTills = new QTreeWidget(frame);
    m_lstTills->setObjectName(QStringLiteral("lstTills"));
    m_lstTills->setRootIsDecorated(false);
    m_lstTills->setHeaderLabels(
        {tr("Till"), tr("Starting Cash"), tr("Sales Since Count"), tr("Assigned To")});
    m_lstTills->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows are chosen by the user or by fillTills(); both ways run tillSelected(), which fills the
    // two fields below.
    connect(m_lstTills, &QTreeWidget::currentItemChanged, this, &frmSettings::tillSelected);
    column->addWidget(m_lstTills, 1);

    auto* form = new QFormLayout;
    m_txtTillNo = entryField(QStringLiteral("txtTillNo"), 5, frame);
    // In English "&Name" of the business takes Alt+N: the till's number takes Alt+L there.
    // A translation keeps the letter its translator chose for its own screen.
    const QString tillCaption = tr("Till &number");
    // tr() gives back its source text when there is no translation, so an equal text means that
    // English is shown. Only then is the caption with Alt+L used; it is deliberately not passed
    // through tr().
    form->addRow(tillCaption == QLatin1String("Till &number") ? QStringLiteral("Ti&ll number")
                                                                : tillCaption,
                 m_txtTillNo);
    m_txtStartingCash = entryField(QStringLiteral("txtStartingCash"), 12, frame);
    clearOnBadAmountCharacter(m_txtStartingCash);
    form->addRow(tr("Starting cash"), m_txtStartingCash);
    column->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_cmdAddTill = namedButton(QStringLiteral("cmdAddTill"), tr("&Add Till"), frame);
    m_cmdChangeTill = namedButton(QStringLiteral("cmdChangeTill"),
                                  tr("C&hange Starting Cash"), frame);
    m_cmdRemoveTill = namedButton(QStringLiteral("cmdRemoveTill"), tr("&Remove Till"), frame);
    connect(m_cmdAddTill, &QPushButton::clicked, this, &frmSettings::addTill);
    connect(m_cmdChangeTill, &QPushButton::clicked, this, &frmSettings::changeTill);
    m_cmdSignOutTill =
        namedButton(QStringLiteral("cmdSignOutTill"), tr("Sign Out of &Workstation"), frame);
    connect(m_cmdRemoveTill, &QPushButton::clicked, this, &frmSettings::removeTill);
    connect(m_cmdSignOutTill, &QPushButton::clicked, this, &frmSettings::signTillOut);
    buttons->addWidget(m_cmdAddTill);
    buttons->addWidget(m_cmdChangeTill);
    buttons->addWidget(m_cmdRemoveTill);
    buttons->addWidget(m_cmdSignOutTill);
    column->addLayout(buttons);
    return frame;
}

// Fills one printer box and selects the stored printer. With "Desk" installed and "Bar" stored,
// the entries are the default, "Desk" and "Bar (not installed)", and the last is selected. Without
// that extra entry the box would fall back to the default, and the next Save would overwrite the
// stored name.
void frmSettings::fillPrinters(QComboBox* box, const QString& stored)
{
    box->clear();
    box->addItem(tr("Default printer"), QString());
    for (const QString& name : m_services.printer.printerNames())
        box->addItem(name, name);
    if (!stored.isEmpty() && box->findData(stored) < 0)
        box->addItem(stored + tr(" (not installed)"), stored);
    box->setCurrentIndex(std::max(0, box->findData(stored)));
}

// Reads the settings and the reservation times before touching a field, so a database error cannot
// leave the screen half filled. The snapshot for closeEvent() is taken at the end.
void frmSettings::load()
{
    HallSettings s;
    ReservationTimes times;
    try {
        s = readHallSettings(m_services.db);
        times = reservationTimes(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    m_txtBusinessName->setText(s.businessName);
    m_txtBusinessStreet->setText(s.businessStreet);
    m_txtBusinessCity->setText(s.businessCity);
    m_txtBusinessState->setText(s.businessState);
    m_txtBusinessZip->setText(s.businessZip);
    m_txtBusinessPhone->setText(s.businessPhone);
    m_txtBusinessMisc->setText(s.businessMisc);
    m_chkHasTax->setChecked(s.hasTax);
    // Set directly because setChecked() sends no signal when the box already has that state. With
    // tax off in a new window, the rate field would otherwise stay enabled.
    m_txtTaxRate->setEnabled(s.hasTax);
    m_txtTaxRate->setText(hallNumberText(s.taxRate, s.format));
    m_format->show(s.format);
    // m_floorColor holds the colour in its stored form; it is converted only for display in
    // showColor() and when a new one is chosen.
    m_floorColor = s.layoutBackColor;
    showColor();
    // The weekday of each entry is the index of its fields, so the order in which the entries
    // arrive does not matter.
    for (const OpeningHours& day : s.hours) {
        m_txtOpens[day.weekday]->setText(day.opens);
        m_txtCloses[day.weekday]->setText(day.closes);
        m_chkClosed[day.weekday]->setChecked(day.closed);
        m_txtOpens[day.weekday]->setEnabled(!day.closed);
        m_txtCloses[day.weekday]->setEnabled(!day.closed);
    }
    m_chkPrintReceipt->setChecked(s.printReceipt);
    fillPrinters(m_cboReceiptPrinter, s.receiptPrinter);
    fillPrinters(m_cboReportPrinter, s.reportPrinter);
    m_chkAlwaysPdf->setChecked(s.alwaysPdf);
    m_txtPdfFolder->setText(s.pdfFolder);
    m_chkApplyMinimumCharge->setChecked(s.applyMinimumCharge);
    m_chkBackupsEnabled->setChecked(s.backupsEnabled);
    // Pairs each backup field with its stored number, so that the enabled state and the text are
    // set alike for the four of them.
    const std::pair<QLineEdit*, int> backupFields[] = {
        {m_txtBackupsDays, s.backupsKept.days},
        {m_txtBackupsWeeks, s.backupsKept.weeks},
        {m_txtBackupsMonths, s.backupsKept.months},
        {m_txtBackupsDiskShare, s.backupsKept.diskSharePercent},
    };
    for (const auto& [field, value] : backupFields) {
        field->setEnabled(s.backupsEnabled);
        field->setText(QString::number(value));
    }
    m_txtReservationLead->setText(QString::number(times.leadMinutes));
    m_txtNoShowGrace->setText(QString::number(times.graceMinutes));
    // Fills the counter fields, which typed() reads as well, so it must come before the snapshot
    // below.
    showCounter(s.counter);
    fillOrderPrinters();
    fillTills();
    // The snapshot is taken from the fields, not from the stored values, so both sides of the
    // later comparison are text in the same form. A tax rate that merely looks different from its
    // stored number does not count as a change. Fields filled after this line would make
    // closeEvent() ask although nothing was edited.
    m_loaded = typed();
    m_txtBusinessName->setFocus();
}

void frmSettings::showColor()
{
    QPalette palette = m_picFloorColor->palette();
    palette.setColor(QPalette::Window, colorFromStored(m_floorColor));
    m_picFloorColor->setPalette(palette);
}

// Changes only m_floorColor and the sample. typed() includes the colour, so it is stored by Save
// and counts as an unsaved change until then. Cancelling the colour dialog keeps the old one.
void frmSettings::chooseColor()
{
    const ColorChoice choice = m_services.dialogs.chooseColor(this);
    if (!choice.chosen)
        return;
    m_floorColor = storedFromColor(choice.color);
    showColor();
}

// Warns first and then moves to the field, selecting its text so that typing replaces it. The
// field may be null, as when save() finds none by the reported name; then only the warning is
// shown.
void frmSettings::refuse(const QString& problem, QWidget* field)
{
    m_services.dialogs.warn(this, problem, kDataError());
    if (field) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
}

// Collects the fields as they stand, without converting or trimming the text. load(), save() and
// closeEvent() all rely on it: a setting added to the screen but not read here would neither be
// stored nor be noticed as changed.
SettingsInput frmSettings::typed() const
{
    SettingsInput in;
    in.businessName = m_txtBusinessName->text();
    in.businessStreet = m_txtBusinessStreet->text();
    in.businessCity = m_txtBusinessCity->text();
    in.businessState = m_txtBusinessState->text();
    in.businessZip = m_txtBusinessZip->text();
    in.businessPhone = m_txtBusinessPhone->text();
    in.businessMisc = m_txtBusinessMisc->text();
    in.hasTax = m_chkHasTax->isChecked();
    in.taxRate = m_txtTaxRate->text();
    in.layoutBackColor = m_floorColor;
    // The fields count days from 1, the hours array from 0: day 1 goes to hours[0] and day 7 to
    // hours[6].
    for (int day = 1; day <= 7; ++day)
        in.hours[day - 1] = {m_txtOpens[day]->text(), m_txtCloses[day]->text(),
                             m_chkClosed[day]->isChecked()};
    in.printReceipt = m_chkPrintReceipt->isChecked();
    in.receiptPrinter = printerChoice(m_cboReceiptPrinter);
    in.reportPrinter = printerChoice(m_cboReportPrinter);
    in.alwaysPdf = m_chkAlwaysPdf->isChecked();
    in.pdfFolder = m_txtPdfFolder->text();
    in.applyMinimumCharge = m_chkApplyMinimumCharge->isChecked();
    in.backupsEnabled = m_chkBackupsEnabled->isChecked();
    in.backupsDays = m_txtBackupsDays->text();
    in.backupsWeeks = m_txtBackupsWeeks->text();
    in.backupsMonths = m_txtBackupsMonths->text();
    in.backupsDiskShare = m_txtBackupsDiskShare->text();
    in.reservationLead = m_txtReservationLead->text();
    in.noShowGrace = m_txtNoShowGrace->text();
    in.receiptConnection =
        static_cast<DeviceAddress::Kind>(m_cboReceiptConnection->currentData().toInt());
    in.receiptAddress = m_txtReceiptAddress->text();
    in.paperWidth = m_cboPaperWidth->currentData().toInt();
    in.codePageTable = m_cboCodePage->currentData().toInt();
    in.tillReportOnReceiptPrinter = m_chkTillReportOnPrinter->isChecked();
    in.customerDisplay = m_txtCustomerDisplay->text();
    in.scanAddsOne = m_chkScanAddsOne->isChecked();
    in.format = m_format->typed();

    return in;
}

// Checks, tries the PDF folder if needed, stores and closes, in that order. Nothing is written
// until the checks have passed, and after any failure the window stays open with the typed values.
void frmSettings::save()
{
    const SettingsInput in = typed();
    const SettingsCheck check = checkSettings(in);
    if (!check.settings) {
        // check.field is an object name. The search goes through the scroll area and the group
        // boxes down to the field itself.
        QWidget* field = findChild<QWidget*>(check.field);
        // A disabled field cannot take the focus, so its switch is set first, and the toggled
        // signal enables the field. For the hours, the day comes from whichever array holds the
        // field: the closing time of day 3 is not in m_txtOpens, is found as 3 in m_txtCloses, and
        // the Closed box of day 3 is cleared. As days start at 1, 0 can stand for no day.
        if (field && !field->isEnabled()) {
            // A refused value in a field switched off: the switch is where to start.
            if (field == m_txtTaxRate)
                m_chkHasTax->setChecked(true);
            else if (field == m_txtBackupsDays || field == m_txtBackupsWeeks
                     || field == m_txtBackupsMonths || field == m_txtBackupsDiskShare)
                m_chkBackupsEnabled->setChecked(true);
            else if (auto day = m_txtOpens.indexOf(field).value_or(
                         m_txtCloses.indexOf(field).value_or(0)))
                m_chkClosed[day]->setChecked(false);
        }
        refuse(check.problem, field);
        return;
    }
    // A PDF folder is tried now, not first when a till is closed or a receipt is due.
    if (check.settings->pdfFolder != m_loaded.pdfFolder.trimmed()
        || (check.settings->alwaysPdf && !m_loaded.alwaysPdf)) {
        // The typed folder is set in a copy, so the path is worked out as it would be after saving
        // while the globals in use stay unchanged. This runs only when the folder has changed or
        // the PDF box was newly ticked; an old folder that cannot be reached does not block saving
        // other settings.
        Globals typedFolder = m_services.globals;
        typedFolder.pdfFolder = check.settings->pdfFolder;
        const QString problem =
            pdfFolderProblem(pdfFolderPath(m_services.db, typedFolder));
        if (!problem.isEmpty()) {
            refuse(problem, m_txtPdfFolder);
            return;
        }
    }
    try {
        // By now check.settings is known to hold a value. On a database error the window stays
        // open and m_saved stays false, so closing still asks.
        applyHallSettings(m_services, stamp(), *check.settings, check.reservationTimes);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    // m_loaded is not renewed here, so this flag alone keeps closeEvent() from asking; it must be
    // set before close().
    m_saved = true;
    close();
}

// Rebuilds the list of tills and selects the row of the given number again, since clearing the
// list loses the selection.
void frmSettings::fillTills(const QString& select)
{
    m_lstTills->clear();
    QList<TillEntry> tills;
    try {
        tills = listTills(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    for (const TillEntry& till : tills) {
        auto* item = new QTreeWidgetItem(m_lstTills);
        item->setText(0, till.tillNumber);
        item->setText(1, moneyText(till.startingCash));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, till.hasSales ? tr("Yes") : tr("No"));
        // signTillOut() reads the workstation back from this column and tillSelected() reads
        // columns 0 and 1, so the column positions must change together.
        item->setText(3, till.workstation);
        // Selecting the row runs tillSelected() at once, which reads its texts. The row must
        // therefore be filled completely before this point.
        if (sameKey(till.tillNumber, select))
            m_lstTills->setCurrentItem(item);
    }
}

// Returns the selected row, or null after warning the user, so callers just return on null. The
// row belongs to the list and is deleted by the next fillTills(); callers copy the texts they need
// first.
const QTreeWidgetItem* frmSettings::chosenTill()
{
    const QTreeWidgetItem* item = m_lstTills->currentItem();
    if (!item) {
        m_services.dialogs.warn(this, tr("Please choose a till in the list."), kTillError());
        m_lstTills->setFocus();
    }
    return item;
}

// Copies the row into the fields. The starting cash arrives as moneyText() wrote it, and
// changeTill() sends that text back if the user leaves it unedited.
void frmSettings::tillSelected()
{
    const QTreeWidgetItem* item = m_lstTills->currentItem();
    if (!item)
        return;
    m_txtTillNo->setText(item->text(0));
    m_txtStartingCash->setText(item->text(1));
}

// Creates a till from the two fields at once, independent of Save. An empty result means success;
// otherwise its text is shown and nothing is refreshed.
void frmSettings::addTill()
{
    // Trimmed only to find the new row again in fillTills(); the call below receives the text as
    // typed.
    const QString number = m_txtTillNo->text().trimmed();
    TillChange problem;
    try {
        problem = ::addTill(m_services.db, stamp(), m_txtTillNo->text(),
                            m_txtStartingCash->text());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (!problem.isEmpty()) {
        m_services.dialogs.warn(this, problem, kTillError());
        QLineEdit* field = problem.contains(QLatin1String("starting cash")) ? m_txtStartingCash
                                                                            : m_txtTillNo;
        field->setFocus();
        field->selectAll();
        return;
    }
    fillTills(number);
    m_txtTillNo->setFocus();
}

// Changes the cash of the till selected in the list. The number field is not read, so editing it
// has no effect here.
void frmSettings::changeTill()
{
    const QTreeWidgetItem* item = chosenTill();
    if (!item)
        return;
    // A copy, because fillTills() deletes the row that item points to.
    const QString till = item->text(0);
    TillChange problem;
    try {
        problem = changeStartingCash(m_services.db, stamp(), till, m_txtStartingCash->text());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (!problem.isEmpty()) {
        m_services.dialogs.warn(this, problem, kTillError());
        m_txtStartingCash->setFocus();
        m_txtStartingCash->selectAll();
        return;
    }
    fillTills(till);
}

// Asks first, as the removal goes straight to the database and Cancel does not bring the till
// back.
void frmSettings::removeTill()
{
    const QTreeWidgetItem* item = chosenTill();
    if (!item)
        return;
    const QString till = item->text(0);
    if (!m_services.dialogs.askYesNo(this, tr("Remove till \"%1\"?").arg(till), tr("Remove Till")))
        return;
    TillChange problem;
    try {
        problem = ::removeTill(m_services.db, stamp(), till);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (!problem.isEmpty()) {
        m_services.dialogs.warn(this, problem, kTillError());
        return;
    }
    // fillTills() without a selection leaves the fields alone, so the removed till's number and
    // cash are cleared here.
    m_txtTillNo->clear();
    m_txtStartingCash->clear();
    fillTills();
}

// A till left with a workstation that is gone or renamed is freed here.
void frmSettings::signTillOut()
{
    const QTreeWidgetItem* item = chosenTill();
    if (!item)
        return;
    const QString till = item->text(0);
    const QString workstation = item->text(3);
    // Asks only when the till is held by another workstation. On BAR1, a till assigned to BAR2
    // needs a yes, while one assigned to BAR1 or to none goes straight on.
    if (!workstation.isEmpty() && !sameKey(workstation, m_services.db.workstation())
        && !m_services.dialogs.askYesNo(
            this,
            tr("Sign till \"%1\" out of workstation %2?\nDo this only when that "
               "workstation no longer uses the till.")
                .arg(till, workstation),
            tr("Sign Out Till")))
        return;
    QString problem;
    try {
        problem = signTillOutOfOtherWorkstation(m_services.db, stamp(), till);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), kDatabaseError());
        return;
    }
    if (!problem.isEmpty())
        m_services.dialogs.warn(this, problem, kTillError());
    // Refreshed after a refusal too, so the list shows the assignment as it is now stored.
    fillTills(till);
}

// Escape goes through close(), so closeEvent() still asks about unsaved changes.
void frmSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The time is read anew on each call, so each change made from this screen carries its own moment
// together with the employee who opened it.
AuditStamp frmSettings::stamp() const
{
    return {m_services.clock.now(), m_employeeID};
}

// The question comes only when nothing was saved and the fields differ from the snapshot; putting
// a value back as it was makes them equal again. Changes to tills and order printers are already
// stored and do not count. Answering no keeps the window open.
void frmSettings::closeEvent(QCloseEvent* event)
{
    if (!m_saved && typed() != m_loaded
        && !m_services.dialogs.askYesNo(this,
                                        Texts::tr("The changes to the settings are not "
                                                  "saved.\nLeave without saving them?"),
                                        tr("Settings"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The fields are filled before the window is brought up, so it does not appear empty first. The
// window is not kept by the caller, as it deletes itself when closed.
void openSettings(Services& services, QWidget* owner, const QString& employeeID)
{
    auto* screen = new frmSettings(services, owner, employeeID);
    screen->load();
    services.screens.bringUp(screen);
}
