#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include "data/backupretention.h"
#include "data/currency.h"

// The program-wide values: one copy for the whole program, owned by main() and reached
// through Services.
struct Globals
{
    qint16 saleTableNo = 0;   // table whose time is handed to the sale; 0 = none
    qint16 salePlayerNo = 0;  // player handed over; 0 = the whole table
    Currency saleTableCost;   // table time handed over
    Currency saleMinimumCharge; // of it, what the minimum charge adds
    QString salePlayers;      // which players the time handed over is of
    QDateTime saleTimeAt;     // the moment it was billed up to
    QMap<int, Currency> salePlayerCosts; // each player's table time then
    qint16 requiredRight = 0; // ordinal of the right the authorization dialog checks
    bool accessGranted = false;
    qint16 tableToEdit = 0;   // table whose rates the rate dialog edits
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
