/*
 * Collects a member's ledger entries for a span of days and writes them out as text, one line per
 * entry for a list or a whole statement for the printer. memberStatement does the reading; the
 * other functions work on its result without going back to the database. The balance after an
 * entry is run up here, from the opening balance, by adding the amounts in the order of the
 * entries.
 */
#include "accounts/statement.h"

#include <QCoreApplication>

#include "accounts/packages.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(statement)
};

// A top-up with sale 12 and 5400 seconds reads "Top-up, sale 12 (+1:30 h)". The sign is written
// here and the hours are formatted from the absolute value; chopped(2) drops the " h" that
// packageHoursText ends with, since the translated text brings its own.
QString whatText(const AccountEntry& e)
{
    QString text = entryKindText(e.kind);
    if (e.transactionID != 0)
        text += Texts::tr(", sale %1").arg(e.transactionID);
    if (!e.reason.isEmpty())
        text += QStringLiteral(": ") + e.reason;
    // A package's hours leave the balance alone: what they add or take is shown beside it.
    if (e.seconds != 0)
        text += Texts::tr(" (%1%2 h)")
                    .arg(e.seconds > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                         packageHoursText(std::abs(e.seconds)).chopped(2));
    return text;
}

} // namespace

Currency Statement::closingBalance() const
{
    Currency balance = entries.openingBalance;
    for (const AccountEntry& e : entries.entries)
        balance += e.amount;
    return balance;
}

std::optional<Statement> memberStatement(Database& db, const QString& memberID,
                                         const QDate& first, const QDate& last)
{
    const std::optional<AccountStanding> standing = accountStanding(db, memberID);
    if (!standing)
        return std::nullopt;
    Statement s;
    s.standing = *standing;
    s.first = first;
    s.last = last;
    // Both bounds are midnights, so the last day counts in full: for 1 to 31 March the second one
    // is 1 April at 00:00.
    s.entries = accountEntries(db, standing->memberID, QDateTime(first, QTime(0, 0)),
                               QDateTime(last.addDays(1), QTime(0, 0)));
    return s;
}

QString entryKindText(const QString& kind)
{
    if (kind == AccountEntryKind::topUp)
        return Texts::tr("Top-up");
    if (kind == AccountEntryKind::charge)
        return Texts::tr("Charge");
    if (kind == AccountEntryKind::refund)
        return Texts::tr("Refund");
    if (kind == AccountEntryKind::adjustment)
        return Texts::tr("Adjustment");
    if (kind == AccountEntryKind::package)
        return Texts::tr("Package sold");
    if (kind == AccountEntryKind::packageUse)
        return Texts::tr("Package time used");
    if (kind == AccountEntryKind::expiry)
        return Texts::tr("Expired");
    // A kind that is not in the list above is shown as it is stored, so its entry still has a
    // label.
    return kind;
}

QString entryLine(const AccountEntry& e)
{
    return QStringLiteral("%1 %2  %3  %4")
        .arg(dateText(e.at.date()), timeText(e.at.time()), whatText(e), moneyText(e.amount));
}

QList<PrintLine> statementLines(const QString& businessHeader, const Statement& s)
{
    QList<PrintLine> lines;
    for (const QString& part : businessHeader.split(u'\n')) {
        if (!part.trimmed().isEmpty())
            lines << plainLine(part);
    }
    lines << plainLine(QString());
    lines << boldLine(Texts::tr("Statement of Account"));
    lines << plainLine(Texts::tr("%1, member %2").arg(s.standing.name, s.standing.memberID));
    lines << plainLine(Texts::tr("From %1 to %2").arg(dateText(s.first), dateText(s.last)));
    lines << plainLine(QString());
    lines << boldLine(Texts::tr("Opening balance %1").arg(moneyText(s.entries.openingBalance)));
    // From an opening $20.00, entries of $50.00 and -$8.00 print balances of $70.00 and $62.00,
    // and $62.00 is the closing line. Without entries it equals the opening balance.
    Currency balance = s.entries.openingBalance;
    for (const AccountEntry& e : s.entries.entries) {
        balance += e.amount;
        lines << plainLine(Texts::tr("%1 %2  %3  %4  balance %5")
                           .arg(dateText(e.at.date()), timeText(e.at.time()), whatText(e),
                                moneyText(e.amount), moneyText(balance)));
    }
    if (s.entries.entries.isEmpty())
        lines << plainLine(Texts::tr("No entries in the period."));
    lines << plainLine(QString());
    lines << boldLine(Texts::tr("Closing balance %1").arg(moneyText(balance)));
    if (!s.standing.creditLimit.isZero())
        lines << plainLine(Texts::tr("Credit limit %1").arg(moneyText(s.standing.creditLimit)));
    return lines;
}
