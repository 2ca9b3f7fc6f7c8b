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

const QString kColumns = QStringLiteral("stepNo, fromTime, toTime, reason, periodName, "
                                        "headCount, hourlyShare, seconds, amount");

QList<ChargeStep> readSteps(QSqlQuery& q)
{
    QList<ChargeStep> steps;
    while (q.next()) {
        ChargeStep s;
        s.stepNo = q.value(0).toInt();
        s.from = q.value(1).isNull() ? QDateTime() : fromStoredDateTime(q.value(1).toString());
        s.to = q.value(2).isNull() ? QDateTime() : fromStoredDateTime(q.value(2).toString());
        s.reason = q.value(3).toString();
        s.periodName = q.value(4).toString();
        s.headCount = q.value(5).toInt();
        s.hourlyShare = Currency::fromUnits(q.value(6).toLongLong());
        s.seconds = q.value(7).toLongLong();
        s.amount = Currency::fromUnits(q.value(8).toLongLong());
        steps << s;
    }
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
    const QList<ChargeStep> open = openStepParts(db, tableNo, playerNo, upTo);
    if (!open.isEmpty() && !steps.isEmpty() && steps.last().stepNo == open.first().stepNo) {
        steps.removeLast();
        steps.append(open);
    }
    return steps;
}

QList<ChargeStep> chargeHistoryAsSold(Database& db, int tableNo, int playerNo,
                                      const QDateTime& at, Currency cost)
{
    QList<ChargeStep> steps = chargeHistory(db, tableNo, playerNo, at);
    while (!steps.isEmpty() && steps.last().from.isValid() && steps.last().from > at)
        steps.removeLast();
    if (steps.isEmpty())
        return steps;
    ChargeStep ending = steps.takeLast();
    if (ending.from.isValid() && (!ending.to.isValid() || ending.to > at)) {
        ending.to = at;
        ending.seconds = elapsedSeconds(ending.from, at);
    }
    ending.amount = cost - sumOfSteps(steps);
    steps.append(ending);
    return steps;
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
    if (!step.periodName.isEmpty() && !reason.contains(step.periodName))
        reason += QStringLiteral(" (") + step.periodName + u')';
    const QString players =
        step.headCount == 1 ? Texts::tr("1 player") : Texts::tr("%1 players").arg(step.headCount);
    return Texts::tr("%1-%2  %3  %4  %5/h  %6 min  %7")
        .arg(step.from.isValid() ? step.from.toString(format) : QStringLiteral("--:--"),
             step.to.isValid() ? step.to.toString(format) : QStringLiteral("--:--"), reason,
             players, moneyText(step.hourlyShare),
             QString::number(static_cast<double>(step.seconds) / 60.0, 'f', 1),
             moneyText(step.amount));
}
