/*
 * Shows one day's reservations and lets the desk book, change, cancel and seat them from the
 * keyboard. showDay() sets m_day and rebuilds the list; each row carries the reservation's id, its
 * league's id and its start, which the commands read back. store() writes a new or changed booking
 * depending on m_editing, and always for the day in m_day. League nights appear in the same list
 * but are cancelled by league and date. Writes are followed by an announcement and a fresh
 * showDay(), and the screen also listens for such announcements itself.
 */
#include "reservations/frmreservations.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/hallformat.h"
#include "core/mainscreenapi.h"
#include "core/services.h"
#include "core/tablechanges.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "reservations/frmleagues.h"
#include "reservations/leaguenights.h"
#include "reservations/reservations.h"
#include "reservations/seating.h"
#include "ui/dialogs.h"
#include "ui/fieldorder.h"
#include "ui/focuscolors.h"
#include "ui/formfield.h"
#include "ui/keys.h"
#include "ui/listkeys.h"
#include "ui/screenmenu.h"
#include "ui/screentracker.h"
#include "ui/selectonfocus.h"

namespace {

// The titles of this screen's boxes, in the operator's language.
QString dataError()
{
    return frmReservations::tr("Data Error");
}

QString databaseError()
{
    return frmReservations::tr("Database Error");
}

// "90", "1:30" or "1.5" hours are all an hour and a half; minutes when no separator.
std::optional<int> minutesTyped(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // With a colon the text must be exactly hours and minutes: "1:30" gives 1 * 60 + 30 = 90,
    // while "1:75" and "1:30:00" are refused.
    if (t.contains(u':')) {
        const QStringList parts = t.split(u':');
        if (parts.size() != 2)
            return std::nullopt;
        bool okH = false, okM = false;
        const int h = parts[0].toInt(&okH);
        const int m = parts[1].toInt(&okM);
        if (!okH || !okM || h < 0 || m < 0 || m > 59)
            return std::nullopt;
        return h * 60 + m;
    }
    // Without a colon the whole text must be one number, taken as minutes. Whether the length
    // makes sense for a booking is not decided here.
    const int minutes = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return minutes;
}

// The opposite of the colon form of minutesTyped(): 65 minutes give "1:05", the minutes padded to
// two digits so that the text reads back as the same length.
QString lengthText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

frmReservations::frmReservations(Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services)
{
    setObjectName(QStringLiteral("frmReservations"));
    // Closing the screen deletes it; openReservations() makes a new one each time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Reservations"));
    resize(760, 600);

    auto* layout = new QVBoxLayout(this);
    addFileMenuWithQuit(this, layout);
    auto* dayRow = new QHBoxLayout;
    auto* dayLabel = new QLabel(tr("&Day"), this);
    m_txtDay = new QLineEdit(this);
    m_txtDay->setObjectName(QStringLiteral("txtDay"));
    m_txtDay->setMaxLength(10);
    installFocusColors(m_txtDay);
    selectAllOnFocus(m_txtDay);
    m_txtDay->setMaximumWidth(120);
    dayLabel->setBuddy(m_txtDay);
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(m_txtDay);
    dayRow->addStretch(1);
    layout->addLayout(dayRow);

    m_lstReservations = new QTreeWidget(this);
    m_lstReservations->setObjectName(QStringLiteral("lstReservations"));
    m_lstReservations->setRootIsDecorated(false);
    // The rows hold a single line of text each, so Qt may measure one and use its height for the
    // rest.
    m_lstReservations->setUniformRowHeights(true);
    m_lstReservations->setHeaderLabels({tr("Time"), tr("Length"), tr("Table"), tr("Size"),
                                        tr("Name"), tr("Phone"), tr("Note"), tr("Status")});
    m_lstReservations->header()->setStretchLastSection(true);
    m_lstReservations->setAccessibleName(tr("Reservations of the day"));
    layout->addWidget(m_lstReservations, 1);

    m_lblEditing = new QLabel(tr("New reservation"), this);
    m_lblEditing->setObjectName(QStringLiteral("lblEditing"));
    layout->addWidget(m_lblEditing);
    auto* form = new QFormLayout;
    auto* order = new FieldOrder(this);
    auto field = [&](const QString& name, const QString& caption, int maxLength) {
        return addFormField(this, *form, *order, name, caption, maxLength);
    };
    m_txtPartyName = field(QStringLiteral("txtPartyName"), tr("&Name"), 40);
    m_txtPhone = field(QStringLiteral("txtPhone"), tr("&Phone"), 20);
    m_txtPartySize = field(QStringLiteral("txtPartySize"), tr("Party si&ze"), 1);
    m_txtTable = field(QStringLiteral("txtTable"), tr("&Table (0 = any free table)"), 2);
    m_txtStart = field(QStringLiteral("txtStart"), tr("&Start (HH:MM)"), 5);
    m_txtLength = field(QStringLiteral("txtLength"), tr("&Length (h:mm or minutes)"), 5);
    m_txtNote = field(QStringLiteral("txtNote"), tr("N&ote"), 80);
    layout->addLayout(form);
    auto* help = new QLabel(tr("N = New    Enter = Change the chosen one    X = Cancel it    "
                               "S = Seat the party now    L = League nights    PgUp/PgDn = Day "
                               "before/after    Esc = Close"),
                            this);
    help->setObjectName(QStringLiteral("lblHelp"));
    layout->addWidget(help);

    // These three have keys of their own in eventFilter(): paging and Enter on the day, the letter
    // commands on the list, and Enter on the last field to store.
    for (QWidget* w : {static_cast<QWidget*>(m_txtDay), static_cast<QWidget*>(m_lstReservations),
                       static_cast<QWidget*>(m_txtNote)})
        w->installEventFilter(this);
    // The same starting values as in clearFields(); a change to one belongs in the other.
    m_txtLength->setText(QStringLiteral("1:00"));
    m_txtPartySize->setText(QStringLiteral("2"));
    m_txtTable->setText(QStringLiteral("0"));
    // What this desk and the others change shows at once; the fields keep what is typed.
    connect(&services.changes, &TableChanges::reservationsChanged, this, [this] {
        // m_day is invalid until the first showDay(), and there is nothing to read again before
        // that. The chosen row is kept by its id.
        if (m_day.isValid())
            showDay(m_day, chosenID());
    });
}

// Makes the given day the current one and rebuilds the list for it. m_day changes before the read,
// so after a failed read the screen stands on the new day with an empty list. keepChosen is the id
// of the row to choose again afterwards.
void frmReservations::showDay(const QDate& day, qint64 keepChosen)
{
    m_day = day;
    m_txtDay->setText(dateText(day));
    m_lstReservations->clear();
    QList<Reservation> found;
    try {
        // The range runs from midnight to the next midnight, so the day's late evening is
        // included.
        found = reservationsBetween(m_services.db, QDateTime(day, QTime(0, 0)),
                                    QDateTime(day.addDays(1), QTime(0, 0)));
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    for (const Reservation& r : found) {
        auto* item = new QTreeWidgetItem(m_lstReservations);
        QString status;
        switch (r.status) {
        // An ordinary booking shows no status, so that the exceptions stand out.
        case ReservationStatus::Booked: break;
        case ReservationStatus::Seated: status = tr("seated at %1").arg(r.seatedTable); break;
        case ReservationStatus::Cancelled: status = tr("cancelled"); break;
        case ReservationStatus::NoShow: status = tr("no-show"); break;
        }
        // Comes after the switch on purpose: for a league's night this text replaces whatever the
        // status gave.
        if (r.leagueID != 0)
            status = tr("league night");
        item->setText(0, r.start.toString(QStringLiteral("HH:mm")));
        item->setText(1, lengthText(r.minutes));
        item->setText(2, r.tableNo == 0 ? tr("any") : QString::number(r.tableNo));
        // A league night has no party size to show, so the column stays blank.
        item->setText(3, r.leagueID != 0 ? QString() : QString::number(r.partySize));
        item->setText(4, r.partyName);
        item->setText(5, r.phone);
        item->setText(6, r.note);
        item->setText(7, status);
        // Three values travel with the row beside its texts: the id for chosenID(), and the
        // league's id and the start for cancelChosen(). The league's id is 0 for an ordinary
        // reservation.
        item->setData(0, Qt::UserRole, r.id);
        item->setData(0, Qt::UserRole + 1, r.leagueID);
        item->setData(0, Qt::UserRole + 2, r.start);
    }
    chooseRowWithID(*m_lstReservations, keepChosen);
}

// Gives 0 when no row is chosen; the callers take 0 as nothing to act on.
qint64 frmReservations::chosenID() const
{
    const QTreeWidgetItem* item = m_lstReservations->currentItem();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

// Goes back to a new reservation. m_editing must return to 0 here, or the next store() would
// change the reservation edited last instead of adding one.
void frmReservations::clearFields()
{
    m_editing = 0;
    m_lblEditing->setText(tr("New reservation"));
    for (QLineEdit* f : {m_txtPartyName, m_txtPhone, m_txtStart, m_txtNote})
        f->clear();
    m_txtPartySize->setText(QStringLiteral("2"));
    m_txtTable->setText(QStringLiteral("0"));
    m_txtLength->setText(QStringLiteral("1:00"));
}

void frmReservations::startNew()
{
    clearFields();
    m_txtPartyName->setFocus();
}

// Reads the reservation afresh by its id, since the row may be older than what another desk has
// stored. m_editing is set only once the reservation is found and still booked, so a refusal
// leaves the fields and the current edit alone.
void frmReservations::bringIntoFields()
{
    const qint64 id = chosenID();
    if (id == 0)
        return;
    std::optional<Reservation> r;
    try {
        r = reservationByID(m_services.db, id);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    if (!r || r->status != ReservationStatus::Booked) {
        m_services.dialogs.warn(this, tr("Only a booked reservation can be changed."), dataError());
        return;
    }
    m_editing = id;
    m_lblEditing->setText(tr("Changing the reservation of %1").arg(r->partyName));
    m_txtPartyName->setText(r->partyName);
    m_txtPhone->setText(r->phone);
    m_txtPartySize->setText(QString::number(r->partySize));
    m_txtTable->setText(QString::number(r->tableNo));
    m_txtStart->setText(r->start.toString(QStringLiteral("HH:mm")));
    m_txtLength->setText(lengthText(r->minutes));
    m_txtNote->setText(r->note);
    m_txtPartyName->setFocus();
}

// Builds the reservation from the fields, stopping at the first one that cannot be read, then has
// it checked against the database, asks about the opening hours if need be, and writes it. Until
// the write succeeds the fields and m_editing stay as they are, so the operator can correct the
// entry and press Enter again.
void frmReservations::store()
{
    // Returns nothing, so each check can warn, move the focus and leave store() in one statement.
    // The text is selected so that typing replaces it.
    auto refuse = [&](const QString& text, QLineEdit* at) {
        m_services.dialogs.warn(this, text, dataError());
        at->setFocus();
        at->selectAll();
    };
    Reservation r;
    r.id = m_editing;
    r.partyName = m_txtPartyName->text().trimmed();
    r.phone = m_txtPhone->text().trimmed();
    r.note = m_txtNote->text().trimmed();
    r.takenBy = m_services.db.workstation();
    bool ok = false;
    r.partySize = m_txtPartySize->text().trimmed().toInt(&ok);
    if (!ok)
        return refuse(tr("The party size is a number of players."), m_txtPartySize);
    // A blank table counts as 0, any free table. In that case ok is still true from the party size
    // just read, so the check below passes.
    r.tableNo = m_txtTable->text().trimmed().isEmpty() ? 0 : m_txtTable->text().trimmed().toInt(&ok);
    if (!ok || r.tableNo < 0)
        return refuse(tr("The table is a table number, or 0 for any free table."), m_txtTable);
    const QTime start = QTime::fromString(m_txtStart->text().trimmed(), QStringLiteral("H:mm"));
    if (!start.isValid())
        return refuse(tr("Please enter the start as hours:minutes, 20:00 say."), m_txtStart);
    // The date is the day on display, not the text in the day field, which counts only after
    // Enter. With 5 May showing, "20:00" is 20:00 on 5 May and "0:30" is half past midnight early
    // on that same day.
    r.start = QDateTime(m_day, start);
    const std::optional<int> minutes = minutesTyped(m_txtLength->text());
    if (!minutes)
        return refuse(tr("Please enter the length as h:mm or in minutes."), m_txtLength);
    r.minutes = *minutes;

    try {
        // The problem comes as text without a field. An empty name sends the focus to the name;
        // otherwise it goes to the start time.
        if (const auto problem = reservationProblem(m_services.db, r))
            return refuse(*problem, r.partyName.isEmpty() ? m_txtPartyName : m_txtStart);
        // Only a warning: the operator may store the booking all the same. Any answer but Yes goes
        // back to the start time with nothing written.
        if (const auto warning = outsideOpeningHours(m_services.db, r)) {
            if (m_services.dialogs.message(this, *warning + QLatin1Char('\n')
                                                     + tr("Store it anyway? (Y/N)"),
                                           MessageKind::QuestionDefaultNo)
                != DialogButton::Yes) {
                m_txtStart->setFocus();
                return;
            }
        }
        const AuditStamp stamp{m_services.clock.now(), QString()};
        // An m_editing of 0 adds a reservation; any other value changes the one with that id,
        // which r.id already carries.
        const ReservationStored stored = m_editing == 0
                                             ? addReservation(m_services.db, stamp, r)
                                             : changeReservation(m_services.db, stamp, r);
        // The write itself can still refuse, even though the checks above passed. Nothing is
        // cleared or announced then.
        if (!stored.refusal.isEmpty())
            return refuse(stored.refusal, m_txtStart);
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
        return;
    }
    // Reached only after a successful write. The fields go back to a new reservation before the
    // list is read again and takes the focus.
    clearFields();
    announceReservationsChanged(m_services);
    showDay(m_day);
    m_lstReservations->setFocus();
}

// A league's night and an ordinary reservation are cancelled by different calls. The league's id
// on the row decides which, and it is tested before the reservation's own id is looked at.
void frmReservations::cancelChosen()
{
    const QTreeWidgetItem* item = m_lstReservations->currentItem();
    if (!item)
        return;
    if (const qint64 league = item->data(0, Qt::UserRole + 1).toLongLong(); league != 0) {
        // A league night is cancelled alone; the league's other weeks stay.
        const QDateTime start = item->data(0, Qt::UserRole + 2).toDateTime();
        if (m_services.dialogs.message(this, tr("Cancel the %1 night of %2 alone? (Y/N)")
                                                 .arg(item->text(4), dateText(start.date())),
                                       MessageKind::QuestionDefaultNo)
            != DialogButton::Yes)
            return;
        try {
            // A night is identified by its league and its date together, not by the id on the row.
            cancelLeagueNight(m_services.db, AuditStamp{m_services.clock.now(), QString()},
                              league, start.date());
        } catch (const DbError& e) {
            m_services.dialogs.critical(this, e.text(), databaseError());
        }
        announceReservationsChanged(m_services);
        showDay(m_day);
        return;
    }
    const qint64 id = chosenID();
    if (id == 0)
        return;
    if (m_services.dialogs.message(this, tr("Cancel the reservation of %1 at %2? (Y/N)")
                                             .arg(item->text(4), item->text(0)),
                                   MessageKind::QuestionDefaultNo)
        != DialogButton::Yes)
        return;
    try {
        // False means the reservation was no longer booked, for instance because another desk
        // acted while the question was open. The list is read again below in either case, so it
        // shows the present state.
        if (!cancelReservation(m_services.db, AuditStamp{m_services.clock.now(), QString()}, id))
            m_services.dialogs.warn(this, tr("The reservation is no longer booked."), dataError());
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
    }
    announceReservationsChanged(m_services);
    showDay(m_day);
}

// Seats the chosen party at its own table, or at one the operator picks when the booking is for
// any table. The status is looked at first so that nobody is asked for a table in vain, but the
// result that counts is the one from seatReservation().
void frmReservations::seatChosen()
{
    const qint64 id = chosenID();
    if (id == 0)
        return;
    try {
        const std::optional<Reservation> r = reservationByID(m_services.db, id);
        if (!r || r->status != ReservationStatus::Booked) {
            m_services.dialogs.warn(this, tr("The reservation is no longer booked."), dataError());
            return;
        }
        int table = r->tableNo;
        // Table 0 means any free table, so one has to be settled now. The first free table is
        // offered: with 4 and 7 free, 4 is filled in.
        if (table == 0) {
            const QList<int> free = freeTablesNow(m_services.db, m_services.clock.now(), 0);
            if (free.isEmpty()) {
                m_services.dialogs.warn(this, tr("No table is free now."), dataError());
                return;
            }
            const QString typed = m_services.dialogs.input(
                this, tr("Seat %1 at table:").arg(r->partyName), tr("Seat the Party"),
                QString::number(free.first()));
            // An empty answer ends the command without a message.
            if (typed.trimmed().isEmpty())
                return;
            bool ok = false;
            table = typed.trimmed().toInt(&ok);
            if (!ok) {
                m_services.dialogs.warn(this, tr("That is not a table number."), dataError());
                return;
            }
        }
        // The table typed need not be among the free ones, and time may have passed in the dialog,
        // so the outcome tells whether the table exists and is free and whether the booking still
        // stands.
        const SeatOutcome outcome = seatReservation(m_services.db, m_services.clock, id, table,
                                                    m_services.db.workstation());
        switch (outcome) {
        case SeatOutcome::Seated:
            // Seating changes both the table and the reservation, so both are announced; the other
            // outcomes announce nothing.
            announceTablesChanged(m_services, {table}, Repricing::Now);
            announceReservationsChanged(m_services);
            break;
        case SeatOutcome::Gone:
            m_services.dialogs.warn(this, tr("The reservation is no longer booked."), dataError());
            break;
        case SeatOutcome::TableMissing:
            m_services.dialogs.warn(this, tr("Table %1 is not on the floor.").arg(table),
                                    dataError());
            break;
        case SeatOutcome::TableOccupied:
            m_services.dialogs.warn(this, tr("Table %1 is in play.").arg(table), dataError());
            break;
        }
    } catch (const DbError& e) {
        m_services.dialogs.critical(this, e.text(), databaseError());
    }
    // Also after a refusal, so that the list shows what is stored now.
    showDay(m_day);
}

// Handles the keys of the day field, the list and the note before those widgets see them.
// Returning true uses a key up; what is not taken goes on to the widget as usual.
bool frmReservations::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = isEnterKey(key->key());
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Paging works from all three watched widgets and starts from the day on display: a half-typed
    // date in the day field is replaced by the new day.
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
        showDay(m_day.addDays(key->key() == Qt::Key_PageUp ? -1 : 1));
        return true;
    }
    if (watched == m_txtDay) {
        if (enter) {
            const std::optional<QDate> day = readTypedDate(m_txtDay->text());
            if (!day) {
                m_services.dialogs.warn(this,
                                        tr("Please enter the day as %1.")
                                            .arg(dateOrderWords(hallFormat().dateFormat)),
                                        dataError());
                // The day on display stays as it was; the selected text can be typed over at once.
                m_txtDay->selectAll();
            } else {
                showDay(*day);
                m_lstReservations->setFocus();
            }
            return true;
        }
        // Down leads from the day into the list, and Up on the first row leads back, further
        // below.
        if (key->key() == Qt::Key_Down) {
            m_lstReservations->setFocus();
            return true;
        }
    } else if (watched == m_lstReservations && plain) {
        if (enter) {
            bringIntoFields();
            return true;
        }
        // Taken here, these letters do not reach the list, which would otherwise search its rows
        // for them.
        switch (key->key()) {
        case Qt::Key_N: startNew(); return true;
        case Qt::Key_X: cancelChosen(); return true;
        case Qt::Key_S: seatChosen(); return true;
        case Qt::Key_L: openLeagues(m_services, this); return true;
        default: break;
        }
        if (isUpFromFirstRow(*m_lstReservations, *key)) {
            m_txtDay->setFocus();
            return true;
        }
    } else if (watched == m_txtNote && enter) {
        // The note is the last field, so Enter there stores the reservation.
        store();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmReservations::keyPressEvent(QKeyEvent* event)
{
    // Esc reaches the window when the focused child leaves it unhandled, so it closes the screen
    // from the fields too.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void openReservations(Services& services, QWidget* owner)
{
    auto* screen = new frmReservations(services, owner);
    // Must come before the screen is used: it gives m_day a valid date, on which paging and
    // store() depend.
    screen->showDay(services.clock.today());
    services.screens.bringUp(screen);
    // Found by the object name set in the constructor, as the list is private; if the names
    // differ, findChild() returns null.
    screen->findChild<QTreeWidget*>(QStringLiteral("lstReservations"))->setFocus();
}
