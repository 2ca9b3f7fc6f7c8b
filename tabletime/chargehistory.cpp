/*
 * Reads the priced steps of a player's table time, from tblPlayerStep while it is unposted and
 * from tblPostedStep once a sale is posted, and formats a step as a line of text. For a player
 * whose interval is running, the last stored row gives way to the parts worked out from that
 * interval. The as-sold readers then cut this list at the sale's moment and fit its last step to
 * the sale's cost. Nothing is written to the database here.
 */
#include "tabletime/chargehistory.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/recordset.h"
#include "data/typedtext.h"
#include "tabletime/chargesteps.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(chargehistory)
};

// stepAt reads these by position, so a column added or moved here must be added or moved there
// too.
const QString kColumns = QStringLiteral("stepNo, fromTime, toTime, reason, periodName, "
                                        "headCount, hourlyShare, seconds, amount");

// The step of the current row, its columns (kColumns) from the column first on.
ChargeStep stepAt(const QSqlQuery& q, int first)
{
    ChargeStep s;
    s.stepNo = q.value(first).toInt();
    // A NULL time becomes an invalid QDateTime, which asSold and chargeStepLine test for before
    // they use it.
    s.from = q.value(first + 1).isNull() ? QDateTime()
                                         : fromStoredDateTime(q.value(first + 1).toString());
    s.to = q.value(first + 2).isNull() ? QDateTime()
                                       : fromStoredDateTime(q.value(first + 2).toString());
    s.reason = q.value(first + 3).toString();
    s.periodName = q.value(first + 4).toString();
    s.headCount = q.value(first + 5).toInt();
    s.hourlyShare = Currency::fromUnits(q.value(first + 6).toLongLong());
    s.seconds = q.value(first + 7).toLongLong();
    s.amount = Currency::fromUnits(q.value(first + 8).toLongLong());
    return s;
}

QList<ChargeStep> readSteps(QSqlQuery& q)
{
    QList<ChargeStep> steps;
    while (q.next())
        steps << stepAt(q, 0);
    return steps;
}

// The stored steps with the open one (stored as it began) replaced by its parts.
void withOpenParts(QList<ChargeStep>& steps, const QList<ChargeStep>& open)
{
    // The first part keeps the open step's number, so equal numbers show that both are the same
    // step. Stored steps 1, 2, 3 with open parts 3, 4 become 1, 2, 3, 4; with no open parts the
    // list stays as stored.
    if (!open.isEmpty() && !steps.isEmpty() && steps.last().stepNo == open.first().stepNo) {
        steps.removeLast();
        steps.append(open);
    }
}

// The steps as they stood at `at`, when the time came to `cost`.
QList<ChargeStep> asSold(QList<ChargeStep> steps, const QDateTime& at, Currency cost)
{
    // A step begun exactly at `at` stays, and one without a start ends the search.
    while (!steps.isEmpty() && steps.last().from.isValid() && steps.last().from > at)
        steps.removeLast();
    if (steps.isEmpty())
        return steps;
    ChargeStep ending = steps.takeLast();
    // A step that had already ended by `at` keeps its own end and seconds; a longer or endless one
    // is cut there.
    if (ending.from.isValid() && (!ending.to.isValid() || ending.to > at)) {
        ending.to = at;
        ending.seconds = elapsedSeconds(ending.from, at);
    }
    // The last step takes the remainder, so the list adds up to the cost: with a cost of 5.00 and
    // earlier steps of 2.00 and 1.50 it gets 1.50.
    ending.amount = cost - sumOfSteps(steps);
    steps.append(ending);
    return steps;
}

} // namespace

QList<ChargeStep> chargeHistory(Database& db, int tableNo, int playerNo, const QDateTime& upTo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kColumns
                              + QStringLiteral(" FROM tblPlayerStep WHERE tableNo = ? AND "
                                               "playerNo = ? ORDER BY stepNo"),
                          {tableNo, playerNo});
    QList<ChargeStep> steps = readSteps(q);
    q.finish();
    // The open step is stored as it began: it is read as its parts up to the accrual.
    withOpenParts(steps, openStepParts(db, tableNo, playerNo, upTo));
    return steps;
}

QList<ChargeStep> chargeHistoryAsSold(Database& db, int tableNo, int playerNo,
                                      const QDateTime& at, Currency cost)
{
    return asSold(chargeHistory(db, tableNo, playerNo, at), at, cost);
}

QHash<int, QList<ChargeStep>> chargeHistoriesAsSold(
    Database& db, int tableNo, const QList<std::pair<int, Currency>>& players,
    const QDateTime& at)
{
    QHash<int, QList<ChargeStep>> stored;
    {
        // playerNo comes first in each row, so the step's columns start at 1. The order by stepNo
        // leaves each player's list oldest first, as withOpenParts and asSold need it.
        QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, ") + kColumns
                                  + QStringLiteral(" FROM tblPlayerStep WHERE tableNo = ? "
                                                   "ORDER BY playerNo, stepNo"),
                              {tableNo});
        while (q.next())
            stored[q.value(0).toInt()] << stepAt(q, 1);
    }
    const QHash<int, QList<ChargeStep>> open = openStepPartsOfTable(db, tableNo, at);
    QHash<int, QList<ChargeStep>> sold;
    for (const auto& [playerNo, cost] : players) {
        // A player without steps gets an empty list, not a missing entry.
        QList<ChargeStep> steps = stored.value(playerNo);
        withOpenParts(steps, open.value(playerNo));
        sold.insert(playerNo, asSold(steps, at, cost));
    }
    return sold;
}

QList<ChargeStep> postedHistory(Database& db, qint64 transactionID, int playerNo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kColumns
                              + QStringLiteral(" FROM tblPostedStep WHERE transactionID = ? "
                                               "AND playerNo = ? ORDER BY lineNo, stepNo"),
                          {transactionID, playerNo});
    return readSteps(q);
}

Currency sumOfSteps(const QList<ChargeStep>& steps)
{
    Currency sum;
    for (const ChargeStep& s : steps)
        sum += s.amount;
    return sum;
}

QString chargeStepLine(const ChargeStep& step)
{
    const QString format = QStringLiteral("HH:mm");
    QString reason = step.reason;
    // A reason such as the start of a rate period already holds the period's name, which is then
    // not repeated in brackets.
    if (!step.periodName.isEmpty() && !reason.contains(step.periodName))
        reason += QStringLiteral(" (") + step.periodName + u')';
    const QString players =
        step.headCount == 1 ? Texts::tr("1 player") : Texts::tr("%1 players").arg(step.headCount);
    // One arg call with all the texts fills the places in a single pass, so a "%6" inside a reason
    // or period name is not taken for a place. Minutes have one decimal: 100 seconds show as 1.7.
    return Texts::tr("%1-%2  %3  %4  %5/h  %6 min  %7")
        .arg(step.from.isValid() ? step.from.toString(format) : QStringLiteral("--:--"),
             step.to.isValid() ? step.to.toString(format) : QStringLiteral("--:--"), reason,
             players, moneyText(step.hourlyShare),
             QString::number(static_cast<double>(step.seconds) / 60.0, 'f', 1),
             moneyText(step.amount));
}
