/*
 * Works out what members' hour packages have left from signed ledger entries: a package entry plus
 * the entries that point at it by packageEntry. For a sale, coverTableTime loads a member's list
 * and coverTime lowers the seconds in it; writePackageUse then needs that same lowered list to
 * split off the revenue and append the entries. Expiry and refund append balancing entries instead
 * of changing earlier ones, and both hold the accounts first. The money totals and the receipt
 * lines are read back from the same entries.
 */
#include "accounts/packagehours.h"

#include <algorithm>

#include <QCoreApplication>
#include <QSqlQuery>

#include "accounts/ledger.h"
#include "accounts/packages.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    // Gives this plain struct a static tr(). The name in brackets is the translation context, so
    // changing it loses the translations filed under it.
    Q_DECLARE_TR_FUNCTIONS(packagehours)
};

// Money columns hold whole Currency units as integers, so no floating point comes between the
// ledger and the sums.
Currency money(const QSqlQuery& q, int column)
{
    return Currency::fromUnits(q.value(column).toLongLong());
}

// A NULL moment becomes an invalid QDateTime, which is how HeldPackage says "never expires".
QDateTime momentOrNone(const QVariant& stored)
{
    return stored.isNull() ? QDateTime() : fromStoredDateTime(stored.toString());
}

// What is left of each package entry: its own seconds and money and those of every entry
// drawn on it (before `storedTo` when one is given).
QString leftOf(const QString& column, bool before)
{
    // Uses and expiries are stored negative and refunds positive, so a plain sum gives the rest:
    // 36000 bought, -5400 used, +5400 given back is 36000 again. COALESCE matters for a package
    // nobody has drawn on, where SUM is NULL. The column goes in as SQL text, so pass only fixed
    // names. With `before`, each call adds one placeholder the caller must bind.
    return QStringLiteral("p.%1 + COALESCE((SELECT SUM(x.%1) FROM tblAccountEntry x WHERE "
                          "x.packageEntry = p.entryID%2), 0)")
        .arg(column, before ? QStringLiteral(" AND x.entryTime < ?") : QString());
}

// The entry number settles equal expiries, so two packages never tie and the order is the same on
// every run, though std::sort is not stable.
bool drawnBefore(const HeldPackage& a, const HeldPackage& b)
{
    // When only one of the two expires, that one goes first.
    if (a.expires.isValid() != b.expires.isValid())
        return a.expires.isValid();
    if (a.expires.isValid() && a.expires != b.expires)
        return a.expires < b.expires;
    return a.entryID < b.entryID;
}

// `where` is joined on after the kind test, so its placeholders are bound from `values` after the
// kind. It must refer to the package entry as p.
QList<HeldPackage> readHeld(Database& db, const QString& where, const QVariantList& values)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT p.entryID, p.memberID, p.reason, p.entryTime, "
                                         "p.expires, p.seconds, p.held, ")
                              + leftOf(QStringLiteral("seconds"), false) + QStringLiteral(", ")
                              + leftOf(QStringLiteral("held"), false)
                              + QStringLiteral(" FROM tblAccountEntry p WHERE p.kind = ? AND ")
                              + where,
                          QVariantList{AccountEntryKind::package} + values);
    QList<HeldPackage> held;
    while (q.next()) {
        HeldPackage p;
        p.entryID = q.value(0).toLongLong();
        p.memberID = q.value(1).toString();
        p.name = q.value(2).toString();
        p.soldAt = fromStoredDateTime(q.value(3).toString());
        p.expires = momentOrNone(q.value(4));
        p.seconds = q.value(5).toLongLong();
        p.price = money(q, 6);
        p.secondsLeft = q.value(7).toLongLong();
        p.heldLeft = money(q, 8);
        // Either seconds or money is enough to stay in the list. coverTime passes over an entry
        // with money only, but the write-off still finds it and clears the money.
        if (p.secondsLeft > 0 || p.heldLeft > Currency())
            held << p;
    }
    // The query has no ORDER BY; coverTime takes the first package that fits, so it depends on
    // this sort.
    std::sort(held.begin(), held.end(), drawnBefore);
    return held;
}

