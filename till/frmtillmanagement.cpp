/*
 * Runs the window that shows the workstation's till with its current sales and offers sign-out,
 * reading, paid-in, paid-out and count-down. The assigned till number lives in the shared globals;
 * displayTill looks its row up afresh and fills the labels. Sign-out changes that number and then
 * stores it, putting the old one back when storing is refused or fails. Reading and paid money
 * work on a copy of the number taken at the start and, once done, call displayTill so the labels
 * match the stored till.
 */
#include "till/frmtillmanagement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services.h"
#include "devices/counterdevices.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "till/frmtillcountdown.h"
#include "till/tillcount.h"
#include "till/paidinout.h"
#include "till/tillread.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"
#include "ui/screenmenu.h"
#include "ui/twips.h"
#include "ui/screentracker.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmtillmanagement)
};
// Stands for no till in globals.assignedTill. It is a text like a real till number, so it has to
// be compared before a lookup; otherwise findTill would search for a till called -1.
const QString kNoTill = QStringLiteral("-1");
// A function, not a constant: the text is looked up when it is needed. A constant here would be
// initialised before main, when no translator can be installed yet.
QString kTillError()
{
    return Texts::tr("Till Error");
}
} // namespace

frmTillManagement::frmTillManagement(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmTillManagement"));
    setWindowTitle(tr("Till Management"));

    auto* label1 = new QLabel(tr("Current till = "), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_lblCurrentTill = new QLabel(this);
    m_lblCurrentTill->setObjectName(QStringLiteral("lblCurrentTill"));
    auto* label2 = new QLabel(tr("Current Total Sales="), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_lblCurrentSales = new QLabel(this);
    m_lblCurrentSales->setObjectName(QStringLiteral("lblCurrentSales"));

    // The ampersands set the Alt keys. In these texts they are C, S, D, R, N and O, all different;
    // Paid In uses its N, so a new button needs a letter outside this set.
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdSignOut = new QPushButton(tr("&Sign Out Till"), this);
    m_cmdSignOut->setObjectName(QStringLiteral("cmdSignOut"));
    m_cmdCountDown = new QPushButton(tr("Count &Down Till"), this);
    m_cmdCountDown->setObjectName(QStringLiteral("cmdCountDown"));
    m_cmdReadTill = new QPushButton(tr("&Read Till"), this);
    m_cmdReadTill->setObjectName(QStringLiteral("cmdReadTill"));
    m_cmdPaidIn = new QPushButton(tr("Paid I&n"), this);
    m_cmdPaidIn->setObjectName(QStringLiteral("cmdPaidIn"));
    m_cmdPaidOut = new QPushButton(tr("Paid &Out"), this);
    m_cmdPaidOut->setObjectName(QStringLiteral("cmdPaidOut"));
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdSignOut, &QPushButton::clicked, this, &frmTillManagement::signOutTill);
    connect(m_cmdCountDown, &QPushButton::clicked, this, &frmTillManagement::showCountDown);
    connect(m_cmdReadTill, &QPushButton::clicked, this, &frmTillManagement::readTill);
    connect(m_cmdPaidIn, &QPushButton::clicked, this, &frmTillManagement::paidIn);
    connect(m_cmdPaidOut, &QPushButton::clicked, this, &frmTillManagement::paidOut);

    auto* figures = new QGridLayout;
    figures->addWidget(label1, 0, 0, Qt::AlignRight);
    figures->addWidget(m_lblCurrentTill, 0, 1);
    figures->addWidget(label2, 1, 0, Qt::AlignRight);
    figures->addWidget(m_lblCurrentSales, 1, 1);
    // The shift's own money on the first row, the till's sign-out and count on the second.
    auto* money = new QHBoxLayout;
    money->addWidget(m_cmdReadTill);
    money->addWidget(m_cmdPaidIn);
    money->addWidget(m_cmdPaidOut);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSignOut);
    buttons->addWidget(m_cmdCountDown);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout, nullptr, &m_mnuQuit);
    layout->addLayout(figures);
    layout->addLayout(money);
    layout->addLayout(buttons);

    // Large enough to read from the counter: the till and its sales in a larger face, the
    // buttons side by side.
    QFont figureFont = m_lblCurrentTill->font();
    figureFont.setPointSizeF(figureFont.pointSizeF() * 1.4);
    for (QLabel* l : {label1, m_lblCurrentTill, label2, m_lblCurrentSales})
        l->setFont(figureFont);
    layout->setContentsMargins(24, 12, 24, 18);
    layout->setSpacing(14);
    setMinimumWidth(twipsToPixels(7000));

    m_countDown = new frmTillCountDown(services, this);
    // Registered last, because the callback writes to the labels made above. It captures this, so
    // the destructor has to take it out again.
    services.screens.registerScreen(this, [this] { displayTill(); });
}

frmTillManagement::~frmTillManagement()
{
    m_services.screens.unregisterScreen(this);
}

void frmTillManagement::closeEvent(QCloseEvent* event)
{
    // Hidden, not freed; the owner gets the focus back (and asks for a till if none is left).
    event->accept();
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
}

void frmTillManagement::showScreen()
{
    show();
    raise();
    activateWindow();
}

// Has four ends: no till, a database error, a till not on file, or the figures. The two failures
// show a box and close the screen, leaving the old labels standing until the next display.
void frmTillManagement::displayTill()
{
    try {
        followStoredTill(m_services.db, m_services.globals.assignedTill);
    } catch (const DbError&) {
        // Not reachable now: the figures below report it.
    }
    // Copied after followStoredTill has had the global, so a number it changes is the one looked
    // up and shown.
    const QString till = m_services.globals.assignedTill;
    if (till == kNoTill) {
        m_lblCurrentTill->setText(tr("No Current Till"));
        m_lblCurrentSales->setText(tr("Not Available"));
        return;
    }
    std::optional<TillRow> row;
    try {
        row = findTill(m_services.db, till);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        close();
        return;
    }
    if (!row) {
        m_services.dialogs.critical(
            this, tr("An error has occurred.\nTill management will shut down."), kTillError());
        close();
        return;
    }
    m_lblCurrentTill->setText(till);
    m_lblCurrentSales->setText(moneyText(row->current.total()));
}

