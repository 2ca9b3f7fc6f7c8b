/*
 * Prices table time for players from the stored tables, their rates and the rate periods in force.
 * A Pricer reads tables and rules when it is built, then stretches() turns a stored start into a
 * moment, cuts the interval where the rule changes, and prices each piece at the table's
 * head-count. Starts, wall clocks and memberships are remembered between calls, so players who
 * share them cost one reading. The remembered starts and clocks depend on the first `now` they
 * were read with, so one Pricer serves one moment. rateInForce answers for a single instant
 * without cutting anything.
 */
#include "tabletime/pricer.h"

#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "staff/memberlookup.h"
#include "tabletime/rateperiodstore.h"

namespace {

// Gives ", s.rate1, s.rate2" and so on up to the largest head-count. readTables puts two columns
// before these, so the rate for n players is result column 1 + n.
QString rateColumns()
{
    QString columns;
    for (int n = 1; n <= kMaxPlayersAtTable; ++n)
        columns += QStringLiteral(", s.rate%1").arg(n);
    return columns;
}

// Every table that has both its rows (or the one asked for), with its head-count and rates.
QHash<int, TableNow> readTables(Database& db, std::optional<int> tableNo)
{
    QHash<int, TableNow> tables;
    QString sql = QStringLiteral("SELECT t.tableNo, t.playersActive") + rateColumns()
                  + QStringLiteral(" FROM tblPoolTable t JOIN tblPoolTableSettings s "
                                   "ON s.tableNo = t.tableNo");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" WHERE t.tableNo = ?");
        values << *tableNo;
    }
    QSqlQuery q = db.read(sql, values);
    while (q.next()) {
        TableNow t;
        t.headCount = q.value(1).toInt();
        for (int n = 1; n <= kMaxPlayersAtTable; ++n)
            t.rates.forHeadCount[n] = Currency::fromUnits(q.value(1 + n).toLongLong());
        tables.insert(q.value(0).toInt(), t);
    }
    return tables;
}

IntervalStart readStart(const QString& stored, const QDateTime& now)
{
    IntervalStart start;
    // No stored start leaves `from` invalid, and stretches() then returns no pieces; the flag asks
    // for a new start.
    if (stored.isNull()) {
        start.restart = true;
        return start;
    }
    start.from = momentNotAfter(fromStoredDateTime(stored), now);
    start.fromSeconds = start.from.toSecsSinceEpoch();
    // A clock set back, or a change of the zone's offset since the start: the stored local
    // time could be misread later, so the interval is billed up to now and closed.
    start.restart = start.from > now || start.from.offsetFromUtc() != now.offsetFromUtc();
    return start;
}

} // namespace

Membership PriceBook::membership(Database& db, const QString& memberID, const QDate& day)
{
    if (memberID.trimmed().isEmpty())
        return Membership::none();
    // The day is part of the key because the standing is read as of that day. A number that is not
    // current is remembered too, so it is not looked up again.
    const QString key = memberID + u'|' + day.toString(Qt::ISODate);
    auto it = members.constFind(key);
    if (it == members.constEnd()) {
        const MemberStanding standing = lookUpMember(db, memberID, day);
        Membership m;
        // With an expiration date of 30 June the membership lasts until 1 July 00:00 local time,
        // so the whole of the 30th still counts. Without a valid date it does not run out.
        if (standing.status == MemberStanding::Status::Current)
            m = standing.expiration.isValid()
                    ? Membership{QDateTime(standing.expiration.addDays(1), QTime(0, 0))
                                     .toSecsSinceEpoch()}
                    : Membership::throughout();
        it = members.insert(key, m);
    }
    return *it;
}

Currency rateOfPiece(const RateBook& book, int period, const HourlyRates& own, int headCount)
{
    const Currency ownRate = own.at(headCount);
    // The index must come from this same book, since it is a position in its list.
    return period < 0 ? ownRate : book.periods().at(period).rateFor(headCount, ownRate);
}

