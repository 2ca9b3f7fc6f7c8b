/*
 * Keeps the charge history of running intervals in tblPlayerStep. While an interval runs, its step
 * stays stored as it began, and what it billed since is the player's intervalBilled; reading
 * splits the two into priced parts, and closing writes those parts as rows. A player's open step
 * is his last one, with fromTime equal to his timeActive, and the queries here rest on that match.
 * When a head-count changes, the order is closeOpenSteps, new interval starts, openSteps, the
 * change itself, then repriceOpenSteps.
 */
#include "tabletime/chargesteps.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "tabletime/pricer.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The texts are looked up under the translation context "pricing", which differs from the
    // file's name; under another context their existing translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(pricing)
};

// The last step of player p: the one his running interval is kept in.
const QString kLastStepOfP = QStringLiteral(
    "s.stepNo = (SELECT MAX(x.stepNo) FROM tblPlayerStep x WHERE x.tableNo = p.tableNo AND "
    "x.playerNo = p.playerNo)");

// Why the piece after `before` began.
QString cutReason(const RateBook& book, int before, const PricedPiece& piece)
{
    // A negative index means that no rate period applies. An ended membership is named first, even
    // if the period changes at the same moment; when one period follows another directly, the
    // start of the new one is named and not the end of the old.
    const int after = piece.period;
    if (piece.membershipEnded)
        return StepReason::membershipExpired;
    if (after >= 0)
        return StepReason::periodStarted(book.periods().at(after).name);
    return StepReason::periodEnded(periodNameOf(book, before));
}

// Numbers run on from the player's highest at this table and start at 1, so a newly inserted step
// is always his last, which is what makes it the open one.
int nextStepNo(Database& db, int tableNo, int playerNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(MAX(stepNo), 0) + 1 FROM tblPlayerStep "
                                         "WHERE tableNo = ? AND playerNo = ?"),
                          {tableNo, playerNo});
    return q.next() ? q.value(0).toInt() : 1;
}

// A null QString would be bound as SQL NULL; steps without a reason or period name store text
// instead.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A player's open step: his last, begun at his running interval's start. It is stored as
// it began; what it billed since is his intervalBilled.
struct OpenStep
{
    int tableNo = 0;
    int playerNo = 0;
    // Its amount is what the step held when it began, which is not zero for a step that
    // repairOpenSteps added to hold earlier cost.
    ChargeStep stored;
    QString since; // his timeActive as stored
    QString memberID;
    Currency billed;
};

// Without a table number it covers every table, and a playerNo of 0 means all players. The
// comparison with IS also matches an interval whose start is NULL on both sides. An active player
// without a matching last step is left out; repairOpenSteps gives him one. The rows are copied to
// a list, so the callers can write to the same table while they go through it.
QList<OpenStep> openStepsOf(Database& db, std::optional<int> tableNo, int playerNo = 0)
{
    QString sql = QStringLiteral("SELECT p.tableNo, p.playerNo, p.timeActive, p.memberID, "
                                 "p.intervalBilled, s.stepNo, s.reason, s.periodName, "
                                 "s.headCount, s.hourlyShare, s.amount FROM tblPlayer p JOIN "
                                 "tblPlayerStep s ON s.tableNo = p.tableNo AND s.playerNo = "
                                 "p.playerNo AND s.fromTime IS p.timeActive AND ")
                  + kLastStepOfP + QStringLiteral(" WHERE p.active <> 0");
    QVariantList values;
    // The values must be added in the order in which their placeholders join the text.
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
        // The row counts as having no length yet; partsOf sets the end.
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
    // The member number is passed on only if the rates of this table depend on members; otherwise
    // the interval is priced without one.
    const bool membersMatter = book.membersMatter(open.tableNo);
    const QList<PricedStretch> stretches =
        pricer.stretches(db, open.tableNo, membersMatter ? open.memberID : QString(),
                         open.since, upTo);
    const int headCount = pricer.tables().value(open.tableNo).headCount;
    QList<ChargeStep> parts;
    // Sums the parts so that the last can take the rest. If the step began with 2.00, the interval
    // billed 3.00 and two stretches price at 1.00 and 1.50, the parts start as 3.00 and 1.50,
    // listed is 4.50, and the last gains 0.50 to reach 5.00.
    Currency listed;
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        const PricedStretch& s = stretches.at(i);
        ChargeStep part = open.stored;
        // The open step is the player's last, so the numbers after it are free. Step 4 cut once
        // gives 4 and 5, the same numbers insertStep assigns when writeParts stores them in this
        // order.
        part.stepNo = open.stored.stepNo + static_cast<int>(i);
        // Only later parts start at a cut; the first keeps the stored start and reason.
        if (i > 0) {
            part.reason = cutReason(book, stretches.at(i - 1).piece.period, s.piece);
            part.from = QDateTime::fromSecsSinceEpoch(s.piece.from, Qt::LocalTime);
        }
        part.to = QDateTime::fromSecsSinceEpoch(s.piece.to, Qt::LocalTime);
        part.periodName = periodNameOf(book, s.piece.period);
        part.headCount = headCount;
        // The share is the price of 3600 seconds for one player at this head-count.
        part.hourlyShare = intervalPrice(s.rate, headCount, 3600);
        part.seconds = s.piece.to - s.piece.from;
        part.amount = s.amount + (i == 0 ? open.stored.amount : Currency());
        listed += part.amount;
        parts.append(part);
    }
    // Without any stretch to price, the stored step stands as the only part, and the line below
    // the loop still gives it all that was billed.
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
            // The start and reason are not written, since the first part keeps them. An end that
            // is not valid is stored as NULL.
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
            // The part's own stepNo is not passed: insertStep numbers the row itself, so the parts
            // must go in oldest first.
            insertStep(db, open.tableNo, open.playerNo,
                       {storedDateTime(p.from), storedDateTime(p.to), p.reason, p.periodName,
                        p.headCount, p.hourlyShare, p.seconds, p.amount});
        }
    }
}

