#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

class Database;
struct AuditStamp;
struct LightRules;

// One table's light as the desk that drives its controller keeps it (tblTableLight).
struct TableLightState
{
    int tableNo = 0;
    int controllerNo = 0;
    int channel = 0;
    bool wanted = false;
    bool lit = false;      // as the controller last confirmed it, when litKnown
    bool litKnown = false;
    bool occupied = false; // anyone signed in at the table, paused or not
    bool manual = false;
    QString manualPlayers;
    QDateTime offAt;
    QString lastError;

    // The floor marks the table "light?": the light is not confirmed in the state wanted.
    bool marked() const { return !lastError.isEmpty() || !litKnown || lit != wanted; }
};

// Every table's light, by table number. Throws DbError.
QList<TableLightState> readTableLights(Database& db);

// Brings the wanted state of each light on the given controllers (tableNo 0: every table;
// else that table's only) in line with the floor, as one transaction, and returns those
// lights as now stored. A light is wanted on while a player is signed in at its table (while
// one is active, when the rules put it off while all are paused); off when the table is free
// or gone. A table that became free keeps its light graceSeconds longer (offAt). A light
// switched by hand keeps its state while the table's players are the ones it was switched
// with. Each change of the floor's occupancy leaves a 'floor' row in tblLightLog.
QList<TableLightState> followFloor(Database& db, const QDateTime& now, const LightRules& rules,
                                   const QSet<int>& controllers, int tableNo = 0);

// What the controller answered to switching the channel to on: confirmed (the light is on,
// or off, from now on; a 'light' row when that is news) or refused (its lastError). False when
// no table's light is on that channel. One transaction. Throws DbError.
bool recordLightAnswer(Database& db, const QDateTime& now, int controllerNo, int channel,
                       bool on, bool ok, const QString& answer);

// The controller's outage begins (unreachable) or ends: true when that is news, and then the
// audit trail has its one row for it. One transaction. Throws DbError.
bool markControllerReachable(Database& db, const QDateTime& now, int controllerNo,
                             bool reachable, const QString& answer);

// The controllers that do not answer, each with its last answer: "Light controller 2 does
// not answer: Connection refused". Throws DbError.
QStringList unreachableControllers(Database& db);

// Inside a sign-in or a sale of the table's time: a light switched by hand follows the floor
// again. Throws DbError.
void endManualLight(Database& db, int tableNo);

// Inside the removal of table tableNo, before the later tables close the gap: its light
// goes on under a number below every table's (it belongs to no table any more), wanted off;
// once its controller has confirmed it off, the row goes. Throws DbError.
void parkRemovedTableLight(Database& db, int tableNo);

// Switches a table's light by hand, for cleaning or a repair: wanted from now on until the
// table's players change (the next sign-in or sale), with the audit trail's row naming the
// employee and the reason and a 'manual' row in tblLightLog. False when the table has no
// light (nothing stored). One transaction. Throws DbError.
bool switchLightByHand(Database& db, const AuditStamp& stamp, int tableNo, bool on,
                       const QString& reason);
