/*
 * Shows the walk-ins in a list rebuilt from the database and lets the operator add, seat or remove
 * a party from the keyboard. An action does not edit the rows itself: it writes through the
 * waiting-list functions, announces the change, and refresh() reads everything anew. Changes
 * announced elsewhere arrive through refreshSoon(), which folds a burst into one queued refresh.
 * Each row carries its party's id, and seating or removing works from that id, not from the row's
 * place in the list.
 */
#include "reservations/frmwaitinglist.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "reservations/reservationbook.h"
#include "reservations/seating.h"
#include "reservations/waitinglist.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/formfield.h"
#include "ui/keys.h"
#include "ui/listkeys.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"

namespace {

// The titles of this screen's boxes, in the operator's language.
QString dataError()
{
    return frmWaitingList::tr("Data Error");
}

QString databaseError()
{
    return frmWaitingList::tr("Database Error");
}

} // namespace

frmWaitingList::frmWaitingList(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmWaitingList"));
    // The screen frees itself once closed, so openWaitingList keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Waiting List"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    m_lstWaiting = new QTreeWidget(this);
    m_lstWaiting->setObjectName(QStringLiteral("lstWaiting"));
    m_lstWaiting->setRootIsDecorated(false);
    m_lstWaiting->setHeaderLabels({tr("Place"), tr("Name"), tr("Size"), tr("Phone"),
                                   tr("Waited"), tr("A table expected")});
    m_lstWaiting->header()->setStretchLastSection(true);
    m_lstWaiting->setAccessibleName(tr("Parties waiting"));
    layout->addWidget(m_lstWaiting, 1);

    auto* form = new QFormLayout;
    auto* order = new FieldOrder(this);
    auto field = [&](const QString& name, const QString& caption, int maxLength) {
        return addFormField(this, *form, *order, name, caption, maxLength);
    };
    m_txtPartyName = field(QStringLiteral("txtPartyName"), tr("&Name"), 40);
    m_txtPartySize = field(QStringLiteral("txtPartySize"), tr("Party si&ze"), 1);
    m_txtPhone = field(QStringLiteral("txtPhone"), tr("&Phone"), 20);
    m_txtPartySize->setText(QStringLiteral("2"));
    layout->addLayout(form);
    auto* help = new QLabel(tr("N = Add a party    S = Seat the chosen party    L = It left    "
                               "Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);
    // The filter sees the list's keys before the tree does, so N, S and L act as commands instead
    // of starting the tree's own search by typed letter. On the phone field it catches Enter as
    // the signal to store.
    m_lstWaiting->installEventFilter(this);
    m_txtPhone->installEventFilter(this);
    // The list, its waits and its estimates follow what this desk and the others change.
    connect(&services.changes, &TableChanges::reservationsChanged, this,
            &frmWaitingList::refreshSoon);
    // Both signals share one slot, so an action that raises both still leads to a single queued
    // refresh.
    connect(&services.changes, &TableChanges::tablesChanged, this, &frmWaitingList::refreshSoon);
}

// The first call queues a refresh on the event loop and sets the flag; further calls return at
// once until it runs. Three signals in a row thus give one rebuild, after the code that raised
// them has finished.
void frmWaitingList::refreshSoon()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Passing this as the context ties the queued call to the screen: if the screen is destroyed
    // first, Qt drops the call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before refresh() runs, so a change announced during the rebuild queues
            // another pass instead of being lost.
            m_refreshPending = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void frmWaitingList::refresh()
{
    // Read before clear(), which removes the current item; the last line uses it to choose the
    // same party again.
    const qint64 chosen = chosenID();
    m_lstWaiting->clear();
    try {
        // One moment serves the whole pass, so the minutes waited and the expected tables are
        // measured from the same time.
        const QDateTime now = m_services.clock.now();
        const QList<WaitingParty> parties = waitingParties(m_services.db);
        const QList<QDateTime> expected =
            expectedTables(m_services.db, now, reservationTimes(m_services.db).leadMinutes);
        for (int i = 0; i < parties.size(); ++i) {
            const WaitingParty& p = parties[i];
            auto* item = new QTreeWidgetItem(m_lstWaiting);
            item->setText(0, QString::number(i + 1));
            item->setText(1, p.partyName);
            item->setText(2, QString::number(p.partySize));
            item->setText(3, p.phone);
            item->setText(4, tr("%1 min").arg(minutesWaited(p, now)));
            // Estimates are matched by position: the first party gets the first expected table,
            // and so on. With five parties and three estimates, the last two get an invalid time
            // and show "not known".
            const QDateTime at = i < expected.size() ? expected[i] : QDateTime();
            // At 19:10 an estimate of 19:05 reads "now" and one of 19:40 reads "19:40". Validity
            // is tested first, since an invalid time has no meaningful order.
            item->setText(5, !at.isValid() ? tr("not known")
                             : at <= now   ? tr("now")
                                           : at.toString(QStringLiteral("HH:mm")));
            // chosenID() reads the id back from this role of column 0; the place shown there
            // changes as parties come and go.
            item->setData(0, Qt::UserRole, p.id);
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    chooseRowWithID(*m_lstWaiting, chosen);
}

// Returns 0 when no row is current, which the callers take as nothing to act on.
qint64 frmWaitingList::chosenID() const
{
    const QTreeWidgetItem* item = m_lstWaiting->currentItem();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void frmWaitingList::store()
{
    WaitingParty party;
    party.partyName = m_txtPartyName->text().trimmed();
    party.phone = m_txtPhone->text().trimmed();
    bool ok = false;
    party.partySize = m_txtPartySize->text().trimmed().toInt(&ok);
    // A size that is not a number becomes 0 and is left for waitingProblem to judge along with the
    // name.
    if (!ok)
        party.partySize = 0;
    if (const auto problem = waitingProblem(party)) {
        m_services.dialogs.warn(this, *problem, dataError());
        // An empty name is put right first; otherwise the cursor goes to the size.
        QLineEdit* at = party.partyName.isEmpty() ? m_txtPartyName : m_txtPartySize;
        at->setFocus();
        at->selectAll();
        return;
    }
    try {
        addWaitingParty(m_services.db, m_services.clock, party);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    // The fields are emptied only once the party is stored, so after a refusal or a database error
    // the typed text is still there to correct.
    m_txtPartyName->clear();
    m_txtPhone->clear();
    m_txtPartySize->setText(QStringLiteral("2"));
    announceReservationsChanged(m_services);
    refresh();
    m_lstWaiting->setFocus();
}

void frmWaitingList::seatChosen()
{
    // Taken once, before the box opens, so the action stays with this party even if the list is
    // rebuilt meanwhile.
    const qint64 id = chosenID();
    if (id == 0)
        return;
    try {
        // The free tables only supply the number proposed in the box; the operator may type
        // another.
        const QList<int> free = freeTablesNow(m_services.db, m_services.clock.now(),
                                              reservationTimes(m_services.db).leadMinutes);
        const QString typed = m_services.dialogs.input(
            this, tr("Seat %1 at table:").arg(m_lstWaiting->currentItem()->text(1)),
            tr("Seat the Party"), free.isEmpty() ? QString() : QString::number(free.first()));
        if (typed.trimmed().isEmpty())
            return;
        bool ok = false;
        const int table = typed.trimmed().toInt(&ok);
        if (!ok) {
            m_services.dialogs.warn(this, tr("That is not a table number."), dataError());
            return;
        }
        // The outcome decides, not the list of free tables read earlier: the party or the table
        // may have been taken while the box was open. Only a seating is announced, with the table
        // for the floor and the reservations for the waiting lists.
        switch (seatWaitingParty(m_services.db, m_services.clock, id, table,
                                 m_services.db.workstation())) {
        case SeatWaitingOutcome::Seated:
            announceTablesChanged(m_services, {table}, Repricing::Now);
            announceReservationsChanged(m_services);
            break;
        case SeatWaitingOutcome::Gone:
            m_services.dialogs.warn(this, tr("The party is no longer on the list."), dataError());
            break;
        case SeatWaitingOutcome::TableMissing:
            m_services.dialogs.warn(this, tr("Table %1 is not on the floor.").arg(table),
                                    dataError());
            break;
        case SeatWaitingOutcome::TableOccupied:
            m_services.dialogs.warn(this, tr("Table %1 is in play.").arg(table), dataError());
            break;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
    }
    // Also runs after a refusal, which may mean that the rows shown are out of date.
    refresh();
}

void frmWaitingList::leftChosen()
{
    const qint64 id = chosenID();
    if (id == 0)
        return;
    if (m_services.dialogs.message(this, tr("Take %1 off the list? (Y/N)")
                                             .arg(m_lstWaiting->currentItem()->text(1)),
                                   MessageKind::QuestionDefaultNo)
        != DialogButton::Yes)
        return;
    try {
        partyLeft(m_services.db, m_services.clock, id);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
    }
    announceReservationsChanged(m_services);
    refresh();
}

bool frmWaitingList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt combinations pass through, so they keep their usual meaning; Shift does not
    // matter to the letter commands.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (watched == m_txtPhone && isEnterKey(key->key())) {
        store();
        return true;
    }
    if (watched == m_lstWaiting && plain) {
        switch (key->key()) {
        case Qt::Key_N: m_txtPartyName->setFocus(); return true;
        case Qt::Key_S: seatChosen(); return true;
        case Qt::Key_L: leftChosen(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reached for keys the focused child leaves unhandled, so Esc closes the screen from the list and
// the fields alike.
void frmWaitingList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void openWaitingList(Services& services, QWidget* owner)
{
    auto* screen = new frmWaitingList(services, owner);
    screen->refresh();
    services.screens.bringUp(screen);
    // Found by the object name set in the constructor; the two must stay the same, or the result
    // is null.
    screen->findChild<QTreeWidget*>(QStringLiteral("lstWaiting"))->setFocus();
}