// Zero for an empty part or whole, which also keeps a division by zero out. coverTime relies on
// it: the first stretch of a step subtracts the share of 0 seconds.
Currency shareOf(Currency amount, qint64 part, qint64 whole)
{
    if (whole <= 0 || part <= 0)
        return Currency();
    return Currency::mulDiv(amount, part, whole, Currency::Rounding::HalfToEven,
                            Currency::Step::TenThousandth);
}

} // namespace

QString packageValidText(const QDateTime& expires)
{
    // The expiry is the first moment no longer covered, normally a midnight. One second less falls
    // on the last covered day: 04/01/2027 0:00 shows as 03/31/2027.
    return expires.isValid() ? Texts::tr("valid until %1").arg(dateText(expires.addSecs(-1).date()))
                             : Texts::tr("never expires");
}

// One package can appear in several parts, one for each step it reached into, so its seconds are
// added up here and a cover leads to one ledger entry per package.
QMap<qint64, qint64> TimeCover::secondsByPackage() const
{
    QMap<qint64, qint64> byPackage;
    for (const CoveredPart& part : parts)
        byPackage[part.packageEntry] += part.seconds;
    return byPackage;
}

QList<HeldPackage> heldPackages(Database& db, const QString& memberID)
{
    return readHeld(db, QStringLiteral("p.memberID = ?"), {memberID.trimmed()});
}

QMap<QString, UnusedHours> unusedHoursByMember(Database& db, const QString& storedTo)
{
    // Values are bound in the order the placeholders stand in the text: one in each of the two
    // subqueries of the select list, then the kind, then the limit on the package entry itself.
    QSqlQuery q = db.read(QStringLiteral("SELECT p.memberID, p.expires, ")
                              + leftOf(QStringLiteral("seconds"), true) + QStringLiteral(", ")
                              + leftOf(QStringLiteral("held"), true)
                              + QStringLiteral(" FROM tblAccountEntry p WHERE p.kind = ? AND "
                                               "p.entryTime < ?"),
                          {storedTo, storedTo, AccountEntryKind::package, storedTo});
    const QDateTime end = fromStoredDateTime(storedTo);
    QMap<QString, UnusedHours> unused;
    while (q.next()) {
        const QDateTime expires = momentOrNone(q.value(1));
        const qint64 seconds = q.value(2).toLongLong();
        // An expiry exactly at the end counts as expired, as in HeldPackage::expiredAt.
        if ((expires.isValid() && expires <= end) || seconds <= 0)
            continue;
        // Keyed in capitals, so entries whose member number differs only in case add up under one
        // member.
        UnusedHours& u = unused[q.value(0).toString().toUpper()];
        u.seconds += seconds;
        u.held += money(q, 3);
    }
    return unused;
}

