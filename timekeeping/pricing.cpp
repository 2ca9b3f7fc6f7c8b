#include "timekeeping/pricing.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlQuery>

#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "staff/memberlookup.h"
#include "timekeeping/rateperiods.h"
#include "timekeeping/rateperiodstore.h"
#include "timekeeping/tablehold.h"

namespace {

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
    // Cut where a rate period starts or ends: the open step ends at stepTo, taking the
    // first piece (seconds, at headCount and share, for stepPrice); the running interval
    // goes on from newStart having billed live.
    qint64 seconds = 0;
    int headCount = 0;
    Currency share;
    Currency stepPrice;
    QString stepTo;
    Currency live;
    QString newStart;
};

// A piece after a cut, a new step for each player of its group.
struct PieceStep
{
    const AccrualGroup* group;
    int k;
    QString from;
    QString to;
    QString reason;
    QString periodName;
    Currency share;
    qint64 seconds;
    Currency amount;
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

QString compactJson(const QJsonArray& a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

qint64 units(Currency c)
{
    return static_cast<qint64>(c.units());
}

// The minute's accrual in as few statements as the minute needs, each group going in
// through one bound JSON array, so a statement's text never changes and is prepared once.
// The intervals that go on as they are only bill their players (the charge steps are not
// written: an open step is read as what it began with plus his intervalBilled); those cut
// at a rate period's start or end also close their open steps and add the pieces after.
void storeAccruals(Database& db, const QList<AccrualGroup>& plain, const QList<AccrualGroup>& cut,
                   const QList<PieceStep>& pieces)
{
    if (!cut.isEmpty()) {
        QJsonArray rows;
        for (const AccrualGroup& g : cut)
            rows.append(QJsonArray{g.tableNo, jsonText(g.timeActive), g.playerNo, units(g.price),
                                   units(g.live), g.newStart, g.seconds, g.headCount,
                                   units(g.share), units(g.stepPrice), g.stepTo});
        QJsonArray added;
        for (const PieceStep& p : pieces)
            added.append(QJsonArray{p.group->tableNo, jsonText(p.group->timeActive),
                                    p.group->playerNo, p.k, p.from, p.to, p.reason,
                                    p.periodName.isNull() ? QStringLiteral("") : p.periodName,
                                    p.group->headCount, units(p.share), p.seconds,
                                    units(p.amount)});
        const QString json = compactJson(rows);
        db.write(stepCloseStatement(db), {json});
        db.write(stepPiecesStatement(db), {compactJson(added)});
        db.write(cutAccrualStatement(db), {json});
    }
    if (!plain.isEmpty()) {
        QJsonArray rows;
        for (const AccrualGroup& g : plain)
            rows.append(
                QJsonArray{g.tableNo, jsonText(g.timeActive), units(g.price), g.playerNo});
        db.write(accrualStatement(db), {compactJson(rows)});
    }
}

// A rate period's rules and the players' standing as members, read once per accrual.
struct PriceBook
{
    RateBook rules;
    QHash<QString, bool> members; // member number -> current member on that day

    bool isMember(Database& db, const QString& memberID, const QDate& day)
    {
        if (memberID.trimmed().isEmpty())
            return false;
        const QString key = memberID + u'|' + day.toString(Qt::ISODate);
        auto it = members.constFind(key);
        if (it == members.constEnd())
            it = members.insert(key, lookUpMember(db, memberID, day).status
                                         == MemberStanding::Status::Current);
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

QString textAtMoment(qint64 moment)
{
    return storedDateTime(QDateTime::fromSecsSinceEpoch(moment, Qt::LocalTime));
}

// A moment as stored local time. Reading the time zone is costly and the tables of a hall
// are cut at the same few moments, so each is worked out once per accrual.
class MomentTexts
{
public:
    QString at(qint64 moment)
    {
        auto it = m_known.constFind(moment);
        if (it == m_known.constEnd())
            it = m_known.insert(moment, textAtMoment(moment));
        return *it;
    }

private:
    QHash<qint64, QString> m_known;
};

// Why the piece after `before` began.
QString cutReason(const RateBook& book, int before, int after)
{
    if (after >= 0)
        return StepReason::periodStarted(book.periods().at(after).name);
    return StepReason::periodEnded(periodNameOf(book, before));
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
              static_cast<qlonglong>(step.share.units()), step.seconds,
              static_cast<qlonglong>(step.amount.units())});
}

// Gives each active player of the table who has no step for his running interval one that
// holds whatever of his cost no step accounts for (a file from before the history was
// kept, or a write that started an interval without its step). It is stored, as an open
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
    for (const auto& [player, step] : missing)
        insertStep(db, player.first, player.second, step);
}

// The open step of the player (his last, begun at his running interval's start) ends at
// `to` after seconds, holding what it began with plus `added`.
void closeOpenStep(Database& db, int tableNo, int playerNo, const QString& since,
                   const QString& to, qint64 seconds, Currency added)
{
    db.write(QStringLiteral("UPDATE tblPlayerStep SET amount = amount + ?, toTime = ?, "
                            "seconds = ? WHERE tableNo = ? AND playerNo = ? AND fromTime IS ? "
                            "AND stepNo = (SELECT MAX(stepNo) FROM tblPlayerStep x WHERE "
                            "x.tableNo = tblPlayerStep.tableNo AND x.playerNo = "
                            "tblPlayerStep.playerNo)"),
             {static_cast<qlonglong>(added.units()), to, seconds, tableNo, playerNo,
              since.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(since)});
}

// One group whose running interval must be closed at now (the clock went back, or the
// zone's offset changed since it began) or billed more than it comes to now: each piece
// billed on its own, the step history cut at the same moments. Player by player: this
// happens a few times a year, not every minute.
void cutIntervals(Database& db, const AccrualGroup& g, const QList<PricedPiece>& pieces,
                  bool restartGroup, const RateBook& book, const HourlyRates& rates,
                  const QDateTime& now)
{
    const QString nowText = storedDateTime(now);
    QList<Currency> amounts;
    Currency total;
    for (const PricedPiece& piece : pieces) {
        amounts << intervalPrice(rateOfPiece(book, piece.period, rates, g.headCount),
                                 g.headCount, piece.to - piece.from);
        total += amounts.last();
    }
    const auto textAt = [](qint64 moment) {
        return storedDateTime(QDateTime::fromSecsSinceEpoch(moment, Qt::LocalTime));
    };
    const auto shareOf = [&](const PricedPiece& piece) {
        return intervalPrice(rateOfPiece(book, piece.period, rates, g.headCount), g.headCount,
                             3600);
    };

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

    for (const auto& [playerNo, billed] : players) {
        // The clock went back past what was billed: keep it, and start again at now.
        const bool back = total < billed;
        const bool restart = restartGroup || back;
        if (pieces.isEmpty() || back) {
            // The open step keeps what it billed and ends here.
            closeOpenStep(db, g.tableNo, playerNo, g.timeActive, nowText,
                          pieces.isEmpty() ? 0 : pieces.last().to - pieces.first().from, billed);
        } else if (pieces.size() > 1 || restart) {
            // The open step takes the first piece.
            closeOpenStep(db, g.tableNo, playerNo, g.timeActive, textAt(pieces.first().to),
                          pieces.first().to - pieces.first().from, amounts.first());
            db.write(QStringLiteral("UPDATE tblPlayerStep SET headCount = ?, hourlyShare = ? "
                                    "WHERE tableNo = ? AND playerNo = ? AND stepNo = (SELECT "
                                    "MAX(stepNo) FROM tblPlayerStep x WHERE x.tableNo = "
                                    "tblPlayerStep.tableNo AND x.playerNo = "
                                    "tblPlayerStep.playerNo)"),
                     {g.headCount, static_cast<qlonglong>(shareOf(pieces.first()).units()),
                      g.tableNo, playerNo});
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                const PricedPiece& piece = pieces.at(i);
                // The last piece is the open step when the interval goes on: stored as it
                // began, what it billed is his intervalBilled.
                const bool open = !restart && i + 1 == pieces.size();
                insertStep(db, g.tableNo, playerNo,
                           {textAt(piece.from), textAt(open ? piece.from : piece.to),
                            cutReason(book, pieces.at(i - 1).period, piece.period),
                            periodNameOf(book, piece.period), g.headCount, shareOf(piece),
                            open ? 0 : piece.to - piece.from, open ? Currency() : amounts.at(i)});
            }
        }
        if (restart) {
            const int period = pieces.isEmpty() ? -1 : pieces.last().period;
            insertStep(db, g.tableNo, playerNo,
                       {nowText, nowText, StepReason::clockChanged, periodNameOf(book, period),
                        g.headCount,
                        intervalPrice(rateOfPiece(book, period, rates, g.headCount),
                                      g.headCount, 3600),
                        0, Currency()});
        }
        const Currency grows = back ? Currency() : total - billed;
        const Currency live = restart ? Currency() : amounts.last();
        const QString start = restart ? nowText : textAt(pieces.last().from);
        db.write(QStringLiteral("UPDATE tblPlayer SET playerTableCost = playerTableCost + ?, "
                                "intervalBilled = ?, timeActive = ? WHERE tableNo = ? AND "
                                "playerNo = ?"),
                 {static_cast<qlonglong>(grows.units()), static_cast<qlonglong>(live.units()),
                  start, g.tableNo, playerNo});
    }
}

