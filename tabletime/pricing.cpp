#include "tabletime/pricing.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "tabletime/accrualstatement.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "staff/memberlookup.h"
#include "tabletime/chargehistory.h"
#include "tabletime/rateperiods.h"
#include "tabletime/rateperiodstore.h"
#include "tabletime/tablehold.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pricing)
};

// The last step of player p: the one his running interval is kept in.
const QString kLastStepOfP = QStringLiteral(
    "s.stepNo = (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND "
    "x.playerNo = p.playerNo)");

QString rateColumns()
{
    QString columns;
    for (int n = 1; n <= kMaxPlayersAtTable; ++n)
        columns += QStringLiteral(", s.rate%1").arg(n);
    return columns;
}

struct TableNow
{
    int headCount = 0;
    HourlyRates rates;
};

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

// The running intervals of one table that began at the same moment are priced alike: a
// full hall is about a hundred such groups, not nine hundred players. Where a members-only
// rate period covers the table, each player is a group of his own.
struct AccrualGroup
{
    int tableNo = 0;
    QString timeActive; // null for a player whose interval has no start
    int playerNo = 0;   // 0: every active player of the table with this start
    Currency billed;    // the most any of its players' running interval billed so far
    Currency price;     // the whole interval from timeActive up to now
};

// How one interval start reads at this moment.
struct IntervalStart
{
    QDateTime from; // the moment the stored start names; invalid when there is none
    bool restart = false;
    qint64 fromSeconds = 0; // since the epoch
};

