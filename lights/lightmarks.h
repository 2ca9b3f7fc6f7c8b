#pragma once

#include <QHash>
#include <QObject>

class FloorPlan;
class QLabel;
class QTimer;
struct Services;

// What every desk shows of the lights, from the states the driving desk stores: "light?"
// under each table of the floor whose light is not confirmed in its wanted state
// (lblLight(k) for slot k), and on the status line which controllers do not answer
// (lblLightsStatus). Reads again at every announced change, every minute, and when told.
class LightMarks : public QObject
{
    Q_OBJECT
public:
    LightMarks(Services& services, FloorPlan& floor, QLabel& statusLine);

    void refresh();
    // The tables marked as the floor shows them now.
    QList<int> markedTables() const;

private:
    Services& m_services;
    FloorPlan& m_floor;
    QLabel& m_status;
    QHash<int, QLabel*> m_marks; // by slot
    QTimer* m_minute = nullptr;
};