// Signs out first and assigns second, with one store at the end. Say till 5 is assigned: an empty
// answer stores -1; typing 7, on file and free, stores 7; typing 99, not on file, warns and still
// stores -1; typing 7 while another workstation holds it stores nothing and leaves 5.
void frmTillManagement::signOutTill()
{
    Globals& g = m_services.globals;
    const QString previous = g.assignedTill;
    g.assignedTill = kNoTill;
    const QString answer =
        m_services.dialogs.input(this, tr("Enter the new till number:"), tr("Assign Till"));
    try {
        if (!answer.isEmpty()) {
            if (findTill(m_services.db, answer))
                g.assignedTill = answer;
            else
                m_services.dialogs.warn(this, tr("Till not on file."), kTillError());
        }
        // Called for -1 as well, since that is how the sign-out itself is stored. An empty result
        // means the store went through; a text is the reason to show.
        if (const QString refused =
                assignTill(m_services.db, m_services.clock.now(), g.assignedTill);
            !refused.isEmpty()) {
            // Another workstation holds that till: nothing was stored, this one keeps its own.
            g.assignedTill = previous;
            m_services.dialogs.warn(this, refused, kTillError());
        }
    } catch (const DbError& e) {
        // Nothing was stored: the workstation keeps the till the file still holds.
        g.assignedTill = previous;
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
    displayTill();
}

void frmTillManagement::showCountDown()
{
    m_countDown->showScreen();
}

void frmTillManagement::readTill()
{
    const QString till = m_services.globals.assignedTill;
    if (till == kNoTill) {
        m_services.dialogs.inform(this, tr("No till is assigned to this workstation."),
                                  tr("Read Till"));
        return;
    }
    const TillReadOutput result = outputTillRead(m_services, till);
    if (!result.found) {
        m_services.dialogs.critical(
            this, tr("An error has occurred.\nTill management will shut down."), kTillError());
        close();
        return;
    }
    // Only these two outcomes get a box: the PDF, because the operator needs its path, and the
    // failure. Anything else passes silently to the refresh.
    if (result.output.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(
            this, savedAsPdfMessage(DocumentKind::TillRead, result.output.pdfPath));
    else if (result.output.outcome == DocumentOutput::Outcome::Failed)
        m_services.dialogs.inform(this, tr("An error has occurred trying to print the report.\n"
                                           "Please check your printer connection."));
    // The figures may have moved on since the screen was shown: show what was read.
    displayTill();
}

void frmTillManagement::paidIn()
{
    recordPaidMoney(true);
}

void frmTillManagement::paidOut()
{
    recordPaidMoney(false);
}

// Shared by paidIn and paidOut; the flag picks the wording and the kind. Nothing is stored before
// recordPaid, so the earlier returns have nothing to undo.
void frmTillManagement::recordPaidMoney(bool in)
{
    const QString title = in ? tr("Paid In") : tr("Paid Out");
    // Fixed here for the whole entry: the prompts, the stored row and the closing message name the
    // same till even if the global changes while a box is open.
    const QString till = m_services.globals.assignedTill;
    if (till == kNoTill) {
        m_services.dialogs.inform(this, tr("No till is assigned to this workstation."), title);
        return;
    }
    // Asked before the amount, so someone without the right never gets to type one. The empid it
    // returns goes into the audit stamp.
    const Access access = authorize(m_services, this, Right::refundsAndCorrections);
    if (!access)
        return;
    const QString typed = m_services.dialogs.input(
        this, (in ? tr("Amount paid into till %1:") : tr("Amount paid out of till %1:")).arg(till),
        title);
    if (typed.trimmed().isEmpty())
        return;
    // Checked here so a bad amount is reported before the reason is asked; recordPaid tests the
    // value again for itself.
    if (const QString problem = paidAmountProblem(typed); !problem.isEmpty()) {
        m_services.dialogs.warn(this, problem + tr("\nNothing was stored."), title);
        return;
    }
    const QString reason = m_services.dialogs.input(
        this,
        in ? tr("Reason (change brought in, ...):") : tr("Reason (supplier paid, ...):"), title);
    PaidEntry entry;
    entry.kind = in ? PaidKind::In : PaidKind::Out;
    entry.till = till;
    // Can be dereferenced without a test because paidAmountProblem found nothing wrong, which
    // requires that readTypedAmount gave a value for this same text.
    entry.amount = *readTypedAmount(typed);
    entry.reason = reason;
    QString refusal;
    try {
        refusal = recordPaid(m_services.db, {m_services.clock.now(), access.empid}, entry);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    // A refusal with a line break already states its outcome, as the one for too little cash does.
    // The one-line refusals, such as the one for an empty reason, get the added line.
    if (!refusal.isEmpty()) {
        m_services.dialogs.warn(this, refusal + (refusal.contains(u'\n') ? QString()
                                                                         : tr("\nNothing was stored.")),
                                title);
        return;
    }
    // The money goes into the drawer or comes out of it now.
    if (m_services.counter)
        m_services.counter->openCashDrawer();
    m_services.dialogs.inform(this,
                              (in ? tr("Paid %1 into till %2: %3.") : tr("Paid %1 out of till %2: %3."))
                                  .arg(moneyText(entry.amount), till, entry.reason.trimmed()),
                              title);
    displayTill();
}
