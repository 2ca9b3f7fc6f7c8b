/*
 * Notices which tables an action at this desk has freed and offers them, one question at a time,
 * to waiting parties. m_busy holds the tables busy at the last look; followHere compares it with
 * the present ones and puts the freed tables into m_freed, which offerFreedTables works through
 * until it is empty. Changes from other desks only refresh m_busy, so they lead to no question
 * here.
 */
#include "reservations/tableoffers.h"

#include <algorithm>

#include <QSqlQuery>
#include <QWidget>

#include "core/services.h"
#include "core/tablechanges.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "reservations/reservationbook.h"
#include "reservations/waitinglist.h"
#include "ui/dialogs.h"
#include "ui/tickgate.h"

namespace {

QSet<int> busyTables(Database& db)
{
    QSet<int> busy;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable "
                                         "WHERE playersActive + playersInactive > 0"));
    while (q.next())
        busy.insert(q.value(0).toInt());
    return busy;
}

} // namespace

TableOffers::TableOffers(Services& services, QWidget& desk)
    : QObject(&desk), m_services(services), m_desk(desk)
{
    // Any change, here or at another desk, moves the starting point; only this desk's own
    // announcements are compared with it.
    connect(&services.changes, &TableChanges::tablesChanged, this, [this] {
        // Several changes in a row share one queued read. Reading at once could replace m_busy
        // before followHere has compared with it, and the freed table would go unnoticed.
        if (m_stockPending)
            return;
        m_stockPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_stockPending = false;
                takeStock();
            },
            Qt::QueuedConnection);
    });
    connect(&services.changes, &TableChanges::announcedHere, this, &TableOffers::followHere);
}

void TableOffers::takeStock()
{
    try {
        m_busy = busyTables(m_services.db);
    } catch (const DbError&) {
        // Kept as it was; the next change reads again.
    }
}

void TableOffers::followHere(const QList<int>& tableNos)
{
    QSet<int> busyNow;
    try {
        busyNow = busyTables(m_services.db);
    } catch (const DbError&) {
        return;
    }
    const bool anyTable = tableNos.contains(0);
    QList<int> freed;
    for (const int table : std::as_const(m_busy)) {
        // With 2, 3 and 5 busy before, 2 and 5 busy now and 3 announced, 3 is freed. A 0 in the
        // announcement stands for any table. A table already waiting is not added twice.
        if (!busyNow.contains(table) && (anyTable || tableNos.contains(table))
            && !m_freed.contains(table))
            freed << table;
    }
    // Updated even when nothing is offered, so a table freed without being announced here drops
    // out and is not offered later.
    m_busy = busyNow;
    if (freed.isEmpty())
        return;
    // Taken before the new tables go in: a list that was not empty already has an offer queued or
    // running, whose loop reaches the added tables too.
    const bool idle = m_freed.isEmpty();
    m_freed << freed;
    std::sort(m_freed.begin(), m_freed.end());
    if (!idle)
        return;
    // After the action that freed them has finished and its screen has closed, and never
    // over another box.
    QMetaObject::invokeMethod(
        this, [this] { m_services.ticks.run(this, [this] { offerFreedTables(); }); },
        Qt::QueuedConnection);
}

void TableOffers::offerFreedTables()
{
    // The party last found gone. If the search names it again, the table is given up; otherwise
    // the loop could ask about the same party without end.
    qint64 gone = 0;
    while (!m_freed.isEmpty()) {
        const int table = m_freed.first();
        std::optional<WaitingParty> party;
        try {
            party = partyForFreedTable(m_services.db, table, m_services.clock.now(),
                                       reservationTimes(m_services.db).leadMinutes);
        } catch (const DbError&) {
            m_freed.clear(); // the list is there to seat the party by hand
            return;
        }
        if (!party || party->id == gone) {
            m_freed.removeFirst();
            continue;
        }
        const QString question = tr("Table %1 is free. Seat %2 (%3)? (Y/N)")
                                     .arg(table)
                                     .arg(party->partyName)
                                     .arg(party->partySize);
        if (m_services.dialogs.message(&m_desk, question, MessageKind::QuestionDefaultNo,
                                       tr("Waiting List"))
            != DialogButton::Yes) {
            // Any answer but Yes drops the tables still waiting, not just this one.
            m_freed.clear();
            return;
        }
        SeatWaitingOutcome outcome = SeatWaitingOutcome::Gone;
        try {
            outcome = seatWaitingParty(m_services.db, m_services.clock, party->id, table,
                                       m_services.db.workstation());
        } catch (const DbError& e) {
            // Emptied before the box opens: tables freed while it is shown then find the list
            // empty and queue an offer of their own, as this loop is about to end.
            m_freed.clear();
            m_services.dialogs.critical(&m_desk, e.text(), tr("Database Error"));
            return;
        }
        switch (outcome) {
        case SeatWaitingOutcome::Seated:
            m_freed.removeFirst();
            announceTablesChanged(m_services, {table}, Repricing::Now);
            announceReservationsChanged(m_services);
            break;
        case SeatWaitingOutcome::Gone:
            // Seated or gone at another desk meanwhile: the table goes to the next party.
            gone = party->id;
            break;
        case SeatWaitingOutcome::TableMissing:
        case SeatWaitingOutcome::TableOccupied:
            m_freed.removeFirst();
            m_services.dialogs.warn(&m_desk, tr("Table %1 was taken meanwhile.").arg(table),
                                    tr("Waiting List"));
            break;
        }
    }
}