IntervalStart readStart(const QString& stored, const QDateTime& now)
{
    IntervalStart start;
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

QJsonValue jsonText(const QString& text)
{
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

// A rate period's rules and the players' standing as members, read once per accrual.
struct PriceBook
{
    RateBook rules;
    QHash<QString, Membership> members; // member number and day -> his standing from that day

    // The standing of the member number as read on the day (the day his running interval
    // began): current then, he is a member until the midnight after his expiration date.
    Membership membership(Database& db, const QString& memberID, const QDate& day)
    {
        if (memberID.trimmed().isEmpty())
            return Membership::none();
        const QString key = memberID + u'|' + day.toString(Qt::ISODate);
        auto it = members.constFind(key);
        if (it == members.constEnd()) {
            const MemberStanding standing = lookUpMember(db, memberID, day);
            Membership m;
            if (standing.status == MemberStanding::Status::Current)
                m = standing.expiration.isValid()
                        ? Membership{QDateTime(standing.expiration.addDays(1), QTime(0, 0))
                                         .toSecsSinceEpoch()}
                        : Membership::throughout();
            it = members.insert(key, m);
        }
        return *it;
    }
};

Currency rateOfPiece(const RateBook& book, int period, const HourlyRates& own, int headCount)
{
    const Currency ownRate = own.at(headCount);
    return period < 0 ? ownRate : book.periods().at(period).rateFor(headCount, ownRate);
}

QString periodNameOf(const RateBook& book, int period)
{
    return period < 0 ? QString() : book.periods().at(period).name;
}

// Why the piece after `before` began.
QString cutReason(const RateBook& book, int before, const PricedPiece& piece)
{
    const int after = piece.period;
    if (piece.membershipEnded)
        return StepReason::membershipExpired;
    if (after >= 0)
        return StepReason::periodStarted(book.periods().at(after).name);
    return StepReason::periodEnded(periodNameOf(book, before));
}

// A running interval from its start up to a moment, cut where a rate period covering the
// table starts or ends: each piece priced at its own rate and the table's head-count and
// rounded on its own.
struct PricedStretch
{
    PricedPiece piece;
    Currency rate; // the whole table's hourly rate in it
    Currency amount;
};

// The tables, their rates and the rate periods as they stand, read once for all the
// intervals priced at one moment.
class Pricer
{
public:
    Pricer(Database& db, std::optional<int> tableNo)
        : m_tables(readTables(db, tableNo)), m_prices{loadPricingRateBook(db), {}}
    {
    }
    const QHash<int, TableNow>& tables() const { return m_tables; }
    const RateBook& book() const { return m_prices.rules; }

    const IntervalStart& start(const QString& stored, const QDateTime& now)
    {
        // Reading a local time through the time zone is costly; most players share starts.
        auto it = m_starts.constFind(stored);
        if (it == m_starts.constEnd())
            it = m_starts.insert(stored, readStart(stored, now));
        return *it;
    }

    // The interval of a player of the table (memberID: his, or none for all alike) from
    // start up to now.
    QList<PricedStretch> stretches(Database& db, int tableNo, const QString& memberID,
                                   const QString& stored, const QDateTime& now)
    {
        QList<PricedStretch> result;
        const auto table = m_tables.constFind(tableNo);
        const IntervalStart& from = start(stored, now);
        const qint64 nowSeconds = now.toSecsSinceEpoch();
        if (table == m_tables.constEnd() || !from.from.isValid()
            || from.fromSeconds >= nowSeconds)
            return result;
        QList<PricedPiece> pieces;
        const RateBook& rules = book();
        if (rules.coversTable(tableNo)) {
            auto clock = m_clocks.constFind(stored);
            if (clock == m_clocks.constEnd())
                clock = m_clocks.insert(stored, WallClock(from.fromSeconds, nowSeconds));
            const Membership member = memberID.isEmpty()
                                          ? Membership::none()
                                          : m_prices.membership(db, memberID, from.from.date());
            pieces = rules.pieces(tableNo, member, from.fromSeconds, nowSeconds, *clock);
        } else {
            pieces.append({from.fromSeconds, nowSeconds, -1});
        }
        for (const PricedPiece& piece : pieces) {
            const Currency rate = rateOfPiece(rules, piece.period, table->rates, table->headCount);
            result.append({piece, rate,
                           intervalPrice(rate, table->headCount, piece.to - piece.from)});
        }
        return result;
    }

private:
    QHash<int, TableNow> m_tables;
    PriceBook m_prices;
    QHash<QString, IntervalStart> m_starts;
    QHash<QString, WallClock> m_clocks;
};

Currency priceOf(const QList<PricedStretch>& stretches)
{
    Currency total;
    for (const PricedStretch& s : stretches)
        total += s.amount;
    return total;
}

int nextStepNo(Database& db, int tableNo, int playerNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(MAX(stepNo), 0) + 1 FROM tblPlayerStep "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    return q.next() ? q.value(0).toInt() : 1;
}

struct StepRow
{
    QString from;
    QString to;
    QString reason;
    QString periodName;
    int headCount = 0;
    Currency share;
    qint64 seconds = 0;
    Currency amount;
};

QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void insertStep(Database& db, int tableNo, int playerNo, const StepRow& step)
{
    db.write(QStringLiteral("INSERT INTO tblPlayerStep (tableNo, playerNo, stepNo, fromTime, "
                            "toTime, reason, periodName, headCount, hourlyShare, seconds, "
                            "amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {tableNo, playerNo, nextStepNo(db, tableNo, playerNo), step.from, step.to,
              notNull(step.reason), notNull(step.periodName), step.headCount,
              QVariant::fromValue(step.share), step.seconds,
              QVariant::fromValue(step.amount)});
}

// Gives each active player of the table who has no step for his running interval one that
// holds whatever of his cost no step accounts for (a file from before the history was
// kept, or a write that started an interval without its step), and a paused player of such
// a file a step for the time he played. It is stored, as an open
// step is, as it began: what his running interval billed so far is read with it.
void repairOpenSteps(Database& db, std::optional<int> tableNo)
{
    QString sql = QStringLiteral(
        "SELECT p.tableNo, p.playerNo, p.timeActive, p.playerTableCost - p.intervalBilled - "
        "COALESCE((SELECT SUM(s.amount) FROM tblPlayerStep s WHERE s.tableNo = p.tableNo AND "
        "s.playerNo = p.playerNo), 0), t.playersActive FROM tblPlayer p JOIN tblPoolTable t "
        "ON t.tableNo = p.tableNo WHERE p.active <> 0 AND NOT EXISTS (SELECT 1 FROM "
        "tblPlayerStep s WHERE s.tableNo = p.tableNo AND s.playerNo = p.playerNo AND "
        "s.fromTime IS p.timeActive AND ")
        + kLastStepOfP + u')';
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND p.tableNo = ?");
        values << *tableNo;
    }
    QSqlQuery q = db.read(sql, values);
    QList<std::pair<std::pair<int, int>, StepRow>> missing;
    while (q.next()) {
        StepRow step;
        step.from = q.value(2).toString();
        step.to = step.from;
        step.amount = Currency::fromUnits(q.value(3).toLongLong());
        step.headCount = q.value(4).toInt();
        missing.append({{q.value(0).toInt(), q.value(1).toInt()}, step});
    }
    q.finish();
    // A paused player with cost and no step at all: one closed step, up to his pause, holds it.
    QString paused = QStringLiteral(
        "SELECT p.tableNo, p.playerNo, p.timeActive, p.timeinactive, p.playerTableCost FROM "
        "tblPlayer p WHERE p.active = 0 AND p.playerTableCost <> 0 AND NOT EXISTS (SELECT 1 "
        "FROM tblPlayerStep s WHERE s.tableNo = p.tableNo AND s.playerNo = p.playerNo)");
    if (tableNo)
        paused += QStringLiteral(" AND p.tableNo = ?");
    QSqlQuery p = db.read(paused, values);
    while (p.next()) {
        StepRow step;
        step.from = p.value(2).toString();
        step.to = p.value(3).isNull() ? step.from : p.value(3).toString();
        if (!step.from.isNull())
            step.seconds = elapsedSeconds(fromStoredDateTime(step.from),
                                          fromStoredDateTime(step.to));
        step.amount = Currency::fromUnits(p.value(4).toLongLong());
        missing.append({{p.value(0).toInt(), p.value(1).toInt()}, step});
    }
    p.finish();
    for (const auto& [player, step] : missing)
        insertStep(db, player.first, player.second, step);
}

// A player's open step: his last, begun at his running interval's start. It is stored as
// it began; what it billed since is his intervalBilled.
struct OpenStep
{
    int tableNo = 0;
    int playerNo = 0;
    ChargeStep stored;
    QString since; // his timeActive as stored
    QString memberID;
    Currency billed;
};

QList<OpenStep> openStepsOf(Database& db, std::optional<int> tableNo, int playerNo = 0)
{
    QString sql = QStringLiteral("SELECT p.tableNo, p.playerNo, p.timeActive, p.memberID, "
                                 "p.intervalBilled, s.stepNo, s.reason, s.periodName, "
                                 "s.headCount, s.hourlyShare, s.amount FROM tblPlayer p JOIN "
                                 "tblPlayerStep s ON s.tableNo = p.tableNo AND s.playerNo = "
                                 "p.playerNo AND s.fromTime IS p.timeActive AND ")
                  + kLastStepOfP + QStringLiteral(" WHERE p.active <> 0");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND p.tableNo = ?");
        values << *tableNo;
    }
    if (playerNo != 0) {
        sql += QStringLiteral(" AND p.playerNo = ?");
        values << playerNo;
    }
    QSqlQuery q = db.read(sql + QStringLiteral(" ORDER BY p.tableNo, p.playerNo"), values);
    QList<OpenStep> open;
    while (q.next()) {
        OpenStep o;
        o.tableNo = q.value(0).toInt();
        o.playerNo = q.value(1).toInt();
        o.since = q.value(2).isNull() ? QString() : q.value(2).toString();
        o.memberID = q.value(3).toString();
        o.billed = Currency::fromUnits(q.value(4).toLongLong());
        o.stored.stepNo = q.value(5).toInt();
        o.stored.from = o.since.isNull() ? QDateTime() : fromStoredDateTime(o.since);
        o.stored.to = o.stored.from;
        o.stored.reason = q.value(6).toString();
        o.stored.periodName = q.value(7).toString();
        o.stored.headCount = q.value(8).toInt();
        o.stored.hourlyShare = Currency::fromUnits(q.value(9).toLongLong());
        o.stored.amount = Currency::fromUnits(q.value(10).toLongLong());
        open.append(o);
    }
    return open;
}

