/*
 * Moves rate periods between the database and RatePeriod values, and builds the rule list that
 * table time is priced by. Loading gathers the table numbers into a hash first, so each period
 * picks up its own while the main query runs; the pricing book starts from the stored book and
 * puts the league rules in front of it. An edit that changes something runs in one transaction and
 * writes its audit row before the commit. ratePeriodFault touches no database and storeRatePeriod
 * does not call it, so the caller has to check first. listOrder holds a rule's place: loading
 * sorts by it, storing appends to it and moving rewrites it.
 */
#include "tabletime/rateperiodstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // The macro gives the struct a static tr() with its own translation context, so the free
    // functions below can translate without being QObjects.
    Q_DECLARE_TR_FUNCTIONS(rateperiodstore)
};

// Builds "rate1, rate2, ..." up to kMaxPlayers. The SELECT and the INSERT share it, which keeps
// the rates in player order both ways.
QString rateColumnList()
{
    QStringList columns;
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        columns << QStringLiteral("rate%1").arg(n);
    return columns.join(QStringLiteral(", "));
}

// A valid date is stored as its midnight; an invalid one becomes a null of string type, so an open
// end is NULL in the file. dateOf turns both back.
QVariant storedDate(const QDate& day)
{
    return day.isValid() ? QVariant(storedDateTime(QDateTime(day, QTime(0, 0))))
                         : QVariant(QMetaType(QMetaType::QString));
}

QDate dateOf(const QVariant& stored)
{
    return stored.isNull() ? QDate() : fromStoredDateTime(stored.toString()).date();
}

} // namespace

RateBook loadRateBook(Database& db)
{
    // Table numbers by period, read ahead of the periods so that no query is needed per period.
    QHash<qint64, QList<int>> tables;
    QSqlQuery t = db.read(QStringLiteral("SELECT periodID, tableNo FROM tblRatePeriodTable "
                                         "ORDER BY periodID, tableNo"));
    while (t.next())
        tables[t.value(0).toLongLong()] << t.value(1).toInt();

    QList<RatePeriod> periods;
    QSqlQuery q = db.read(QStringLiteral("SELECT periodID, periodName, weekdays, startTime, "
                                         "endTime, firstDate, lastDate, allTables, "
                                         "membersOnly, usePercent, percent, ")
                          + rateColumnList()
                          + QStringLiteral(" FROM tblRatePeriod ORDER BY listOrder, periodID"));
    while (q.next()) {
        RatePeriod p;
        p.id = q.value(0).toLongLong();
        p.name = q.value(1).toString();
        p.weekdays = q.value(2).toInt();
        p.start = timeOfDayFromText(q.value(3).toString());
        p.end = timeOfDayFromText(q.value(4).toString());
        p.firstDate = dateOf(q.value(5));
        p.lastDate = dateOf(q.value(6));
        p.allTables = q.value(7).toInt() != 0;
        // A period without table rows gets an empty list here, the usual case when allTables is
        // set.
        p.tables = tables.value(p.id);
        p.membersOnly = q.value(8).toInt() != 0;
        p.usePercent = q.value(9).toInt() != 0;
        p.percent = q.value(10).toInt();
        // Column 10 is the percentage, so the rate for n players stands at 10 + n: one player at
        // 11, two at 12. The index into rates is the number of players itself, not one less. A
        // column added to the SELECT ahead of the rates shifts this offset.
        for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
            p.rates[static_cast<std::size_t>(n)] = Currency::fromUnits(q.value(10 + n).toLongLong());
        periods << p;
    }
    return RateBook(periods);
}

