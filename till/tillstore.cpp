/*
 * Keeps the list of tills: looks them up, lists them for the settings and adds, changes or removes
 * them. Each change opens a transaction, runs its checks inside it, writes the row and its audit
 * entry, and commits last, so a refusal returns its text before anything is written. hasSales and
 * tillHolder guard the changes to an existing till: one finds money not yet counted, the other a
 * workstation that is using the till.
 */
#include "till/tillstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include "core/tenders.h"
#include "core/workstationtill.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/keyfold.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillstore)
};

// The refusal text in newTillProblem spells out the 5 itself, so the two must change together.
constexpr int kTillNumberLength = 5;

// Text equality ignores letter case, as the till number's column does.
RecordSet tillRow(Database& db, const QString& tillNumber)
{
    return RecordSet::onQuery(db, QStringLiteral("tblTill"),
                              Criteria::eq(QStringLiteral("empid"), tillNumber));
}

// A sale posted to the till after its last count-down (any sale when it was never counted).
bool saleSinceLastCount(Database& db, const QString& tillNumber)
{
    // Refunds are not filtered out, so a refund after the last count-down also makes this true.
    // The '' bound lets any dated row count when there was no count-down.
    QSqlQuery q = db.read(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblTransaction WHERE empid = ? AND "
                       "transactionDate > COALESCE((SELECT MAX(dateClosed) FROM tblClosedTill "
                       "WHERE tillNumber = ?), ''))"),
        {tillNumber, tillNumber});
    return q.next() && q.value(0).toBool();
}

// Expects the record set to stand on a row. The running totals are tried first because they need
// no further query; totals of zero do not settle it, so the posted transactions are checked last.
bool hasSales(Database& db, const RecordSet& till)
{
    for (const Tender& t : tenders()) {
        if (t.tillColumn && !till[QString::fromLatin1(t.tillColumn)].toCurrency().isZero())
            return true;
    }
    // Money paid in or out is counted against the float too.
    for (const char* paid : {"currentPaidIn", "currentPaidOut"}) {
        if (!till[QString::fromLatin1(paid)].toCurrency().isZero())
            return true;
    }
    return saleSinceLastCount(db, till[QStringLiteral("empid")].toText());
}

// The typed starting cash, or why it is refused.
std::optional<Currency> startingCashOf(const QString& typed, QString* problem)
{
    // Blank input means a float of zero, not an error. On refusal the reason goes to *problem,
    // which must not be null.
    if (typed.trimmed().isEmpty())
        return Currency();
    const std::optional<Currency> amount = readTypedAmount(typed);
    if (!amount) {
        *problem = Texts::tr("Please enter the starting cash as an amount.");
        return std::nullopt;
    }
    if (*amount < Currency()) {
        *problem = Texts::tr("The starting cash cannot be negative.");
        return std::nullopt;
    }
    return amount;
}

// "Till "A1"": a till as the refusals name it.
QString tillNamed(const QString& tillNumber)
{
    return Texts::tr("Till \"%1\"").arg(tillNumber);
}

} // namespace

bool tillOnFile(Database& db, const QString& tillNumber)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT 1 FROM tblTill WHERE empid = ? LIMIT 1"),
                          {tillNumber});
    return q.next();
}

QList<TillEntry> listTills(Database& db)
{
    QList<TillEntry> tills;
    RecordSet rows = RecordSet::onQuery(db, QStringLiteral("tblTill"), Criteria(),
                                        {QStringLiteral("empid")});
    // Keys are folded on both sides, so an assignment stored as "a1" is found for till "A1". If
    // two workstations name the same till, the row read last wins.
    QHash<QString, QString> assignedTo; // folded till number -> workstation
    {
        QSqlQuery q = db.read(QStringLiteral("SELECT till, workstation FROM tblWorkstation"));
        while (q.next())
            assignedTo.insert(foldedKey(q.value(0).toString()), q.value(1).toString());
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString till = rows[QStringLiteral("empid")].toText();
        // hasSales reads the current row and may run a query for it, so the cost of the list grows
        // with the number of tills.
        tills.append({till, rows[QStringLiteral("startingCash")].toCurrency(),
                      hasSales(db, rows), assignedTo.value(foldedKey(till))});
    }
    return tills;
}

QString newTillProblem(Database& db, const QString& typedNumber)
{
    // The checks run on the trimmed text, so addTill has to store the trimmed text as well.
    const QString till = typedNumber.trimmed();
    if (till.isEmpty())
        return Texts::tr("Please enter a till number.");
    if (till == QStringLiteral("-1"))
        return Texts::tr("\"-1\" stands for no till; please choose another till number.");
    if (till.size() > kTillNumberLength)
        return Texts::tr("A till number has at most 5 characters.");
    if (till.contains(u'"') || till.contains(u'\''))
        return Texts::tr("A till number cannot hold a quote or an apostrophe.");
    // The exact match comes before the near match, so a plain duplicate gets the simpler message.
    if (!tillRow(db, till).eof())
        return tillNamed(till) + Texts::tr(" is already on file.");
    // Catches pairs such as "É1" and "é1", which the look-up above does not report as equal but
    // which would still be confused with each other.
    if (const QString near = keyTooCloseTo(db, QStringLiteral("tblTill"), QStringLiteral("empid"),
                                           till);
        !near.isEmpty())
        return tillNamed(till) + Texts::tr(" differs from ") + tillNamed(near)
               + Texts::tr(" only in the case of a letter outside A to Z, so the two would "
                           "be taken for each other.\nPlease choose another till number.");
    return QString();
}