QString periodNameOf(const RateBook& book, int period)
{
    return period < 0 ? QString() : book.periods().at(period).name;
}

Currency priceOf(const QList<PricedStretch>& stretches)
{
    Currency total;
    for (const PricedStretch& s : stretches)
        total += s.amount;
    return total;
}

Pricer::Pricer(Database& db, std::optional<int> tableNo)
    : m_tables(readTables(db, tableNo)), m_prices{loadPricingRateBook(db), {}}
{
}

// The key is the stored text alone, so a different `now` in a later call would still get the first
// reading. The reference points into the hash, and a later call that adds another start may
// invalidate it.
const IntervalStart& Pricer::start(const QString& stored, const QDateTime& now)
{
    // Reading a local time through the time zone is costly; most players share starts.
    auto it = m_starts.constFind(stored);
    if (it == m_starts.constEnd())
        it = m_starts.insert(stored, readStart(stored, now));
    return *it;
}

QList<PricedStretch> Pricer::stretches(Database& db, int tableNo, const QString& memberID,
                                       const QString& stored, const QDateTime& now)
{
    QList<PricedStretch> result;
    const auto table = m_tables.constFind(tableNo);
    const IntervalStart& from = start(stored, now);
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    // An unknown table, an unreadable start or a start not before `now` gives an empty list, which
    // priceOf adds up to zero.
    if (table == m_tables.constEnd() || !from.from.isValid() || from.fromSeconds >= nowSeconds)
        return result;
    QList<PricedPiece> pieces;
    const RateBook& rules = book();
    // A table that no rule covers needs neither clock nor membership: the whole interval is one
    // piece at the table's own rates.
    if (rules.coversTable(tableNo)) {
        auto clock = m_clocks.constFind(stored);
        if (clock == m_clocks.constEnd())
            clock = m_clocks.insert(stored, WallClock(from.fromSeconds, nowSeconds));
        // The standing is read for the day the interval began, not for today; its end may still
        // fall inside the interval and cut it.
        const Membership member = memberID.isEmpty()
                                      ? Membership::none()
                                      : m_prices.membership(db, memberID, from.from.date());
        pieces = rules.pieces(tableNo, member, from.fromSeconds, nowSeconds, *clock);
    } else {
        pieces.append({from.fromSeconds, nowSeconds, -1});
    }
    for (const PricedPiece& piece : pieces) {
        const Currency rate = rateOfPiece(rules, piece.period, table->rates, table->headCount);
        // Rounding happens per piece, so the sum can differ slightly from pricing the whole
        // interval at once.
        result.append({piece, rate, intervalPrice(rate, table->headCount, piece.to - piece.from)});
    }
    return result;
}

Currency RateInForce::share() const
{
    // An hour's seconds leave the rate divided by the head-count: 10.00 for three players gives
    // 3.3333.
    return intervalPrice(hourlyRate, headCount, 3600);
}

RateInForce rateInForce(Database& db, int tableNo, const QString& memberID, const QDateTime& at)
{
    RateInForce result;
    const QHash<int, TableNow> tables = readTables(db, tableNo);
    const auto table = tables.constFind(tableNo);
    if (table == tables.constEnd())
        return result;
    result.headCount = table->headCount;
    PriceBook prices{loadPricingRateBook(db), {}};
    int period = -1;
    if (prices.rules.coversTable(tableNo)) {
        const qint64 moment = at.toSecsSinceEpoch();
        // A clock over a single moment has equal offsets at both ends, so it holds no change and
        // reads that moment directly.
        const WallClock clock(moment, moment);
        period = prices.rules.inForce(tableNo,
                                      prices.membership(db, memberID, at.date()).at(moment),
                                      clock.readingAt(moment));
    }
    result.hourlyRate = rateOfPiece(prices.rules, period, table->rates, table->headCount);
    result.periodName = periodNameOf(prices.rules, period);
    return result;
}
