/*
 * Lets the operator list, edit, reorder and remove the hall's rate periods. load() reads them into
 * m_periods and fills the list in the same order, so a list row is also an index into m_periods.
 * Choosing a row copies that period into the fields; save() reads the fields back, has them
 * checked, stores the result and loads again. Two notions of "current" exist side by side:
 * m_editingId says which period save() changes, with 0 for a new one, while removing and moving go
 * by the selected row.
 */
#include "tabletime/frmrateperiods.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/hallformat.h"
#include "tabletime/rateperiodchanges.h"
#include "tabletime/rateperiodstore.h"
#include "ui/controlarray.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/focuscolors.h"
#include "ui/formfield.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives the free functions a static tr() with the context frmrateperiods. The class's own tr()
    // uses the class name as context, so moving a text between the two changes where its
    // translation is looked up.
    Q_DECLARE_TR_FUNCTIONS(frmrateperiods)
};

// A function rather than a constant, so the title is translated when it is asked for and not
// before a translator is installed.
QString kTitle()
{
    return Texts::tr("Rate Periods");
}

QLineEdit* field(const QString& name, int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    installFocusColors(e);
    return e;
}

} // namespace

// The window deletes itself on closing, so a pointer to it must not be used after that. The fields
// hold no period until load() has run.
frmRatePeriods::frmRatePeriods(Services& services, QWidget* owner, const QString& employeeID)
    : QWidget(owner, Qt::Window), m_services(services), m_employeeID(employeeID)
{
    setObjectName(QStringLiteral("frmRatePeriods"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle());
    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Rate periods (the first listed wins)"), this));
    m_lstRatePeriods = new QListWidget(this);
    m_lstRatePeriods->setObjectName(QStringLiteral("lstRatePeriods"));
    m_lstRatePeriods->setMinimumWidth(380);
    left->addWidget(m_lstRatePeriods, 1);
    columns->addLayout(left, 1);

    auto* form = new QFormLayout;
    m_txtPeriodName = field(QStringLiteral("txtPeriodName"), 30, this);
    form->addRow(tr("Name"), m_txtPeriodName);
    auto* days = new QHBoxLayout;
    // Days count from 1 and index the array directly; slot 0 stays null, as it does in m_txtRate.
    for (int d = 1; d <= 7; ++d) {
        auto* box = new QCheckBox(weekdayAbbreviation(d), this);
        box->setObjectName(indexedName(QStringLiteral("chkDay"), d));
        m_chkDay[static_cast<std::size_t>(d)] = box;
        days->addWidget(box);
    }
    form->addRow(tr("Days"), days);
    m_txtStartTime = field(QStringLiteral("txtStartTime"), 5, this);
    m_txtEndTime = field(QStringLiteral("txtEndTime"), 5, this);
    form->addRow(tr("Starts (HH:MM)"), m_txtStartTime);
    form->addRow(tr("Ends (HH:MM, before the start: past midnight)"), m_txtEndTime);
    m_txtFirstDate = field(QStringLiteral("txtFirstDate"), 10, this);
    m_txtLastDate = field(QStringLiteral("txtLastDate"), 10, this);
    form->addRow(tr("First date (optional)"), m_txtFirstDate);
    form->addRow(tr("Last date (optional)"), m_txtLastDate);
    m_chkAllTables = new QCheckBox(tr("All tables"), this);
    m_chkAllTables->setObjectName(QStringLiteral("chkAllTables"));
    m_txtTables = field(QStringLiteral("txtTables"), 200, this);
    form->addRow(QString(), m_chkAllTables);
    form->addRow(tr("Tables (as 1-4, 7; when not all)"), m_txtTables);
    m_chkMembersOnly = new QCheckBox(tr("Members only"), this);
    m_chkMembersOnly->setObjectName(QStringLiteral("chkMembersOnly"));
    form->addRow(QString(), m_chkMembersOnly);
    m_chkUsePercent = new QCheckBox(tr("Percentage of each table's own rates"), this);
    m_chkUsePercent->setObjectName(QStringLiteral("chkUsePercent"));
    m_txtPercent = field(QStringLiteral("txtPercent"), 4, this);
    form->addRow(QString(), m_chkUsePercent);
    form->addRow(tr("Percentage (%)"), m_txtPercent);
    auto* rates = new QGridLayout;
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n) {
        auto* e = field(indexedName(QStringLiteral("txtRate"), n), 6, this);
        e->setAlignment(Qt::AlignRight);
        m_txtRate[static_cast<std::size_t>(n)] = e;
        auto* rateLabel =
            new QLabel(tr("%1 Player Rate %2").arg(n).arg(hallFormat().currencySymbol), this);
        rateLabel->setBuddy(e);
        // Five rates go in each pair of columns, label then field. Rate 5 lands in row 4, columns
        // 0 and 1; rate 6 starts again at row 0, columns 2 and 3.
        rates->addWidget(rateLabel, (n - 1) % 5, (n - 1) / 5 * 2);
        rates->addWidget(e, (n - 1) % 5, (n - 1) / 5 * 2 + 1);
    }
    form->addRow(tr("Own rates"), rates);
    columns->addLayout(form, 1);

    auto* buttons = new QHBoxLayout;
    auto* cmdNew = namedButton(QStringLiteral("cmdNew"), tr("&New"), this);
    auto* cmdSave = namedButton(QStringLiteral("cmdSave"), tr("&Save"), this);
    auto* cmdRemove = namedButton(QStringLiteral("cmdRemove"), tr("&Remove"), this);
    auto* cmdUp = namedButton(QStringLiteral("cmdMoveUp"), tr("Move &Up"), this);
    auto* cmdDown = namedButton(QStringLiteral("cmdMoveDown"), tr("Move &Down"), this);
    auto* cmdClose = namedButton(QStringLiteral("cmdClose"), tr("&Close"), this);
    for (QPushButton* b : {cmdNew, cmdSave, cmdRemove, cmdUp, cmdDown, cmdClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(cmdNew, &QPushButton::clicked, this, &frmRatePeriods::newPeriod);
    connect(cmdSave, &QPushButton::clicked, this, &frmRatePeriods::save);
    connect(cmdRemove, &QPushButton::clicked, this, &frmRatePeriods::removePeriod);
    connect(cmdUp, &QPushButton::clicked, this, [this] { move(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { move(+1); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_lstRatePeriods, &QListWidget::currentRowChanged, this, &frmRatePeriods::showPeriod);
    // The new state that toggled() carries is dropped: enableFields() reads both boxes itself.
    connect(m_chkAllTables, &QCheckBox::toggled, this, &frmRatePeriods::enableFields);
    connect(m_chkUsePercent, &QCheckBox::toggled, this, &frmRatePeriods::enableFields);

    // Enter and the arrows go from field to field; Enter in the last rate saves.
    auto* order = new FieldOrder(this);
    // The list sets the keyboard order, so a new field has to be added here at the place where it
    // appears on the form.
    QList<QWidget*> fields{m_txtPeriodName};
    for (int d = 1; d <= 7; ++d)
        fields << m_chkDay[static_cast<std::size_t>(d)];
    fields << m_txtStartTime << m_txtEndTime << m_txtFirstDate << m_txtLastDate << m_chkAllTables
           << m_txtTables << m_chkMembersOnly << m_chkUsePercent << m_txtPercent;
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        fields << m_txtRate[static_cast<std::size_t>(n)];
    fields << cmdSave;
    order->add(fields);
}

// A plain QWidget does not close on Escape as a QDialog does, so it is done here.
void frmRatePeriods::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Refreshes the list and selects the period with the id `select`. If reading fails, m_periods and
// the list both keep their former content and still match each other.
void frmRatePeriods::load(qint64 select)
{
    try {
        m_periods = loadRateBook(m_services.db).periods();
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    {
        // Clearing and refilling would otherwise report row changes and could overwrite the fields
        // through showPeriod() halfway.
        const QSignalBlocker quiet(m_lstRatePeriods);
        m_lstRatePeriods->clear();
        for (const RatePeriod& p : m_periods)
            m_lstRatePeriods->addItem(ratePeriodSummary(p));
    }
    int row = -1;
    for (int i = 0; i < m_periods.size(); ++i) {
        if (m_periods.at(i).id == select)
            row = i;
    }
    // True on first opening and after a removal, when no period is asked for or being edited. If a
    // requested id is not found, the fields and m_editingId stay as they are.
    if (row < 0 && select == 0 && m_editingId == 0) {
        newPeriod();
        return;
    }
    // Selecting a row normally calls showPeriod() through the signal, but no signal comes when the
    // row is unchanged. The direct call covers that, and filling twice with the same period does
    // no harm.
    m_lstRatePeriods->setCurrentRow(row);
    showPeriod(row);
}

void frmRatePeriods::showPeriod(int row)
{
    // Row -1 means nothing is selected; the fields then keep their content.
    if (row < 0 || row >= m_periods.size())
        return;
    m_editingId = m_periods.at(row).id;
    fill(ratePeriodInputOf(m_periods.at(row)));
}

// Clears the id first, so the next save() adds a period instead of changing the one last shown.
// The list loses its selection too, which leaves Remove and Move without a target.
void frmRatePeriods::newPeriod()
{
    m_editingId = 0;
    {
        const QSignalBlocker quiet(m_lstRatePeriods);
        m_lstRatePeriods->setCurrentRow(-1);
    }
    RatePeriodInput blank;
    blank.percent = QStringLiteral("100");
    fill(blank);
    m_txtPeriodName->setFocus();
}

void frmRatePeriods::fill(const RatePeriodInput& in)
{
    m_txtPeriodName->setText(in.name);
    for (int d = 1; d <= 7; ++d)
        m_chkDay[static_cast<std::size_t>(d)]->setChecked(in.days[static_cast<std::size_t>(d)]);
    m_txtStartTime->setText(in.start);
    m_txtEndTime->setText(in.end);
    m_txtFirstDate->setText(in.firstDate);
    m_txtLastDate->setText(in.lastDate);
    m_chkAllTables->setChecked(in.allTables);
    m_txtTables->setText(in.tables);
    m_chkMembersOnly->setChecked(in.membersOnly);
    m_chkUsePercent->setChecked(in.usePercent);
    m_txtPercent->setText(in.percent);
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        m_txtRate[static_cast<std::size_t>(n)]->setText(in.rates[static_cast<std::size_t>(n)]);
    // The boxes emit toggled() only when their state changes. On the first fill they may already
    // match, so the enabled state is set here in any case.
    enableFields();
}

// Disabling a field does not empty it: its text returns to use when the box is switched back, and
// typed() reads it either way.
void frmRatePeriods::enableFields()
{
    m_txtTables->setEnabled(!m_chkAllTables->isChecked());
    m_txtPercent->setEnabled(m_chkUsePercent->isChecked());
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        m_txtRate[static_cast<std::size_t>(n)]->setEnabled(!m_chkUsePercent->isChecked());
}

// The counterpart of fill(): takes the texts as typed, without checking them. A new input has to
// be added to both.
RatePeriodInput frmRatePeriods::typed() const
{
    RatePeriodInput in;
    in.name = m_txtPeriodName->text();
    for (int d = 1; d <= 7; ++d)
        in.days[static_cast<std::size_t>(d)] = m_chkDay[static_cast<std::size_t>(d)]->isChecked();
    in.start = m_txtStartTime->text();
    in.end = m_txtEndTime->text();
    in.firstDate = m_txtFirstDate->text();
    in.lastDate = m_txtLastDate->text();
    in.allTables = m_chkAllTables->isChecked();
    in.tables = m_txtTables->text();
    in.membersOnly = m_chkMembersOnly->isChecked();
    in.usePercent = m_chkUsePercent->isChecked();
    in.percent = m_txtPercent->text();
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        in.rates[static_cast<std::size_t>(n)] = m_txtRate[static_cast<std::size_t>(n)]->text();
    return in;
}

// Shows the reason, then puts the focus on the field at fault. A refusal about the days goes to
// the first day's box.
void frmRatePeriods::refuse(const RatePeriodRefusal& refusal)
{
    m_services.dialogs.warn(this, refusal.message, kTitle());
    QWidget* target = m_txtPeriodName;
    switch (refusal.field) {
    case RatePeriodField::Name: target = m_txtPeriodName; break;
    case RatePeriodField::Days: target = m_chkDay[1]; break;
    case RatePeriodField::Start: target = m_txtStartTime; break;
    case RatePeriodField::End: target = m_txtEndTime; break;
    case RatePeriodField::FirstDate: target = m_txtFirstDate; break;
    case RatePeriodField::LastDate: target = m_txtLastDate; break;
    case RatePeriodField::Tables: target = m_txtTables; break;
    case RatePeriodField::Percent: target = m_txtPercent; break;
    case RatePeriodField::Rate:
        // Slot 0 of the array is null, so a refusal that names no particular rate (0) goes to the
        // first rate field.
        target = m_txtRate[static_cast<std::size_t>(std::max(1, refusal.rate))];
        break;
    }
    target->setFocus();
    // A negative position means no single character is to blame. Check boxes fail the cast and
    // only take the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(target); edit && refusal.character >= 0)
        edit->setSelection(refusal.character, 1);
}

void frmRatePeriods::save()
{
    QList<int> floor;
    try {
        floor = tablesOnFloor(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    const RatePeriodReading reading = readRatePeriodInput(typed(), floor);
    // The period may be dereferenced only after this test, as a refused input yields none to
    // store.
    if (reading.refusal) {
        refuse(*reading.refusal);
        return;
    }
    RatePeriod period = *reading.period;
    // The fields carry no id, so it is added here: 0 for a new period, otherwise the one being
    // changed.
    period.id = m_editingId;
    qint64 id = 0;
    try {
        id = saveRatePeriodNow(m_services.db, {m_services.clock.now(), m_employeeID}, period);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return; // the fields keep what was typed
    }
    // Set before loading: if load() fails, a second Save still changes the period just stored
    // instead of adding another.
    m_editingId = id;
    load(id);
}

// Returns 0 when no row is selected. A nonzero result also proves that the current row is a valid
// index into m_periods, which removePeriod() uses for the name.
qint64 frmRatePeriods::selectedId() const
{
    const int row = m_lstRatePeriods->currentRow();
    return row >= 0 && row < m_periods.size() ? m_periods.at(row).id : 0;
}

void frmRatePeriods::removePeriod()
{
    const qint64 id = selectedId();
    if (id == 0) {
        m_services.dialogs.inform(this,
                                  Texts::tr("Choose the rate period to remove from "
                                            "the list first."),
                                  kTitle());
        return;
    }
    const QString name = m_periods.at(m_lstRatePeriods->currentRow()).name;
    if (!m_services.dialogs.askYesNoDefaultNo(this, tr("Remove the rate period %1?").arg(name),
                                              kTitle()))
        return;
    try {
        removeRatePeriodNow(m_services.db, {m_services.clock.now(), m_employeeID}, id);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    // Forgetting the id makes load() go on to an empty form, so a later Save cannot aim at the
    // removed period.
    m_editingId = 0;
    load();
}

// Takes -1 for up and +1 for down, and does nothing without a selection. Loading by id keeps the
// selection on the period at its new place and refills the fields with its stored values.
void frmRatePeriods::move(int step)
{
    const qint64 id = selectedId();
    if (id == 0)
        return;
    try {
        moveRatePeriodNow(m_services.db, {m_services.clock.now(), m_employeeID}, id, step);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), tr("Database Error"));
        return;
    }
    load(id);
}

void openRatePeriods(Services& services, QWidget* owner, const QString& employeeID)
{
    // Not deleted here, because the window does that itself on closing. It is shown even when
    // load() has reported an error.
    auto* screen = new frmRatePeriods(services, owner, employeeID);
    screen->load();
    screen->show();
    screen->raise();
    screen->activateWindow();
    services.screens.activate(screen);
}