// The open step as billed up to `upTo` (the moment its table was accrued to): one part per
// piece of the running interval, cut where a rate period starts or ends, each with its own
// rate and amount; the first keeps the step's own number and reason and takes what it
// began with, the last whatever else the interval billed.
QList<ChargeStep> partsOf(Database& db, Pricer& pricer, const OpenStep& open,
                          const QDateTime& upTo)
{
    const RateBook& book = pricer.book();
    const bool membersMatter = book.membersMatter(open.tableNo);
    const QList<PricedStretch> stretches =
        pricer.stretches(db, open.tableNo, membersMatter ? open.memberID : QString(),
                         open.since, upTo);
    const int headCount = pricer.tables().value(open.tableNo).headCount;
    QList<ChargeStep> parts;
    Currency listed;
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        const PricedStretch& s = stretches.at(i);
        ChargeStep part = open.stored;
        part.stepNo = open.stored.stepNo + static_cast<int>(i);
        if (i > 0) {
            part.reason = cutReason(book, stretches.at(i - 1).piece.period, s.piece);
            part.from = QDateTime::fromSecsSinceEpoch(s.piece.from, Qt::LocalTime);
        }
        part.to = QDateTime::fromSecsSinceEpoch(s.piece.to, Qt::LocalTime);
        part.periodName = periodNameOf(book, s.piece.period);
        part.headCount = headCount;
        part.hourlyShare = intervalPrice(s.rate, headCount, 3600);
        part.seconds = s.piece.to - s.piece.from;
        part.amount = s.amount + (i == 0 ? open.stored.amount : Currency());
        listed += part.amount;
        parts.append(part);
    }
    if (parts.isEmpty()) {
        parts.append(open.stored);
        if (upTo.isValid() && open.stored.from.isValid())
            parts.last().to = upTo;
        listed = open.stored.amount;
    }
    // Whatever the pieces do not come to (nothing, after an accrual up to `upTo`) is the
    // last one's: the parts always add up to what the step holds.
    parts.last().amount += open.stored.amount + open.billed - listed;
    return parts;
}

