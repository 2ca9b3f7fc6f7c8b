#include "core/workstationtill.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "data/audit.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/keyfold.h"
#include "data/transaction.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(workstationtill)
};

const QString kNoTill = QStringLiteral("-1");

// A workstation without a row reads as "-1", so callers compare with kNoTill and need no separate
// test for existence.
QString tillOf(Database& db, const QString& workstation)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT till FROM tblWorkstation WHERE workstation = ?"),
                          {workstation});
    return q.next() ? q.value(0).toString() : kNoTill;
}

// The till an older file had assigned goes to this workstation, when it has none and no
// workstation holds that till. Taking it empties currentTill first, so of two desks starting
// at once only one takes it.
void adoptFileTill(Database& db)
{
    QString fileTill;
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT currentTill FROM tblSettings LIMIT 1"));
        if (!q.next())
            return;
        fileTill = q.value(0).toString();
    }
    if (fileTill == kNoTill || fileTill.isEmpty() || tillOf(db, db.workstation()) != kNoTill)
        return;
    Transaction t(db);
    // The till just read is part of the condition: if another desk has emptied currentTill since,
    // no row matches and the count of 0 ends the attempt.
    if (db.write(QStringLiteral("UPDATE tblSettings SET currentTill = '-1' WHERE currentTill = ?"),
                 {fileTill})
        == 0)
        return;
    // When someone already holds the till, currentTill is still emptied and committed, so the
    // adoption is not tried again at the next look.
    if (!tillHolder(db, fileTill).inUse())
        db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES (?, ?)"),
                 {db.workstation(), fileTill});
    t.commit();
}

} // namespace

QString workstationTill(Database& db)
{
    const QString till = tillOf(db, db.workstation());
    if (till != kNoTill)
        return till;
    adoptFileTill(db);
    // Read again, because the adoption may have found nothing to take or lost to another desk; the
    // stored row decides.
    return tillOf(db, db.workstation());
}

void followStoredTill(Database& db, QString& assignedTill)
{
    // Adopts nothing, unlike workstationTill, so following the stored value never writes.
    if (db.engine() == Database::Engine::Server)
        assignedTill = tillOf(db, db.workstation());
}

TillHolder tillHolder(Database& db, const QString& till)
{
    return tillStanding(db, till).holder;
}

TillStanding tillStanding(Database& db, const QString& till)
{
    // One query, one exchange with a server: the till's row, the workstation it is assigned
    // to, and else the workstation with a sale in progress on it.
    QSqlQuery q = db.read(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblTill WHERE empid = ?), "
                                         "(SELECT workstation FROM tblWorkstation WHERE till = ? "
                                         "ORDER BY workstation LIMIT 1), "
                                         "(SELECT workstation FROM tblOpenOrders WHERE till = ? "
                                         "ORDER BY workstation LIMIT 1)"),
                          {till, till, till});
    TillStanding standing;
    if (!q.next())
        return standing;
    standing.onFile = q.value(0).toBool();
    TillHolder& holder = standing.holder;
    if (!q.value(1).isNull()) {
        holder.kind = TillHolder::Kind::Assigned;
        holder.workstation = q.value(1).toString();
    } else if (!q.value(2).isNull()) {
        holder.kind = TillHolder::Kind::OpenSale;
        holder.workstation = q.value(2).toString();
    }
    holder.here = holder.inUse() && sameKey(holder.workstation, db.workstation());
    return standing;
}

QString heldElsewhereMessage(const QString& till, const TillHolder& holder)
{
    if (holder.kind == TillHolder::Kind::OpenSale)
        return Texts::tr("Till %1 has a sale in progress at workstation %2.")
            .arg(till, holder.workstation);
    return Texts::tr("Till %1 is assigned to workstation %2.").arg(till, holder.workstation);
}

QString assignTill(Database& db, const QDateTime& at, const QString& till)
{
    const QString me = db.workstation();
    // Asked before storing and again after a failed store. A till this workstation holds itself is
    // no reason to refuse, and neither is signing out.
    const auto refusal = [&db, &till]() -> QString {
        if (till == kNoTill)
            return QString();
        const TillHolder holder = tillHolder(db, till);
        return holder.inUse() && !holder.here ? heldElsewhereMessage(till, holder) : QString();
    };
    try {
        Transaction transaction(db);
        // Comes first so that a till still waiting in currentTill counts as the previous one and
        // its sign-out is recorded. Otherwise, after a sign-out with "-1", the next look could
        // adopt it again.
        adoptFileTill(db);
        if (const QString refused = refusal(); !refused.isEmpty())
            return refused;
        const QString previous = tillOf(db, me);
        const bool changed = previous != till;
        // Each row carries the till of its moment: the old one signs out, the new one comes in.
        if (changed && previous != kNoTill)
            appendAudit(db, at, AuditAction::tillSignedOut,
                        QStringLiteral("Till %1 signed out of this workstation").arg(previous));
        // The exchange stands between the two audit rows because appendAudit looks up the till in
        // tblWorkstation as it writes: going from till 1 to till 2 leaves one row under 1 and one
        // under 2.
        db.write(QStringLiteral("DELETE FROM tblWorkstation WHERE workstation = ?"), {me});
        if (till != kNoTill)
            db.write(QStringLiteral("INSERT INTO tblWorkstation (workstation, till) VALUES (?, ?)"),
                     {me, till});
        if (changed && till != kNoTill)
            appendAudit(db, at, AuditAction::tillAssigned,
                        QStringLiteral("Till %1 assigned to this workstation").arg(till));
        transaction.commit();
    } catch (const DbError&) {
        // Another workstation took the till between the look and the store (the till is
        // unique among the workstations): rolled back, and that workstation is named.
        if (!db.inTransaction()) {
            // If no other holder is found now, the failure had another cause and is thrown on.
            if (const QString refused = refusal(); !refused.isEmpty())
                return refused;
        }
        throw;
    }
    return QString();
}

QString signTillOutOfOtherWorkstation(Database& db, const AuditStamp& stamp, const QString& till)
{
    Transaction transaction(db);
    const TillHolder holder = tillHolder(db, till);
    if (holder.kind != TillHolder::Kind::Assigned)
        return Texts::tr("Till %1 is not assigned to any workstation.").arg(till);
    if (holder.here)
        return Texts::tr("Till %1 is assigned to this workstation.\nSign it out in Till "
                         "Management.")
            .arg(till);
    // Only that assignment: the desk may have changed its till since the look.
    if (db.write(QStringLiteral("DELETE FROM tblWorkstation WHERE workstation = ? AND till = ?"),
                 {holder.workstation, till})
        == 0)
        return Texts::tr("Till %1 is not assigned to any workstation.").arg(till);
    appendAudit(db, stamp, AuditAction::tillSignedOut,
                QStringLiteral("Till %1 signed out of workstation %2 from workstation %3")
                    .arg(till, holder.workstation, db.workstation()));
    transaction.commit();
    return QString();
}