void accrue(Database& db, const QDateTime& now, std::optional<int> tableNo)
{
    Transaction tx(db);
    // Another desk's accrual, sign-out or move of these tables waits, or is waited for: the
    // reads below see what it left, so no interval is priced from rows being changed.
    if (tableNo)
        holdTables(db, {*tableNo});
    else
        holdAllTables(db);
    const QHash<int, TableNow> tables = readTables(db, tableNo);
    PriceBook prices{loadRateBook(db), {}};
    const RateBook& book = prices.rules;
    // Players are read one by one only at tables a members-only rule covers.
    bool perPlayer = false;
    for (auto it = tables.cbegin(); it != tables.cend() && !perPlayer; ++it)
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
        if (!tables.contains(table))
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
    QList<AccrualGroup> cut;
    QList<PieceStep> cuts;
    QList<qsizetype> cutGroupOf; // the group each cut belongs to, by index into `cut`
    MomentTexts texts;
    // Reading a local time through the time zone is costly; most groups share their start.
    QHash<QString, IntervalStart> starts;
    QHash<QString, WallClock> clocks;
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    for (auto& [g, memberID] : found) {
        const TableNow& table = tables[g.tableNo];
        auto start = starts.constFind(g.timeActive);
        if (start == starts.constEnd())
            start = starts.insert(g.timeActive, readStart(g.timeActive, now));
        g.headCount = table.headCount;
        QList<PricedPiece> pieces;
        if (start->from.isValid() && start->fromSeconds < nowSeconds) {
            if (book.coversTable(g.tableNo)) {
                auto clock = clocks.constFind(g.timeActive);
                if (clock == clocks.constEnd())
                    clock = clocks.insert(g.timeActive,
                                          WallClock(start->fromSeconds, nowSeconds));
                const bool member = g.playerNo != 0
                                    && prices.isMember(db, memberID, start->from.date());
                pieces = book.pieces(g.tableNo, member, start->fromSeconds, nowSeconds, *clock);
            } else {
                pieces.append({start->fromSeconds, nowSeconds, -1});
            }
        }
        const auto rateOf = [&](const PricedPiece& piece) {
            return rateOfPiece(book, piece.period, table.rates, g.headCount);
        };
        QList<Currency> amounts;
        for (const PricedPiece& piece : pieces) {
            amounts << intervalPrice(rateOf(piece), g.headCount, piece.to - piece.from);
            g.price += amounts.last();
        }
        if (start->restart || g.price < g.billed) {
            cutIntervals(db, g, pieces, start->restart, book, table.rates, now);
            continue;
        }
        if (pieces.size() <= 1) {
            plain.append(g);
            continue;
        }
        const PricedPiece& first = pieces.first();
        g.seconds = first.to - first.from;
        g.share = intervalPrice(rateOf(first), g.headCount, 3600);
        g.stepPrice = amounts.first();
        g.stepTo = texts.at(first.to);
        g.live = amounts.last();
        g.newStart = texts.at(pieces.last().from);
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const PricedPiece& piece = pieces.at(i);
            // The last piece is the new open step: stored as it began.
            const bool open = i + 1 == pieces.size();
            cuts.append({nullptr, static_cast<int>(i), texts.at(piece.from),
                         texts.at(open ? piece.from : piece.to),
                         cutReason(book, pieces.at(i - 1).period, piece.period),
                         periodNameOf(book, piece.period),
                         intervalPrice(rateOf(piece), g.headCount, 3600),
                         open ? 0 : piece.to - piece.from, open ? Currency() : amounts.at(i)});
            cutGroupOf.append(cut.size());
        }
        cut.append(g);
    }
    for (qsizetype i = 0; i < cuts.size(); ++i)
        cuts[i].group = &cut.at(cutGroupOf.at(i));
    storeAccruals(db, plain, cut, cuts);
    // One table is accrued before anything reads or changes it: the place to mend a player
    // with no open step.
    if (tableNo)
        repairOpenSteps(db, tableNo);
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
    const __int128 numerator = static_cast<__int128>(hourlyRate.units()) * seconds;
    const __int128 denominator = static_cast<__int128>(headCount) * 3600;
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    __int128 units = magnitude / denominator;
    const __int128 rest = magnitude % denominator;
    if (2 * rest > denominator || (2 * rest == denominator && units % 2 != 0))
        ++units;
    return Currency::fromUnits(static_cast<std::int64_t>(negative ? -units : units));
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