// Each league block becomes a copy of the period it names, with the block's own days, hours, dates
// and tables written over it. The rates and the percentage are what the copy keeps.
RateBook loadPricingRateBook(Database& db)
{
    const RateBook stored = loadRateBook(db);
    // Looks up the named period by its id; several blocks may name the same one.
    QHash<qint64, RatePeriod> byID;
    for (const RatePeriod& p : stored.periods())
        byID.insert(p.id, p);
    QHash<qint64, QList<int>> tables;
    QSqlQuery t = db.read(QStringLiteral("SELECT leagueID, tableNo FROM tblLeagueTable "
                                         "ORDER BY leagueID, tableNo"));
    while (t.next())
        tables[t.value(0).toLongLong()] << t.value(1).toInt();
    QHash<qint64, QList<QDate>> cancelled;
    QSqlQuery c = db.read(QStringLiteral("SELECT leagueID, night FROM tblLeagueNightCancelled"));
    while (c.next())
        cancelled[c.value(0).toLongLong()] << dateOf(c.value(1));

    QList<RatePeriod> periods;
    // A block with periodID 0 names no rate period and is left out by the query.
    QSqlQuery q = db.read(QStringLiteral("SELECT leagueID, leagueName, weekdays, startTime, "
                                         "endTime, firstDate, lastDate, periodID FROM tblLeague "
                                         "WHERE periodID <> 0 ORDER BY leagueName, leagueID"));
    while (q.next()) {
        const auto named = byID.constFind(q.value(7).toLongLong());
        if (named == byID.constEnd())
            continue;
        const qint64 block = q.value(0).toLongLong();
        // The copy also keeps the named period's id, so an id can occur more than once in the book
        // returned.
        RatePeriod p = *named;
        p.name = Texts::tr("%1 (%2)").arg(q.value(1).toString(), named->name);
        p.weekdays = q.value(2).toInt();
        p.start = timeOfDayFromText(q.value(3).toString());
        p.end = timeOfDayFromText(q.value(4).toString());
        p.firstDate = dateOf(q.value(5));
        p.lastDate = dateOf(q.value(6));
        p.daysLeftOut = cancelled.value(block);
        // Both are set whatever the named period says: the block's own table list decides, even
        // when the period covers all tables.
        p.allTables = false;
        p.tables = tables.value(block);
        p.membersOnly = false;
        periods << p;
    }
    // The league rules must come before the stored ones, because the order of this list is the
    // order of the book.
    periods << stored.periods();
    return RateBook(periods);
}

// Checks one thing after another and returns the first fault found, with the field it belongs to;
// later faults show up only once the earlier ones are gone.
std::optional<RatePeriodFault> ratePeriodFault(const RatePeriod& period,
                                               const QList<int>& tablesOnFloor)
{
    if (period.name.trimmed().isEmpty())
        return RatePeriodFault{Texts::tr("The rate period needs a name."), RatePeriodField::Name};
    // Only the low seven bits count as days, so 0 is refused and so is 128, which has no bit among
    // them.
    if ((period.weekdays & 127) == 0)
        return RatePeriodFault{Texts::tr("Choose at least one day of the week."), RatePeriodField::Days};
    // Start and end are not compared with each other: 22:00 to 02:00 passes.
    if (!period.start.isValid() || !period.end.isValid())
        return RatePeriodFault{Texts::tr("Times of day are written HH:MM, from 00:00 to 23:59."), RatePeriodField::Start};
    // Dates are compared only when both are set, since either end may be open. The same day twice
    // is a valid span of one day.
    if (period.firstDate.isValid() && period.lastDate.isValid()
        && period.firstDate > period.lastDate)
        return RatePeriodFault{Texts::tr("The first date cannot be after the last date."), RatePeriodField::FirstDate};
    // With all tables chosen the list is not looked at, so leftover numbers in it do no harm to
    // the check.
    if (!period.allTables) {
        if (period.tables.isEmpty())
            return RatePeriodFault{Texts::tr("List the tables the rate period covers, or choose all tables."), RatePeriodField::Tables};
        for (int t : period.tables) {
            if (!tablesOnFloor.contains(t))
                return RatePeriodFault{Texts::tr("Table %1 is not on the floor.").arg(t), RatePeriodField::Tables};
        }
    }
    // Both limits are allowed. A percentage out of range passes while usePercent is off.
    if (period.usePercent && (period.percent < 0 || period.percent > 1000))
        return RatePeriodFault{Texts::tr("The percentage must be from 0 to 1000."), RatePeriodField::Percent};
    // The rates are checked even when the percentage is in use, because they are stored either
    // way. A rate of 0 is allowed.
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n) {
        if (period.rates[static_cast<std::size_t>(n)] < Currency())
            return RatePeriodFault{Texts::tr("A rate cannot be below 0."), RatePeriodField::Rate};
    }
    return std::nullopt;
}

