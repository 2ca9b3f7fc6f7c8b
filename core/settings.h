#pragma once

#include <array>

#include <QDateTime>
#include <QString>

#include "core/countersetup.h"
#include "data/hallformat.h"
#include "data/backupretention.h"

class Database;
class RecordSet;
struct AuditStamp;
struct Globals;

// The hall's opening hours on one weekday (1 = Monday .. 7 = Sunday), times as "HH:MM". A
// closing time before the opening time is on the next day; equal times mean open around
// the clock.
struct OpeningHours
{
    int weekday = 1;
    QString opens = QStringLiteral("00:00");
    QString closes = QStringLiteral("00:00");
    bool closed = false;

    bool operator==(const OpeningHours&) const = default;
};

// Every column of the one tblSettings row but the assigned till, the opening hours and this
// workstation's counter devices: what the settings screen edits.
struct HallSettings
{
    QString businessName;
    QString businessStreet;
    QString businessCity;
    QString businessState;
    QString businessZip;
    QString businessPhone;
    QString businessMisc;
    bool hasTax = false;
    double taxRate = 0.0;
    int layoutBackColor = 0;
    bool printReceipt = false;
    QString receiptPrinter;
    QString reportPrinter;
    bool alwaysPdf = false;
    QString pdfFolder;
    bool applyMinimumCharge = false;
    bool backupsEnabled = true;
    BackupRetention backupsKept;
    std::array<OpeningHours, 7> hours; // Monday first
    HallFormat format; // currency, separators, dates, clock, CSV mark, language
    CounterSetup counter;              // this workstation's own devices

    bool operator==(const HallSettings&) const = default;
};

// Reads the one tblSettings row into the program-wide values (tax rate, the trimmed business
// lines and the business header, the output and backup options) and this workstation's till
// (core/workstationtill.h), and makes its hall format the one every text follows. Returns the floor's background colour. Throws DbError when the
// row cannot be read.
int loadSettings(Database& db, Globals& globals);

// The settings row and the seven weekdays of tblOpeningHours (a weekday without a row reads
// as open around the clock). Throws DbError when the row cannot be read.
HallSettings readHallSettings(Database& db);

// Stores the settings row's columns and the seven weekdays as one transaction, with the audit
// trail's row of what changed (old and new values) when anything did. Throws DbError
// (nothing changed).
void storeHallSettings(Database& db, const AuditStamp& stamp, const HallSettings& settings);

// What changed from one set of settings to another, for the audit trail: "tax rate 7 -> 8.5;
// business name "A" -> "B"; ..."; empty when nothing did.
QString settingsChanges(const HallSettings& before, const HallSettings& after);

// Puts the hall format into the settings row being edited or added (the caller updates it).
void storeHallFormat(RecordSet& row, const HallFormat& format);
// The hall format of the settings row.
HallFormat readHallFormat(Database& db);

// The seven weekdays' opening hours, Monday first.
std::array<OpeningHours, 7> readOpeningHours(Database& db);

// The business name and address lines for the top of the till report. A line whose text is
// empty is left out; city, state and zip make one line only when all three are present.
QString buildBusinessHeader(const Globals& globals);

// The folder PDF files are written into: the pdfFolder setting, or reports/ beside the
// database file when it is empty. A relative setting is taken beside the database file. On the
// shared server the working folder stands in for the file's folder.
QString pdfFolderPath(const Database& db, const Globals& globals);

