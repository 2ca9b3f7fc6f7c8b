#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "reports/reportperiod.h"
#include "reports/reporttable.h"

class Database;

// One table on one day: what its light did without the floor, so an owner sees a table
// played off the books (lit with nobody signed in) or a light that failed a paying table.
struct LightsDayRow
{
    int table = 0;
    QDate day;
    qint64 litUnplayedSeconds = 0; // confirmed on while nobody was signed in
    qint64 playedDarkSeconds = 0;  // someone signed in while the light was confirmed off
    QStringList manual;            // "14:05 on by 7: cleaning", in order
};

struct LightsReport
{
    ReportPeriod period;
    QList<LightsDayRow> rows; // by table, then day; only days with something to say
};

// The lights' log (tblLightLog) over the period: between two rows a table's state is the
// first one's; what holds before the period comes from its last row before it; the state after
// the last row runs until the period's end or now, whichever comes first. A light whose state
// is not known counts in neither figure. Split at midnight. Throws DbError.
LightsReport lightsReport(Database& db, const ReportPeriod& period, const QDateTime& now);

ReportTable lightsReportTable(const LightsReport& report);
