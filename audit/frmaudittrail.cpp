/*
 * The audit trail window: a day and a kind to filter by, the list of matching entries and the full
 * detail of the selected one. Enter in either field goes through applyTypedFilter, and stepDay
 * moves by days; both end in showFiltered, which is the one place that reads the rows. It keeps
 * the filter and the rows in m_filter and m_rows, and print and stepDay work from these, not from
 * what is typed in the fields.
 */
#include "audit/frmaudittrail.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/hallformat.h"
#include "audit/auditreport.h"
#include "core/documentoutput.h"
#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "ui/dialogs.h"
#include "ui/focuscolors.h"
#include "ui/keys.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(frmaudittrail)
};

QString kEveryKind()
{
    return Texts::tr("(every kind)");
}

} // namespace

frmAuditTrail::frmAuditTrail(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmAuditTrail"));
    // The window frees itself when closed, so nobody who opened it may keep or delete the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Audit Trail"));
    resize(860, 560);

    auto* layout = new QVBoxLayout(this);
    QMenu* file = addFileMenuWithQuit(this, layout);
    auto* printAction = new QAction(tr("&Print"), this);
    printAction->setObjectName(QStringLiteral("mnuPrint"));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Puts Print above the entries the menu already has. With an empty menu value(0) is null, and
    // insertAction then appends.
    file->insertAction(file->actions().value(0), printAction);
    connect(printAction, &QAction::triggered, this, &frmAuditTrail::print);

    auto* filterRow = new QHBoxLayout;
    auto* dayLabel = new QLabel(tr("&Day"), this);
    m_txtDay = new QLineEdit(this);
    m_txtDay->setObjectName(QStringLiteral("txtDay"));
    // Ten characters hold a full date such as 12/24/2026.
    m_txtDay->setMaxLength(10);
    m_txtDay->setMaximumWidth(120);
    m_txtDay->setToolTip(tr("%1; empty for every day").arg(dateOrderWords(hallFormat().dateFormat)));
    installFocusColors(m_txtDay);
    selectAllOnFocus(m_txtDay);
    dayLabel->setBuddy(m_txtDay);
    auto* kindLabel = new QLabel(tr("&Kind"), this);
    m_cboKind = new QComboBox(this);
    m_cboKind->setObjectName(QStringLiteral("cboKind"));
    // Must stay the first entry: applyTypedFilter and showFiltered both take index 0 to mean no
    // filter by kind.
    m_cboKind->addItem(kEveryKind());
    // The chosen text is compared with the stored action as it stands, so these entries must be
    // spelled as in the table.
    m_cboKind->addItems(AuditAction::all());
    kindLabel->setBuddy(m_cboKind);
    m_lblCount = new QLabel(this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    filterRow->addWidget(dayLabel);
    filterRow->addWidget(m_txtDay);
    filterRow->addSpacing(12);
    filterRow->addWidget(kindLabel);
    filterRow->addWidget(m_cboKind);
    filterRow->addWidget(m_lblCount, 1);
    layout->addLayout(filterRow);

    m_lstAudit = new QTreeWidget(this);
    m_lstAudit->setObjectName(QStringLiteral("lstAudit"));
    m_lstAudit->setRootIsDecorated(false);
    m_lstAudit->setWordWrap(true);
    m_lstAudit->setHeaderLabels({tr("When"), tr("Who"), tr("Action"), tr("Detail")});
    m_lstAudit->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lstAudit->header()->setStretchLastSection(true);
    layout->addWidget(m_lstAudit, 1);
    m_lblDetail = new QLabel(this);
    m_lblDetail->setObjectName(QStringLiteral("lblDetail"));
    m_lblDetail->setWordWrap(true);
    m_lblDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for three lines is kept from the start, so the list does not change height between
    // entries with short details.
    m_lblDetail->setMinimumHeight(m_lblDetail->fontMetrics().lineSpacing() * 3);
    m_lblDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_lblDetail);
    // The item is null when the list has no current entry, and the label is then emptied.
    connect(m_lstAudit, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) {
                m_lblDetail->setText(item ? item->text(3) : QString());
            });
    auto* help = new QLabel(Texts::tr("Enter = Apply the day and kind    PgUp/PgDn = Day "
                                      "before/after    P = Print    Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);

    setTabOrder(m_txtDay, m_cboKind);
    setTabOrder(m_cboKind, m_lstAudit);
    for (QWidget* w : {static_cast<QWidget*>(m_txtDay), static_cast<QWidget*>(m_cboKind),
                       static_cast<QWidget*>(m_lstAudit)})
        w->installEventFilter(this);
    // Made after the list and the day field because it is given both. Both key handlers below use
    // it without a test, which holds because key presses arrive only after the constructor is
    // done.
    m_listKeys.emplace(this, m_lstAudit, m_txtDay, [this](int days) { stepDay(days); },
                       [this] { print(); });
}

// Brings fields, list and count in line with the filter, whether it was typed, stepped to or set
// on opening.
void frmAuditTrail::showFiltered(const AuditFilter& filter)
{
    m_filter = filter;
    m_txtDay->setText(filter.day.isValid() ? dateText(filter.day) : QString());
    // findText gives -1 for a kind the box does not list; the box then falls back to its first
    // entry.
    const int kind = filter.action.isEmpty() ? 0 : m_cboKind->findText(filter.action);
    m_cboKind->setCurrentIndex(kind < 0 ? 0 : kind);
    // Emptied before reading, so after a failed read no rows of the earlier filter stand under the
    // new one.
    m_lstAudit->clear();
    m_lblDetail->clear();
    m_rows.clear();
    try {
        m_rows = auditRows(m_services.db, filter);
    } catch (const DbError& e) {
        m_lblCount->clear();
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(m_rows.size());
    for (const AuditRow& row : std::as_const(m_rows)) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, auditMomentText(row.at));
        item->setText(1, row.who());
        item->setText(2, row.action);
        item->setText(3, row.detail);
        item->setToolTip(3, row.detail);
        items.append(item);
    }
    m_lstAudit->addTopLevelItems(items);
    // Rows come newest first, so the latest entry is selected, and the selection fills the detail
    // label.
    if (!items.isEmpty())
        m_lstAudit->setCurrentItem(items.first());
    m_lblCount->setText(m_rows.isEmpty()     ? tr("Nothing recorded")
                        : m_rows.size() == 1 ? tr("1 entry")
                                             : tr("%1 entries").arg(m_rows.size()));
}

