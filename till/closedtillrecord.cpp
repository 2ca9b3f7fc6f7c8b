/*
 * Loads one row of tblClosedTill by its record number and copies it column by column into a
 * ClosedTill.
 */
#include "till/closedtillrecord.h"

#include "data/recordset.h"

std::optional<ClosedTill> loadClosedTill(Database& db, qint32 recordNumber)
{
    auto rs = RecordSet::onQuery(db, QStringLiteral("tblClosedTill"),
                                 Criteria::eq(QStringLiteral("recordNumber"), recordNumber));
    if (rs.eof())
        return std::nullopt;
    ClosedTill c;
    c.recordNumber = static_cast<qint32>(rs.field(QStringLiteral("recordNumber")).toInt());
    c.zNumber = static_cast<qint32>(rs.field(QStringLiteral("zNumber")).toInt());
    c.tillNumber = rs.field(QStringLiteral("tillNumber")).toText();
    // The column name comes from the denominations() entry with the same index, so counts[i]
    // belongs to denomination i.
    for (int i = 0; i < kDenominationCount; ++i)
        c.counts[i] = static_cast<qint32>(rs.field(denominations()[i].column).toInt());
    // fromColumns() gets this reader and the Tender member that names the column, so the same call
    // fills totals and counted from different columns.
    const auto amount = [&rs](const QString& column) { return rs.field(column).toCurrency(); };
    c.totals = TenderAmounts::fromColumns(&Tender::closedTotalColumn, amount);
    c.startingCash = amount(QStringLiteral("startingCash"));
    c.counted = TenderAmounts::fromColumns(&Tender::closedCountedColumn, amount);
    c.paidIn = amount(QStringLiteral("paidIn"));
    c.paidOut = amount(QStringLiteral("paidOut"));
    c.variance = rs.field(QStringLiteral("variance")).toCurrency();
    c.dateClosed = rs.field(QStringLiteral("dateClosed")).toDateTime();
    return c;
}
