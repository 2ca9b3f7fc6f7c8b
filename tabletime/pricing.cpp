/*
 * Works out what one player owes for a stretch of table time, and adds up what a table has stored
 * as owed. priceInterval picks the rate for the head-count and leaves the arithmetic and rounding
 * to intervalPrice.
 */
#include "tabletime/pricing.h"

#include <QSqlQuery>

#include "data/database.h"

Currency HourlyRates::at(int headCount) const
{
    return headCount >= 1 && headCount <= kMaxPlayersAtTable ? forHeadCount[headCount]
                                                             : Currency();
}

// At 12.00 an hour with three players, 600 seconds cost 12 x 600 / 10800 = 0.6667.
Currency intervalPrice(Currency hourlyRate, int headCount, qint64 seconds)
{
    if (headCount < 1 || headCount > kMaxPlayersAtTable || seconds <= 0)
        return Currency();
    // Half to even to the ten-thousandth: the many intervals of an evening do not drift.
    return Currency::mulDiv(hourlyRate, seconds, static_cast<std::int64_t>(headCount) * 3600,
                            Currency::Rounding::HalfToEven, Currency::Step::TenThousandth);
}

Currency priceInterval(const HourlyRates& rates, int headCount, const QDateTime& from,
                       const QDateTime& to)
{
    if (!from.isValid() || !to.isValid())
        return Currency();
    // secsTo is negative when `to` lies before `from`, and intervalPrice turns that into zero.
    return intervalPrice(rates.at(headCount), headCount, from.secsTo(to));
}

Currency tableTotal(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(openOrderCost), 0), "
                                         "COALESCE(SUM(playerTableCost), 0) FROM tblPlayer "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    // The sums come back as zeros, not null, for a table without players.
    if (!q.next())
        return Currency();
    return Currency::fromUnits(q.value(0).toLongLong())
           + Currency::fromUnits(q.value(1).toLongLong());
}