std::optional<QString> ratePeriodProblem(const RatePeriod& period,
                                         const QList<int>& tablesOnFloor)
{
    if (const std::optional<RatePeriodFault> fault = ratePeriodFault(period, tablesOnFloor))
        return fault->message;
    return std::nullopt;
}

// An id of 0 means a new rule; any other id updates that row and replaces its table list.
qint64 storeRatePeriod(Database& db, const AuditStamp& stamp, const RatePeriod& period)
{
    Transaction tx(db);
    // The order here must match the column order of both statements below. The INSERT puts
    // listOrder in front of these values, the UPDATE puts the id behind them.
    QVariantList values{period.name.trimmed(),
                        period.weekdays,
                        timeOfDayText(period.start),
                        timeOfDayText(period.end),
                        storedDate(period.firstDate),
                        storedDate(period.lastDate),
                        period.allTables ? 1 : 0,
                        period.membersOnly ? 1 : 0,
                        period.usePercent ? 1 : 0,
                        period.percent};
    for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
        values << QVariant::fromValue(period.rates[static_cast<std::size_t>(n)]);
    qint64 id = period.id;
    if (id == 0) {
        // The new rule goes after the highest place in use; COALESCE makes that place 1 when the
        // table is empty.
        QSqlQuery last = db.read(QStringLiteral("SELECT COALESCE(MAX(listOrder), 0) + 1 "
                                                "FROM tblRatePeriod"));
        const qlonglong order = last.next() ? last.value(0).toLongLong() : 1;
        last.finish();
        values.prepend(order);
        // The 20 marks are eleven named columns and nine rates, so the statement fits only while
        // kMaxPlayers is 9.
        db.write(QStringLiteral("INSERT INTO tblRatePeriod (listOrder, periodName, weekdays, "
                                "startTime, endTime, firstDate, lastDate, allTables, "
                                "membersOnly, usePercent, percent, ")
                     + rateColumnList()
                     + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?)"),
                 values);
        // Taken before the table rows are inserted, as those would change the last row id.
        id = db.lastInsertRowId();
    } else {
        QStringList sets;
        for (int n = 1; n <= RatePeriod::kMaxPlayers; ++n)
            sets << QStringLiteral("rate%1 = ?").arg(n);
        values << id;
        db.write(QStringLiteral("UPDATE tblRatePeriod SET periodName = ?, weekdays = ?, "
                                "startTime = ?, endTime = ?, firstDate = ?, lastDate = ?, "
                                "allTables = ?, membersOnly = ?, usePercent = ?, percent = ?, ")
                     + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE periodID = ?"),
                 values);
        // The old list goes entirely and is written afresh below; a rule switched to all tables
        // ends up with no rows.
        db.write(QStringLiteral("DELETE FROM tblRatePeriodTable WHERE periodID = ?"), {id});
    }
    if (!period.allTables) {
        // OR IGNORE lets a table number that is listed twice pass without an error.
        for (int t : period.tables)
            db.write(QStringLiteral("INSERT OR IGNORE INTO tblRatePeriodTable (periodID, "
                                    "tableNo) VALUES (?, ?)"),
                     {id, t});
    }
    // The test is on period.id, because id has been given the new row's number by now.
    appendAudit(db, stamp, AuditAction::ratePeriodsChanged,
                (period.id == 0 ? QStringLiteral("Added ") : QStringLiteral("Changed "))
                    + ratePeriodSummary(period));
    tx.commit();
    return id;
}

