#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "data/currency.h"
#include "reports/reportperiod.h"
#include "reports/reporttable.h"

class Database;

// One till count-down as the list of day closes shows it.
struct DayClose
{
    qint32 zNumber = 0;
    qint32 recordNumber = 0; // the report number the reprint asks for
    QString tillNumber;
    QDateTime closedAt;
    Currency tillTotal;      // what the till should have held, the float with it
    Currency counted;
    Currency variance;
};

struct DayCloses
{
    ReportPeriod period;
    QList<DayClose> closes; // by Z number
};

// The count-downs closed within the period, by Z number. Throws DbError.
DayCloses dayCloses(Database& db, const ReportPeriod& period);

ReportTable dayClosesTable(const DayCloses& closes);