// The open step written as its parts: the first in the step's own row, each later one in a
// row of its own.
void writeParts(Database& db, const OpenStep& open, const QList<ChargeStep>& parts)
{
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const ChargeStep& p = parts.at(i);
        if (i == 0) {
            db.write(QStringLiteral("UPDATE tblPlayerStep SET toTime = ?, periodName = ?, "
                                    "headCount = ?, hourlyShare = ?, seconds = ?, amount = ? "
                                    "WHERE tableNo = ? AND playerNo = ? AND stepNo = ?"),
                     {p.to.isValid() ? QVariant(storedDateTime(p.to))
                                     : QVariant(QMetaType(QMetaType::QString)),
                      notNull(p.periodName), p.headCount,
                      QVariant::fromValue(p.hourlyShare), p.seconds,
                      QVariant::fromValue(p.amount), open.tableNo, open.playerNo,
                      open.stored.stepNo});
        } else {
            insertStep(db, open.tableNo, open.playerNo,
                       {storedDateTime(p.from), storedDateTime(p.to), p.reason, p.periodName,
                        p.headCount, p.hourlyShare, p.seconds, p.amount});
        }
    }
}

// The open steps of the table's active players (of every table for none) end at `at`,
// after an accrual up to then: each is written as its parts, the first in its own row.
void closeOpenSteps(Database& db, std::optional<int> tableNo, const QDateTime& at)
{
    Pricer pricer(db, tableNo);
    for (const OpenStep& open : openStepsOf(db, tableNo))
        writeParts(db, open, partsOf(db, pricer, open, at));
}

// One group whose running interval must be closed at now (the clock went back, or the
// zone's offset changed since it began) or billed more than it comes to now. Player by
// player: this happens a few times a year, not every minute.
void restartIntervals(Database& db, const AccrualGroup& g, const QList<PricedStretch>& stretches,
                      bool restartGroup, const QDateTime& now)
{
    const QString nowText = storedDateTime(now);
    const Currency total = priceOf(stretches);
    QString sql = QStringLiteral("SELECT playerNo, intervalBilled FROM tblPlayer WHERE "
                                 "tableNo = ? AND timeActive IS ? AND active <> 0");
    QVariantList values{g.tableNo, g.timeActive.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                         : QVariant(g.timeActive)};
    if (g.playerNo != 0) {
        sql += QStringLiteral(" AND playerNo = ?");
        values << g.playerNo;
    }
    QSqlQuery q = db.read(sql, values);
    QList<std::pair<int, Currency>> players;
    while (q.next())
        players.append({q.value(0).toInt(), Currency::fromUnits(q.value(1).toLongLong())});
    q.finish();
    Pricer pricer(db, g.tableNo);
    for (const auto& [playerNo, billed] : players) {
        // The clock went back past what was billed: keep it, and start again at now.
        const bool back = total < billed;
        db.write(QStringLiteral("UPDATE tblPlayer SET playerTableCost = playerTableCost + ?, "
                                "intervalBilled = ? WHERE tableNo = ? AND playerNo = ?"),
                 {QVariant::fromValue(back ? Currency() : total - billed),
                  QVariant::fromValue(back ? billed : total), g.tableNo,
                  playerNo});
        if (!restartGroup && !back)
            continue; // billed less than the others of his group: his interval goes on
        for (const OpenStep& open : openStepsOf(db, g.tableNo, playerNo))
            writeParts(db, open, partsOf(db, pricer, open, now));
        db.write(QStringLiteral("UPDATE tblPlayer SET intervalBilled = 0, timeActive = ? "
                                "WHERE tableNo = ? AND playerNo = ?"),
                 {nowText, g.tableNo, playerNo});
        const int period = stretches.isEmpty() ? -1 : stretches.last().piece.period;
        const TableNow table = pricer.tables().value(g.tableNo);
        insertStep(db, g.tableNo, playerNo,
                   {nowText, nowText, StepReason::clockChanged, periodNameOf(pricer.book(), period),
                    table.headCount,
                    intervalPrice(rateOfPiece(pricer.book(), period, table.rates, table.headCount),
                                  table.headCount, 3600),
                    0, Currency()});
    }
}