// `packages` must already be in drawing order, as readHeld returns it. The list is changed in
// place, so a caller that only wants a preview must pass a copy.
TimeCover coverTime(const QList<ChargeStep>& steps, QList<HeldPackage>& packages)
{
    TimeCover cover;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const ChargeStep& step = steps.at(i);
        // A negative length counts as 0, so it adds neither covered nor priced seconds.
        const qint64 length = std::max<qint64>(step.seconds, 0);
        qint64 offset = 0;
        // `offset` is how much of the step is covered so far. Each round takes one stretch from
        // one package; a step without a valid start skips the loop and is priced whole.
        while (step.from.isValid() && offset < length) {
            const QDateTime at = step.from.addSecs(offset);
            // Searched from the front for each stretch, because the package drawn last may now be
            // empty or expired at the new moment.
            const auto drawn = std::find_if(packages.begin(), packages.end(),
                                            [&](const HeldPackage& p) {
                                                return p.secondsLeft > 0 && !p.expiredAt(at);
                                            });
            if (drawn == packages.end())
                break;
            qint64 taken = std::min(length - offset, drawn->secondsLeft);
            // Stops the stretch at the expiry. An hour from 23:30 with a package that ends at
            // midnight takes 1800 seconds of it, and the next round looks for another package for
            // the rest.
            if (drawn->expires.isValid())
                taken = std::min(taken, at.secsTo(drawn->expires));
            CoveredPart part;
            part.step = static_cast<int>(i);
            part.packageEntry = drawn->entryID;
            part.packageName = drawn->name;
            part.from = at;
            part.to = at.addSecs(taken);
            part.seconds = taken;
            // Valued as the difference of two running shares, so rounding never adds up. 10.00
            // over three equal stretches gives 3.3333, 3.3334 and 3.3333, together 10.0000;
            // rounding each stretch alone would give 9.9999.
            part.value = shareOf(step.amount, offset + taken, length)
                         - shareOf(step.amount, offset, length);
            drawn->secondsLeft -= taken;
            offset += taken;
            cover.coveredSeconds += taken;
            cover.coveredValue += part.value;
            cover.parts << part;
        }
        // What the loop left uncovered is to be paid: 1800 of 3600 seconds covered leaves 1800
        // here.
        cover.pricedSeconds += length - offset;
    }
    return cover;
}

TableTimeCover coverTableTime(Database& db, int tableNo,
                              const QList<std::pair<int, Currency>>& players,
                              const QDateTime& at)
{
    // Reads the ledger but writes nothing to it; the lowered seconds exist only in the returned
    // lists.
    TableTimeCover result;
    QMap<int, QString> members;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT playerNo, memberID FROM tblPlayer WHERE "
                                             "tableNo = ? AND memberID <> ''"),
                              {tableNo});
        while (q.next())
            members.insert(q.value(0).toInt(), q.value(1).toString().trimmed().toUpper());
    }
    // The order of `players` decides who draws first when two of them share a member number.
    for (const auto& [playerNo, cost] : players) {
        const QString member = members.value(playerNo);
        if (member.isEmpty())
            continue;
        // Loaded once per member. Reading it again for a second player would bring back the
        // seconds the first has just taken, since no use entry is written yet.
        if (!result.packages.contains(member))
            result.packages.insert(member, heldPackages(db, member));
        QList<HeldPackage>& pool = result.packages[member];
        // Without any seconds left the charge history need not be read.
        if (std::none_of(pool.cbegin(), pool.cend(),
                         [&](const HeldPackage& p) { return p.secondsLeft > 0; }))
            continue;
        const QList<ChargeStep> steps = chargeHistoryAsSold(db, tableNo, playerNo, at, cost);
        const TimeCover cover = coverTime(steps, pool);
        // A player no package covered gets no entry in the three player maps, though the member's
        // list stays in `packages`.
        if (cover.isEmpty())
            continue;
        result.byPlayer.insert(playerNo, cover);
        result.memberOf.insert(playerNo, member);
        result.steps.insert(playerNo, steps);
    }
    return result;
}

void writePackageUse(Database& db, const QString& memberID, const TimeCover& cover,
                     QList<HeldPackage>& packages, const QDateTime& at, qint64 transactionID,
                     const QString& till)
{
    // `packages` has to be the list this cover was drawn from, with secondsLeft already lowered
    // and heldLeft not yet.
    const QMap<qint64, qint64> used = cover.secondsByPackage();
    for (HeldPackage& p : packages) {
        // Gives 0 for a package the cover did not touch, which is then skipped.
        const qint64 seconds = used.value(p.entryID);
        if (seconds <= 0)
            continue;
        // coverTime has taken the seconds off already: the share is of what was left before.
        const Currency revenue = shareOf(p.heldLeft, seconds, p.secondsLeft + seconds);
        AccountEntry e;
        e.memberID = memberID;
        e.at = at;
        e.kind = AccountEntryKind::packageUse;
        e.transactionID = transactionID;
        e.reason = p.name;
        e.till = till;
        // Negative, so that leftOf's sum goes down. With 100.00 held for 36000 seconds and 5400
        // used, the entry is -5400 and -15.00, and heldLeft drops to 85.00.
        e.seconds = -seconds;
        e.held = -revenue;
        e.packageEntry = p.entryID;
        appendAccountEntry(db, e);
        p.heldLeft -= revenue;
    }
}

