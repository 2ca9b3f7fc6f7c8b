#pragma once

#include <array>
#include <optional>

#include <QString>

#include "core/settings.h"
#include "reservations/reservationbook.h"
#include "settings/hallformatinput.h"

struct Services;

// What the settings screen holds, as typed.
struct SettingsInput
{
    QString businessName, businessStreet, businessCity, businessState, businessZip,
        businessPhone, businessMisc;
    bool hasTax = false;
    QString taxRate;
    int layoutBackColor = 0;
    struct Day
    {
        QString opens;
        QString closes;
        bool closed = false;
        bool operator==(const Day&) const = default;
    };
    std::array<Day, 7> hours; // Monday first
    bool printReceipt = false;
    QString receiptPrinter;
    QString reportPrinter;
    bool alwaysPdf = false;
    QString pdfFolder;
    bool applyMinimumCharge = false;
    bool backupsEnabled = true;
    QString backupsDays;
    QString backupsWeeks;
    QString backupsMonths;
    QString backupsDiskShare;
    HallFormatInput format;
    // This workstation's counter.
    DeviceAddress::Kind receiptConnection = DeviceAddress::Kind::None;
    QString receiptAddress; // host[:port], the device file, or the serial port[:baud]
    int paperWidth = 80;
    int codePageTable = 0;
    bool tillReportOnReceiptPrinter = false;
    QString customerDisplay; // the serial port[:baud], empty for none
    bool scanAddsOne = false;
    // How far ahead the floor shows a reservation, and how late a party may come.
    QString reservationLead;
    QString noShowGrace;

    bool operator==(const SettingsInput&) const = default;
};

// The input as settings to store, or the first thing wrong with it: the message for the
// operator and the objectName of the field to correct.
struct SettingsCheck
{
    std::optional<HallSettings> settings;
    ReservationTimes reservationTimes; // with the settings

    QString problem;
    QString field;
};

SettingsCheck checkSettings(const SettingsInput& input);

// An address typed for a device of that kind: a host with an optional ":port" (9100 when left
// out), or a device file or serial port, which must be a full path (a serial port with an
// optional ":baud", 9600 when left out). Nothing when it is not one.
std::optional<DeviceAddress> readTypedAddress(DeviceAddress::Kind kind, const QString& typed);

// A time of day typed as H:MM or HH:MM, 00:00 to 23:59, in its stored form "HH:MM".
std::optional<QString> readTimeOfDay(const QString& typed);

// Stores the settings and the reservations' times as one transaction and brings them into
// the program-wide values and the main screen at once; the audit trail's rows name stamp's
// employee. Throws DbError (nothing changed).
void applyHallSettings(Services& services, const AuditStamp& stamp, const HallSettings& settings,
                       const ReservationTimes& reservationTimes);