// The minute's accrual: every running interval priced from its start up to now, cut where
// a rate period starts or ends, and each player billed what it comes to beyond what it
// billed before, in one statement for all (the groups go in as one bound JSON array, so the
// statement is prepared once). The charge steps are not written: an open step is read as
// its parts up to the accrual (partsOf), and written so when it closes.
void accrue(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    Transaction tx(db);
    // Another desk's accrual, sign-out or move of these tables waits, or is waited for: the
    // reads below see what it left, so no interval is priced from rows being changed.
    if (tableNo)
        holdTables(db, {*tableNo});
    else
        holdAllTables(db);
    Pricer pricer(db, tableNo);
    const RateBook& book = pricer.book();
    // Players are read one by one only at tables a members-only rule covers.
    bool perPlayer = false;
    for (auto it = pricer.tables().cbegin(); it != pricer.tables().cend() && !perPlayer; ++it)
        perPlayer = book.membersMatter(it.key());
    QString sql = perPlayer ? QStringLiteral("SELECT tableNo, timeActive, intervalBilled, "
                                             "playerNo, memberID FROM tblPlayer WHERE "
                                             "active <> 0")
                            : QStringLiteral("SELECT tableNo, timeActive, MAX(intervalBilled) "
                                             "FROM tblPlayer WHERE active <> 0");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND tableNo = ?");
        values << *tableNo;
    }
    if (!perPlayer)
        sql += QStringLiteral(" GROUP BY tableNo, timeActive");
    QSqlQuery players = db.read(sql, values);
    QList<std::pair<AccrualGroup, QString>> found; // with the member number of its player
    QHash<std::pair<int, QString>, qsizetype> listed; // a table's group by its start
    while (players.next()) {
        const int table = players.value(0).toInt();
        if (!pricer.tables().contains(table))
            continue; // players whose table is gone are left as they are
        const QVariant timeActive = players.value(1);
        AccrualGroup g;
        g.tableNo = table;
        g.timeActive = timeActive.isNull() ? QString() : timeActive.toString();
        g.billed = Currency::fromUnits(players.value(2).toLongLong());
        QString memberID;
        if (perPlayer && book.membersMatter(table)) {
            g.playerNo = players.value(3).toInt();
            memberID = players.value(4).toString();
        } else if (perPlayer) {
            const auto it = listed.constFind({table, g.timeActive});
            if (it != listed.constEnd()) {
                AccrualGroup& known = found[*it].first;
                known.billed = std::max(known.billed, g.billed);
                continue; // this table's group is already listed
            }
            listed.insert({table, g.timeActive}, found.size());
        }
        found.append({g, memberID});
    }
    players.finish();

    QList<AccrualGroup> plain;
    struct Closed
    {
        AccrualGroup group;
        QList<PricedStretch> stretches;
        bool restart; // the clock went back past its start, or the zone's offset changed
    };
    QList<Closed> closed; // closed at now, player by player
    for (auto& [g, memberID] : found) {
        const QList<PricedStretch> stretches =
            pricer.stretches(db, g.tableNo, memberID, g.timeActive, now);
        g.price = priceOf(stretches);
        const bool restart = pricer.start(g.timeActive, now).restart;
        if (restart || g.price < g.billed)
            closed.append({g, stretches, restart});
        else
            plain.append(g);
    }
    // A player with no open step gets one before his interval is closed, and whenever his
    // table is accrued alone: before anything reads or changes it.
    if (tableNo || !closed.isEmpty())
        repairOpenSteps(db, tableNo);
    for (const Closed& c : closed)
        restartIntervals(db, c.group, c.stretches, c.restart, now);
    if (!plain.isEmpty()) {
        QJsonArray rows;
        for (const AccrualGroup& g : plain)
            rows.append(QJsonArray{g.tableNo, jsonText(g.timeActive),
                                   static_cast<qint64>(g.price.units()), g.playerNo});
        db.write(accrualStatement(db),
                 {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
    }
    tx.commit();
}

// The step of a player whose running interval starts at `at`, priced as it stands then.
StepRow stepStartingAt(Database& db, int tableNo, const QString& memberID, const QDateTime& at,
                       const QString& reason)
{
    const RateInForce rate = rateInForce(db, tableNo, memberID, at);
    StepRow step;
    step.from = storedDateTime(at);
    step.to = step.from;
    step.reason = reason;
    step.periodName = rate.periodName;
    step.headCount = rate.headCount;
    step.share = rate.share();
    return step;
}

} // namespace

