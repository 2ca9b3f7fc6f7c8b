#pragma once

#include <QList>
#include <QString>

#include "devices/lightcontroller.h"

class Database;
struct AuditStamp;

// A light controller as the hall set it up: how it is reached, and the workstation that
// drives it ("" any desk: for a hall of one desk).
struct LightControllerRow
{
    LightControllerSetup setup;
    QString workstation;

    bool operator==(const LightControllerRow&) const = default;
};

// Which controller and channel (the controller's own numbering) a table's light is on.
struct TableLightRow
{
    int tableNo = 0;
    int controllerNo = 0;
    int channel = 0;

    bool operator==(const TableLightRow&) const = default;
};

// How the lights follow the floor.
struct LightRules
{
    bool offWhilePaused = false; // off while every player of the table is paused
    int graceSeconds = 0;        // kept on this long after the table's last player left

    bool operator==(const LightRules&) const = default;
};

// Everything the Lights screen edits.
struct LightsSetup
{
    QList<LightControllerRow> controllers; // by number
    QList<TableLightRow> tables;           // by table number
    LightRules rules;

    bool operator==(const LightsSetup&) const = default;
};

// The kind's stored word ('modbus-tcp', ...) and back; an unknown word reads as Modbus TCP.
QString lightKindWord(LightControllerSetup::Kind kind);
LightControllerSetup::Kind lightKindFromWord(const QString& word);

// Throws DbError when the tables cannot be read.
LightsSetup readLightsSetup(Database& db);
LightRules readLightRules(Database& db);

// Why the setup cannot be stored ("" when it can): a controller without an address, a
// table given a controller not set up, two tables on one channel, a channel its kind does
// not have.
QString lightsSetupProblem(const LightsSetup& setup);

// Stores the whole setup as one transaction with the audit trail's "Settings Changed" row
// when anything changed. A table that keeps its controller and channel keeps its light's
// state; one given another channel starts unknown, so it is switched afresh. Throws DbError
// (nothing stored).
void storeLightsSetup(Database& db, const AuditStamp& stamp, const LightsSetup& setup);
