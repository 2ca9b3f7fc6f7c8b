/*
 * Decides which rate period is in force at a moment and cuts an interval where that changes. Rules
 * are written in wall-clock time while intervals are counted in epoch seconds, and WallClock
 * converts between the two across a clock change. RateBook::pieces collects the moments where the
 * rule could change, asks inForce at each one, and keeps a cut only where the answer differs. The
 * order of the list is the order of precedence, so reordering the rules changes prices.
 */
#include "tabletime/rateperiods.h"

#include <algorithm>

namespace {

// The moment as a local date-time reads on the hall's clock, in seconds since the epoch.
qint64 localReadingSeconds(qint64 moment)
{
    // The offset is added to the moment, so subtracting the moment again gives the offset alone:
    // 3600 for a zone one hour ahead of UTC.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(moment, Qt::LocalTime);
    return moment + local.offsetFromUtc();
}

} // namespace

bool RatePeriod::onDay(const QDate& day) const
{
    // An invalid date has day of week 0, which would make dayBit shift by -1, so validity is
    // tested first.
    if (!day.isValid() || (weekdays & dayBit(day.dayOfWeek())) == 0)
        return false;
    if (firstDate.isValid() && day < firstDate)
        return false;
    if (lastDate.isValid() && day > lastDate)
        return false;
    return !daysLeftOut.contains(day);
}

bool RatePeriod::coversTable(int tableNo) const
{
    return allTables || tables.contains(tableNo);
}

bool RatePeriod::inForceAt(const QDate& date, const QTime& time) const
{
    // A rule from 22:00 to 02:00 on Fridays covers Saturday 01:00 through the second half below,
    // which asks about Friday. With start equal to end the two halves together make 24 hours from
    // the start.
    if (start < end)
        return time >= start && time < end && onDay(date);
    // Past midnight: the evening part on its own day, the small hours on the day before's.
    return (time >= start && onDay(date)) || (time < end && onDay(date.addDays(-1)));
}

Currency RatePeriod::rateFor(int headCount, Currency ownRate) const
{
    if (headCount < 1 || headCount > kMaxPlayers)
        return Currency();
    if (!usePercent)
        return rates[static_cast<std::size_t>(headCount)];
    // percent % of the table's own rate, rounded to the nearest unit, ties to even.
    const std::int64_t product = ownRate.units() * percent;
    // At 50 percent, 333 units give 166 with rest 50 and stay at the even 166, while 335 units
    // give 167 with rest 50 and go up to 168.
    std::int64_t units = product / 100;
    const std::int64_t rest = product % 100;
    if (rest > 50 || (rest == 50 && units % 2 != 0))
        ++units;
    return Currency::fromUnits(units);
}

WallClock::WallClock(qint64 from, qint64 to)
{
    m_before = static_cast<int>(localReadingSeconds(from) - from);
    m_after = static_cast<int>(localReadingSeconds(to) - to);
    // Equal offsets at both ends count as no change, so the stretch should be short enough to hold
    // one change at most.
    if (m_before == m_after)
        return;
    // One clock change lies inside: find its first second at the new offset.
    qint64 low = from; // at the old offset
    qint64 high = to;  // at the new offset
    // Halving keeps low at the old offset and high at the new one. Once they are neighbours, high
    // is the first second after the change; a whole day takes about 17 rounds.
    while (high - low > 1) {
        const qint64 mid = low + (high - low) / 2;
        if (localReadingSeconds(mid) - mid == m_before)
            low = mid;
        else
            high = mid;
    }
    m_change = high;
}

int WallClock::offsetAt(qint64 moment) const
{
    return m_change && moment >= *m_change ? m_after : m_before;
}

QDateTime WallClock::readingAt(qint64 moment) const
{
    // The result is labelled UTC but carries local digits, so date() and time() read as the hall's
    // clock does. It is not a real moment and must not be compared with one.
    return QDateTime::fromSecsSinceEpoch(moment + offsetAt(moment), Qt::UTC);
}

RateBook::RateBook(QList<RatePeriod> periods) : m_periods(std::move(periods)) {}

bool RateBook::coversTable(int tableNo) const
{
    return std::any_of(m_periods.begin(), m_periods.end(),
                       [tableNo](const RatePeriod& p) { return p.coversTable(tableNo); });
}

bool RateBook::membersMatter(int tableNo) const
{
    return std::any_of(m_periods.begin(), m_periods.end(), [tableNo](const RatePeriod& p) {
        return p.membersOnly && p.coversTable(tableNo);
    });
}