Currency HourlyRates::at(int headCount) const
{
    return headCount >= 1 && headCount <= kMaxPlayersAtTable ? forHeadCount[headCount]
                                                             : Currency();
}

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
    return intervalPrice(rates.at(headCount), headCount, from.secsTo(to));
}

namespace {

// Two desks of a shared hall accrue the same players each minute. The accrual bills an
// interval up to now, so running it again is harmless: when the server gives one of two
// crossing transactions up, it runs once more (unless it is part of a larger action, which
// its caller then repeats or refuses as a whole).
void accrueRetrying(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    for (int attempt = 1;; ++attempt) {
        try {
            accrue(db, now, tableNo);
            return;
        } catch (const ConflictError&) {
            if (db.inTransaction() || attempt == 3)
                throw;
        }
    }
}

} // namespace

void accrueTableTime(Database& db, const Clock& clock)
{
    accrueRetrying(db, clock.now(), std::nullopt);
}

void accrueTable(Database& db, int tableNo, const QDateTime& now)
{
    accrueRetrying(db, now, tableNo);
}

void closeRunningIntervals(Database& db, int tableNo, const QDateTime& now,
                           const QString& reason, int exceptPlayerNo)
{
    Transaction tx(db);
    accrue(db, now, tableNo);
    closeOpenSteps(db, tableNo, now);
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, intervalBilled = 0 "
                            "WHERE tableNo = ? AND active <> 0"),
             {storedDateTime(now), tableNo});
    openSteps(db, tableNo, now, reason, 0, exceptPlayerNo);
    tx.commit();
}

void repriceEveryOpenStep(Database& db, const QDateTime& at)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT DISTINCT tableNo FROM tblPlayer "
                                         "WHERE active <> 0 AND timeActive IS ?"),
                          {storedDateTime(at)});
    QList<int> busy;
    while (q.next())
        busy << q.value(0).toInt();
    q.finish();
    for (int tableNo : busy)
        repriceOpenSteps(db, tableNo, at);
}

void repriceOpenSteps(Database& db, int tableNo, const QDateTime& at)
{
    const QString atText = storedDateTime(at);
    QSqlQuery q = db.read(QStringLiteral("SELECT p.playerNo, p.memberID FROM tblPlayer p JOIN "
                                         "tblPlayerStep s ON s.tableNo = p.tableNo AND "
                                         "s.playerNo = p.playerNo AND s.fromTime IS "
                                         "p.timeActive AND ")
                              + kLastStepOfP
                              + QStringLiteral(" WHERE p.tableNo = ? AND p.active <> 0 "
                                               "AND p.timeActive IS ?"),
                          {tableNo, atText});
    QList<std::pair<int, QString>> players;
    while (q.next())
        players.append({q.value(0).toInt(), q.value(1).toString()});
    q.finish();
    for (const auto& [p, memberID] : players) {
        const RateInForce rate = rateInForce(db, tableNo, memberID, at);
        db.write(QStringLiteral("UPDATE tblPlayerStep SET headCount = ?, hourlyShare = ?, "
                                "periodName = ? WHERE tableNo = ? AND playerNo = ? AND "
                                "fromTime IS ? AND stepNo = (SELECT MAX(stepNo) FROM "
                                "tblPlayerStep x WHERE x.tableNo = tblPlayerStep.tableNo AND "
                                "x.playerNo = tblPlayerStep.playerNo)"),
                 {rate.headCount, QVariant::fromValue(rate.share()),
                  notNull(rate.periodName), tableNo, p, atText});
    }
}

