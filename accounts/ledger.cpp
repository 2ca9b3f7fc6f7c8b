/*
 * Reads and writes member accounts as lists of signed entries, summing the balance afresh whenever
 * it is asked for. A standing joins the member's row with that sum. The two changes a manager
 * makes, an adjustment and a credit limit, follow one path: check the arguments, open a
 * transaction inside retryingConflicts, hold the account, check against its standing, write, add
 * the audit row, commit. Both return an empty string when nothing stands in the way and otherwise
 * the refusal to show.
 */
#include "accounts/ledger.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/database.h"
#include "data/enginesql.h"
#include "data/recordset.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ledger)
};

Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

// Serves both accountStanding and holdAccount, which differ only in hold. The number is trimmed
// for the lookup, and from then on the spelling found in the row is used.
std::optional<AccountStanding> standingOf(Database& db, const QString& memberID, bool hold)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT memberID, firstName, lastName, expiration, "
                                         "creditLimit FROM tblMember WHERE memberID = ?")
                              + (hold ? forUpdate(db) : QString()),
                          {memberID.trimmed()});
    if (!q.next())
        return std::nullopt;
    AccountStanding s;
    s.memberID = q.value(0).toString();
    s.name = QStringLiteral("%1 %2").arg(q.value(1).toString().trimmed(),
                                         q.value(2).toString().trimmed());
    // A null leaves the date invalid, which text() reports as no expiration on file and
    // expiredOn() does not count as expired.
    if (!q.value(3).isNull())
        s.expiration = fromStoredDateTime(q.value(3).toString()).date();
    s.creditLimit = money(q, 4);
    q.finish();
    // Summed under the number as stored, and only after the row is read: when the row is held, a
    // sum taken before it could be out of date by the time the hold is granted.
    s.balance = accountBalance(db, s.memberID);
    return s;
}

// Reads by position, so it depends on the order of kEntryColumns: a column put in the middle of
// that list shifts every index after it. New columns go at the end, with a line here.
AccountEntry entryFrom(const QSqlQuery& q)
{
    AccountEntry e;
    e.entryID = q.value(0).toLongLong();
    e.memberID = q.value(1).toString();
    e.at = fromStoredDateTime(q.value(2).toString());
    e.kind = q.value(3).toString();
    e.amount = money(q, 4);
    e.transactionID = q.value(5).toLongLong();
    e.reason = q.value(6).toString();
    e.employeeID = q.value(7).toString();
    e.till = q.value(8).toString();
    e.workstation = q.value(9).toString();
    e.seconds = q.value(10).toLongLong();
    e.held = money(q, 11);
    e.packageEntry = q.value(12).toLongLong();
    // A null leaves expires invalid, which stands for hours that never expire; appendAccountEntry
    // writes an invalid moment back as null.
    if (!q.value(13).isNull())
        e.expires = fromStoredDateTime(q.value(13).toString());
    return e;
}

// Text columns are never null: a null QString binds as NULL.
QString words(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

const QString kEntryColumns = QStringLiteral("entryID, memberID, entryTime, kind, amount, "
                                             "transactionID, reason, empid, till, workstation, "
                                             "seconds, held, packageEntry, expires");

} // namespace

// On the expiration day itself the member still counts as current, because expiredOn asks for a
// date before today.
QString AccountStanding::text(const QDate& today) const
{
    QString standing;
    if (!expiration.isValid())
        standing = Texts::tr("no expiration on file");
    else if (expiredOn(today))
        standing = Texts::tr("membership expired %1").arg(dateText(expiration));
    else
        standing = Texts::tr("member until %1").arg(dateText(expiration));
    // All five values go in through one arg call, which replaces the markers in a single pass.
    // Chained calls would also replace a %1 that came in with a name.
    return Texts::tr("%1 (%2) \u00b7 %3 \u00b7 balance %4 \u00b7 available %5")
        .arg(name, memberID, standing, moneyText(balance), moneyText(available()));
}

std::optional<AccountStanding> accountStanding(Database& db, const QString& memberID)
{
    return standingOf(db, memberID, false);
}

