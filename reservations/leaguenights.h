#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "reservations/reservations.h"

class Database;
struct AuditStamp;

// A league's weekly block: its tables on the chosen weekdays (Monday = 1, Tuesday = 2,
// Wednesday = 4 .. Sunday = 64, as the rate periods count them), from start to end (an end
// before the start runs past midnight into the next date), from firstDate until lastDate.
// It may name the rate period its players are priced by (0: none).
struct League
{
    qint64 id = 0;
    QString name;
    QList<int> tables;
    int weekdays = 0;
    QString startTime = QStringLiteral("19:00"); // HH:MM
    QString endTime = QStringLiteral("23:00");
    QDate firstDate;
    QDate lastDate;
    qint64 periodID = 0;
};

// Every league, by name. Throws DbError.
QList<League> loadLeagues(Database& db);

// Why the league cannot be stored; none when it can.
std::optional<QString> leagueProblem(Database& db, const League& league);

// Stores a new league (or a change of one, same id) with its tables, audited, in one
// transaction; returns its id. The caller checked it with leagueProblem. Throws DbError.
qint64 storeLeague(Database& db, const AuditStamp& stamp, const League& league);
// Removes a league, its tables and its cancelled nights, audited. Throws DbError.
void removeLeague(Database& db, const AuditStamp& stamp, qint64 id);
// Cancels the one night of the league that begins on `night`, audited; the other weeks stay.
// Throws DbError.
void cancelLeagueNight(Database& db, const AuditStamp& stamp, qint64 leagueID, const QDate& night);

// The moments one night of the league runs, begun on `night`: local wall-clock times, so a
// night across a change of the clocks lasts its real length (an hour less in spring, more in
// autumn); a start inside the skipped hour is taken at the first moment after it.
std::pair<QDateTime, QDateTime> leagueNightTimes(const League& league, const QDate& night);

// The league nights that meet [from, to), one reservation per table of each night (status
// Booked, leagueID set, id 0), the nights cancelled alone left out. Throws DbError.
QList<Reservation> leagueNightsBetween(Database& db, const QDateTime& from, const QDateTime& to);