namespace {

// Every open step of the table's active players (of every table for none) ends at `at`,
// after an accrual up to then: it takes what the running interval billed.
void closeOpenSteps(Database& db, std::optional<int> tableNo, const QDateTime& at)
{
    QString sql = QStringLiteral("SELECT p.tableNo, p.playerNo, p.timeActive, p.intervalBilled "
                                 "FROM tblPlayer p JOIN tblPlayerStep s ON s.tableNo = "
                                 "p.tableNo AND s.playerNo = p.playerNo AND s.fromTime IS "
                                 "p.timeActive AND ")
                  + kLastStepOfP + QStringLiteral(" WHERE p.active <> 0");
    QVariantList values;
    if (tableNo) {
        sql += QStringLiteral(" AND p.tableNo = ?");
        values << *tableNo;
    }
    QSqlQuery q = db.read(sql, values);
    struct Open
    {
        int tableNo;
        int playerNo;
        QString since;
        Currency billed;
    };
    QList<Open> open;
    while (q.next())
        open.append({q.value(0).toInt(), q.value(1).toInt(),
                     q.value(2).isNull() ? QString() : q.value(2).toString(),
                     Currency::fromUnits(q.value(3).toLongLong())});
    q.finish();
    const QString atText = storedDateTime(at);
    QHash<QString, qint64> seconds; // by start: most players of a table share theirs
    for (const Open& o : open) {
        auto it = seconds.constFind(o.since);
        if (it == seconds.constEnd())
            it = seconds.insert(o.since, o.since.isNull() ? 0
                                                          : elapsedSeconds(
                                                                fromStoredDateTime(o.since), at));
        closeOpenStep(db, o.tableNo, o.playerNo, o.since, atText, *it, o.billed);
    }
}

} // namespace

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
                 {rate.headCount, static_cast<qlonglong>(rate.share().units()),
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
    for (const auto& [p, memberID] : players)
        insertStep(db, tableNo, p, stepStartingAt(db, tableNo, memberID, at, reason));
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
    PriceBook prices{loadRateBook(db), {}};
    int period = -1;
    if (prices.rules.coversTable(tableNo)) {
        const qint64 moment = at.toSecsSinceEpoch();
        const WallClock clock(moment, moment);
        period = prices.rules.inForce(tableNo, prices.isMember(db, memberID, at.date()),
                                      clock.readingAt(moment));
    }
    result.hourlyRate = rateOfPiece(prices.rules, period, table->rates, table->headCount);
    result.periodName = periodNameOf(prices.rules, period);
    return result;
}

QString StepReason::periodStarted(const QString& name)
{
    return QStringLiteral("Rate period started: ") + name;
}

QString StepReason::periodEnded(const QString& name)
{
    return QStringLiteral("Rate period ended: ") + name;
}

QString StepReason::movedFrom(int tableNo)
{
    return QStringLiteral("Moved from table %1").arg(tableNo);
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