TillChange addTill(Database& db, const AuditStamp& stamp, const QString& typedNumber,
                   const QString& typedStartingCash)
{
    // Opened before the checks, so that the look-up for a duplicate and the insert belong to one
    // transaction.
    Transaction transaction(db);
    if (const QString problem = newTillProblem(db, typedNumber); !problem.isEmpty())
        return problem;
    QString problem;
    const std::optional<Currency> cash = startingCashOf(typedStartingCash, &problem);
    if (!cash)
        return problem;
    RecordSet tills = RecordSet::onTable(db, QStringLiteral("tblTill"));
    tills.addNew();
    tills.setValue(QStringLiteral("empid"), typedNumber.trimmed());
    tills.setValue(QStringLiteral("startingCash"), QVariant::fromValue(*cash));
    tills.update();
    // Goes in before the commit, so the till and its audit row are stored together or not at all.
    appendAudit(db, stamp, AuditAction::settingsChanged,
                QStringLiteral("Till %1 added, starting cash %2")
                    .arg(typedNumber.trimmed(), moneyText(*cash)));
    transaction.commit();
    return QString();
}

TillChange changeStartingCash(Database& db, const AuditStamp& stamp, const QString& tillNumber,
                              const QString& typedStartingCash)
{
    Transaction transaction(db);
    QString problem;
    const std::optional<Currency> cash = startingCashOf(typedStartingCash, &problem);
    if (!cash)
        return problem;
    RecordSet till = tillRow(db, tillNumber);
    if (till.eof())
        return tillNamed(tillNumber) + Texts::tr(" is no longer on file.");
    // The float is part of the figures a count-down is compared with; changing it after money was
    // taken would shift that comparison by the difference. Raising 100.00 to 150.00 would move it
    // by 50.00.
    if (hasSales(db, till))
        return tillNamed(tillNumber)
               + Texts::tr(" has sales since its last count-down.\nCount the till down "
                           "before changing its starting cash.");
    // Only an assignment to this workstation is let through. A sale in progress refuses the change
    // wherever it is open, here included.
    if (const TillHolder holder = tillHolder(db, till[QStringLiteral("empid")].toText());
        holder.inUse() && !(holder.kind == TillHolder::Kind::Assigned && holder.here))
        return tillNamed(tillNumber)
               + (holder.kind == TillHolder::Kind::OpenSale
                      ? Texts::tr(" has a sale in progress at workstation %1.\nPost or "
                                  "quit that sale before changing the starting cash.")
                      : Texts::tr(" is assigned to workstation %1.\nSign it out there "
                                  "before changing its starting cash."))
                     .arg(holder.workstation);
    // Read before the edit, since the audit row needs the old amount.
    const Currency before = till[QStringLiteral("startingCash")].toCurrency();
    till.edit();
    till.setValue(QStringLiteral("startingCash"), QVariant::fromValue(*cash));
    till.update();
    // Saving the same amount again succeeds but leaves no audit row.
    if (before != *cash)
        appendAudit(db, stamp, AuditAction::settingsChanged,
                    QStringLiteral("Till %1 starting cash %2 -> %3")
                        .arg(till[QStringLiteral("empid")].toText(), moneyText(before),
                             moneyText(*cash)));
    transaction.commit();
    return QString();
}

TillChange removeTill(Database& db, const AuditStamp& stamp, const QString& tillNumber)
{
    Transaction transaction(db);
    RecordSet till = tillRow(db, tillNumber);
    if (till.eof())
        return tillNamed(tillNumber) + Texts::tr(" is no longer on file.");
    // The holder is checked before the sales, so a till that is both assigned and uncounted is
    // first reported as assigned. The stored number is used rather than the caller's spelling.
    const TillHolder holder = tillHolder(db, till[QStringLiteral("empid")].toText());
    if (holder.kind == TillHolder::Kind::Assigned && holder.here)
        return tillNamed(tillNumber)
               + Texts::tr(" is assigned to this workstation.\nSign it out in Till "
                           "Management before removing it.");
    if (holder.kind == TillHolder::Kind::Assigned)
        return tillNamed(tillNumber)
               + Texts::tr(" is assigned to workstation %1.\nSign it out there before "
                           "removing it.")
                     .arg(holder.workstation);
    // Unlike the assigned case, this makes no exception or separate wording for the current
    // workstation. arg fills only the text beside it, not the till's name.
    if (holder.kind == TillHolder::Kind::OpenSale)
        return tillNamed(tillNumber)
               + Texts::tr(" has a sale in progress at workstation %1.\nPost or quit "
                           "that sale before removing the till.")
                     .arg(holder.workstation);
    if (hasSales(db, till))
        return tillNamed(tillNumber)
               + Texts::tr(" has sales since its last count-down.\nCount the till down "
                           "before removing it.");
    // Copied out before the row is removed, because the audit entry still needs both values.
    const QString removed = till[QStringLiteral("empid")].toText();
    const Currency cash = till[QStringLiteral("startingCash")].toCurrency();
    till.remove();
    appendAudit(db, stamp, AuditAction::settingsChanged,
                QStringLiteral("Till %1 removed (starting cash %2)")
                    .arg(removed, moneyText(cash)));
    transaction.commit();
    return QString();
}