int writeOffExpiredPackages(Database& db, const QDateTime& at, const QString& memberID)
{
    Transaction t(db);
    // This first read only finds out whose accounts to hold; the amounts are read again under the
    // hold.
    QString where = QStringLiteral("p.expires IS NOT NULL AND p.expires <= ?");
    QVariantList values{storedDateTime(at)};
    if (!memberID.trimmed().isEmpty()) {
        where += QStringLiteral(" AND p.memberID = ?");
        values << memberID.trimmed();
    }
    QStringList members;
    for (const HeldPackage& p : readHeld(db, where, values)) {
        if (!members.contains(p.memberID, Qt::CaseInsensitive))
            members << p.memberID;
    }
    // Accounts are held one after another, so the order must be the same for everyone;
    // givePackageHoursBack sorts the same way.
    members.sort(Qt::CaseInsensitive);
    int written = 0;
    for (const QString& member : std::as_const(members)) {
        // Another desk writing the same hours off waits here, then finds nothing left.
        holdAccount(db, member);
        // Read again because the entries may have changed between the first read and the hold.
        // Writing the earlier amounts could take the same hours off twice.
        const QList<HeldPackage> expired =
            readHeld(db, QStringLiteral("p.expires IS NOT NULL AND p.expires <= ? AND "
                                        "p.memberID = ?"),
                     {storedDateTime(at), member});
        for (const HeldPackage& p : expired) {
            AccountEntry e;
            e.memberID = p.memberID;
            e.at = at;
            e.kind = AccountEntryKind::expiry;
            e.reason = p.name;
            // The exact opposite of what is left brings both sums to zero, so the next run's
            // readHeld drops the package.
            e.seconds = -p.secondsLeft;
            e.held = -p.heldLeft;
            e.packageEntry = p.entryID;
            appendAccountEntry(db, e);
            ++written;
        }
    }
    t.commit();
    return written;
}

void givePackageHoursBack(Database& db, qint64 transactionID, qint64 refundID,
                          const QDateTime& at, const QString& reason, const QString& employeeID,
                          const QString& till)
{
    // A refund entry that points at a package and belongs to any refund of this sale means the
    // hours went back before; a second one would credit them twice.
    QSqlQuery back = db.read(QStringLiteral("SELECT 1 FROM tblAccountEntry e JOIN tblTransaction r "
                                            "ON r.transactionID = e.transactionID WHERE "
                                            "r.refundOf = ? AND e.kind = ? AND e.packageEntry "
                                            "<> 0 LIMIT 1"),
                             {transactionID, AccountEntryKind::refund});
    if (back.next())
        return;
    // Ends the query before the reads and writes that follow.
    back.finish();
    QList<AccountEntry> given;
    for (const AccountEntry& use : entriesOfSale(db, transactionID)) {
        if (use.kind != AccountEntryKind::packageUse)
            continue;
        AccountEntry e;
        e.memberID = use.memberID;
        e.at = at;
        e.kind = AccountEntryKind::refund;
        e.transactionID = refundID;
        e.reason = reason.trimmed().isEmpty() ? use.reason : use.reason + QStringLiteral(": ")
                                                                 + reason.trimmed();
        e.employeeID = employeeID;
        e.till = till;
        // Turns the use around: -5400 seconds and -15.00 become +5400 and +15.00 on the same
        // package.
        e.seconds = -use.seconds;
        e.held = -use.held;
        e.packageEntry = use.packageEntry;
        given << e;
    }
    QStringList members;
    for (const AccountEntry& e : std::as_const(given)) {
        if (!members.contains(e.memberID, Qt::CaseInsensitive))
            members << e.memberID;
    }
    members.sort(Qt::CaseInsensitive);
    // In number order, as a sale holds them, so a sale and a refund never wait on each other.
    for (const QString& member : std::as_const(members))
        holdAccount(db, member);
    // Appended only once every account concerned is held.
    for (const AccountEntry& e : std::as_const(given))
        appendAccountEntry(db, e);
    // Must follow the refund entries, since the write-off takes what the ledger then shows as
    // left. For a package expired meanwhile, 15.00 given back moves from used to expired in
    // packageMoney.
    for (const QString& member : std::as_const(members))
        writeOffExpiredPackages(db, at, member);
}

