/*
 * Keeps the floor plan's tiles showing which party is expected at which table. Announced changes
 * go through refreshSoon(), which folds a burst into one queued read, while the minute timer reads
 * as the clock moves on. Both end in refresh(), which reads the lead time and the coming
 * reservations and hands the floor one complete set of texts. The constructor starts the timer but
 * reads nothing itself.
 */
#include "reservations/floorreservations.h"

#include <QTimer>

#include "core/services.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "data/typedtext.h"
#include "floor/floorplan.h"
#include "reservations/reservationbook.h"
#include "reservations/seating.h"

FloorReservations::FloorReservations(Services& services, FloorPlan& floor)
    : QObject(&floor), m_services(services), m_floor(floor)
{
    connect(&services.changes, &TableChanges::tablesChanged, this,
            &FloorReservations::refreshSoon);
    connect(&services.changes, &TableChanges::reservationsChanged, this,
            &FloorReservations::refreshSoon);
    m_minute = new QTimer(this);
    m_minute->setSingleShot(true);
    connect(m_minute, &QTimer::timeout, this, [this] {
        refresh();
        startMinute();
    });
    startMinute();
}

void FloorReservations::startMinute()
{
    // Just past the clock's next whole minute, so a party 30 minutes ahead shows at 19:30
    // and not up to a minute after it.
    const QTime now = m_services.clock.now().time();
    const int intoMinute = now.second() * 1000 + now.msec();
    // At 19:29:30.000 this waits 60000 - 30000 + 50 = 30050 ms. It is measured from the clock each
    // time, so delays do not add up.
    m_minute->start(60000 - intoMinute + 50);
}

void FloorReservations::refreshSoon()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the read, so a change announced during it queues another.
            m_refreshPending = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void FloorReservations::refresh()
{
    QHash<int, QString> shown;
    try {
        const int lead = reservationTimes(m_services.db).leadMinutes;
        const QHash<int, Reservation> coming =
            comingReservations(m_services.db, m_services.clock.now(), lead);
        for (auto it = coming.cbegin(); it != coming.cend(); ++it)
            shown.insert(it.key(), QStringLiteral("%1 %2").arg(timeText(it->start.time()),
                                                              it->partyName));
    } catch (const DbError&) {
        return; // shown as it was until the next read
    }
    m_floor.showComing(shown);
}
