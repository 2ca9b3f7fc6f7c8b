/*
 * Lists the leagues and takes a new one, a change or a removal from the keyboard. refresh() fills
 * the list and hangs each league's id on its row; bringIntoFields() and removeChosen() find their
 * league by that id. The fields serve both new and changed leagues: m_editing holds 0 or the id
 * being changed, and store() passes it on. After a write the screen announces the change and reads
 * its list again.
 */
#include "reservations/frmleagues.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/hallformat.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "reservations/leaguenights.h"
#include "tabletime/rateperiodstore.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/keys.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/weekdays.h"

namespace {

// The titles of this screen's boxes, in the operator's language.
QString dataError()
{
    return frmLeagues::tr("Data Error");
}

QString databaseError()
{
    return frmLeagues::tr("Database Error");
}

QStringList parts(const QString& text)
{
    // A run of commas and white space counts as one separator and empty parts are dropped: "2, 3,"
    // gives "2" and "3".
    return text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
}

} // namespace

// Each table is kept once, in the order typed: "3,2,3" gives 3 and 2. Blank text gives an empty
// list too, so store() refuses both cases with one test.
QList<int> tablesTyped(const QString& text)
{
    QList<int> tables;
    for (const QString& part : parts(text)) {
        bool ok = false;
        const int t = part.toInt(&ok);
        if (!ok)
            return {};
        if (!tables.contains(t))
            tables.append(t);
    }
    return tables;
}