void removeRatePeriod(Database& db, const AuditStamp& stamp, qint64 id)
{
    Transaction tx(db);
    // The name is read before the row goes, since the audit text needs it afterwards.
    QSqlQuery name = db.read(QStringLiteral("SELECT periodName FROM tblRatePeriod "
                                            "WHERE periodID = ?"),
                             {id});
    const QString removed = name.next() ? name.value(0).toString() : QString();
    name.finish();
    db.write(QStringLiteral("DELETE FROM tblRatePeriodTable WHERE periodID = ?"), {id});
    db.write(QStringLiteral("DELETE FROM tblRatePeriod WHERE periodID = ?"), {id});
    appendAudit(db, stamp, AuditAction::ratePeriodsChanged, QStringLiteral("Removed ") + removed);
    tx.commit();
}

// Reads the ids in the order loadRateBook uses, swaps two neighbours and numbers the whole list
// again. With 4, 7, 9 and a step of -1 for 7, at is 1 and to is 0, so 7, 4, 9 are stored as places
// 1, 2, 3.
void moveRatePeriod(Database& db, const AuditStamp& stamp, qint64 id, int step)
{
    Transaction tx(db);
    QList<qint64> order;
    QSqlQuery q = db.read(QStringLiteral("SELECT periodID FROM tblRatePeriod "
                                         "ORDER BY listOrder, periodID"));
    while (q.next())
        order << q.value(0).toLongLong();
    q.finish();
    const qsizetype at = order.indexOf(id);
    // Only the sign of step counts: -3 still moves one place up, and 0 moves down.
    const qsizetype to = at + (step < 0 ? -1 : 1);
    // An unknown id gives at = -1, and a step down would then make to 0, a valid place; hence the
    // separate test of at.
    if (at < 0 || to < 0 || to >= order.size()) {
        tx.commit();
        return;
    }
    order.swapItemsAt(at, to);
    // The list is written 1, 2, 3 ... so the order never depends on ties.
    for (qsizetype i = 0; i < order.size(); ++i)
        db.write(QStringLiteral("UPDATE tblRatePeriod SET listOrder = ? WHERE periodID = ?"),
                 {static_cast<qlonglong>(i + 1), order.at(i)});
    appendAudit(db, stamp, AuditAction::ratePeriodsChanged,
                QStringLiteral("Moved rate period %1 to place %2 of %3")
                    .arg(id)
                    .arg(to + 1)
                    .arg(order.size()));
    tx.commit();
}

// Its result is what ratePeriodFault expects as the tables that exist.
QList<int> tablesOnFloor(Database& db)
{
    QList<int> tables;
    QSqlQuery q = db.read(QStringLiteral("SELECT tableNo FROM tblPoolTable ORDER BY tableNo"));
    while (q.next())
        tables << q.value(0).toInt();
    return tables;
}

// storeRatePeriod puts this line into the audit trail, so a change of wording here changes the
// rows written from then on.
QString ratePeriodSummary(const RatePeriod& period)
{
    QString text = period.name.trimmed() + QStringLiteral(": ") + weekdaysText(period.weekdays)
                   + u' ' + timeOfDayText(period.start) + u'-' + timeOfDayText(period.end);
    // One open end reads "any date"; with both open the dates are left out altogether.
    if (period.firstDate.isValid() || period.lastDate.isValid())
        text += Texts::tr(", %1 to %2")
                    .arg(period.firstDate.isValid() ? dateText(period.firstDate)
                                                    : Texts::tr("any date"),
                         period.lastDate.isValid() ? dateText(period.lastDate)
                                                   : Texts::tr("any date"));
    if (period.allTables) {
        text += Texts::tr(", all tables");
    } else {
        QStringList numbers;
        for (int t : period.tables)
            numbers << QString::number(t);
        text += Texts::tr(", tables ") + numbers.join(QStringLiteral(", "));
    }
    if (period.membersOnly)
        text += Texts::tr(", members only");
    // The second percent sign has no digit after it, so arg() leaves it in the text: 75 gives "75
    // % of the table's rates".
    if (period.usePercent)
        text += Texts::tr(", %1 % of the table's rates").arg(period.percent);
    else
        text += Texts::tr(", its own rates");
    return text;
}
