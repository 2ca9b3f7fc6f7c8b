#pragma once

#include <optional>

#include <QString>

#include "core/handoff.h"
#include "data/backupretention.h"

// The program-wide values: one copy for the whole program, owned by main() and reached
// through Services.
struct Globals
{
    // The table time handed to the sale screen that opens next (saleTableNo, salePlayerNo,
    // saleTableCost are its tableNo, playerNo, tableCost); none while no time is handed over.
    std::optional<HandOff> saleHandOff;
    double currentTaxRate = 0.0; // percent; 0 when the business charges no tax
    // This workstation's till (core/workstationtill.h); "-1" = no till assigned.
    QString assignedTill = QStringLiteral("-1");
    QString businessName;
    QString businessStreet;
    QString businessCity;
    QString businessState;
    QString businessZip;
    QString businessPhone;
    QString businessMisc;
    QString businessHeader;

    // Output and housekeeping options of tblSettings (core/settings.h reads them all).
    bool printReceipt = false;     // print a receipt after each posted sale
    QString receiptPrinter;        // empty: the system's default printer
    QString reportPrinter;         // empty: the system's default printer
    bool alwaysPdf = false;        // write PDF files even when a printer exists
    QString pdfFolder;             // empty: reports/ beside tavoro.mdb
    bool applyMinimumCharge = false;
    bool backupsEnabled = true;
    BackupRetention backupsKept; // which copies stay, by age and share of the disk
    bool backupProblemShown = false; // a failed backup was reported once in this run
    bool backupsAheadShown = false;  // copies dated ahead were reported once in this run
};