std::optional<AccountStanding> holdAccount(Database& db, const QString& memberID)
{
    return standingOf(db, memberID, true);
}

// COALESCE turns the null sum of an account without entries into 0. The number is bound as given,
// without the trimming standingOf does, so pass it as stored.
Currency accountBalance(Database& db, const QString& memberID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblAccountEntry "
                                         "WHERE memberID = ?"),
                          {memberID});
    return q.next() ? money(q, 0) : Currency();
}

// Thirteen columns and thirteen values must keep the same order. No limit is checked here: the
// caller holds the account and tests the amount first. An empty workstation is filled in from db.
void appendAccountEntry(Database& db, const AccountEntry& e)
{
    db.write(QStringLiteral("INSERT INTO tblAccountEntry (memberID, entryTime, kind, amount, "
                            "transactionID, reason, empid, till, workstation, seconds, held, "
                            "packageEntry, expires) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {e.memberID, storedDateTime(e.at), e.kind, QVariant::fromValue(e.amount),
              e.transactionID, words(e.reason), words(e.employeeID), words(e.till),
              e.workstation.isEmpty() ? db.workstation() : e.workstation, e.seconds,
              QVariant::fromValue(e.held), e.packageEntry,
              e.expires.isValid() ? QVariant(storedDateTime(e.expires))
                                  : QVariant(QMetaType(QMetaType::QString))});
}

// The opening balance plus the amounts listed gives the balance at the end of the span. With
// entries of 20, -5 and 10 and a from between the first two, the opening balance is 20 and the
// list leads to 25. Without a from the list starts at the first entry, so the opening balance
// stays 0.
AccountEntries accountEntries(Database& db, const QString& memberID, const QDateTime& from,
                              const QDateTime& to)
{
    AccountEntries result;
    QString where = QStringLiteral(" WHERE memberID = ?");
    QVariantList values{memberID};
    if (from.isValid()) {
        QSqlQuery before = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM "
                                                  "tblAccountEntry WHERE memberID = ? AND "
                                                  "entryTime < ?"),
                                   {memberID, storedDateTime(from)});
        if (before.next())
            result.openingBalance = money(before, 0);
        where += QStringLiteral(" AND entryTime >= ?");
        // The values must grow in step with the where text, since the placeholders are filled by
        // position.
        values << storedDateTime(from);
    }
    if (to.isValid()) {
        where += QStringLiteral(" AND entryTime < ?");
        values << storedDateTime(to);
    }
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kEntryColumns
                              + QStringLiteral(" FROM tblAccountEntry") + where
                              + QStringLiteral(" ORDER BY entryTime, entryID"),
                          values);
    while (q.next())
        result.entries.append(entryFrom(q));
    return result;
}

QList<AccountEntry> entriesOfSale(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kEntryColumns
                              + QStringLiteral(" FROM tblAccountEntry WHERE transactionID = ? "
                                               "ORDER BY entryID"),
                          {transactionID});
    QList<AccountEntry> entries;
    while (q.next())
        entries.append(entryFrom(q));
    return entries;
}

QString accountChargedBy(Database& db, qint64 transactionID)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT memberID FROM tblAccountEntry WHERE "
                                         "transactionID = ? AND kind = ? LIMIT 1"),
                          {transactionID, AccountEntryKind::charge});
    return q.next() ? q.value(0).toString() : QString();
}

// The sum keeps the sign of the entries: charges are stored below 0, so two of -5 and -7 give -12.
Currency entriesTotal(Database& db, const QString& kind, const QString& storedFrom,
                      const QString& storedTo)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblAccountEntry "
                                         "WHERE entryTime >= ? AND entryTime < ? AND kind = ?"),
                          {storedFrom, storedTo, kind});
    return q.next() ? money(q, 0) : Currency();
}

// Newest goes by entryID, the order of writing, whereas accountEntries sorts by entryTime first;
// an entry with an earlier time can stand in different places in the two lists.
QList<AccountEntry> lastAccountEntries(Database& db, const QString& memberID, int count)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT ") + kEntryColumns
                              + QStringLiteral(" FROM tblAccountEntry WHERE memberID = ? "
                                               "ORDER BY entryID DESC LIMIT ?"),
                          {memberID, count});
    QList<AccountEntry> entries;
    while (q.next())
        entries.append(entryFrom(q));
    return entries;
}