PackageMoney packageMoney(Database& db, const QString& storedFrom, const QString& storedTo)
{
    // Other account entries stay out through the packageEntry test. The package entries are named
    // by kind.
    QSqlQuery q = db.read(QStringLiteral("SELECT kind, COALESCE(SUM(held), 0), "
                                         "COALESCE(SUM(seconds), 0) FROM tblAccountEntry WHERE "
                                         "entryTime >= ? AND entryTime < ? AND (kind = ? OR "
                                         "packageEntry <> 0) GROUP BY kind"),
                          {storedFrom, storedTo, AccountEntryKind::package});
    PackageMoney m;
    while (q.next()) {
        const QString kind = q.value(0).toString();
        const Currency held = money(q, 1);
        const qint64 seconds = q.value(2).toLongLong();
        if (kind == AccountEntryKind::package) {
            m.sold += held;
        } else if (kind == AccountEntryKind::expiry) {
            // Expiry entries are negative, so subtracting them makes the total positive.
            m.expired -= held;
        } else { // used, and given back by a refund
            // A use of -15.00 adds 15.00 and its refund of +15.00 takes it off again, each in the
            // period it was entered. The total can be negative when a period holds more refunds
            // than uses.
            m.used -= held;
            m.secondsUsed -= seconds;
        }
    }
    return m;
}

QList<PackageUseLine> packageUsesOfSale(Database& db, qint64 transactionID)
{
    // Sums only entries up to and including this use, so a receipt printed again later still shows
    // what was left then. After 36000 bought, uses of 5400 and 3600 show 30600 and 27000 left.
    QSqlQuery q = db.read(QStringLiteral(
                              "SELECT u.reason, -u.seconds, p.seconds + COALESCE((SELECT "
                              "SUM(x.seconds) FROM tblAccountEntry x WHERE x.packageEntry = "
                              "p.entryID AND x.entryID <= u.entryID), 0), p.expires FROM "
                              "tblAccountEntry u JOIN tblAccountEntry p ON p.entryID = "
                              "u.packageEntry WHERE u.transactionID = ? AND u.kind = ? ORDER BY "
                              "u.entryID"),
                          {transactionID, AccountEntryKind::packageUse});
    QList<PackageUseLine> uses;
    while (q.next())
        uses.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                     momentOrNone(q.value(3))});
    return uses;
}

QString packageUseText(const PackageUseLine& use)
{
    // All values go into one arg() call, so a "%2" inside a package's name is not taken for a
    // placeholder.
    return Texts::tr("%1: %2 used, %3 left, %4")
        .arg(use.name, packageHoursText(use.used), packageHoursText(use.left), packageValidText(use.expires));
}

QString heldPackageText(const HeldPackage& p)
{
    // The name goes in together with the other values here too, for the same reason.
    return Texts::tr("%1: %2 of %3 left, %4")
        .arg(p.name, packageHoursText(p.secondsLeft), packageHoursText(p.seconds), packageValidText(p.expires));
}
