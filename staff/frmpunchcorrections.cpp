/*
 * Lists one employee's recent shifts and lets a manager correct, add or remove them.
 * showEmployee() turns the typed ID into the stored one and fills m_shifts and the tree in the
 * same order, so a tree row is also an index into m_shifts. Each change asks the manager first,
 * then calls its time clock function with the current time and the manager's ID, and passes the
 * text returned to finish(). There an empty text means success and reads the list again, while
 * other text is shown as the refusal.
 */
#include "staff/frmpunchcorrections.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "reports/reporttable.h"
#include "ui/dialogs.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"

namespace {

// How far back the list reaches.
constexpr int kDaysShown = 62;

// An invalid moment gives an empty text. askPunches() relies on this to offer an empty box for a
// punch that does not exist yet.
QString momentText(const QDateTime& at)
{
    return at.isValid() ? dateText(at.date()) + u' ' + timeText(at.time()) : QString();
}

} // namespace

frmPunchCorrections::frmPunchCorrections(Services& services, QWidget* owner,
                                         const QString& managerId)
    : QWidget(owner, Qt::Window), m_services(services), m_managerId(managerId)
{
    setObjectName(QStringLiteral("frmPunchCorrections"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Time Clock Corrections"));
    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("&Employee ID:"), this);
    m_txtEmployee = new QLineEdit(this);
    m_txtEmployee->setObjectName(QStringLiteral("txtEmployee"));
    label->setBuddy(m_txtEmployee);
    m_lblEmployee = new QLabel(this);
    m_lblEmployee->setObjectName(QStringLiteral("lblEmployee"));
    row->addWidget(label);
    row->addWidget(m_txtEmployee);
    row->addWidget(m_lblEmployee, 1);
    layout->addLayout(row);

    m_lstShifts = new QTreeWidget(this);
    m_lstShifts->setObjectName(QStringLiteral("lstShifts"));
    m_lstShifts->setRootIsDecorated(false);
    m_lstShifts->setHeaderLabels({tr("Clocked In"), tr("Clocked Out"), tr("Hours"),
                                  tr("At"), tr("Corrected")});
    m_lstShifts->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_lstShifts, 1);

    m_cmdCorrect = new QPushButton(tr("&Correct"), this);
    m_cmdCorrect->setObjectName(QStringLiteral("cmdCorrect"));
    m_cmdAdd = new QPushButton(tr("&Add Shift"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdRemove = new QPushButton(tr("&Remove"), this);
    m_cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    m_cmdClose = new QPushButton(tr("C&lose"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_cmdCorrect, m_cmdAdd, m_cmdRemove})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    layout->addLayout(buttons);
    auto* help = new QLabel(tr("Enter = Show / Correct    Insert = Add a shift    "
                               "Delete = Remove    Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);
    resize(720, 460);

    connect(m_cmdCorrect, &QPushButton::clicked, this, &frmPunchCorrections::correctSelected);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmPunchCorrections::addShift);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmPunchCorrections::removeSelected);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The filter is needed because the line edit and the tree would otherwise handle some of these
    // keys themselves, such as Delete in the field or Up in the list.
    m_txtEmployee->installEventFilter(this);
    m_lstShifts->installEventFilter(this);
    setTabOrder(m_txtEmployee, m_lstShifts);
}

bool frmPunchCorrections::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Both keys load the employee; when that succeeds, the focus moves down into the list.
    if (watched == m_txtEmployee && (enter || key == Qt::Key_Down)) {
        showEmployee();
        return true;
    }
    if (watched == m_lstShifts) {
        if (enter) {
            correctSelected();
            return true;
        }
        if (key == Qt::Key_Insert) {
            addShift();
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
        // The row is 0 on the first line and -1 without a current line; in both cases Up leaves
        // the list for the ID field. From row 1 on, the tree moves the selection itself.
        if (key == Qt::Key_Up && m_lstShifts->currentIndex().row() <= 0) {
            m_txtEmployee->setFocus();
            m_txtEmployee->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Key events that the focused child ignores travel up to this window, so Escape closes it from the
// field as well as from the list.
void frmPunchCorrections::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Everything shown is emptied before the lookup, so after an empty or unknown ID no shift of the
// previous employee can be selected and addShift() has no employee to add to.
void frmPunchCorrections::showEmployee()
{
    const QString typed = m_txtEmployee->text().trimmed();
    m_lstShifts->clear();
    m_shifts.clear();
    m_empid.clear();
    m_lblEmployee->clear();
    if (typed.isEmpty())
        return;
    try {
        // From here on the ID as stored is used, not as typed; an empty result means no such
        // employee.
        m_empid = storedEmployeeId(m_services.db, typed);
        if (m_empid.isEmpty()) {
            m_lblEmployee->setText(tr("Unknown Employee ID"));
            m_txtEmployee->selectAll();
            return;
        }
        // Read once, so the start of the list and the hours of a shift still open are reckoned
        // from the same moment.
        const QDateTime now = m_services.clock.now();
        m_lblEmployee->setText(employeeName(m_services.db, m_empid));
        // Reaches back kDaysShown days: at 10:00 on 2 July the start is 10:00 on 1 May.
        m_shifts = shiftsOf(m_services.db, m_empid, now.addDays(-kDaysShown));
        // One row for each shift, in list order. Leaving a shift out or sorting the tree would
        // make selected() pick the wrong one.
        for (const Shift& s : m_shifts) {
            // The fourth column names one place when the out place is empty or the same as the in
            // place, and otherwise both: in at A and out at B reads "A / B".
            auto* item = new QTreeWidgetItem(
                m_lstShifts,
                {momentText(s.in), s.isOpen() ? tr("(clocked in)") : momentText(s.out),
                 hoursText(s.seconds(now)),
                 s.outAt.isEmpty() || s.outAt == s.inAt ? s.inAt
                                                        : s.inAt + QStringLiteral(" / ") + s.outAt,
                 s.corrected ? tr("Yes") : QString()});
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    // A current row lets Enter or Delete act on the first shift at once, without an arrow key
    // first.
    if (!m_shifts.isEmpty())
        m_lstShifts->setCurrentItem(m_lstShifts->topLevelItem(0));
    m_lstShifts->setFocus();
}

// Null when no row is current, as the row is then -1. The pointer leads into m_shifts and is valid
// only until showEmployee() fills that list again.
const Shift* frmPunchCorrections::selected() const
{
    const int row = m_lstShifts->currentIndex().row();
    return row >= 0 && row < m_shifts.size() ? &m_shifts[row] : nullptr;
}

// On entry in and out hold the moments to offer. They are written only at the very end, so after
// false the caller's values are unchanged.
bool frmPunchCorrections::askPunches(const QString& title, QDateTime* in, QDateTime* out)
{
    const QString typedIn = m_services.dialogs.input(
        this, tr("Clocked in (date and time):"), title, momentText(*in));
    // Cancelling and clearing the box look the same here, and both end the change without a
    // message.
    if (typedIn.trimmed().isEmpty())
        return false;
    const std::optional<QDateTime> readIn = readTypedDateTime(typedIn);
    if (!readIn) {
        m_services.dialogs.warn(this, tr("Please enter a date and a time, such as %1.")
                                          .arg(momentText(m_services.clock.now())),
                                title);
        return false;
    }
    const QString typedOut = m_services.dialogs.input(
        this, tr("Clocked out (date and time; empty while still clocked in):"), title,
        momentText(*out));
    // Stays unset when the shift is to remain open; the caller then gets an invalid QDateTime as
    // the out punch.
    std::optional<QDateTime> readOut;
    if (typedOut.trimmed().isEmpty()) {
        // An empty answer is also what cancelling the box gives: ask before leaving the
        // shift open.
        if (!m_services.dialogs.askYesNoDefaultNo(
                this, tr("Leave the shift open, the employee still clocked in?"), title))
            return false;
    } else {
        readOut = readTypedDateTime(typedOut);
        if (!readOut) {
            m_services.dialogs.warn(this, tr("Please enter a date and a time, such as %1.")
                                              .arg(momentText(m_services.clock.now())),
                                    title);
            return false;
        }
    }
    *in = *readIn;
    *out = readOut.value_or(QDateTime());
    return true;
}

void frmPunchCorrections::finish(const QString& refusal, const QString& title)
{
    // After a refusal the list and its selection stay as they are, since nothing was changed.
    if (!refusal.isEmpty()) {
        m_services.dialogs.warn(this, refusal, title);
        return;
    }
    // Remembered first, because showEmployee() clears the tree and selects the first row. Removing
    // row 2 of five selects the shift that moved up into row 2. Removing the last, row 4, leaves
    // four rows, so the test fails and the first row stays selected.
    const int row = m_lstShifts->currentIndex().row();
    showEmployee();
    if (row >= 0 && row < m_lstShifts->topLevelItemCount())
        m_lstShifts->setCurrentItem(m_lstShifts->topLevelItem(row));
}

void frmPunchCorrections::correctSelected()
{
    const Shift* shift = selected();
    if (!shift)
        return;
    // The id and both punches are copied: askPunches() writes its answers into the copies, and the
    // list entry keeps the values as read.
    const qint64 id = shift->id;
    QDateTime in = shift->in;
    QDateTime out = shift->out;
    const QString title = tr("Correct Shift");
    if (!askPunches(title, &in, &out))
        return;
    try {
        // The change is made while the argument is evaluated, so finish() runs only afterwards. If
        // the change throws, finish() is skipped and the list stays as it was.
        finish(correctShift(m_services.db, {m_services.clock.now(), m_managerId}, id, in, out),
               title);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

void frmPunchCorrections::addShift()
{
    // A shift needs an employee, so without one the manager is sent to the ID field instead of
    // being asked for punches.
    if (m_empid.isEmpty()) {
        m_txtEmployee->setFocus();
        return;
    }
    // Both start invalid, so the two boxes open empty.
    QDateTime in;
    QDateTime out;
    const QString title = tr("Add Shift");
    if (!askPunches(title, &in, &out))
        return;
    try {
        // The :: selects the time clock function; the plain name would find this method, which
        // takes no arguments.
        finish(::addShift(m_services.db, {m_services.clock.now(), m_managerId}, m_empid, in, out),
               title);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

void frmPunchCorrections::removeSelected()
{
    const Shift* shift = selected();
    if (!shift)
        return;
    const QString title = tr("Remove Shift");
    // The shift and the employee's name are spelled out in the question, and No is the default, so
    // a stray Enter after Delete removes nothing.
    if (!m_services.dialogs.askYesNoDefaultNo(
            this, tr("Remove the shift %1 of %2?").arg(shiftText(*shift), m_lblEmployee->text()),
            title))
        return;
    try {
        // shift->id is read before finish() starts, which matters because finish() refills
        // m_shifts and leaves the pointer dangling.
        finish(removeShift(m_services.db, {m_services.clock.now(), m_managerId}, shift->id),
               title);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
    }
}

// The window deletes itself when closed, so the pointer returned must not be used after that.
frmPunchCorrections* openPunchCorrections(Services& services, QWidget* owner,
                                          const QString& managerId, const QString& empid)
{
    auto* screen = new frmPunchCorrections(services, owner, managerId);
    services.screens.bringUp(screen);
    // Found by object name, so this text must match the name set in the constructor; the result is
    // used without a null check.
    auto* field = screen->findChild<QLineEdit*>(QStringLiteral("txtEmployee"));
    field->setFocus();
    // With an ID given the shifts are loaded straight away, and if the employee is found the focus
    // goes on to the list. Otherwise it stays in the ID field.
    if (!empid.isEmpty()) {
        field->setText(empid);
        screen->showEmployee();
    }
    return screen;
}