// The step of a player whose running interval starts at `at`, priced as it stands then.
StepRow stepStartingAt(Database& db, int tableNo, const QString& memberID, const QDateTime& at,
                       const QString& reason)
{
    // The head-count is the one in force at this call. If it changes afterwards in the same
    // transaction, repriceOpenSteps has to correct the step.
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

// The reason is stored as finished text, so closed steps keep the language they were written in.
// The name stays whole inside it, which lets chargeStepLine see that it need not add it again.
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

// The number is read just before the insert, so steps for one player must be inserted one after
// the other. A null start is stored as NULL and still matches a timeActive that is NULL.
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

// Such a step is stored, as an open step is, as it began: what the player's running
// interval billed so far is read with it.
void repairOpenSteps(Database& db, std::optional<int> tableNo)
{
    // The amount is the cost that neither the steps nor the running interval account for. With a
    // table cost of 8.00, 3.00 billed by the interval and 4.00 in earlier steps, the new step
    // begins with 1.00; the 3.00 is left out because partsOf adds it when reading.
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
        // The text is taken over as stored and not parsed and formatted again, because the open
        // step is found by its fromTime being equal to timeActive.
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
    // The same values serve again, as this query has the same single optional placeholder.
    QSqlQuery p = db.read(paused, values);
    while (p.next()) {
        StepRow step;
        step.from = p.value(2).toString();
        // Without a stored pause time the step ends where it starts and lasts 0 seconds.
        step.to = p.value(3).isNull() ? step.from : p.value(3).toString();
        if (!step.from.isNull())
            step.seconds = elapsedSeconds(fromStoredDateTime(step.from),
                                          fromStoredDateTime(step.to));
        step.amount = Currency::fromUnits(p.value(4).toLongLong());
        missing.append({{p.value(0).toInt(), p.value(1).toInt()}, step});
    }
    p.finish();
    // Inserting starts only after both queries are read to the end, so the new rows cannot affect
    // which players they find.
    for (const auto& [player, step] : missing)
        insertStep(db, player.first, player.second, step);
}

// Afterwards the rows hold what the intervals billed, while intervalBilled is not touched here.
// The caller must therefore start new intervals in the same transaction: read as open again, the
// step would count that amount twice.
void closeOpenSteps(Database& db, Pricer& pricer, std::optional<int> tableNo,
                    const QDateTime& at, int playerNo)
{
    for (const OpenStep& open : openStepsOf(db, tableNo, playerNo))
        writeParts(db, open, partsOf(db, pricer, open, at));
}

// timeActive must already be set to `at`, as the query picks players by it. Whoever has his open
// step from that moment is passed over, so a second call adds nothing. A playerNo of 0 means all
// players of the table, less exceptPlayerNo.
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

// Only tables with an interval begun exactly at `at` are visited; steps opened earlier keep their
// rates.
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

// Called once the head-count or the rates have changed, to bring steps opened at `at` up to date.
// If two players were running when a third joined, their new steps were opened for 2 and are set
// to 3 here with the matching share. Start, reason and amount stay as they are.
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
        // The start and the highest number are tested again here, so closed steps of the same
        // player are not changed.
        db.write(QStringLiteral("UPDATE tblPlayerStep SET headCount = ?, hourlyShare = ?, "
                                "periodName = ? WHERE tableNo = ? AND playerNo = ? AND "
                                "fromTime IS ? AND stepNo = (SELECT MAX(stepNo) FROM "
                                "tblPlayerStep x WHERE x.tableNo = tblPlayerStep.tableNo AND "
                                "x.playerNo = tblPlayerStep.playerNo)"),
                 {rate.headCount, QVariant::fromValue(rate.share()),
                  notNull(rate.periodName), tableNo, p, atText});
    }
}

// A paused player, or one without an open step, gives an empty list, which chargeHistory takes as
// nothing to replace.
QList<ChargeStep> openStepParts(Database& db, int tableNo, int playerNo, const QDateTime& upTo)
{
    const QList<OpenStep> open = openStepsOf(db, tableNo, playerNo);
    if (open.isEmpty())
        return {};
    Pricer pricer(db, tableNo);
    return partsOf(db, pricer, open.first(), upTo);
}

QHash<int, QList<ChargeStep>> openStepPartsOfTable(Database& db, int tableNo,
                                                   const QDateTime& upTo)
{
    QHash<int, QList<ChargeStep>> parts;
    const QList<OpenStep> open = openStepsOf(db, tableNo);
    if (open.isEmpty())
        return parts;
    // One Pricer serves all players, so the table's rates and periods are loaded once, and not at
    // all when nobody is running.
    Pricer pricer(db, tableNo);
    for (const OpenStep& o : open)
        parts.insert(o.playerNo, partsOf(db, pricer, o, upTo));
    return parts;
}
