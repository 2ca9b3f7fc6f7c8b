/*
 * Reads and stores one table's amounts and colour, and words them for the audit trail. Storing
 * loads the old amounts first, inside the same transaction, and compares them with the new ones to
 * list what changed. amountFieldValue stands apart and turns typed text into an amount.
 */
#include "tabletime/tablerates.h"

#include <QStringList>

#include "data/audit.h"
#include "data/database.h"
#include "data/recordset.h"
#include "data/transaction.h"
#include "data/typedtext.h"
#include "ui/moneytext.h"

namespace {

RecordSet settingsRow(Database& db, int tableNo)
{
    return RecordSet::onQuery(db, QStringLiteral("tblPoolTableSettings"),
                              Criteria::eq(QStringLiteral("tableNo"), tableNo));
}

// The name of the amount at ordinal i (1..10) in the audit trail.
QString amountName(int ordinal)
{
    // The last ordinal is the minimum charge and has to be caught before the player wording, or it
    // would read "10 players".
    if (ordinal == TableRates::kAmounts)
        return QStringLiteral("minimum charge");
    return ordinal == 1 ? QStringLiteral("1 player")
                        : QStringLiteral("%1 players").arg(ordinal);
}

} // namespace

QString ratesText(const TableRates& rates)
{
    QStringList parts;
    for (int ordinal = 1; ordinal <= TableRates::kAmounts; ++ordinal)
        parts << amountName(ordinal) + u' ' + moneyText(rates.amounts[ordinal - 1]);
    return parts.join(QStringLiteral(", "));
}

std::optional<TableRates> loadTableRates(Database& db, int tableNo)
{
    RecordSet row = settingsRow(db, tableNo);
    if (row.eof())
        return std::nullopt;
    TableRates rates;
    // The amounts are read by column position, so the order of the columns in the table matters;
    // the array starts one lower.
    for (int ordinal = 1; ordinal <= TableRates::kAmounts; ++ordinal)
        rates.amounts[ordinal - 1] = row.field(ordinal).toCurrency();
    rates.color = static_cast<qint32>(row.field(QStringLiteral("tableColor")).toInt());
    return rates;
}

bool storeTableRates(Database& db, const AuditStamp& stamp, int tableNo,
                     const TableRates& rates)
{
    Transaction t(db);
    // Read before the row is edited, or there would be no old amounts to compare.
    const std::optional<TableRates> before = loadTableRates(db, tableNo);
    RecordSet row = settingsRow(db, tableNo);
    if (row.eof() || !before)
        return false;
    row.edit();
    for (int ordinal = 1; ordinal <= TableRates::kAmounts; ++ordinal)
        row.setValue(ordinal, QVariant::fromValue(rates.amounts[ordinal - 1]));
    row.setValue(QStringLiteral("tableColor"), rates.color);
    row.update();
    QStringList changes;
    for (int ordinal = 1; ordinal <= TableRates::kAmounts; ++ordinal) {
        const Currency was = before->amounts[ordinal - 1];
        const Currency now = rates.amounts[ordinal - 1];
        if (was != now)
            changes << QStringLiteral("%1 %2 -> %3")
                           .arg(amountName(ordinal), moneyText(was), moneyText(now));
    }
    // A change of colour alone is stored without an audit row.
    if (!changes.isEmpty())
        appendAudit(db, stamp, AuditAction::tableRatesChanged,
                    QStringLiteral("Table %1: %2")
                        .arg(tableNo)
                        .arg(changes.join(QStringLiteral("; "))));
    t.commit();
    return true;
}

// Finds the longest start made of digits and at most one point, and hands only that to
// leadingAmount. "12.5.3" stops at the second point and passes on "12.5".
Currency amountFieldValue(const QString& text)
{
    qsizetype end = 0;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
    }
    return leadingAmount(text.left(end));
}