// The amount is what was to be taken, as a figure above 0, so adjustAccount passes its negative
// amount with the sign turned.
QString overLimitText(const AccountStanding& standing, Currency amount)
{
    return Texts::tr("The account of %1 (%2) has %3 available; %4 cannot be taken from it.")
        .arg(standing.name, standing.memberID, moneyText(standing.available()),
             moneyText(amount));
}

QString memberNotOnFileText(const QString& memberID)
{
    return Texts::tr("Member number %1 not on file.").arg(memberID.trimmed());
}

QString adjustAccount(Database& db, const AuditStamp& stamp, const QString& memberID,
                      Currency amount, const QString& reason)
{
    if (reason.trimmed().isEmpty())
        return Texts::tr("An adjustment needs a reason.");
    if (amount.isZero())
        return Texts::tr("An adjustment of 0 changes nothing.");
    if (amount != amount.roundedToCents())
        return Texts::tr("An adjustment is made in whole cents.");
    // The standing is read inside the lambda, so a repeated run tests the balance of that moment
    // and not one from an earlier attempt.
    return retryingConflicts(db, [&]() -> QString {
        Transaction t(db);
        const std::optional<AccountStanding> s = holdAccount(db, memberID);
        if (!s)
            return memberNotOnFileText(memberID);
        // Only taking money is tested. A balance of 5 with a credit of 10 has 15 available, so -20
        // is refused and -15 passes. Money put on is accepted even if the account stays beyond its
        // limit.
        if (amount < Currency() && s->available() + amount < Currency())
            return overLimitText(*s, -amount);
        AccountEntry e;
        e.memberID = s->memberID;
        e.at = stamp.at;
        e.kind = AccountEntryKind::adjustment;
        e.amount = amount;
        e.reason = reason.trimmed();
        e.employeeID = stamp.employeeID;
        e.till = QString();
        appendAccountEntry(db, e);
        // Added before the commit, so the entry and its audit row are stored together. The
        // standing was read before the entry was appended: its balance is the old one, and the new
        // one is worked out by adding the amount.
        appendAudit(db, stamp, AuditAction::accountAdjusted,
                    QStringLiteral("Member %1: %2 (balance %3 -> %4): %5")
                        .arg(s->memberID, moneyText(amount), moneyText(s->balance),
                             moneyText(s->balance + amount), e.reason));
        t.commit();
        return QString();
    });
}

QString setCreditLimit(Database& db, const AuditStamp& stamp, const QString& memberID,
                       Currency limit)
{
    if (limit < Currency())
        return Texts::tr("A credit limit cannot be below 0.");
    if (limit != limit.roundedToCents())
        return Texts::tr("A credit limit is set in whole cents.");
    return retryingConflicts(db, [&]() -> QString {
        Transaction t(db);
        const std::optional<AccountStanding> s = holdAccount(db, memberID);
        if (!s)
            return memberNotOnFileText(memberID);
        // The limit must cover the present debt: at a balance of -30 a limit of 20 leaves -10 and
        // is refused, while 30 passes.
        if (s->balance + limit < Currency())
            return Texts::tr("%1 owes %2: the credit limit cannot be below that.")
                .arg(s->name, moneyText(-s->balance));
        // An unchanged limit counts as success but writes neither the row nor an audit entry, so
        // the audit shows real changes only.
        if (limit == s->creditLimit)
            return QString();
        db.write(QStringLiteral("UPDATE tblMember SET creditLimit = ? WHERE memberID = ?"),
                 {QVariant::fromValue(limit), s->memberID});
        // The standing still has the limit from before the update, which gives the audit row its
        // old value.
        appendAudit(db, stamp, AuditAction::creditLimitChanged,
                    QStringLiteral("Member %1: credit limit %2 -> %3")
                        .arg(s->memberID, moneyText(s->creditLimit), moneyText(limit)));
        t.commit();
        return QString();
    });
}
