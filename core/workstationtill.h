#pragma once

#include <QDateTime>
#include <QString>

class Database;
struct AuditStamp;

// Each workstation of a hall has a till of its own, kept with the workstation's name in
// tblWorkstation; a till is assigned to one workstation at most. The workstation is the one
// the connection acts for (Database::workstation()). "-1" stands for no till, as everywhere.

// The till assigned to this workstation, "-1" when none. A workstation without a till takes
// the till a file of an older version had assigned (tblSettings.currentTill) when no
// workstation holds it yet, so a hall of one desk goes on with its till after the upgrade;
// currentTill is "-1" from then on. Throws DbError.
QString workstationTill(Database& db);

// On the shared server another desk may sign this workstation's till out of it (the settings
// screen's "Sign Out of Workstation"): the program's value (Globals::assignedTill) follows
// what is stored when a screen that shows or asks for it becomes active. On the file, where
// only this program writes, the value already is what is stored. Throws DbError.
void followStoredTill(Database& db, QString& assignedTill);

// Who holds a till: the workstation it is assigned to, or else a workstation with a sale in
// progress that will post into it (the sale's pending rows carry the till), or nobody.
struct TillHolder
{
    enum class Kind { Nobody, Assigned, OpenSale };
    Kind kind = Kind::Nobody;
    QString workstation; // Assigned, OpenSale: which one
    bool here = false;   // that workstation is this one

    bool inUse() const { return kind != Kind::Nobody; }
};
// Letter case is ignored, as the till numbers' column does. Throws DbError.
TillHolder tillHolder(Database& db, const QString& till);

// What a posting asks of its till before it stores anything, read in one query: whether the
// till is on file, and who holds it (as tillHolder). Throws DbError.
struct TillStanding
{
    bool onFile = false;
    TillHolder holder;
};
TillStanding tillStanding(Database& db, const QString& till);

// "Till 2 is assigned to workstation BAR." / "Till 2 has a sale in progress at workstation
// BAR." for a till another workstation holds.
QString heldElsewhereMessage(const QString& till, const TillHolder& holder);

// Assigns till to this workstation, or signs its till out with "-1". Refused, with nothing
// stored, while another workstation has that till assigned or a sale in progress on it: the
// refusal (heldElsewhereMessage) is returned; empty text when it was stored. Two
// workstations assigning one till at the same moment: one stores it, the other is refused.
// A till leaving the workstation ("Till Signed Out") and one taking it ("Till Assigned")
// each leave their audit trail row in the same transaction; storing the till already there
// leaves none. Throws DbError (nothing changed).
QString assignTill(Database& db, const QDateTime& at, const QString& till);

// Signs a till out of the other workstation that has it assigned, from this one: for a desk
// renamed, replaced or out of order, whose till would otherwise stay with it. Refused (the
// text returned, nothing stored) when no workstation has the till assigned or this one does
// (Till Management signs that out). The audit trail's "Till Signed Out" row names both desks
// and the employee stamped. Throws DbError (nothing changed).
QString signTillOutOfOtherWorkstation(Database& db, const AuditStamp& stamp, const QString& till);