int RateBook::inForce(int tableNo, bool member, const QDateTime& wallReading) const
{
    const QDate date = wallReading.date();
    const QTime time = wallReading.time();
    // The first match ends the search, so a members-only rule listed above a general one wins for
    // members, and others fall through to the general one.
    for (int i = 0; i < m_periods.size(); ++i) {
        const RatePeriod& p = m_periods.at(i);
        if ((member || !p.membersOnly) && p.coversTable(tableNo) && p.inForceAt(date, time))
            return i;
    }
    return -1;
}

QList<qint64> RateBook::changesWithin(int tableNo, qint64 from, qint64 to,
                                      const WallClock& clock) const
{
    QList<qint64> moments;
    if (const auto change = clock.change(); change && *change > from && *change < to)
        moments << *change;
    // Starting a day early also covers a clock set back over midnight, which reads the previous
    // date again inside the stretch.
    const QDate firstDay = clock.readingAt(from).date().addDays(-1);
    const QDate lastDay = clock.readingAt(to).date();
    const QList<int> offsets = clock.change()
                                   ? QList<int>{clock.offsetBefore(), clock.offsetAfter()}
                                   : QList<int>{clock.offsetBefore()};
    for (const RatePeriod& p : m_periods) {
        if (!p.coversTable(tableNo))
            continue;
        for (QDate day = firstDay; day <= lastDay; day = day.addDays(1)) {
            for (const QTime& t : {p.start, p.end}) {
                // The wall clock reads day and t at a moment m when m + offset(m) equals it;
                // in the hour a clock change repeats that happens twice, in the hour it skips
                // never (the change itself is a cut then).
                const qint64 reading = QDateTime(day, t, Qt::UTC).toSecsSinceEpoch();
                for (int offset : offsets) {
                    // A reading of 21:00 at offset 3600 is the moment 20:00 UTC. It counts only if
                    // that offset really applies then.
                    const qint64 m = reading - offset;
                    if (m > from && m < to && clock.offsetAt(m) == offset)
                        moments << m;
                }
            }
        }
    }
    // Moments were gathered rule by rule, and pieces() needs them ascending and single.
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    return moments;
}

QList<PricedPiece> RateBook::pieces(int tableNo, const Membership& member, qint64 from,
                                    qint64 to, const WallClock& clock) const
{
    QList<PricedPiece> result;
    if (to <= from)
        return result;
    if (!coversTable(tableNo)) {
        result.append({from, to, -1});
        return result;
    }
    QList<qint64> cuts = changesWithin(tableNo, from, to, clock);
    // Only an end strictly inside the interval makes a cut; otherwise the standing is the same
    // from start to finish.
    const bool runsOut = member.until > from && member.until < to;
    if (runsOut) {
        // The insertion keeps the order, and the erase below drops the double when a rule also
        // changes at that midnight.
        cuts.insert(std::lower_bound(cuts.begin(), cuts.end(), member.until), member.until);
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    qint64 start = from;
    bool ended = false;
    int period = inForce(tableNo, member.at(from), clock.readingAt(from));
    for (qint64 cut : std::as_const(cuts)) {
        const int next = inForce(tableNo, member.at(cut), clock.readingAt(cut));
        // A candidate where the same rule goes on is passed over. For 0 to 100 with cuts at 30 and
        // 60, and rule 0 in force from 30 on, the pieces are 0 to 30 at -1 and 30 to 100 at 0.
        if (next == period)
            continue;
        result.append({start, cut, period, ended});
        start = cut;
        period = next;
        // The mark is set only when the loss of membership falls on a cut that really changes the
        // rule.
        ended = runsOut && cut == member.until;
    }
    result.append({start, to, period, ended});
    return result;
}

QList<PricedPiece> RateBook::pieces(int tableNo, bool member, const QDateTime& from,
                                    const QDateTime& to) const
{
    const qint64 a = from.toSecsSinceEpoch();
    const qint64 b = to.toSecsSinceEpoch();
    // The max keeps the clock's span from running backwards when `to` is before `from`; pieces()
    // then returns nothing.
    return pieces(tableNo, Membership::of(member), a, b, WallClock(a, std::max(a, b)));
}

QString timeOfDayText(const QTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QTime timeOfDayFromText(const QString& text)
{
    // Hours need both digits: "8:30" has four characters and is refused before any parsing.
    if (text.size() != 5 || text.at(2) != QLatin1Char(':'))
        return {};
    return QTime::fromString(text, QStringLiteral("HH:mm"));
}
