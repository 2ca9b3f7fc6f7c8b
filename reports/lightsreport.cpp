/*
 * Works out from the lights' log how long each table's light and its sign-in disagreed on each
 * day, and collects the switching by hand. lightsReport carries one state per table through the
 * rows in time order: a row first closes the span of the state before it, then becomes the new
 * state. addSpan books the spans and splits them by day, and lightsReportTable turns the result
 * into rows of whole minutes.
 */
#include "reports/lightsreport.h"

#include <map>

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LightsReport)
};

// What one log row says of a table, which holds until that table's next row.
struct Span
{
    bool occupied = false;
    bool lit = false;
    bool known = false;
};

using DayKey = std::pair<int, QDate>;

// Adds the seconds from..to of one state to the days they fall on.
void addSpan(std::map<DayKey, LightsDayRow>& days, int table, const Span& s, QDateTime from,
             const QDateTime& to)
{
    // Light and sign-in agree when both are on or both off; such spans, and those with an unknown
    // light, create no day row.
    if (!s.known || s.occupied == s.lit)
        return;
    // Each round books up to midnight or `to`. From 23:50 to 00:20 gives 600 seconds to the first
    // day and 1200 to the next.
    while (from < to) {
        const QDateTime midnight(from.date().addDays(1), QTime(0, 0));
        const QDateTime end = std::min(midnight, to);
        LightsDayRow& row = days[{table, from.date()}];
        row.table = table;
        row.day = from.date();
        if (s.lit)
            row.litUnplayedSeconds += from.secsTo(end);
        else
            row.playedDarkSeconds += from.secsTo(end);
        from = end;
    }
}

} // namespace

LightsReport lightsReport(Database& db, const ReportPeriod& period, const QDateTime& now)
{
    LightsReport report;
    report.period = period;
    const QDateTime start = fromStoredDateTime(period.storedFrom());
    QDateTime stop = fromStoredDateTime(period.storedTo());
    // A period still running is cut at now, so the present state is not counted into hours to
    // come.
    if (now.isValid() && now < stop)
        stop = now;

    std::map<int, Span> state;
    // What each table's light was doing when the period began.
    QSqlQuery before = db.read(
        QStringLiteral("SELECT l.tableNo, l.occupied, l.lit, l.litKnown FROM tblLightLog l "
                       "WHERE l.logID = (SELECT MAX(x.logID) FROM tblLightLog x "
                       "WHERE x.tableNo = l.tableNo AND x.logTime < ?)"),
        {period.storedFrom()});
    while (before.next())
        state[before.value(0).toInt()] = Span{before.value(1).toInt() != 0,
                                              before.value(2).toInt() != 0,
                                              before.value(3).toInt() != 0};
    before.finish();

    std::map<int, QDateTime> since;
    // These states count from the period's start and not from their own row's time. A table
    // without an earlier row has no state until its first row in the period.
    for (const auto& [table, s] : state)
        since[table] = start;
    std::map<DayKey, LightsDayRow> days;
    // logID settles the order of rows with the same time, so the one written last holds on.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT tableNo, logTime, kind, occupied, lit, litKnown, wanted, empid, "
                       "reason FROM tblLightLog WHERE logTime >= ? AND logTime < ? "
                       "ORDER BY logTime, logID"),
        {period.storedFrom(), period.storedTo()});
    while (q.next()) {
        const int table = q.value(0).toInt();
        const QDateTime at = fromStoredDateTime(q.value(1).toString());
        if (at >= stop)
            break;
        // Must run before the state is replaced below, because the span belongs to the old one.
        if (state.count(table))
            addSpan(days, table, state[table], since[table], at);
        state[table] = Span{q.value(3).toInt() != 0, q.value(4).toInt() != 0,
                            q.value(5).toInt() != 0};
        since[table] = at;
        // A switch by hand creates the day's row even when light and sign-in agreed all day.
        if (q.value(2).toString() == u"manual") {
            LightsDayRow& row = days[{table, at.date()}];
            row.table = table;
            row.day = at.date();
            const QString who = q.value(7).toString();
            row.manual << (q.value(6).toInt() != 0 ? Texts::tr("%1 on by %2: %3")
                                                   : Texts::tr("%1 off by %2: %3"))
                              .arg(timeText(at.time()), who.isEmpty() ? Texts::tr("the till") : who,
                                   q.value(8).toString());
        }
    }
    q.finish();
    // No later row closes the last state of a table, so it is booked up to `stop` here.
    for (const auto& [table, s] : state)
        if (since[table] < stop)
            addSpan(days, table, s, since[table], stop);

    // The map's key already orders the rows by table, then day.
    for (auto& [key, row] : days)
        if (row.litUnplayedSeconds > 0 || row.playedDarkSeconds > 0 || !row.manual.isEmpty())
            report.rows << row;
    return report;
}

// Seconds become minutes only here, after a day's spans are added up: three spans of 30 seconds
// show as 1 minute, not 0.
ReportTable lightsReportTable(const LightsReport& report)
{
    ReportTable table;
    table.title = Texts::tr("Lights");
    table.headers = {Texts::tr("Table"), Texts::tr("Day"),
                     Texts::tr("Minutes lit, nobody signed in"),
                     Texts::tr("Minutes signed in, light off"), Texts::tr("Switched by hand")};
    for (const LightsDayRow& r : report.rows) {
        // Whole minutes, rounded down: a light on for a few seconds past a sale is no play.
        table.rows << QList<ReportCell>{
            ReportCell::ofCount(r.table),
            ReportCell::ofText(dateText(r.day)),
            ReportCell::ofCount(r.litUnplayedSeconds / 60),
            ReportCell::ofCount(r.playedDarkSeconds / 60),
            ReportCell::ofText(r.manual.join(QStringLiteral("; ")))};
    }
    if (report.rows.isEmpty())
        table.notes << Texts::tr("Every light followed the floor.");
    else
        table.notes << Texts::tr(
            "Minutes from the lights' log, as the controllers confirmed them.");
    return table;
}