// Builds a filter from the two fields. A day that cannot be read gives a warning, leaves the list
// as it was and returns false, so the callers keep the focus on the day field.
bool frmAuditTrail::applyTypedFilter()
{
    AuditFilter filter;
    const QString typed = m_txtDay->text().trimmed();
    if (!typed.isEmpty()) {
        const std::optional<QDate> day = readTypedDate(typed);
        if (!day) {
            m_services.dialogs.warn(this,
                                    Texts::tr("Please enter the day as %1, or "
                                              "leave it empty for every day.")
                                        .arg(dateOrderWords(hallFormat().dateFormat)),
                                    tr("Data Error"));
            m_txtDay->setFocus();
            m_txtDay->selectAll();
            return false;
        }
        filter.day = *day;
    }
    if (m_cboKind->currentIndex() > 0)
        filter.action = m_cboKind->currentText();
    showFiltered(filter);
    return true;
}

// Steps from the day of the list shown, or from today when it shows every day: with today 24
// December, -1 gives the 23rd. The kind is kept, and text typed but not applied is overwritten.
void frmAuditTrail::stepDay(int days)
{
    AuditFilter filter = m_filter;
    filter.day = (filter.day.isValid() ? filter.day : m_services.clock.today()).addDays(days);
    showFiltered(filter);
}

// Prints the rows already loaded without reading the table again, so the paper matches the list
// even if entries were added since.
void frmAuditTrail::print()
{
    const QList<PrintLine> lines = auditReportLines(m_rows, m_filter,
                                                    m_services.globals.businessHeader,
                                                    m_services.clock.now());
    // audit-trail-day-2026-12-22.pdf for one day's list, audit-trail-all-<today>.pdf else.
    const bool oneDay = m_filter.day.isValid();
    const DocumentOutput out = outputDocument(
        m_services, DocumentKind::AuditTrail,
        oneDay ? QStringLiteral("day") : QStringLiteral("all"),
        oneDay ? m_filter.day : m_services.clock.today(), lines);
    // Only a saved PDF and a failure are told to the operator; any other outcome passes without a
    // message.
    if (out.outcome == DocumentOutput::Outcome::SavedAsPdf)
        m_services.dialogs.inform(this, savedAsPdfMessage(DocumentKind::AuditTrail, out.pdfPath));
    else if (out.outcome == DocumentOutput::Outcome::Failed)
        m_services.dialogs.warn(this, tr("The audit trail could not be printed:\n") + out.error,
                                tr("Audit Trail"));
}

// Sees the keys of the day field, the kind box and the list before they do; returning true keeps a
// key from the widget. The shared list keys come first, then Enter and Down for the fields.
bool frmAuditTrail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (m_listKeys->controlKey(watched, *key))
        return true;
    const bool enter = isEnterKey(key->key());
    if (watched == m_txtDay) {
        if (enter) {
            // Enter leads from day to kind to list, and moves on only when the filter was applied.
            if (applyTypedFilter())
                m_cboKind->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            m_cboKind->setFocus();
            return true;
        }
    } else if (watched == m_cboKind) {
        if (enter) {
            if (applyTypedFilter())
                m_lstAudit->setFocus();
            return true;
        }
        // The arrows choose the kind; Tab and the mouse reach the list.
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused widget left unused, and passes on those that are no screen key.
void frmAuditTrail::keyPressEvent(QKeyEvent* event)
{
    if (!m_listKeys->screenKey(*event))
        QWidget::keyPressEvent(event);
}

// Opens on today's entries of every kind. The list is filled before the window is brought up, and
// is found by the object name set in the constructor, so the two names must stay the same.
void openAuditTrail(Services& services, QWidget* owner)
{
    auto* screen = new frmAuditTrail(services, owner);
    screen->showFiltered({services.clock.today(), QString()});
    bringUpAtList(services.screens, screen,
                  screen->findChild<QTreeWidget*>(QStringLiteral("lstAudit")));
}
