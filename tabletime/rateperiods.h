#pragma once

#include <array>
#include <limits>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include "data/currency.h"

// Rate periods: the hall's rules of day and hour ("Happy Hour", "Friday Night") that price
// table time instead of a table's own nine rates while they are in force. A rule is in force
// while the wall clock of the hall reads between its start and its end on one of its days
// (an end before the start runs past midnight and belongs to the day it starts on; an end equal
// to the start is a whole day from the start, as the opening hours read it), within
// its first and last date when it has them, at the tables it covers. When several are in
// force the one listed first wins; when none is, the table's own rates apply.

// The part of a rule a refusal points at (the Rate Periods screen's fields).
enum class RatePeriodField { Name, Days, Start, End, FirstDate, LastDate, Tables, Percent, Rate };

struct RatePeriod
{
    static constexpr int kMaxPlayers = 9;

    qint64 id = 0; // 0 until stored
    QString name;
    int weekdays = 0; // bit (1 << (dayOfWeek - 1)): Monday = 1 .. Sunday = 64
    QTime start;      // to the minute
    QTime end;
    QDate firstDate; // invalid: no first date
    QDate lastDate;  // invalid: no last date
    // Days on which the rule does not start although it would (a league night cancelled
    // alone); the small hours after such a day are left out with it.
    QList<QDate> daysLeftOut;
    bool allTables = true;
    QList<int> tables; // the tables covered when not allTables
    bool membersOnly = false;
    bool usePercent = false;
    int percent = 100;                                // of each table's own rates
    std::array<Currency, kMaxPlayers + 1> rates{};     // [1..9] own rates; [0] unused

    static int dayBit(int dayOfWeek) { return 1 << (dayOfWeek - 1); }
    bool onDay(const QDate& day) const;
    bool coversTable(int tableNo) const;
    // In force at the wall-clock reading (date and time of day) of a local moment.
    bool inForceAt(const QDate& date, const QTime& time) const;
    // The table's hourly rate at this head-count under this rule, from the table's own rate.
    Currency rateFor(int headCount, Currency ownRate) const;
};

// The hall's wall clock over a stretch of real time: its offset from UTC, and the moment
// inside the stretch where a clock change alters it, if there is one. Built from a few
// readings of the time zone, so that cutting intervals is plain arithmetic afterwards.
// Moments are seconds since the epoch.
class WallClock
{
public:
    WallClock(qint64 from, qint64 to);
    int offsetAt(qint64 moment) const;
    // The wall-clock reading of the moment as a date and a time of day.
    QDateTime readingAt(qint64 moment) const;
    std::optional<qint64> change() const { return m_change; }
    int offsetBefore() const { return m_before; }
    int offsetAfter() const { return m_after; }

private:
    int m_before = 0;
    int m_after = 0;
    std::optional<qint64> m_change; // the first moment at the new offset
};

// A player's standing as a member over a stretch of time: a member at every moment before
// `until` (seconds since the epoch), not from it on. A membership runs out at the midnight
// after its expiration date, which may fall in the middle of an evening.
struct Membership
{
    qint64 until = std::numeric_limits<qint64>::min();

    static Membership none() { return {}; }
    static Membership throughout() { return {std::numeric_limits<qint64>::max()}; }
    static Membership of(bool member) { return member ? throughout() : none(); }
    bool at(qint64 moment) const { return moment < until; }
};

// A piece of a running interval during which one rule (or none) is in force.
struct PricedPiece
{
    qint64 from = 0; // seconds since the epoch
    qint64 to = 0;
    int period = -1; // index into RateBook::periods; -1: the table's own rates
    bool membershipEnded = false; // it begins where the player's membership ran out
};

// The rules of the hall, in list order.
class RateBook
{
public:
    RateBook() = default;
    explicit RateBook(QList<RatePeriod> periods);

    const QList<RatePeriod>& periods() const { return m_periods; }
    bool empty() const { return m_periods.isEmpty(); }
    // Whether any rule covers the table, and any members-only rule does.
    bool coversTable(int tableNo) const;
    bool membersMatter(int tableNo) const;

    // The index of the rule in force at the moment for a player of this table (a member or
    // not); -1 when none is and the table's own rates apply.
    int inForce(int tableNo, bool member, const QDateTime& wallReading) const;

    // [from, to) cut where the rule in force for this player changes: at a rule's start or
    // end, where a clock change skips or repeats the wall clock over one, and where his
    // membership runs out. Consecutive pieces priced by the same rule stay one piece. Empty
    // when `to` is not after `from`. The clock must span at least [from, to].
    QList<PricedPiece> pieces(int tableNo, const Membership& member, qint64 from, qint64 to,
                              const WallClock& clock) const;
    // The same for two local moments.
    QList<PricedPiece> pieces(int tableNo, bool member, const QDateTime& from,
                              const QDateTime& to) const;

private:
    // The moments in (from, to) at which a rule covering the table may start or stop being
    // in force, sorted, without repeats.
    QList<qint64> changesWithin(int tableNo, qint64 from, qint64 to,
                                const WallClock& clock) const;

    QList<RatePeriod> m_periods;
};

// A time of day as the file stores it ("HH:MM") and back; invalid for anything else.
QString timeOfDayText(const QTime& time);
QTime timeOfDayFromText(const QString& text);
