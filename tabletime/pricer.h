#pragma once

#include <optional>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "data/currency.h"
#include "tabletime/pricing.h"
#include "tabletime/rateperiods.h"

class Database;

// What a player of the table pays at a moment: the rule in force for him (a members-only
// one when his member number is on file and current) or the table's own rate, for the
// table's head-count as stored.
struct RateInForce
{
    int headCount = 0;
    Currency hourlyRate; // the whole table's rate at this head-count
    QString periodName;  // empty: the table's own rates
    Currency share() const; // one player's hourly share
};
RateInForce rateInForce(Database& db, int tableNo, const QString& memberID,
                        const QDateTime& at);

// A table as it stands: its head-count and its rates.
struct TableNow
{
    int headCount = 0;
    HourlyRates rates;
};

// A rate period's rules and the players' standing as members, read once per accrual.
struct PriceBook
{
    RateBook rules;
    QHash<QString, Membership> members; // member number and day -> his standing from that day

    // The standing of the member number as read on the day (the day his running interval
    // began): current then, he is a member until the midnight after his expiration date.
    Membership membership(Database& db, const QString& memberID, const QDate& day);
};

// The whole table's hourly rate in a piece of an interval (period: the rate period's index
// in the book, -1 for the table's own rates), and the name the piece is billed under.
Currency rateOfPiece(const RateBook& book, int period, const HourlyRates& own, int headCount);
QString periodNameOf(const RateBook& book, int period);

// How one interval start reads at this moment.
struct IntervalStart
{
    QDateTime from; // the moment the stored start names; invalid when there is none
    bool restart = false;
    qint64 fromSeconds = 0; // since the epoch
};

// A running interval from its start up to a moment, cut where a rate period covering the
// table starts or ends: each piece priced at its own rate and the table's head-count and
// rounded on its own.
struct PricedStretch
{
    PricedPiece piece;
    Currency rate; // the whole table's hourly rate in it
    Currency amount;
};

Currency priceOf(const QList<PricedStretch>& stretches);

// The tables, their rates and the rate periods as they stand, read once for all the
// intervals priced at one moment.
class Pricer
{
public:
    // Every table that has both its rows, or only the one asked for.
    Pricer(Database& db, std::optional<int> tableNo);
    const QHash<int, TableNow>& tables() const { return m_tables; }
    const RateBook& book() const { return m_prices.rules; }

    const IntervalStart& start(const QString& stored, const QDateTime& now);

    // The interval of a player of the table (memberID: his, or none for all alike) from
    // start up to now.
    QList<PricedStretch> stretches(Database& db, int tableNo, const QString& memberID,
                                   const QString& stored, const QDateTime& now);

private:
    QHash<int, TableNow> m_tables;
    PriceBook m_prices;
    QHash<QString, IntervalStart> m_starts;
    QHash<QString, WallClock> m_clocks;
};
