#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include "data/currency.h"
#include "settings/hallformatinput.h"

class Database;

// What the operator answers when tavoro.mdb does not exist yet.
struct FirstStartAnswers
{
    QString businessName;
    QString businessStreet;
    QString businessCity;
    QString businessState;
    QString businessZip;
    QString businessPhone;
    QString businessMisc;
    bool hasTax = false;
    QString taxRate;       // percent, as typed
    QString tillNumber;    // the first till
    QString startingCash;  // its cash float, as typed
    QString employeeId;
    QString firstName;
    QString lastName;
    QString password;
    QString passwordAgain;
    int starterTables = 0; // 0..99
    QString hourlyRate;    // one rate for every player count, as typed
    // The hall's currency, separators, dates and language; the amounts above are read in it.
    // Proposed from the desktop's locale.
    HallFormatInput format{QStringLiteral("USD"), QStringLiteral("$"), HallFormat()};
};

// The first thing wrong with the answers (a message for the operator), or empty text; field,
// when given, receives the objectName of the set-up field to correct.
QString validateFirstStart(const FirstStartAnswers& answers, QString* field = nullptr);

// Fills a new database: the settings row, the till (assigned to this workstation), the first
// employee holding every right, and the starter floor laid out in a grid on a floor of the
// given size in twips; and the audit trail's first row, "First Start", at the moment `at`
// (the file is made before the program's clock exists). Throws DbError.
void seedNewDatabase(Database& db, const FirstStartAnswers& answers, const QSizeF& floorTwips,
                     const QDateTime& at = QDateTime::currentDateTime());
