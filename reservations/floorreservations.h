#pragma once

#include <QHash>
#include <QObject>

class FloorPlan;
class QTimer;
struct Services;

// What the floor shows of the reservations: each table a party is expected at within the
// lead time (or whose party is late and not yet marked a no-show) shows the reservation's
// time and name on its tile. Reads again at every announced change, at every minute of the
// clock and when told.
class FloorReservations : public QObject
{
    Q_OBJECT
public:
    FloorReservations(Services& services, FloorPlan& floor);

    void refresh();

private:
    // A single read for a burst of announcements (a reset announces each table).
    void refreshSoon();
    void startMinute();

    Services& m_services;
    FloorPlan& m_floor;
    QTimer* m_minute = nullptr;
    bool m_refreshPending = false;
};