void closeEveryRunningInterval(Database& db, const QDateTime& at, const QString& reason)
{
    Transaction tx(db);
    accrue(db, at, std::nullopt);
    closeOpenSteps(db, std::nullopt, at);
    db.write(QStringLiteral("UPDATE tblPlayer SET timeActive = ?, intervalBilled = 0 "
                            "WHERE active <> 0"),
             {storedDateTime(at)});
    QSqlQuery q = db.read(QStringLiteral("SELECT DISTINCT tableNo FROM tblPlayer "
                                         "WHERE active <> 0"));
    QList<int> busy;
    while (q.next())
        busy << q.value(0).toInt();
    q.finish();
    for (int tableNo : busy)
        openSteps(db, tableNo, at, reason);
    tx.commit();
}

void openSteps(Database& db, int tableNo, const QDateTime& at, const QString& reason,
               int playerNo, int exceptPlayerNo)
{
    const QString atText = storedDateTime(at);
    QSqlQuery q = db.read(QStringLiteral("SELECT p.playerNo, p.memberID FROM tblPlayer p "
                                         "WHERE p.tableNo = ? AND p.active <> 0 AND "
                                         "p.timeActive IS ? AND NOT EXISTS (SELECT 1 FROM "
                                         "tblPlayerStep s WHERE s.tableNo = p.tableNo AND "
                                         "s.playerNo = p.playerNo AND s.fromTime IS "
                                         "p.timeActive AND ")
                              + kLastStepOfP + QStringLiteral(") ORDER BY p.playerNo"),
                          {tableNo, atText});
    QList<std::pair<int, QString>> players;
    while (q.next()) {
        const int p = q.value(0).toInt();
        if ((playerNo == 0 || p == playerNo) && p != exceptPlayerNo)
            players.append({p, q.value(1).toString()});
    }
    q.finish();
    // Players with the same member number (most have none) start alike: the rate in force
    // is looked up once for each.
    QHash<QString, StepRow> starting;
    for (const auto& [p, memberID] : players) {
        auto step = starting.constFind(memberID);
        if (step == starting.constEnd())
            step = starting.insert(memberID, stepStartingAt(db, tableNo, memberID, at, reason));
        insertStep(db, tableNo, p, *step);
    }
}

QList<ChargeStep> openStepParts(Database& db, int tableNo, int playerNo, const QDateTime& upTo)
{
    const QList<OpenStep> open = openStepsOf(db, tableNo, playerNo);
    if (open.isEmpty())
        return {};
    Pricer pricer(db, tableNo);
    return partsOf(db, pricer, open.first(), upTo);
}

Currency RateInForce::share() const
{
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
        const WallClock clock(moment, moment);
        period = prices.rules.inForce(tableNo,
                                      prices.membership(db, memberID, at.date()).at(moment),
                                      clock.readingAt(moment));
    }
    result.hourlyRate = rateOfPiece(prices.rules, period, table->rates, table->headCount);
    result.periodName = periodNameOf(prices.rules, period);
    return result;
}

QString StepReason::periodStarted(const QString& name)
{
    return Texts::tr("Rate period started: ") + name;
}

QString StepReason::periodEnded(const QString& name)
{
    return Texts::tr("Rate period ended: ") + name;
}

QString StepReason::movedFrom(int tableNo)
{
    return Texts::tr("Moved from table %1").arg(tableNo);
}

Currency tableTotal(Database& db, int tableNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(openOrderCost), 0), "
                                         "COALESCE(SUM(playerTableCost), 0) FROM tblPlayer "
                                         "WHERE tableNo = ?"),
                          {tableNo});
    if (!q.next())
        return Currency();
    return Currency::fromUnits(q.value(0).toLongLong())
           + Currency::fromUnits(q.value(1).toLongLong());
}
