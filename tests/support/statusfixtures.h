#pragma once

#include <QDateTime>
#include <QString>

#include "data/currency.h"

class Database;

// One player row as the status tests read it back.
struct StoredPlayer
{
    bool found = false;
    bool active = false;
    Currency tableCost;
    QString memberID;
    QString name;
    QDateTime timeIn;
    QDateTime timeActive;
    QDateTime timeInactive;
};
StoredPlayer storedPlayer(Database& db, int tableNo, int playerNo);

struct StoredTable
{
    int playersActive = 0;
    int playersInactive = 0;
    bool alarmSet = false;
    bool timeLimitSet = false;
    int timeLimit = 0;
    bool costSet = false;
    Currency costAlarm;
};
StoredTable storedTable(Database& db, int tableNo);

// Arms a table's alarm as a sign-in at timeIn would have stored it.
void fixtureTimeAlarm(Database& db, int tableNo, const QDateTime& timeIn, int minutes);
void fixtureCostAlarm(Database& db, int tableNo, Currency limit);