frmLeagues::frmLeagues(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmLeagues"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("League Nights"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    m_lstLeagues = new QTreeWidget(this);
    m_lstLeagues->setObjectName(QStringLiteral("lstLeagues"));
    m_lstLeagues->setRootIsDecorated(false);
    m_lstLeagues->setHeaderLabels({tr("League"), tr("Tables"), tr("Days"), tr("From"), tr("To"),
                                   tr("First night"), tr("Last night")});
    m_lstLeagues->header()->setStretchLastSection(true);
    m_lstLeagues->setAccessibleName(tr("Leagues"));
    layout->addWidget(m_lstLeagues, 1);
    m_lblEditing = new QLabel(tr("New league"), this);
    layout->addWidget(m_lblEditing);
    auto* form = new QFormLayout;
    auto* order = new FieldOrder(this);
    auto field = [&](const QString& name, const QString& caption, int maxLength) {
        return addFormField(this, *form, *order, name, caption, maxLength);
    };
    m_txtName = field(QStringLiteral("txtName"), tr("&Name"), 40);
    m_txtTables = field(QStringLiteral("txtTables"), tr("&Tables (2,3)"), 60);
    // The mask 1 | 8 sets two of the seven weekday bits, so the caption shows two days as an
    // example of how to type them.
    m_txtDays = field(QStringLiteral("txtDays"), tr("&Days (%1)").arg(weekdaysText(1 | 8, QStringLiteral(","))), 40);
    m_txtStart = field(QStringLiteral("txtStart"), tr("&Start (HH:MM)"), 5);
    m_txtEnd = field(QStringLiteral("txtEnd"), tr("&End (HH:MM)"), 5);
    m_txtFirstDate = field(QStringLiteral("txtFirstDate"), tr("F&irst night"), 10);
    m_txtLastDate = field(QStringLiteral("txtLastDate"), tr("&Last night (blank: no end)"), 10);
    m_txtRatePeriod = field(QStringLiteral("txtRatePeriod"),
                            tr("&Rate period number (blank: none)"), 9);
    layout->addLayout(form);
    auto* help = new QLabel(tr("N = New    Enter = Change the chosen one    X = Remove it    "
                               "Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);
    m_lstLeagues->installEventFilter(this);
    m_txtRatePeriod->installEventFilter(this);
    connect(&services.changes, &TableChanges::reservationsChanged, this, &frmLeagues::refresh);
}

void frmLeagues::refresh()
{
    const QTreeWidgetItem* chosen = m_lstLeagues->currentItem();
    // The id is taken out before clear(), which deletes the items and would leave chosen dangling.
    // It is 0 when no row is chosen.
    const qint64 chosenID = chosen ? chosen->data(0, Qt::UserRole).toLongLong() : 0;
    m_lstLeagues->clear();
    QList<League> leagues;
    try {
        leagues = loadLeagues(m_services.db);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    for (const League& l : leagues) {
        auto* item = new QTreeWidgetItem(m_lstLeagues);
        QStringList tables;
        for (int t : l.tables)
            tables << QString::number(t);
        item->setText(0, l.name);
        item->setText(1, tables.join(u','));
        item->setText(2, weekdaysText(l.weekdays));
        item->setText(3, l.startTime);
        item->setText(4, l.endTime);
        item->setText(5, dateText(l.firstDate));
        // An invalid last date stands for a league without an end and shows as blank.
        item->setText(6, l.lastDate.isValid() ? dateText(l.lastDate) : QString());
        item->setData(0, Qt::UserRole, l.id);
    }
    chooseRowWithID(*m_lstLeagues, chosenID);
}

// Puts the screen back to a new league: with m_editing at 0, store() hands over a league with id
// 0.
void frmLeagues::clearFields()
{
    m_editing = 0;
    m_lblEditing->setText(tr("New league"));
    for (QLineEdit* f : {m_txtName, m_txtTables, m_txtDays, m_txtStart, m_txtEnd, m_txtFirstDate,
                         m_txtLastDate, m_txtRatePeriod})
        f->clear();
}

// Reads the leagues again and fills the fields from the one with the row's id; from then on
// store() changes that league. If the id is no longer found, the fields and m_editing stay as they
// were.
void frmLeagues::bringIntoFields()
{
    const QTreeWidgetItem* item = m_lstLeagues->currentItem();
    if (!item)
        return;
    const qint64 id = item->data(0, Qt::UserRole).toLongLong();
    for (const League& l : loadLeagues(m_services.db)) {
        if (l.id != id)
            continue;
        m_editing = id;
        m_lblEditing->setText(tr("Changing %1").arg(l.name));
        m_txtName->setText(l.name);
        // The row already holds the tables joined by commas, a form tablesTyped() reads back.
        m_txtTables->setText(item->text(1));
        m_txtDays->setText(weekdaysText(l.weekdays, QStringLiteral(",")));
        m_txtStart->setText(l.startTime);
        m_txtEnd->setText(l.endTime);
        m_txtFirstDate->setText(dateText(l.firstDate));
        m_txtLastDate->setText(l.lastDate.isValid() ? dateText(l.lastDate) : QString());
        m_txtRatePeriod->setText(l.periodID ? QString::number(l.periodID) : QString());
        m_txtName->setFocus();
    }
}

// Reads the fields one after another and stops at the first it cannot use. A refusal leaves the
// texts and m_editing as they are, so the entry can be corrected and stored again.
void frmLeagues::store()
{
    auto refuse = [&](const QString& text, QLineEdit* at) {
        m_services.dialogs.warn(this, text, dataError());
        at->setFocus();
        at->selectAll();
    };
    League l;
    l.id = m_editing;
    l.name = m_txtName->text().trimmed();
    l.tables = tablesTyped(m_txtTables->text());
    if (l.tables.isEmpty())
        return refuse(tr("Please enter the league's tables as numbers, 2,3 say."), m_txtTables);
    l.weekdays = weekdaysTyped(m_txtDays->text());
    // No bit set means no weekday was taken from the text. The message shows all seven days: 127
    // is 1 + 2 + 4 + 8 + 16 + 32 + 64.
    if (l.weekdays == 0)
        return refuse(tr("Please enter the weekdays as %1.")
                          .arg(weekdaysText(127, QStringLiteral(", "))),
                      m_txtDays);
    for (QLineEdit* f : {m_txtStart, m_txtEnd}) {
        // "9:05" is accepted and kept as "09:05", so both times have two-digit hours however they
        // were typed.
        const QTime t = QTime::fromString(f->text().trimmed(), QStringLiteral("H:mm"));
        if (!t.isValid())
            return refuse(tr("Please enter the time as hours:minutes, 19:00 say."), f);
        (f == m_txtStart ? l.startTime : l.endTime) = t.toString(QStringLiteral("HH:mm"));
    }
    const std::optional<QDate> first = readTypedDate(m_txtFirstDate->text());
    if (!first)
        return refuse(tr("Please enter the first night as %1.").arg(dateOrderWords(hallFormat().dateFormat)), m_txtFirstDate);
    l.firstDate = *first;
    if (!m_txtLastDate->text().trimmed().isEmpty()) {
        const std::optional<QDate> last = readTypedDate(m_txtLastDate->text());
        if (!last)
            return refuse(tr("Please enter the last night as %1.").arg(dateOrderWords(hallFormat().dateFormat)), m_txtLastDate);
        l.lastDate = *last;
    }
    // Blank is allowed and skips the check; a text such as "2a" is refused.
    if (!m_txtRatePeriod->text().trimmed().isEmpty()) {
        bool ok = false;
        l.periodID = m_txtRatePeriod->text().trimmed().toLongLong(&ok);
        if (!ok)
            return refuse(tr("The rate period is its number on the Rate Periods screen."),
                          m_txtRatePeriod);
    }
    try {
        // The problem comes back as text without a field, so the focus goes to the first one.
        if (const auto problem = leagueProblem(m_services.db, l))
            return refuse(*problem, m_txtName);
        storeLeague(m_services.db, AuditStamp{m_services.clock.now(), QString()}, l);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    // Reached only after the write succeeded. Clearing also resets m_editing, so the next store()
    // makes a new league instead of changing this one again.
    clearFields();
    announceReservationsChanged(m_services);
    refresh();
    m_lstLeagues->setFocus();
}

void frmLeagues::removeChosen()
{
    const QTreeWidgetItem* item = m_lstLeagues->currentItem();
    if (!item)
        return;
    if (m_services.dialogs.message(this, tr("Remove the league %1 and all its nights? (Y/N)")
                                             .arg(item->text(0)),
                                   MessageKind::QuestionDefaultNo)
        != DialogButton::Yes)
        return;
    try {
        removeLeague(m_services.db, AuditStamp{m_services.clock.now(), QString()},
                     item->data(0, Qt::UserRole).toLongLong());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
    }
    announceReservationsChanged(m_services);
    refresh();
}

// Sees the key presses of the list and the last field before they do; returning true keeps a key
// from them.
bool frmLeagues::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl or Alt with a key is not one of the list's commands and goes on to the usual handling;
    // Shift makes no difference.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (watched == m_txtRatePeriod && isEnterKey(key->key())) {
        store();
        return true;
    }
    if (watched == m_lstLeagues && plain) {
        if (isEnterKey(key->key())) {
            bringIntoFields();
            return true;
        }
        switch (key->key()) {
        case Qt::Key_N: clearFields(); m_txtName->setFocus(); return true;
        case Qt::Key_X: removeChosen(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmLeagues::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused child leaves unhandled come up to the window, so Esc closes from the fields
    // as well.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void openLeagues(Services& services, QWidget* owner)
{
    auto* screen = new frmLeagues(services, owner);
    screen->refresh();
    services.screens.bringUp(screen);
    // The list is private, so it is found by the object name set in the constructor. The two names
    // must stay the same, or findChild() returns null here.
    screen->findChild<QTreeWidget*>(QStringLiteral("lstLeagues"))->setFocus();
}
